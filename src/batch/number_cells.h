#pragma once
// Numbers and names as the CSV and table outputs write them.

#include <string>
#include <string_view>

#include "batch/result_fields.h"

namespace zelvo::batch {

// Shortest text that reads back as the same double; nothing for no value or
// a number that is not finite, "true"/"false" for a flag, a list of texts
// joined by "; " in one cell.
void AppendResultValue(std::string& out, const ResultValue& value);

// A CSV cell, in double quotes when it holds a comma, a quote or a line end.
void AppendCsvCell(std::string& out, std::string_view text);

}  // namespace zelvo::batch
