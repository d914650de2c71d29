/*
 * Converts flow between inlet and standard conditions, computes the drop in squared pressure by
 * two formulas, and turns such a drop into an outlet pressure. A caller first brings its flow to
 * q'h, feeds that to a term, and compares the term with P1^2 before asking for the outlet
 * pressure. Temperatures must be absolute, since they enter as ratios and factors.
 */
#include "hydraulics/gas_flow_formulas.h"

#include <cmath>

#include "hydraulics/checked_math.h"
#include "hydraulics/physical_constants.h"

namespace zelvo::hydraulics {
namespace {

constexpr char kStep[] = "PressureDropStep";
// Weymouth's exponent of d as the program has always taken it (not 8/3).
constexpr double kWeymouthDiameterExponent = 2.666;
constexpr double kSimplifiedFlowConstant = 114.2;
constexpr double kWeymouthFlowConstant = 28;

}  // namespace

double StandardFlowPerHour(double flow_ft3_per_s, double inlet_pressure, double temperature) {
  return kSecondsPerHour * flow_ft3_per_s * (inlet_pressure / kStandardPressurePsia) *
         checked::Divide(kStandardTemperatureRankine, temperature, kStep);
}

double InletFlowOfStandard(double standard_flow, double inlet_pressure, double temperature) {
  // An inlet pressure of 0 makes this product infinite or NaN, which the finite test turns into
  // ProgramError.
  return checked::Finite(standard_flow * (kStandardPressurePsia / inlet_pressure) *
                             (temperature / kStandardTemperatureRankine) / kSecondsPerHour,
                         kStep);
}

double SimplifiedFormulaTerm(double standard_flow, double friction_factor, double length_miles,
                             double temperature, double gravity, double diameter_in) {
  // With q'h 1142 a_term is 10; f 0.02, 1 mile, 520 R, gravity 1 and d 2 in then give 1040 / 32 =
  // 32.5 psi^2.
  const double a_term = standard_flow / kSimplifiedFlowConstant;
  const double d = diameter_in;
  return checked::Divide(a_term * a_term * friction_factor * length_miles * temperature * gravity,
                         d * d * d * d * d, kStep);
}

double WeymouthFormulaTerm(double standard_flow, double diameter_in, double temperature,
                           double gravity, double length_miles) {
  const double b_term = checked::Divide(standard_flow / kWeymouthFlowConstant,
                                        std::pow(diameter_in, kWeymouthDiameterExponent), kStep);
  return b_term * b_term * temperature * gravity * length_miles / kStandardTemperatureRankine;
}

double WeymouthLimitFlow(double inlet_pressure, double diameter_in, double gravity,
                         double length_miles, double temperature) {
  // This is WeymouthFormulaTerm set equal to P1^2 and solved for the flow; a zero length, gravity
  // or temperature raises ProgramError.
  return kWeymouthFlowConstant * std::pow(diameter_in, kWeymouthDiameterExponent) *
         checked::SquareRoot(
             checked::Divide(inlet_pressure * inlet_pressure * kStandardTemperatureRankine,
                             gravity * length_miles * temperature, kStep),
             kStep);
}

double OutletPressure(double inlet_pressure_squared, double term) {
  // A term equal to P1^2 gives 0 and a larger one raises; P1^2 = 10000 and a term of 3600 give 80
  // psia.
  return checked::SquareRoot(inlet_pressure_squared - term, kStep);
}

}  // namespace zelvo::hydraulics
