/*
 * Draws on a graphics screen held in memory and reads single pixels and text cells back. The plot
 * area sets a pixel rectangle and the world sets the coordinates mapped onto it; points, lines and
 * circles pass through that mapping and are clipped to the rectangle. A plotted point is also
 * where the next turtle path starts. Text is kept by cell beside its pixels, and clearing a cell's
 * pixels forgets its text too.
 */
#include "platform/graphics/graphics_screen.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "errors/program_error.h"
#include "platform/graphics/graphics_font.h"

namespace zelvo::platform {
namespace {

struct Spot {
  int x;
  int y;
  bool on;
};

void ExpectPixels(const GraphicsScreen& screen, const std::vector<Spot>& spots,
                  const std::string& what) {
  for (const Spot& spot : spots) {
    EXPECT_EQ(screen.Pixel(spot.x, spot.y), spot.on)
        << what << ": pixel (" << spot.x << ", " << spot.y << ") want " << spot.on;
  }
}

// Counts over the whole screen, so a stray pixel far from the checked spots is noticed as well.
int PixelsOn(const GraphicsScreen& screen) {
  int count = 0;
  for (int y = 0; y < GraphicsScreen::kHeight; ++y) {
    for (int x = 0; x < GraphicsScreen::kWidth; ++x) count += screen.Pixel(x, y) ? 1 : 0;
  }
  return count;
}

// The plot area and world of the system curve: pixels (200, 4) to
// (600, 164), world 0 to 100 both ways.
GraphicsScreen CurveArea() {
  GraphicsScreen screen;
  screen.SetPlotArea(200, 4, 600, 164);
  screen.SetWorld(0, 0, 100, 100);
  return screen;
}

// One world unit is 400 / 100 = 4 pixels across and 160 / 100 = 1.6 down, so (50, 50) lands on 200
// + 200 = 400 and 164 - 80 = 84. Results are rounded to the nearest pixel.
TEST(GraphicsScreen, WorldCoordinatesRunUpwardsAcrossThePlotArea) {
  GraphicsScreen screen = CurveArea();
  screen.PlotPoint(0, 0);
  screen.PlotPoint(100, 100);
  screen.PlotPoint(50, 50);
  screen.PlotPoint(100.0 / 6, 100.0 / 6);  // 266.7, 137.3
  ExpectPixels(screen, {{200, 164, true}, {600, 4, true}, {400, 84, true}, {267, 137, true}},
               "mapped points");
  EXPECT_EQ(PixelsOn(screen), 4);
}

TEST(GraphicsScreen, DrawingIsClippedToThePlotArea) {
  GraphicsScreen screen = CurveArea();
  screen.PlotPoint(-2, 50);   // pixel 192
  screen.PlotPoint(50, 110);  // pixel row -12
  EXPECT_EQ(PixelsOn(screen), 0);

  screen.PlotLine(-50, 50, 150, 50);
  ExpectPixels(screen, {{199, 84, false}, {200, 84, true}, {600, 84, true}, {601, 84, false}},
               "line through the area");
  // Both edges belong to the area: 600 - 200 + 1 = 401 columns, with one pixel in each.
  EXPECT_EQ(PixelsOn(screen), 401);

  // A far end costs nothing and keeps the slope of what shows: y = x / 2
  // leaves the area through (100, 50).
  GraphicsScreen far = CurveArea();
  far.PlotLine(0, 0, 1e12, 0.5e12);
  ExpectPixels(far, {{200, 164, true}, {400, 124, true}, {600, 84, true}}, "far line");
  EXPECT_EQ(PixelsOn(far), 401);
  far.PlotLine(0, 0, std::numeric_limits<double>::quiet_NaN(), 5);  // draws nothing, no crash
}

TEST(GraphicsScreen, SettingThePlotAreaClearsOnlyItsRectangle) {
  GraphicsScreen screen;
  screen.PlotLine(0, 100, 639, 100);  // whole screen, world = pixels
  screen.PrintText(1, 30, "AB");      // pixels 232..247, rows 0..7
  screen.SetPlotArea(200, 4, 600, 164);
  ExpectPixels(screen, {{199, 100, true}, {200, 100, false}, {600, 100, false}, {601, 100, true}},
               "line across the area");
  // The area starts at pixel row 4 and so covers only the lower half of these cells, yet that is
  // enough to forget their text.
  EXPECT_EQ(screen.TextAt(1, 30), 0) << "the area cut through the text's cells";
  EXPECT_EQ(screen.TextAt(1, 31), 0);
}

TEST(GraphicsScreen, CircleIsRoundOnTheDisplayAspect) {
  // Radius 1 world unit = 4 pixels across; up and down 4 x 5/12 = 1.67,
  // which rounds to 2 pixels.
  GraphicsScreen screen = CurveArea();
  screen.PlotCircle(50, 50, 1);
  ExpectPixels(screen,
               {{396, 84, true},
                {404, 84, true},
                {395, 84, false},
                {405, 84, false},
                {400, 82, true},
                {400, 86, true},
                {400, 81, false},
                {400, 87, false},
                {400, 84, false},
                {398, 84, false},
                {402, 84, false}},
               "circle around (400, 84)");
  // Symmetric left to right and top to bottom.
  for (int dy = -3; dy <= 3; ++dy) {
    for (int dx = -5; dx <= 5; ++dx) {
      EXPECT_EQ(screen.Pixel(400 + dx, 84 + dy), screen.Pixel(400 - dx, 84 - dy))
          << "dx " << dx << " dy " << dy;
    }
  }

  // The centre is pixel (600, 4), the top right corner of the area, so only points to the left and
  // below can show.
  GraphicsScreen corner = CurveArea();
  corner.PlotCircle(100, 100, 1);  // only its lower-left quarter shows
  ExpectPixels(corner, {{596, 4, true}, {600, 6, true}, {604, 4, false}, {600, 2, false}},
               "circle at the corner");
}

TEST(GraphicsScreen, TurtlePathDrawsFromTheLastPoint) {
  GraphicsScreen screen = CurveArea();
  screen.PlotPoint(50, 50);  // (400, 84)
  // Moves unseen from (400, 84) to (396, 84), then goes up to row 82, right to 404, down to 86,
  // left to 396 and back up to where the outline began.
  screen.DrawPath("BL4 U2 R8 D4 L8 U2");
  // An outline 9 pixels wide and 5 high, centred on the point.
  for (int x = 396; x <= 404; ++x) {
    EXPECT_TRUE(screen.Pixel(x, 82)) << "top edge x " << x;
    EXPECT_TRUE(screen.Pixel(x, 86)) << "bottom edge x " << x;
  }
  for (int y = 82; y <= 86; ++y) {
    EXPECT_TRUE(screen.Pixel(396, y)) << "left edge y " << y;
    EXPECT_TRUE(screen.Pixel(404, y)) << "right edge y " << y;
  }
  EXPECT_FALSE(screen.Pixel(398, 84)) << "the blind move BL4 draws nothing";
  // Two edges of 9, two sides of 3 without their corners, and the starting point in the middle.
  EXPECT_EQ(PixelsOn(screen), 2 * 9 + 2 * 3 + 1);

  GraphicsScreen counts = CurveArea();
  counts.PlotPoint(50, 50);
  // R without a count moves one pixel to (401, 84). N draws up to row 81 and goes back, so D
  // continues from row 84 to 85.
  counts.DrawPath("r;nu3 d");  // lower case, separators, a return, a default count
  ExpectPixels(counts, {{401, 84, true}, {401, 81, true}, {401, 85, true}, {401, 80, false}},
               "path R, NU3, D");

  // In turn: an unknown letter, a prefix with no move after it, a count that is too large, and an
  // unknown letter after a valid move.
  for (const char* bad : {"X4", "B", "U99999", "L4Q"}) {
    EXPECT_THROW(counts.DrawPath(bad), ProgramError) << bad;
  }
}

TEST(GraphicsScreen, TextReplacesThePixelsOfItsCells) {
  GraphicsScreen screen;
  screen.PlotLine(0, 12, 20, 12);  // through the cells of row 2
  screen.PrintText(2, 1, "A ");
  const GlyphRows& a = GraphicsGlyph('A');
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      // The highest bit of a glyph row is its leftmost pixel, hence 0x80 shifted right by x.
      EXPECT_EQ(screen.Pixel(x, 8 + y), (a[y] & (0x80 >> x)) != 0) << "A at " << x << ", " << y;
      EXPECT_FALSE(screen.Pixel(8 + x, 8 + y)) << "blank at " << x << ", " << y;
    }
  }
  EXPECT_TRUE(screen.Pixel(16, 12)) << "the line goes on after the text";
  EXPECT_EQ(screen.TextAt(2, 1), 'A');
  EXPECT_EQ(screen.TextAt(2, 2), ' ');
  // Zero means that no text was printed there, which differs from a printed blank.
  EXPECT_EQ(screen.TextAt(2, 3), 0);

