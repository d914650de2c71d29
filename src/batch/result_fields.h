#pragma once
// The results of a computed case by name, as the JSON and CSV outputs give
// them: snake_case names with the unit in the name where there is one.

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/case_record.h"

namespace zelvo::batch {

// Nothing (null, an empty cell), a number, a whole number, a flag, a name or
// a list of texts (an array, in CSV one cell joined by "; "). A number that
// is not finite counts as nothing.
using ResultValue = std::variant<std::monostate, double, long long, bool, std::string_view,
                                 std::vector<std::string>>;

struct ResultField {
  std::string_view name;
  ResultValue (*value)(const model::CaseRecord& record);
};

// In output order, after the case's "source": a few inputs that tell the
// cases of a sweep apart, then the results.
std::span<const ResultField> ResultFields();

}  // namespace zelvo::batch
