#pragma once
// An axis from 0 on a round step of 1, 2 or 5 times a power of ten, long
// enough for the largest value, with its tick labels.

#include <string>
#include <vector>

namespace zelvo::chart {

inline constexpr int kMostAxisSteps = 8;

struct AxisScale {
  double step = 1;
  int steps = 1;  // the axis ends at steps x step
  int decimals = 0;

  double End() const { return steps * step; }
  // "0", "20" ... or "0.0", "0.5" ...: one count of decimals for every tick.
  std::vector<std::string> TickLabels() const;
};

// The smallest 1-2-5 step that reaches `largest` in at most kMostAxisSteps
// steps. A largest value of 0 or less (no curve) gives 0 to 1.
AxisScale AxisScaleFor(double largest);

}  // namespace zelvo::chart
