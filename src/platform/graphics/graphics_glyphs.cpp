/*
 * Chooses one character to stand for an 8x8 cell of the graphics screen. GraphicsCellGlyph checks
 * the position, then looks for recorded text, and only for a cell without text copies the pixels
 * and hands them to the reader for the chosen style.
 */
#include "platform/graphics/graphics_glyphs.h"

#include <algorithm>
#include <array>

#include "platform/text/cp437.h"

namespace zelvo::platform {
namespace {

constexpr int kCell = GraphicsScreen::kCellPixels;
constexpr char32_t kBrailleBlank = 0x2800;
constexpr char32_t kUpperHalf = 0x2580, kLowerHalf = 0x2584, kFullBlock = 0x2588;

// Unicode numbers the braille dots down the left column 1, 2, 3, 7 and down
// the right column 4, 5, 6, 8.
constexpr std::array<std::array<int, 2>, 4> kBrailleBits = {{
    {0x01, 0x08},
    {0x02, 0x10},
    {0x04, 0x20},
    {0x40, 0x80},
}};

using CellPixels = std::array<std::array<bool, kCell>, kCell>;  // [y][x]

CellPixels PixelsOf(const GraphicsScreen& screen, int row, int column) {
  CellPixels pixels{};
  // Cells count from 1 and pixels from 0, so cell row 2, column 3 starts at x 16, y 8.
  const int x0 = (column - 1) * kCell, y0 = (row - 1) * kCell;
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) pixels[y][x] = screen.Pixel(x0 + x, y0 + y);
  }
  return pixels;
}

bool AnySet(const CellPixels& pixels, int x0, int y0, int width, int height) {
  for (int y = y0; y < y0 + height; ++y) {
    for (int x = x0; x < x0 + width; ++x) {
      if (pixels[y][x]) return true;
    }
  }
  return false;
}

char32_t Braille(const CellPixels& pixels) {
  int dots = 0;
  for (int dot_row = 0; dot_row < 4; ++dot_row) {
    for (int dot_column = 0; dot_column < 2; ++dot_column) {
      // A pixel at x 5, y 2 falls in dot row 1, dot column 1, which adds 0x10 and gives U+2810. An
      // empty cell gives the blank braille pattern, not a space.
      if (AnySet(pixels, dot_column * 4, dot_row * 2, 4, 2)) {
        dots |= kBrailleBits[dot_row][dot_column];
      }
    }
  }
  return kBrailleBlank + static_cast<char32_t>(dots);
}

char32_t Block(const CellPixels& pixels) {
  const bool upper = AnySet(pixels, 0, 0, kCell, kCell / 2);
  const bool lower = AnySet(pixels, 0, kCell / 2, kCell, kCell / 2);
  if (upper && lower) return kFullBlock;
  if (upper) return kUpperHalf;
  if (lower) return kLowerHalf;
  return U' ';
}

char32_t Ascii(const CellPixels& pixels) {
  // The limits start crossed, so the first set pixel replaces them all and last_row stays -1 only
  // for an empty cell.
  int first_row = kCell, last_row = -1, first_column = kCell, last_column = -1;
  bool full_row = false, full_column = false;
  for (int y = 0; y < kCell; ++y) {
    int in_row = 0;
    for (int x = 0; x < kCell; ++x) {
      if (!pixels[y][x]) continue;
      ++in_row;
      first_row = std::min(first_row, y);
      last_row = std::max(last_row, y);
      first_column = std::min(first_column, x);
      last_column = std::max(last_column, x);
    }
    // Four set pixels in a row count as half, whether or not they touch.
    full_row = full_row || in_row >= kCell / 2;
  }
  if (last_row < 0) return U' ';
  for (int x = 0; x < kCell; ++x) {
    int in_column = 0;
    for (int y = 0; y < kCell; ++y) in_column += pixels[y][x] ? 1 : 0;
    full_column = full_column || in_column >= kCell / 2;
  }
  // A line through the cell spans it; a grid crossing has a line each way
  // across at least half of it.
  const bool flat = last_row - first_row < 2, thin = last_column - first_column < 2;
  // A 2x2 spot is both flat and thin, so the dot must be tested before the dash and the bar. A
  // plain diagonal has one pixel in each row and column, so it fails the crossing test and becomes
  // '#'.
  if (flat && thin) return U'.';
  if (flat) return U'-';
  if (thin) return U'|';
  if (full_row && full_column) return U'+';
  return U'#';
}

}  // namespace

char32_t GraphicsCellGlyph(const GraphicsScreen& screen, int row, int column,
                           GraphicsGlyphStyle style) {
  if (row < 1 || row > GraphicsScreen::kTextRows || column < 1 ||
      column > GraphicsScreen::kTextColumns) {
    return U' ';
  }
  // Recorded text wins even when lines were drawn over it later.
  if (const std::uint8_t text = screen.TextAt(row, column); text != 0) {
    if (text >= 32 && text < 127) return static_cast<char32_t>(text);
    return style == GraphicsGlyphStyle::kAscii ? U'?' : Cp437ToUnicode(text);
  }
  const CellPixels pixels = PixelsOf(screen, row, column);
  switch (style) {
    case GraphicsGlyphStyle::kBraille:
      return Braille(pixels);
    case GraphicsGlyphStyle::kBlock:
      return Block(pixels);
    case GraphicsGlyphStyle::kAscii:
      return Ascii(pixels);
  }
  return U' ';
}

}  // namespace zelvo::platform
