/*
 * Reads and writes screen cells, checking each position first because CellIndex would turn row 0
 * into a huge index.
 */
#include "platform/text/text_screen.h"

namespace zelvo::platform {

Cell TextScreen::At(int row, int column) const {
  if (!OnScreen(row, column)) return Cell{};
  return cells_[CellIndex(row, column)];
}

void TextScreen::Put(int row, int column, Cell cell) {
  if (!OnScreen(row, column)) return;
  cells_[CellIndex(row, column)] = cell;
}

}  // namespace zelvo::platform
