/*
 * Cuts a text to its field before writing: for column 10 and width 3, "ABCDE" from column 9 puts
 * "BCD" in columns 10 to 12.
 */
#include "field_editor/field_cells.h"

#include <algorithm>

namespace zelvo::field_editor {

void FieldCells::Write(platform::Console& console, int from, std::string_view text) const {
  const int first = std::max(from, column);
  const int last = std::min(from + static_cast<int>(text.size()), column + width) - 1;
  // With no cell to write, the cursor is left where it was.
  if (last < first) return;
  console.Locate(row, first);
  console.Write(
      text.substr(static_cast<size_t>(first - from), static_cast<size_t>(last - first + 1)));
}

}  // namespace zelvo::field_editor
