/*
 * Plots small hand-made curves and probes the resulting graphics screen, both as pixels and as
 * character cells, against positions worked out by hand. The fixture's plotting helper draws on a
 * console over a scripted backend and returns that console's graphics screen, which the assertions
 * then read. The screen is shared by successive plots within one test, so some tests also show
 * that a new plot replaces the previous one. The last test draws the same curve directly on a
 * separate screen and compares the two.
 */
#include "results/plot_curve.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "errors/program_error.h"
#include "platform/graphics/graphics_screen.h"
#include "support/scripted_backend.h"

namespace zelvo::results {
namespace {

using platform::GraphicsScreen;

// Cells with code 0 come back as '~', so an expected string can tell a cell that was never written
// from one holding a space. A trailing '~' in an expectation therefore also proves that the text
// ends there.
std::string GraphicsText(const GraphicsScreen& screen, int row, int column, size_t length) {
  std::string text;
  for (size_t i = 0; i < length; ++i) {
    const std::uint8_t code = screen.TextAt(row, column + static_cast<int>(i));
    text.push_back(code == 0 ? '~' : static_cast<char>(code));
  }
  return text;
}

CurveTitles Titles() {
  return {.title = "COOLING WATER",
          .subtitle = "Head vs Flow",
          .horizontal_caption = "Flow Rate [GPM]",
          .first_caption = "Head [ft]"};
}

// n points: flows 25, 50, ... and heads.
CurvePoints Points(const std::vector<double>& heads) {
  // Value-initialised so that entries past the given heads, and the whole second series, start at
  // zero. The heads must fit the fixed capacity of the point arrays, as the loop does not check
  // it.
  CurvePoints points{};
  for (size_t i = 0; i < heads.size(); ++i) {
    points.horizontal[i] = 25.0 * static_cast<double>(i + 1);
    points.first[i] = heads[i];
  }
  return points;
}

class PlotCurveTest : public ::testing::Test {
 protected:
  // The returned reference is to the console's own screen, not a copy: a later call in the same
  // test changes what an earlier reference shows.
  const GraphicsScreen& Plot(const CurvePoints& points, int n,
                             const CurveTitles& titles = Titles()) {
    PlotCurve(console, points, n, true, true, titles);
    return console.Graphics();
  }
  platform::ScriptedBackend backend;
  // Must stay declared after the backend, since members are initialised in declaration order and
  // the console is built from it.
  platform::Console console{backend};
};

TEST_F(PlotCurveTest, FrameGridAndPointsOfSixFlows) {
  // Heads 1..6 ft over flows 25..150: the points are at X = 100k/6 and
  // Y = 100k/6, pixels (200 + 66.7k, 164 - 26.7k).
  const GraphicsScreen& screen = Plot(Points({1, 2, 3, 4, 5, 6}), 6);
  EXPECT_TRUE(console.InGraphics());
  for (auto [x, y] : std::vector<std::pair<int, int>>{{200, 4}, {600, 4}, {200, 164}, {600, 164}}) {
    EXPECT_TRUE(screen.Pixel(x, y)) << "frame corner " << x << ", " << y;
  }
  EXPECT_FALSE(screen.Pixel(199, 84)) << "nothing left of the frame";
  EXPECT_FALSE(screen.Pixel(601, 84)) << "nothing right of the frame";
  // The frame is 400 by 160 pixels with ten divisions each way, so grid lines lie 40 pixels apart
  // across and 16 apart down: the first ones are x = 200 + 40 = 240 and y = 164 - 16 = 148. Pixel
  // (250, 150) lies between lines in both directions.
  EXPECT_TRUE(screen.Pixel(240, 100)) << "vertical grid line 1";
  EXPECT_TRUE(screen.Pixel(300, 148)) << "horizontal grid line 1";
  EXPECT_FALSE(screen.Pixel(250, 150)) << "inside a grid square";

  const int centres[][2] = {{267, 137}, {333, 111}, {400, 84}, {467, 57}, {533, 31}, {600, 4}};
  for (const auto& [x, y] : centres) {
    EXPECT_TRUE(screen.Pixel(x, y)) << "point at " << x << ", " << y;
    if (x == 600) continue;  // the last circle is cut by the frame
    EXPECT_TRUE(screen.Pixel(x - 4, y)) << "circle left of " << x;
    EXPECT_TRUE(screen.Pixel(x + 4, y)) << "circle right of " << x;
    EXPECT_TRUE(screen.Pixel(x, y - 2)) << "circle above " << x;
    EXPECT_TRUE(screen.Pixel(x, y + 2)) << "circle below " << x;
    // Point 3 is at (400, 84), where grid lines x = 400 and y = 84 meet. The two dark-pixel probes
    // below would land on those lines and find them lit.
    if (x == 400) continue;  // the middle point sits on a grid crossing
    EXPECT_FALSE(screen.Pixel(x - 2, y)) << "inside the circle at " << x;
    EXPECT_FALSE(screen.Pixel(x, y + 3)) << "below the circle at " << x;
  }
  EXPECT_FALSE(screen.Pixel(604, 4)) << "the top circle is clipped";
  // Midway between (267, 137) and (333, 111), and on no grid line, so only the joining line can
  // light it.
  EXPECT_TRUE(screen.Pixel(300, 124)) << "joining line between points 1 and 2";
}

TEST_F(PlotCurveTest, TitlesLegendTicksAndScaleNotes) {
  const GraphicsScreen& screen = Plot(Points({1, 2, 3, 4, 5, 6}), 6);
  EXPECT_EQ(GraphicsText(screen, 2, 1, 14), "COOLING WATER~");
  EXPECT_EQ(GraphicsText(screen, 4, 1, 12), "Head vs Flow");
  EXPECT_EQ(GraphicsText(screen, 8, 1, 7), "Circle:");
  EXPECT_EQ(GraphicsText(screen, 9, 2, 9), "Head [ft]");
  EXPECT_EQ(GraphicsText(screen, 11, 1, 7), "~~~~~~~") << "no second series";
  EXPECT_EQ(GraphicsText(screen, 14, 1, 14), "(Scale x  1 )~");
  EXPECT_EQ(GraphicsText(screen, 23, 30, 33), "Flow Rate [GPM]  (Scale x  100 )~");
  // The largest flow, 150, is shown as 1.5 with scale 100, so ticks step by 0.15 and are rounded
  // to one decimal: 0.15 gives "0.2" and 0.45 gives "0.5". Heads reach 6 at scale 1, hence steps
  // of 0.6.
  const char* x_ticks[] = {"0.0", "0.2", "0.3", "0.5", "0.6", "0.8",
                           "0.9", "1.1", "1.2", "1.4", "1.5"};
  const char* y_ticks[] = {"0.0", "0.6", "1.2", "1.8", "2.4", "3.0",
                           "3.6", "4.2", "4.8", "5.4", "6.0"};
  for (int k = 0; k <= 10; ++k) {
    // Horizontal ticks start every 5 columns, from 25 to 75; vertical ticks climb 2 rows at a
    // time, from row 21 to row 1.
    EXPECT_EQ(GraphicsText(screen, 22, 25 + 5 * k, 3), x_ticks[k]) << "x tick " << k;
    EXPECT_EQ(GraphicsText(screen, 21 - 2 * k, 20, 3), y_ticks[k]) << "y tick " << k;
  }
}

TEST_F(PlotCurveTest, ScaleNotesAndLastTickForRanges) {
  struct Case {
    double largest_head;
    std::string note;
    std::string last_tick;
  };
  // The scale is a power of ten, and the last tick is the largest head divided by it: 1500 / 1000
  // gives "1.5". Heads of 10 and 100 keep the lower scale and so normalise to 10, which is too
  // wide for the tick's format and gets a leading '%'; 1 stays at scale 1 and prints "1.0".
  const Case cases[] = {
      {0.8, "(Scale x  .1 )", "8.0"}, {0.05, "(Scale x  1E-002 )", "5.0"},
      {10, "(Scale x  1 )", "%10"},   {100, "(Scale x  10 )", "%10"},
      {1, "(Scale x  1 )", "1.0"},    {1500, "(Scale x  1000 )", "1.5"},
  };
  for (const Case& c : cases) {
    const GraphicsScreen& screen = Plot(Points({c.largest_head / 2, c.largest_head}), 2);
    EXPECT_EQ(GraphicsText(screen, 14, 1, c.note.size()), c.note) << "head " << c.largest_head;
    EXPECT_EQ(GraphicsText(screen, 1, 20, 3), c.last_tick) << "head " << c.largest_head;
    EXPECT_TRUE(screen.Pixel(600, 4)) << "highest point on the top-right corner";
  }
}

// Ranges of 999.9 normalise to 9.998999999999999, whose last tick does not
// fit "#.#": each tick keeps to its 5 cells, the caption row below and the
// frame stay as they were, and nothing wraps onto the next row.
TEST_F(PlotCurveTest, ALongTickKeepsToItsCells) {
  CurvePoints points{};
  points.horizontal = {499.95, 999.9};
  points.first = {499.95, 999.9};
  const GraphicsScreen& screen = Plot(points, 2);
  // Tick 9 starts at column 70 and tick 10 at column 75, so the cut "%9.99" fills columns 75 to 79
  // and column 80 must stay unwritten.
  EXPECT_EQ(GraphicsText(screen, 22, 70, 11), "9.0~~%9.99~") << "last horizontal tick";
  EXPECT_EQ(GraphicsText(screen, 23, 1, 29), std::string(29, '~')) << "the caption row";
  EXPECT_EQ(GraphicsText(screen, 23, 30, 33), "Flow Rate [GPM]  (Scale x  100 )~");
  EXPECT_EQ(GraphicsText(screen, 1, 19, 8), "~%9.99~~") << "last vertical tick";
  EXPECT_EQ(GraphicsText(screen, 3, 20, 6), "9.0~~~");
  EXPECT_TRUE(screen.Pixel(200, 4)) << "frame corner beside the vertical tick";
  EXPECT_TRUE(screen.Pixel(200, 10)) << "frame beside the vertical tick";
}

TEST_F(PlotCurveTest, SecondSeriesDrawsSquaresAndItsLegend) {
  CurvePoints points = Points({2, 4});
  // Both series share the vertical scale set by the largest value, 4, so the second series' first
  // value of 1 is plotted at a quarter of the height, Y = 25.
  points.second = {1, 2};
  CurveTitles titles = Titles();
  titles.second_caption = "Loss [psi]";
  const GraphicsScreen& screen = Plot(points, 2, titles);
  EXPECT_EQ(GraphicsText(screen, 11, 1, 7), "Square:");
  EXPECT_EQ(GraphicsText(screen, 12, 2, 10), "Loss [psi]");
  // Point 1 of series 3 at X = 50, Y = 25: pixel (400, 124); the square
  // runs 4 pixels to each side and 2 up and down.
  for (auto [x, y] : std::vector<std::pair<int, int>>{
           {396, 122}, {404, 122}, {396, 126}, {404, 126}, {400, 122}, {400, 126}}) {
    EXPECT_TRUE(screen.Pixel(x, y)) << "square at " << x << ", " << y;
  }
  // Probed left of centre because x = 400 is itself a grid line and the joining line leaves the
  // point to the right.
  EXPECT_FALSE(screen.Pixel(398, 124)) << "inside the square";
}

TEST_F(PlotCurveTest, AllZeroPointsAndTooManyPoints) {
  const GraphicsScreen& screen = Plot(CurvePoints{}, 3);
  EXPECT_EQ(GraphicsText(screen, 22, 75, 3), "1.0") << "a range of 0 is drawn as 1";
  EXPECT_TRUE(screen.Pixel(200, 164));
  EXPECT_THROW(Plot(CurvePoints{}, kMaxCurvePoints + 1), ProgramError);
}

}  // namespace
}  // namespace zelvo::results

namespace zelvo::results {
namespace {

// A picture of the plot is drawn on a screen of its own, pixel for pixel as
// the F6 plot on the console's, even after an earlier plot there.
TEST_F(PlotCurveTest, DrawnOnAScreenOfItsOwnAsOnTheConsole) {
  // Leaves a different curve and title on the console first, so any remnant of it would count as a
  // difference below.
  Plot(Points({9, 1, 0.5}), 3, {.title = "OTHER"});
  const CurvePoints points = Points({0.1, 0.4, 0.9, 1.6, 2.5, 3.6});
  const GraphicsScreen& on_console = Plot(points, 6);
  GraphicsScreen own;
  DrawCurve(own, points, 6, true, true, Titles());
  // Counting mismatches gives one failure with a total instead of one message per pixel.
  int differing = 0;
  for (int y = 0; y < GraphicsScreen::kHeight; ++y) {
    for (int x = 0; x < GraphicsScreen::kWidth; ++x) {
      if (own.Pixel(x, y) != on_console.Pixel(x, y)) ++differing;
    }
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace zelvo::results
