#pragma once
// The cells of one field on its screen row. Everything an editor draws goes
// through here, so a value wider than its field never lands on the label
// before it or on the cells after it.

#include <string_view>

#include "platform/console/console.h"

namespace zelvo::field_editor {

struct FieldCells {
  int row = 0;
  int column = 0;  // the field's first cell
  int width = 0;

  // Writes `text` from screen column `from` in the current colours, without
  // what falls outside the field; the cursor ends behind the last cell
  // written.
  void Write(platform::Console& console, int from, std::string_view text) const;
};

}  // namespace zelvo::field_editor
