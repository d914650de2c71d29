#include "hydraulics/input_defaults.h"

namespace zelvo::hydraulics {
namespace {

constexpr double kWaterDensity = 62.37;  // lb/ft3 at 60 F
constexpr double kAirDensity = 0.0764;   // lb/ft3 at 60 F and 14.7 psia

// Air at the inlet's flowing conditions, by the ideal gas law from 14.7 psia
// and 60 F (520 R): the density every gas calculation takes as flowing.
double AirDensityAtInlet(const model::CaseRecord& record) {
  return kAirDensity * (record.InletPressure / 14.7) * (520 / (record.InletTemperature + 460));
}

// Viscosity in cp when none is given, and the pair specific gravity and
// density relative to the reference fluid.
void ApplyFluidDefaults(model::CaseRecord& record, double viscosity_cp, double reference_density) {
  if (record.Viscosity == 0) {
    record.Viscosity = viscosity_cp;
    record.ViscosityUnits = "1";
  } else if (record.ViscosityUnits.empty()) {
    record.ViscosityUnits = "1";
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
  if (record.AbsoluteRoughness == 0) record.AbsoluteRoughness = 0.0002;  // ft, commercial steel
  if (record.OtherFittingK < 0) record.OtherFittingK = 0;
  if (record.PipeLength == 0) record.PipeLength = 100;
  if (record.FluidType.empty()) record.FluidType = "1";
  if (record.InletTemperature == 0) record.InletTemperature = 60;
  if (record.InletPressure <= 0) record.InletPressure = 14.7;
  if (record.FluidType == "1") ApplyFluidDefaults(record, 1, kWaterDensity);
  if (record.FluidType == "2") ApplyFluidDefaults(record, 0.019, AirDensityAtInlet(record));
  if (record.FlowRate == 0) {
    record.FlowRate = 100;
    record.FlowUnits = "1";
  } else if (record.FlowUnits.empty()) {
    record.FlowUnits = "1";
  }
}

}  // namespace zelvo::hydraulics
