#include "hydraulics/gas_pressure_drop.h"

#include "hydraulics/checked_math.h"
#include "hydraulics/fittings_equivalent_length.h"
#include "hydraulics/flow_geometry.h"
#include "hydraulics/friction_factor.h"
#include "hydraulics/gas_flow_formulas.h"
#include "hydraulics/physical_constants.h"

namespace zelvo::hydraulics {
namespace {

constexpr char kStep[] = "PressureDropStep";

// The line in the units of the gas formulas.
struct GasLine {
  double inlet_pressure;  // P1, psia
  double temperature;     // T, R
  double gravity;         // Sg, relative to air
  double diameter;        // d, in
  double length_miles;    // Lm
};

GasLine LineOf(const model::CaseRecord& record) {
  return GasLine{record.InletPressure, record.InletTemperature + kRankineOffset,
                 record.SpecificGravity, record.PipeInsideDiameter,
                 record.EquivalentLength / kFeetPerMile};
}

// The outlet pressure the simplified or the Weymouth formula gives for the
// current flow, and which of them gave it; false when neither passes it with
// a positive outlet pressure.
bool OutletPressureAtCurrentFlow(model::CaseRecord& record) {
  record.WeymouthFormulaUsed = false;
  const GasLine line = LineOf(record);
  const double p1_squared = line.inlet_pressure * line.inlet_pressure;
  const double q =
      StandardFlowPerHour(record.VolumetricFlow, line.inlet_pressure, line.temperature);
  const double a = SimplifiedFormulaTerm(q, record.FrictionFactor, line.length_miles,
                                         line.temperature, line.gravity, line.diameter);
  if (p1_squared > a) {
    record.OutletPressureSimplified = OutletPressure(p1_squared, a);
    record.PressureDrop = line.inlet_pressure - record.OutletPressureSimplified;
    return true;
  }
  // The simplified formula has just failed, so its outlet pressure counts as
  // 0 and the guard (P1 - P2 simplified) > 0.4 P1 holds: Weymouth needs only
  // P1^2 > B.
  const double b =
      WeymouthFormulaTerm(q, line.diameter, line.temperature, line.gravity, line.length_miles);
  if (p1_squared > b) {
    record.OutletPressureWeymouth = OutletPressure(p1_squared, b);
    record.PressureDrop = line.inlet_pressure - record.OutletPressureWeymouth;
    record.WeymouthFormulaUsed = true;
    return true;
  }
  return false;
}

// Weymouth flow for an outlet pressure of 0, brought from standard to inlet
// conditions, in ft3/s.
double LimitFlow(const model::CaseRecord& record) {
  const GasLine line = LineOf(record);
  return InletFlowOfStandard(WeymouthLimitFlow(line.inlet_pressure, line.diameter, line.gravity,
                                               line.length_miles, line.temperature),
                             line.inlet_pressure, line.temperature);
}

// The line cannot pass the flow: all of the inlet pressure is lost, at the
// most the line can carry.
void TakeLimitFlow(model::CaseRecord& record) {
  record.PressureDrop = record.InletPressure;
  record.VolumetricFlow = LimitFlow(record);
}

}  // namespace

void GasPressureDrop(model::CaseRecord& record, const model::Tables& tables) {
  const bool overloaded = !OutletPressureAtCurrentFlow(record);
  if (overloaded) {
    TakeLimitFlow(record);
    FlowGeometry(record);
    FrictionFactorStep(record);
    FittingsEquivalentLengthStep(record, tables);
    // At the limit flow B equals P1^2 up to rounding, so a small rough line
    // can overload again; the line is not calculated a third time.
    if (!OutletPressureAtCurrentFlow(record)) {
      TakeLimitFlow(record);
      FlowGeometry(record);
    }
  }
  record.LineOverloaded = overloaded;
  // Drop as head of gas at the entered density: hf = 144 dP / rho
  record.FrictionHead =
      checked::Divide(kSquareInchesPerSquareFoot * record.PressureDrop, record.Density, kStep);
}

}  // namespace zelvo::hydraulics
