#pragma once
// The system-curve chart in the plain form that crosses to the drawing
// module, and back.

#include <vector>

#include "chart/chart_data.h"
#include "drawing_abi/drawing_abi.h"

namespace zelvo::drawing {

// The C view of `chart`, valid while this object and `chart` live.
class ChartAbi {
 public:
  explicit ChartAbi(const chart::ChartData& chart);
  ChartAbi(const ChartAbi&) = delete;
  ChartAbi& operator=(const ChartAbi&) = delete;

  const ZelvoChart& View() const { return view_; }

 private:
  std::vector<ZelvoChartPoint> points_;
  std::vector<const char*> notes_;
  ZelvoChart view_{};
};

// Throws std::invalid_argument for a chart of another program (smaller
// than this one's, or with another count of points).
chart::ChartData ChartDataOf(const ZelvoChart& chart);

}  // namespace zelvo::drawing
