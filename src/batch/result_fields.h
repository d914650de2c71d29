#pragma once
// The results of a computed case by name, as the JSON and CSV outputs give
// them: snake_case names with the unit in the name where there is one. A
// value that does not apply to the case's fluid is nothing (null, an empty
// cell), the same in every output.

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/case_record.h"

namespace zelvo::batch {

// Nothing (null, an empty cell), a number, a whole number, a flag, a name
// the program holds, a text of the case's own (UTF-8) or a list of texts (an
// array, in CSV one cell joined by "; "). A number that is not finite counts
// as nothing.
using ResultValue = std::variant<std::monostate, double, long long, bool, std::string_view,
                                 std::string, std::vector<std::string>>;

struct ResultField {
  std::string_view name;
  ResultValue (*value)(const model::CaseRecord& record);
};

// In output order: a few inputs that tell the cases of a sweep apart, then
// the results. One line of the table in result_fields.cpp per field.
std::span<const ResultField> ResultFields();

// True for a name the outputs give a column of their own besides the case
// keys ("source", "error", the results and the curve points), so
// that a CSV output read back as a sweep takes only its case keys.
bool IsOutputColumn(std::string_view name);

}  // namespace zelvo::batch
