#include "hydraulics/friction_factor.h"

#include <cmath>

#include "hydraulics/checked_math.h"

namespace zelvo::hydraulics {
namespace {

constexpr char kStep[] = "FrictionFactorStep";
constexpr double kLaminarLimit = 2000;  // Re below it is laminar
constexpr double kStartingEstimate = 0.02;
constexpr double kUpperBound = 0.1;
constexpr double kLowerBound = 0.005;
constexpr double kStoppingStep = 0.0002;

}  // namespace

void FrictionFactorStep(model::CaseRecord& record) {
  const double reynolds = record.ReynoldsNumber;
  if (reynolds < kLaminarLimit) {
    // Hagen-Poiseuille: f = 64 / Re
    record.FrictionFactor = checked::Divide(64, reynolds, kStep);
    return;
  }
  // (e/D) / 3.7 with e and D in ft
  const double roughness_term =
      checked::Divide(record.AbsoluteRoughness, 3.7 * record.PipeInsideDiameter / 12, kStep);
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
    // Colebrook: 1/sqrt(f) = -2 log10( (e/D)/3.7 + 2.51 / (Re sqrt(f)) ), e and D in ft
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
  record.FrictionFactor = f;
}

}  // namespace zelvo::hydraulics
