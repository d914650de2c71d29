/*
 * Evaluates the pipe formulas on plain numbers, with no shared state. Divisions by a caller's
 * value go through checked::Divide and the final products through checked::Finite, each passing
 * the step name that an error reports.
 */
#include "hydraulics/pipe_flow_formulas.h"

#include "hydraulics/checked_math.h"
#include "hydraulics/physical_constants.h"

namespace zelvo::hydraulics {
namespace {

constexpr char kGeometryStep[] = "FlowGeometry";
constexpr char kFittingsStep[] = "FittingsEquivalentLengthStep";
constexpr char kPressureDropStep[] = "PressureDropStep";

}  // namespace

double FlowArea(double diameter_ft) {
  return diameter_ft * diameter_ft * kPi / 4;
}

double MeanVelocity(double flow_ft3_per_s, double area_ft2) {
  // A zero bore (wall = half the outside diameter) fails here.
  return checked::Divide(flow_ft3_per_s, area_ft2, kGeometryStep);
}

double ReynoldsNumber(double diameter_ft, double velocity_ft_per_s, double nu_ft2_per_s) {
  return checked::Divide(diameter_ft * velocity_ft_per_s, nu_ft2_per_s, kGeometryStep);
}

// Dividing by 12 turns the bore into feet: K = 2, D = 6 in and f = 0.02 give 6 x 2 / 12 / 0.02 =
// 50 ft.
double FittingsEquivalentLength(double total_k, double diameter_in, double friction_factor) {
  return checked::Divide(diameter_in * total_k / kInchesPerFoot, friction_factor, kFittingsStep);
}

double DarcyFrictionHead(double friction_factor, double length_ft, double diameter_in,
                         double velocity_ft_per_s) {
  const double velocity_squared = velocity_ft_per_s * velocity_ft_per_s;
  // The factor 12 offsets the diameter in inches. It is applied after the checked division and can
  // still overflow, hence the outer check. With f = 0.02, L = 100, D = 6 and V = 10 the head is
  // about 6.22 ft.
  return checked::Finite(checked::Divide(length_ft * friction_factor * velocity_squared,
                                         diameter_in, kPressureDropStep) *
                             kInchesPerFoot / 2 / kGravity,
                         kPressureDropStep);
}

// 10 ft of water at 62.37 lb/ft3 gives about 4.33 psi.
double PressureDropOfHead(double density_lb_per_ft3, double head_ft) {
  return checked::Finite(density_lb_per_ft3 * head_ft / kSquareInchesPerSquareFoot,
                         kPressureDropStep);
}

double HydraulicHorsepower(double head_ft, double mass_flow_lb_per_min) {
  return checked::Finite(head_ft * mass_flow_lb_per_min / kFootPoundsPerMinutePerHorsepower,
                         kPressureDropStep);
}

}  // namespace zelvo::hydraulics
