/*
 * Lights pixels or prints text on a graphics screen and checks the single character that stands
 * for one 8 by 8 cell in the braille, block and ASCII styles. Cells are named by row and column,
 * counted from 1. A cell holding printed text gives that text instead of a shape made from its
 * pixels.
 */
#include "platform/graphics/graphics_glyphs.h"

#include <gtest/gtest.h>

#include <vector>

namespace zelvo::platform {
namespace {

struct GlyphCase {
  const char* name;
  std::vector<std::pair<int, int>> pixels;  // inside cell (1, 1)
  char32_t braille;
  char32_t block;
  char32_t ascii;
};

TEST(GraphicsCellGlyph, PixelsOfACellInEachStyle) {
  // A braille dot stands for 4 by 2 pixels and a half block for 8 by 4. The line on row 4 lights
  // both dots of the third dot row, 0x04 + 0x20, giving 0x2824; the vertical line lights all four
  // left dots, 0x01 + 0x02 + 0x04 + 0x40, giving 0x2847.
  const GlyphCase cases[] = {
      {"empty", {}, 0x2800, U' ', U' '},
      {"top-left pixel", {{0, 0}}, 0x2801, 0x2580, U'.'},
      {"bottom-right pixel", {{7, 7}}, 0x2880, 0x2584, U'.'},
      {"right half, second dot row", {{4, 2}, {7, 3}}, 0x2810, 0x2580, U'-'},
      {"left column, third dot row", {{3, 5}}, 0x2804, 0x2584, U'.'},
      {"horizontal line",
       {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}},
       0x2824,
       0x2584,
       U'-'},
      {"vertical line",
       {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}},
       0x2847,
       0x2588,
       U'|'},
  };
  for (const GlyphCase& c : cases) {
    GraphicsScreen screen;
    for (auto [x, y] : c.pixels) screen.PlotPoint(x, y);  // world = pixels after Clear
    EXPECT_EQ(GraphicsCellGlyph(screen, 1, 1, GraphicsGlyphStyle::kBraille), c.braille) << c.name;
    EXPECT_EQ(GraphicsCellGlyph(screen, 1, 1, GraphicsGlyphStyle::kBlock), c.block) << c.name;
    EXPECT_EQ(GraphicsCellGlyph(screen, 1, 1, GraphicsGlyphStyle::kAscii), c.ascii) << c.name;
  }
}

TEST(GraphicsCellGlyph, GridCrossingAndBlobInAscii) {
  GraphicsScreen screen;
  screen.PlotLine(8, 12, 15, 12);  // cell (2, 2): a cross
  screen.PlotLine(12, 8, 12, 15);
  screen.PlotLine(16, 8, 23, 15);  // cell (2, 3): a diagonal
  EXPECT_EQ(GraphicsCellGlyph(screen, 2, 2, GraphicsGlyphStyle::kAscii), U'+');
  EXPECT_EQ(GraphicsCellGlyph(screen, 2, 3, GraphicsGlyphStyle::kAscii), U'#');
}

TEST(GraphicsCellGlyph, TextCellsShowTheirText) {
  GraphicsScreen screen;
  screen.PrintText(23, 30, "Flow");
  screen.PrintText(1, 1, "\xC4");  // code page 437 horizontal line
  for (GraphicsGlyphStyle style :
       {GraphicsGlyphStyle::kBraille, GraphicsGlyphStyle::kBlock, GraphicsGlyphStyle::kAscii}) {
    EXPECT_EQ(GraphicsCellGlyph(screen, 23, 30, style), U'F');
    EXPECT_EQ(GraphicsCellGlyph(screen, 23, 33, style), U'w');
  }
  EXPECT_EQ(GraphicsCellGlyph(screen, 1, 1, GraphicsGlyphStyle::kBraille), U'\u2500');
  // ASCII has no character for the line, so a question mark stands in; the braille style can use
  // the Unicode one.
  EXPECT_EQ(GraphicsCellGlyph(screen, 1, 1, GraphicsGlyphStyle::kAscii), U'?');
  EXPECT_EQ(GraphicsCellGlyph(screen, 0, 1, GraphicsGlyphStyle::kBraille), U' ') << "off screen";
}

}  // namespace
}  // namespace zelvo::platform
