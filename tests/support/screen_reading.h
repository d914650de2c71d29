#pragma once
// Reading the text screen back in tests: the characters of part of a row and
// the attribute bytes of cells, at 1-based screen rows and columns.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/console/console.h"

namespace zelvo::testing {

// The characters of columns first_column..last_column of `row`.
std::string RowText(const platform::Console& console, int row, int first_column, int last_column);

std::uint8_t AttributeAt(const platform::Console& console, int row, int column);

// The attribute bytes of columns first_column..last_column of `row`.
std::vector<std::uint8_t> RowAttributes(const platform::Console& console, int row, int first_column,
                                        int last_column);

}  // namespace zelvo::testing
