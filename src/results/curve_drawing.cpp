#include "results/curve_drawing.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "errors/program_error.h"
#include "platform/graphics/graphics_screen.h"
#include "platform/text/number_text.h"

namespace zelvo::results {
namespace {

using platform::GraphicsScreen;
using platform::MaskedNumber;
using platform::PrintedNumber;

// The framed square: pixels (200, 4) to (600, 164), world 0 to 100 both
// ways, so a world unit is 4 pixels across and 1.6 up.
constexpr int kAreaLeft = 200, kAreaTop = 4, kAreaRight = 600, kAreaBottom = 164;
constexpr double kWorldSize = 100;
constexpr double kMarkerRadius = 1;  // world units across
constexpr char kSquareMarker[] = "BL4 U2 R8 D4 L8 U2";
constexpr char kTickMask[] = "#.#";
// Text cells: the titles and legend stand left of the frame (pixel 200 is
// column 26); each tick value has the 5 cells up to the next one.
constexpr int kMarginLastColumn = 25;
constexpr size_t kTickCells = 5;

struct Extent {
  double low = 0;
  double high = 0;
  void Take(double value) {
    low = std::min(low, value);
    high = std::max(high, value);
  }
};

double UsableRange(double range) {
  return std::isfinite(range) && range != 0 ? range : 1;
}

// Brings the range between 1 and 10 and returns the power of ten it was
// divided by.
double Normalise(double& range) {
  double scale = 1;
  while (range < 1) {
    range *= 10;
    scale /= 10;
  }
  while (range > 10) {
    range /= 10;
    scale *= 10;
  }
  return scale;
}

// Text cut to the cells from `column` to `last_column`, so a long title or
// an overflowing tick never writes over the plot or its neighbours.
void PrintInCells(GraphicsScreen& screen, int row, int column, int last_column,
                  std::string_view text) {
  const size_t cells = static_cast<size_t>(std::max(last_column - column + 1, 0));
  screen.PrintText(row, column, text.substr(0, std::min(text.size(), cells)));
}

void PrintTick(GraphicsScreen& screen, int row, int column, double value) {
  PrintInCells(screen, row, column, column + static_cast<int>(kTickCells) - 1,
               MaskedNumber(value, kTickMask));
}

void PolyLine(GraphicsScreen& screen, const CurveSeries& x, const CurveSeries& y, int count) {
  for (int k = 1; k < count; ++k) {
    const auto at = static_cast<size_t>(k);
    screen.PlotLine(x[at - 1], y[at - 1], x[at], y[at]);
  }
}

}  // namespace

void CheckCurvePointCount(int point_count) {
  if (point_count > kMaxCurvePoints) {
    throw ProgramError(error_type::kSubscriptOutOfRange, "more curve points than the table holds");
  }
}

void DrawCurve(GraphicsScreen& screen, const CurvePoints& points, int point_count, bool grid,
               bool lines, const CurveTitles& titles) {
  CheckCurvePointCount(point_count);
  const int n = std::max(point_count, 0);
  screen.SetPlotArea(kAreaLeft, kAreaTop, kAreaRight, kAreaBottom);

  Extent horizontal, first, second;
  for (size_t k = 0; k < static_cast<size_t>(n); ++k) {
    horizontal.Take(points.horizontal[k]);
    first.Take(points.first[k]);
    second.Take(points.second[k]);
  }
  const bool has_second = second.high != 0 || second.low != 0;
  const double y_high = std::max(first.high, second.high);
  const double y_low = std::min(first.low, second.low);

  screen.SetWorld(0, 0, kWorldSize, kWorldSize);
  screen.PlotLine(0, 0, 0, 100);
  screen.PlotLine(0, 100, 100, 100);
  screen.PlotLine(100, 100, 100, 0);
  screen.PlotLine(100, 0, 0, 0);
  if (grid) {
    for (int k = 1; k <= 9; ++k) {
      screen.PlotLine(10 * k, 0, 10 * k, 100);
      screen.PlotLine(0, 10 * k, 100, 10 * k);
    }
  }
  PrintInCells(screen, 2, 1, kMarginLastColumn, titles.title);
  PrintInCells(screen, 4, 1, kMarginLastColumn, titles.subtitle);

  // Positions are fractions of the range; the low end is not subtracted, so
  // values are drawn from 0.
  double x_range = UsableRange(horizontal.high - horizontal.low);
  double y_range = UsableRange(y_high - y_low);
  CurveSeries x{}, y{}, y2{};
  for (size_t k = 0; k < static_cast<size_t>(n); ++k) {
    x[k] = kWorldSize * points.horizontal[k] / x_range;
    y[k] = kWorldSize * points.first[k] / y_range;
    y2[k] = kWorldSize * points.second[k] / y_range;
    screen.PlotPoint(x[k], y[k]);
    screen.PlotCircle(x[k], y[k], kMarkerRadius);
    if (has_second) {
      screen.PlotPoint(x[k], y2[k]);
      screen.DrawPath(kSquareMarker);
    }
  }
  if (lines) {
    PolyLine(screen, x, y, n);
    // Without a second series this runs along the bottom of the frame.
    PolyLine(screen, x, y2, n);
  }

  const double x_scale = Normalise(x_range);
  const double y_scale = Normalise(y_range);
  screen.PrintText(8, 1, "Circle:");
  PrintInCells(screen, 9, 2, kMarginLastColumn, titles.first_caption);
  if (has_second) {
    screen.PrintText(11, 1, "Square:");
    PrintInCells(screen, 12, 2, kMarginLastColumn, titles.second_caption);
  }
  PrintInCells(screen, 14, 1, kMarginLastColumn, "(Scale x " + PrintedNumber(y_scale) + ")");
  screen.PrintText(23, 30,
                   titles.horizontal_caption + "  (Scale x " + PrintedNumber(x_scale) + ")");
  // Column 25 + 5k starts a cell left of the vertical grid line k; row
  // 21 - 2k holds the horizontal grid line k.
  for (int k = 0; k <= 10; ++k) {
    PrintTick(screen, 22, 25 + 5 * k, x_range * k / 10);
    PrintTick(screen, 21 - 2 * k, 20, y_range * k / 10);
  }
}

}  // namespace zelvo::results
