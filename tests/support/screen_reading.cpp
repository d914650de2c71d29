/*
 * Reads cells from the console's screen one at a time, left to right, with both column bounds
 * included, so a first column greater than the last gives an empty result.
 */
#include "support/screen_reading.h"

namespace zelvo::testing {

std::string RowText(const platform::Console& console, int row, int first_column, int last_column) {
  std::string text;
  for (int column = first_column; column <= last_column; ++column) {
    // One char per cell, blanks included: columns 5..8 give four chars, with text[0] from column
    // 5.
    text.push_back(static_cast<char>(console.Screen().At(row, column).code));
  }
  return text;
}

std::uint8_t AttributeAt(const platform::Console& console, int row, int column) {
  return console.Screen().At(row, column).attribute;
}

std::vector<std::uint8_t> RowAttributes(const platform::Console& console, int row, int first_column,
                                        int last_column) {
  std::vector<std::uint8_t> attributes;
  for (int column = first_column; column <= last_column; ++column) {
    // Element i belongs to column first_column + i, matching RowText's indexing for the same
    // bounds.
    attributes.push_back(AttributeAt(console, row, column));
  }
  return attributes;
}

}  // namespace zelvo::testing
