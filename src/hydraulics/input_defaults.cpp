#include "hydraulics/input_defaults.h"

#include "hydraulics/physical_constants.h"

namespace zelvo::hydraulics {
namespace {

using model::FlowUnits;
using model::FluidType;
using model::ViscosityUnits;

constexpr double kDefaultRoughness = 0.0002;     // ft, commercial steel
constexpr double kDefaultPipeLength = 100;       // ft
constexpr double kDefaultInletTemperature = 60;  // F
constexpr double kDefaultLiquidViscosity = 1;    // cp, water at about 68 F
constexpr double kDefaultGasViscosity = 0.019;   // cp, air at about 100 F
constexpr double kDefaultFlowRate = 100;         // GPM

// Air at the inlet's flowing conditions, by the ideal gas law from standard
// conditions: the density every gas calculation takes as flowing.
double AirDensityAtInlet(const model::CaseRecord& record) {
  return kAirDensity * (record.InletPressure / kStandardPressurePsia) *
         (kStandardTemperatureRankine / (record.InletTemperature + kRankineOffset));
}

// Viscosity in cp when none is given, and the pair specific gravity and
// density relative to the reference fluid.
void ApplyFluidDefaults(model::CaseRecord& record, double viscosity_cp, double reference_density) {
  if (record.Viscosity == 0) {
    record.Viscosity = viscosity_cp;
    record.ViscosityUnits = ViscosityUnits::kCentipoise;
  } else if (!record.ViscosityUnits) {
    record.ViscosityUnits = ViscosityUnits::kCentipoise;
  }
  if (record.SpecificGravity == 0 && record.Density == 0) {
    record.SpecificGravity = 1;
    record.Density = reference_density;
  } else {
    if (record.SpecificGravity == 0) record.SpecificGravity = record.Density / reference_density;
    if (record.Density == 0) record.Density = reference_density * record.SpecificGravity;
  }
}

}  // namespace

void ApplyInputDefaults(model::CaseRecord& record) {
  if (record.AbsoluteRoughness == 0) record.AbsoluteRoughness = kDefaultRoughness;
  if (record.OtherFittingK < 0) record.OtherFittingK = 0;
  if (record.PipeLength == 0) record.PipeLength = kDefaultPipeLength;
  if (!record.FluidType) record.FluidType = FluidType::kLiquid;
  if (record.InletTemperature == 0) record.InletTemperature = kDefaultInletTemperature;
  if (record.InletPressure <= 0) record.InletPressure = kStandardPressurePsia;
  if (record.FluidType == FluidType::kLiquid) {
    ApplyFluidDefaults(record, kDefaultLiquidViscosity, kWaterDensity);
  } else {
    ApplyFluidDefaults(record, kDefaultGasViscosity, AirDensityAtInlet(record));
  }
  if (record.FlowRate == 0) {
    record.FlowRate = kDefaultFlowRate;
    record.FlowUnits = FlowUnits::kGpm;
  } else if (!record.FlowUnits) {
    record.FlowUnits = FlowUnits::kGpm;
  }
}

}  // namespace zelvo::hydraulics
