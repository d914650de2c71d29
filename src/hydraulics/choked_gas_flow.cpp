#include "hydraulics/choked_gas_flow.h"

#include <cmath>
#include <numbers>

namespace zelvo::hydraulics {
namespace {

constexpr int kMaximumPasses = 200;

// Mass flux in lb/(ft2 s) over lb/min.
double MassFlowPerMassFlux(const IsothermalGasLine& line) {
  const double diameter_ft = line.inside_diameter / 12;
  // A = pi D^2 / 4, 60 s/min
  return std::numbers::pi * diameter_ft * diameter_ft / 4 * 60;
}

}  // namespace

double ChokedPressureRatio(double resistance) {
  // In s = r - 1, exact for short lines where r is near 1:
  // h(s) = s (2 + s) - 2 ln(1 + s) - K. h rises and is convex for s > 0, so
  // Newton's method from the right comes down on the root without passing it.
  // r^2 = 2 (K + 1) lies right of it, since K + 1 > ln(2 (K + 1)).
  if (!(resistance > 0)) return 1;
  const auto h = [resistance](double s) { return s * (2 + s) - 2 * std::log1p(s) - resistance; };
  double s = std::sqrt(2 * (resistance + 1)) - 1;
  for (int pass = 0; pass < kMaximumPasses; ++pass) {
    const double slope = 2 * s * (2 + s) / (1 + s);
    if (!(slope > 0)) break;
    const double next = s - h(s) / slope;
    if (!(next < s)) break;
    s = std::max(next, 0.0);
  }
  return 1 + s;
}

ChokedFlow ChokedFlowOf(const IsothermalGasLine& line, FrictionLaw friction) {
  const double sound_speed = IsothermalSoundSpeed(line);
  const double diameter_ft = line.inside_diameter / 12;
  const double relative_roughness = line.absolute_roughness / diameter_ft;
  const double mass_flow_per_flux = MassFlowPerMassFlux(line);
  // The choked mass flux the line would have at the friction factor of flux g.
  const auto choked_flux_at = [&](double g) {
    const double f = friction(GasReynoldsNumber(line, g * mass_flow_per_flux), relative_roughness);
    return line.inlet_density * sound_speed /
           ChokedPressureRatio(f * line.equivalent_length / diameter_ft);
  };
  // The friction factor falls with the flow, except for its rise at Re 2000,
  // so g - choked_flux_at(g) only ever rises: bracket its zero by doubling,
  // then halve the bracket, as the jump at Re 2000 can stall a fixed point.
  double low = choked_flux_at(line.inlet_density * sound_speed);
  double high = low;
  for (int pass = 0; pass < kMaximumPasses && low >= choked_flux_at(low); ++pass) low /= 2;
  for (int pass = 0; pass < kMaximumPasses && high < choked_flux_at(high); ++pass) high *= 2;
  for (int pass = 0; pass < kMaximumPasses; ++pass) {
    const double middle = low + (high - low) / 2;
    if (!(middle > low && middle < high)) break;
    (middle < choked_flux_at(middle) ? low : high) = middle;
  }

  ChokedFlow choked;
  choked.mass_flow = low * mass_flow_per_flux;
  choked.standard_flow = StandardFlowOfMassFlow(line, choked.mass_flow);
  choked.reynolds_number = GasReynoldsNumber(line, choked.mass_flow);
  choked.friction_factor = friction(choked.reynolds_number, relative_roughness);
  const double ratio =
      ChokedPressureRatio(choked.friction_factor * line.equivalent_length / diameter_ft);
  choked.outlet_pressure = line.inlet_pressure / ratio;
  return choked;
}

}  // namespace zelvo::hydraulics
