#pragma once
// Values as the CSV and JSON outputs write them: one number text for both
// (the shortest that reads back as the same double, "6" and never "6.0"), a
// number that is not finite as no value.

#include <string>
#include <string_view>

#include "batch/result_fields.h"

namespace zelvo::batch {

// The number's text; nothing when it is not finite.
void AppendNumber(std::string& out, double value);

// A CSV cell: nothing for no value or a number that is not finite,
// "true"/"false" for a flag, a list of texts joined by "; ", a text in double
// quotes when it holds a comma, a quote or a line end.
void AppendCsvValue(std::string& out, const ResultValue& value);
void AppendCsvCell(std::string& out, std::string_view text);

// A JSON value: null for no value or a number that is not finite; a list of
// texts as an array; a text as a string, its bytes that are
// not UTF-8 (a file's name need not be) as U+FFFD.
void AppendJsonValue(std::string& out, const ResultValue& value);
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace zelvo::batch
