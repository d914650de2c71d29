/*
 * Plots a curve in a fixed order: count check, switch to graphics, then drawing on the console's
 * graphics screen.
 */
#include "results/plot_curve.h"

namespace zelvo::results {

void PlotCurve(platform::Console& console, const CurvePoints& points, int point_count, bool grid,
               bool lines, const CurveTitles& titles) {
  CheckCurvePointCount(point_count);
  console.EnterGraphics();
  DrawCurve(console.Graphics(), points, point_count, grid, lines, titles);
}

}  // namespace zelvo::results
