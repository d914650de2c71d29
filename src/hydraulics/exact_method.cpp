/*
 * Runs the calculation steps in order on one record, each working from fields that earlier steps
 * left there. Flow conversion must precede geometry, whose Reynolds number the friction step
 * needs; the friction factor then enters the equivalent length, which becomes part of the gas
 * line. The gas branch hands over DarcyFrictionFactorExact itself, so friction can be evaluated at
 * flows other than the record's.
 */
#include "hydraulics/exact_method.h"

#include <limits>

#include "hydraulics/checked_math.h"
#include "hydraulics/exact_colebrook.h"
#include "hydraulics/fittings_equivalent_length.h"
#include "hydraulics/flow_conversion.h"
#include "hydraulics/flow_geometry.h"
#include "hydraulics/gas_line_of_record.h"
#include "hydraulics/isothermal_gas.h"
#include "hydraulics/liquid_pressure_drop.h"
#include "hydraulics/physical_constants.h"
#include "hydraulics/viscosity_conversion.h"

namespace zelvo::hydraulics {
namespace {

constexpr char kFrictionStep[] = "FrictionFactorStep";
constexpr char kDropStep[] = "PressureDropStep";
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

void ExactFrictionFactorStep(model::CaseRecord& record) {
  // Roughness is in ft, so the bore must be too: 6 in gives 0.5 ft, and 0.00015 ft of roughness a
  // ratio of 0.0003.
  const double diameter_ft = record.PipeInsideDiameter / kInchesPerFoot;
  record.FrictionFactor = checked::Finite(
      DarcyFrictionFactorExact(record.ReynoldsNumber, record.AbsoluteRoughness / diameter_ft),
      kFrictionStep);
}

void IsothermalGasPressureDrop(model::CaseRecord& record) {
  const IsothermalOutlet outlet = IsothermalOutletPressure(
      IsothermalGasLineOf(record), record.MassFlow, DarcyFrictionFactorExact);
  // NaN is stored directly, since checked::Finite would raise ProgramError on it; choking is
  // reported as a result, not a failure.
  if (outlet.Choked()) {
    record.OutletPressureIsothermal = kNoValue;
    record.PressureDrop = kNoValue;
    record.FrictionHead = kNoValue;
    return;
  }
  record.OutletPressureIsothermal = checked::Finite(*outlet.outlet_pressure, kDropStep);
  record.PressureDrop = checked::Finite(*outlet.pressure_drop, kDropStep);
  // Drop as head of gas at the entered density: hf = 144 dP / rho
  record.FrictionHead =
      checked::Divide(kSquareInchesPerSquareFoot * record.PressureDrop, record.Density, kDropStep);
}

}  // namespace

void RunExactCalculationChain(model::CaseRecord& record, const model::Tables& tables) {
  ViscosityConversion(record);
  FlowConversion(record);
  FlowGeometry(record);
  ExactFrictionFactorStep(record);
  FittingsEquivalentLengthStep(record, tables);
  // Cleared because the exact gas step sets neither flag, so values GasPressureDrop left in the
  // record do not linger.
  record.LineOverloaded = false;
  record.WeymouthFormulaUsed = false;
  if (model::IsLiquid(record)) {
    LiquidPressureDrop(record);
  } else {
    IsothermalGasPressureDrop(record);
  }
}

}  // namespace zelvo::hydraulics
