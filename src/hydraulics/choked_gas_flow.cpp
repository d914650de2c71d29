#include "hydraulics/choked_gas_flow.h"

#include <cmath>
#include <numbers>

#include "hydraulics/physical_constants.h"

namespace zelvo::hydraulics {
namespace {

constexpr int kMaximumPasses = 200;
// The choked flux to the last few bits of a double.
constexpr double kFluxTolerance = 1e-15;

// Mass flux in lb/(ft2 s) over lb/min.
double MassFlowPerMassFlux(const IsothermalGasLine& line) {
  const double diameter_ft = line.inside_diameter / kInchesPerFoot;
  // A = pi D^2 / 4, 60 s/min
  return std::numbers::pi * diameter_ft * diameter_ft / 4 * kSecondsPerMinute;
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
  const double diameter_ft = line.inside_diameter / kInchesPerFoot;
  const double relative_roughness = line.absolute_roughness / diameter_ft;
  const double mass_flow_per_flux = MassFlowPerMassFlux(line);
  // The choked mass flux the line would have at the friction factor of flux g.
  const auto choked_flux_at = [&](double g) {
    const double f = friction(GasReynoldsNumber(line, g * mass_flow_per_flux), relative_roughness);
    return line.inlet_density * sound_speed /
           ChokedPressureRatio(f * line.equivalent_length / diameter_ft);
  };
  // How far flux g lies beyond the choked flux at its own friction factor.
  // The friction factor falls with the flow, except for its rise at Re 2000,
  // so the excess only ever rises: bracket its zero by doubling and halving,
  // then close in by regula falsi (Illinois), which a jump at Re 2000 cannot
  // stall the way it can a fixed point.
  const auto excess = [&](double g) { return g - choked_flux_at(g); };
  double low = choked_flux_at(line.inlet_density * sound_speed);
  double high = low;
  double excess_low = excess(low);
  double excess_high = excess_low;
  for (int pass = 0; pass < kMaximumPasses && excess_low >= 0; ++pass) {
    high = low;
    excess_high = excess_low;
    low /= 2;
    excess_low = excess(low);
  }
  for (int pass = 0; pass < kMaximumPasses && excess_high < 0; ++pass) {
    low = high;
    excess_low = excess_high;
    high *= 2;
    excess_high = excess(high);
  }
  int last_side = 0;
  for (int pass = 0; pass < kMaximumPasses && high - low > kFluxTolerance * high; ++pass) {
    double g = (low * excess_high - high * excess_low) / (excess_high - excess_low);
    if (!(g > low && g < high)) g = low + (high - low) / 2;
    const double excess_g = excess(g);
    if (excess_g < 0) {
      low = g;
      excess_low = excess_g;
      // The same end twice running: halve the other end's weight.
      if (last_side < 0) excess_high /= 2;
      last_side = -1;
    } else {
      high = g;
      excess_high = excess_g;
      if (last_side > 0) excess_low /= 2;
      last_side = 1;
    }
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
