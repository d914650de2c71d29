#pragma once
// How a terminal shows the graphics screen: one terminal character for each
// 8x8 cell. A cell that holds text shows that text, so captions and numbers
// stay readable; the others show their pixels as well as the style allows.

#include "platform/graphics/graphics_screen.h"

namespace zelvo::platform {

enum class GraphicsGlyphStyle {
  // Unicode braille, 2x4 dots a cell: a dot is set when any pixel of its
  // 4x2 block is set. Needs a UTF-8 terminal.
  kBraille,
  // Half blocks (upper, lower, full), each half 8x4 pixels; these exist in
  // code page 437 and so in the Linux console's font.
  kBlock,
  // Plain ASCII: '-', '|', '+', '.' and '#' by the shape of the pixels.
  kAscii,
};

// The character of text cell (row, column), 1-based. Text is returned as its
// code page 437 character (ASCII as itself; '?' for other codes in kAscii).
char32_t GraphicsCellGlyph(const GraphicsScreen& screen, int row, int column,
                           GraphicsGlyphStyle style);

}  // namespace zelvo::platform
