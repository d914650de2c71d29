#include "hydraulics/exact_colebrook.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zelvo::hydraulics {
namespace {

constexpr double kLaminarLimit = 2000;  // Re below it is laminar
constexpr int kMaximumPasses = 100;

}  // namespace

double ColebrookExact(double reynolds, double relative_roughness) {
  // In x = 1/sqrt(f) the equation is g(x) = x + 2 log10(a + b x) = 0 with
  // a = (e/D)/3.7 and b = 2.51/Re. g rises and is concave, so after its first
  // step Newton's method stays left of the root and climbs to it.
  const double a = relative_roughness / 3.7;
  const double b = 2.51 / reynolds;
  const double two_over_ln10 = 2 / std::numbers::ln10;
  // Haaland (1983): 1/sqrt(f) = -1.8 log10( ((e/D)/3.7)^1.11 + 6.9/Re ), a
  // start within a few per cent of the root in turbulent flow.
  double x = std::max(1.0, -1.8 * std::log10(std::pow(a, 1.11) + 6.9 / reynolds));
  for (int pass = 0; pass < kMaximumPasses; ++pass) {
    const double inner = a + b * x;
    const double g = x + 2 * std::log10(inner);
    const double slope = 1 + two_over_ln10 * b / inner;
    const double next = x - g / slope;
    // Converged once a step no longer climbs: only the last bit dithers.
    if (pass > 0 && !(next > x)) break;
    x = next;
  }
  return 1 / (x * x);
}

double DarcyFrictionFactorExact(double reynolds, double relative_roughness) {
  // Hagen-Poiseuille: f = 64 / Re
  if (reynolds < kLaminarLimit) return 64 / reynolds;
  return ColebrookExact(reynolds, relative_roughness);
}

}  // namespace zelvo::hydraulics
