#include "hydraulics/gas_pressure_drop.h"

#include <cmath>

#include "hydraulics/checked_math.h"
#include "hydraulics/fittings_equivalent_length.h"
#include "hydraulics/flow_geometry.h"
#include "hydraulics/friction_factor.h"
#include "hydraulics/physical_constants.h"

namespace zelvo::hydraulics {
namespace {

constexpr char kStep[] = "PressureDropStep";
constexpr double kWeymouthDiameterExponent = 2.666;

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
  // q'h: ft3/h at standard conditions, from the flow at inlet conditions
  const double q = kSecondsPerHour * record.VolumetricFlow *
                   (line.inlet_pressure / kStandardPressurePsia) *
                   checked::Divide(kStandardTemperatureRankine, line.temperature, kStep);

  // Simplified compressible flow, Crane 410 p. 3-3:
  // P1^2 - P2^2 = (q'h / 114.2)^2 f Lm T Sg / d^5
  const double a_term = q / 114.2;
  const double d = line.diameter;
  const double a = checked::Divide(
      a_term * a_term * record.FrictionFactor * line.length_miles * line.temperature * line.gravity,
      d * d * d * d * d, kStep);
  if (p1_squared > a) {
    record.OutletPressureSimplified = checked::SquareRoot(p1_squared - a, kStep);
    record.PressureDrop = line.inlet_pressure - record.OutletPressureSimplified;
    return true;
  }

  // The simplified formula has just failed, so its outlet pressure counts as
  // 0 and the guard (P1 - P2 simplified) > 0.4 P1 holds: Weymouth needs only
  // P1^2 > B. Weymouth, Crane 410 p. 3-3:
  // P1^2 - P2^2 = (q'h / 28 / d^2.666)^2 T Sg Lm / 520
  const double b_term = checked::Divide(q / 28, std::pow(d, kWeymouthDiameterExponent), kStep);
  const double b = b_term * b_term * line.temperature * line.gravity * line.length_miles /
                   kStandardTemperatureRankine;
  if (p1_squared > b) {
    record.OutletPressureWeymouth = checked::SquareRoot(p1_squared - b, kStep);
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
  // q'h = 28 d^2.666 sqrt(P1^2 x 520 / (Sg Lm T)), ft3/h at standard conditions
  const double standard_flow =
      28 * std::pow(line.diameter, kWeymouthDiameterExponent) *
      checked::SquareRoot(
          checked::Divide(line.inlet_pressure * line.inlet_pressure * kStandardTemperatureRankine,
                          line.gravity * line.length_miles * line.temperature, kStep),
          kStep);
  return checked::Finite(standard_flow * (kStandardPressurePsia / line.inlet_pressure) *
                             (line.temperature / kStandardTemperatureRankine) / kSecondsPerHour,
                         kStep);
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
