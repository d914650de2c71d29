#pragma once
// The box-drawing and block characters of code page 437 as filled
// rectangles in their character cell, so that frames join across cells and
// rows whatever the font: each arm runs from the cell's edge to its middle,
// double lines meet at their corners.

#include <vector>

namespace zelvo::pdf {

// In points, y downwards.
struct Rectangle {
  double left, top, right, bottom;
};

struct Cell {
  double left, top, width, height;
};

// Empty for a character that is drawn from the font.
std::vector<Rectangle> BoxCharacterRectangles(char32_t glyph, const Cell& cell);

}  // namespace zelvo::pdf
