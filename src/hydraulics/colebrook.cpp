#include "hydraulics/colebrook.h"

#include <cmath>

#include "hydraulics/checked_math.h"
#include "hydraulics/physical_constants.h"

namespace zelvo::hydraulics {
namespace {

constexpr char kStep[] = "FrictionFactorStep";
constexpr double kStartingEstimate = 0.02;
constexpr double kUpperBound = 0.1;
constexpr double kLowerBound = 0.005;
constexpr double kStoppingStep = 0.0002;

}  // namespace

double LaminarFrictionFactor(double reynolds) {
  return checked::Divide(64, reynolds, kStep);
}

double ColebrookFrictionFactor(double reynolds, double roughness_ft, double diameter_in) {
  // (e/D) / 3.7 with e and D in ft
  const double roughness_term =
      checked::Divide(roughness_ft, 3.7 * diameter_in / kInchesPerFoot, kStep);
  const double reynolds_term = 2.51 / reynolds;
  double f = kStartingEstimate;
  double upper = kUpperBound;
  double lower = kLowerBound;
  double previous = 0;
  // Each pass moves f halfway towards the bound on the side where the
  // Colebrook residual puts the root, and the opposite bound to the estimate
  // just left; the step halves from pass to pass.
  while (std::abs(f - previous) > kStoppingStep) {
    previous = f;
    const double root_f = std::sqrt(f);
    const double left = 1 / root_f;
    const double right = -2 * checked::Log10(roughness_term + reynolds_term / root_f, kStep);
    if (left - right > 0) {
      // f is too small
      const double step = (upper - f) / 2;
      f = f + step;
      lower = previous;
    } else {
      const double step = std::abs(lower - f) / 2;
      f = f - step;
      upper = previous;
    }
  }
  return f;
}

double DarcyFrictionFactor(double reynolds, double roughness_ft, double diameter_in) {
  if (reynolds < kLaminarReynoldsLimit) return LaminarFrictionFactor(reynolds);
  return ColebrookFrictionFactor(reynolds, roughness_ft, diameter_in);
}

}  // namespace zelvo::hydraulics
