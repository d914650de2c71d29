#include "hydraulics/isothermal_gas.h"

#include <cmath>
#include <numbers>

#include "hydraulics/physical_constants.h"

namespace zelvo::hydraulics {
namespace {

// g_c, lb ft / (lbf s2): the standard gravity in these units.
constexpr double kGravitationalConstant = kGravity;
constexpr int kMaximumPasses = 200;

double FlowAreaSquareFeet(const IsothermalGasLine& line) {
  const double diameter_ft = line.inside_diameter / kInchesPerFoot;
  // A = pi D^2 / 4
  return std::numbers::pi * diameter_ft * diameter_ft / 4;
}

// G = m / A in lb/(ft2 s).
double MassFlux(const IsothermalGasLine& line, double mass_flow_lb_min) {
  return mass_flow_lb_min / kSecondsPerMinute / FlowAreaSquareFeet(line);
}

// The share u = 1 - (P2/P1)^2 of the inlet pressure squared that the line
// uses up. Dividing the isothermal equation by P1^2, with M1 the inlet Mach
// number (G^2 RT / P1^2 = M1^2) and K = f L/D:
//   u = M1^2 (K - ln(1 - u)),  that is  h(u) = u - M1^2 K + M1^2 ln(1 - u) = 0.
// h rises from h(0) = -M1^2 K to its top at u = 1 - M1^2, where the outlet
// reaches Mach 1; beyond the top is the supersonic branch. No root below the
// top means the flow is beyond choked flow.
std::optional<double> UsedShareOfInletPressureSquared(double inlet_mach_squared,
                                                      double resistance) {
  const double m2 = inlet_mach_squared;
  if (!(m2 < 1)) return std::nullopt;
  const auto h = [m2, resistance](double u) { return u - m2 * resistance + m2 * std::log1p(-u); };
  const double choke_share = 1 - m2;
  if (h(choke_share) < 0) return std::nullopt;
  // h is concave, so Newton's method from u = 0 climbs to the root from
  // the left without passing it.
  double u = 0;
  for (int pass = 0; pass < kMaximumPasses; ++pass) {
    const double slope = 1 - m2 / (1 - u);
    const double next = std::min(u - h(u) / slope, choke_share);
    if (!(next > u)) break;
    u = next;
  }
  return u;
}

}  // namespace

double IsothermalSoundSpeed(const IsothermalGasLine& line) {
  // c = sqrt(g_c 144 P / rho), P in psia
  return std::sqrt(kGravitationalConstant * kSquareInchesPerSquareFoot * line.inlet_pressure /
                   line.inlet_density);
}

double GasReynoldsNumber(const IsothermalGasLine& line, double mass_flow_lb_min) {
  const double inlet_velocity = MassFlux(line, mass_flow_lb_min) / line.inlet_density;
  // Re = D V / nu, D in ft
  return line.inside_diameter / kInchesPerFoot * inlet_velocity / line.kinematic_viscosity;
}

double StandardFlowOfMassFlow(const IsothermalGasLine& line, double mass_flow_lb_min) {
  const double inlet_flow_cfm = mass_flow_lb_min / line.inlet_density;
  // Ideal gas: Qs = Q1 (P1 / Ps) (Ts / T1)
  return inlet_flow_cfm * (line.inlet_pressure / kStandardPressurePsia) *
         (kStandardTemperatureRankine / (line.inlet_temperature + kRankineOffset));
}

double MassFlowOfStandardFlow(const IsothermalGasLine& line, double standard_flow_scfm) {
  // Ideal gas: Q1 = Qs (Ps / P1) (T1 / Ts)
  const double inlet_flow_cfm =
      standard_flow_scfm * (kStandardPressurePsia / line.inlet_pressure) *
      ((line.inlet_temperature + kRankineOffset) / kStandardTemperatureRankine);
  return inlet_flow_cfm * line.inlet_density;
}

double OutletIsothermalMach(const IsothermalGasLine& line, double mass_flow_lb_min,
                            double outlet_pressure_psia) {
  // Isothermal: rho2 = rho1 P2 / P1; V2 = G / rho2
  const double outlet_density = line.inlet_density * outlet_pressure_psia / line.inlet_pressure;
  return MassFlux(line, mass_flow_lb_min) / outlet_density / IsothermalSoundSpeed(line);
}

IsothermalOutlet IsothermalOutletPressure(const IsothermalGasLine& line, double mass_flow_lb_min,
                                          FrictionLaw friction) {
  IsothermalOutlet outlet;
  outlet.reynolds_number = GasReynoldsNumber(line, mass_flow_lb_min);
  const double diameter_ft = line.inside_diameter / kInchesPerFoot;
  outlet.friction_factor = friction(outlet.reynolds_number, line.absolute_roughness / diameter_ft);
  const double resistance = outlet.friction_factor * line.equivalent_length / diameter_ft;
  // M1 = G / (rho1 c)
  const double inlet_mach =
      MassFlux(line, mass_flow_lb_min) / line.inlet_density / IsothermalSoundSpeed(line);
  const std::optional<double> used =
      UsedShareOfInletPressureSquared(inlet_mach * inlet_mach, resistance);
  if (!used) return outlet;
  const double p1 = line.inlet_pressure;
  const double root = std::sqrt(1 - *used);
  outlet.outlet_pressure = p1 * root;
  // P1 - P2 = P1 u / (1 + sqrt(1 - u)), exact to the last digits of a small drop
  outlet.pressure_drop = p1 * *used / (1 + root);
  return outlet;
}

}  // namespace zelvo::hydraulics
