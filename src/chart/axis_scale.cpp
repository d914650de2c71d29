#include "chart/axis_scale.h"

#include <cmath>

#include "chart/chart_numbers.h"

namespace zelvo::chart {

std::vector<std::string> AxisScale::TickLabels() const {
  std::vector<std::string> labels;
  for (int k = 0; k <= steps; ++k) labels.push_back(FixedText(k * step, decimals));
  return labels;
}

AxisScale AxisScaleFor(double largest) {
  if (!(largest > 0) || !std::isfinite(largest)) return {0.2, 5, 1};
  // Start a decade below the smallest step that could do, then walk up
  // 1, 2, 5, 10, 20 ... until the steps are few enough.
  int exponent = static_cast<int>(std::floor(std::log10(largest / kMostAxisSteps))) - 1;
  constexpr int kMantissas[] = {1, 2, 5};
  for (;; ++exponent) {
    for (int mantissa : kMantissas) {
      const double step = mantissa * std::pow(10.0, exponent);
      // A value a hair above a whole number of steps is taken as on it.
      const int steps = static_cast<int>(std::ceil(largest / step * (1 - 1e-12)));
      if (steps <= kMostAxisSteps) {
        return {step, steps < 1 ? 1 : steps, exponent < 0 ? -exponent : 0};
      }
    }
  }
}

}  // namespace zelvo::chart