  screen.PrintText(1, 80, "XY");
  EXPECT_EQ(screen.TextAt(1, 80), 'X');
  EXPECT_EQ(screen.TextAt(2, 1), 'A') << "past column 80 the text is dropped, not wrapped";
  screen.PrintText(25, 80, "PQ");  // Q would be on row 26
  EXPECT_EQ(screen.TextAt(25, 80), 'P');

  screen.Clear();
  EXPECT_EQ(screen.TextAt(1, 80), 0);
  EXPECT_EQ(PixelsOn(screen), 0);
}

TEST(GraphicsScreen, BadPlotAreaOrWorldIsAnInvalidArgument) {
  GraphicsScreen screen;
  // 640 is one past the last pixel column. The next two calls give a left edge beyond the right
  // one and a world of no width, which can't be scaled.
  EXPECT_THROW(screen.SetPlotArea(200, 4, 640, 164), ProgramError);
  EXPECT_THROW(screen.SetPlotArea(300, 4, 200, 164), ProgramError);
  EXPECT_THROW(screen.SetWorld(0, 0, 0, 100), ProgramError);
}

TEST(GraphicsFont, PrintableAsciiGlyphsAreDistinctAndVisible) {
  std::set<GlyphRows> seen;
  for (int code = 33; code <= 126; ++code) {
    const GlyphRows& glyph = GraphicsGlyph(static_cast<std::uint8_t>(code));
    EXPECT_NE(glyph, GlyphRows{}) << "code " << code << " draws nothing";
    // Inserting into the set fails for a glyph already in it, which is how two codes with the same
    // shape are found.
    EXPECT_TRUE(seen.insert(glyph).second) << "code " << code << " looks like an earlier one";
  }
  EXPECT_EQ(GraphicsGlyph(' '), GlyphRows{});
  EXPECT_NE(GraphicsGlyph(200), GlyphRows{}) << "codes without a glyph show a box";
}

}  // namespace
}  // namespace zelvo::platform
