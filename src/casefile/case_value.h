#pragma once
// One value of a case file checked against its key and stored in the
// record, the same for a TOML value and a CSV cell.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "casefile/case_keys.h"
#include "errors/expected.h"
#include "model/case_record.h"

namespace zelvo::casefile {

struct GivenValue {
  enum class Type { kString, kInteger, kFloat, kOther };
  Type type = Type::kOther;
  std::string text;          // kString: UTF-8; kOther: the type's name
  std::int64_t integer = 0;  // kInteger
  double real = 0;           // kFloat
};

// A number as a person writes it: without an exponent while that is not
// much longer (0.0002, 62.37), the shortest text that reads back exactly.
std::string DecimalText(double value);

// A CSV cell as the value its key takes: text for the text keys, a number
// for the others, or what is wrong when the cell is not a number where one
// is needed.
Expected<GivenValue, std::string> ValueOfCell(const CaseKey& key, std::string_view cell);

// Stores the value, or returns what is wrong with it ("is negative", "has
// 27 characters; the field holds 25") and leaves the record as it was.
Expected<void, std::string> StoreValue(model::CaseRecord& record, const CaseKey& key,
                                       const GivenValue& value);

}  // namespace zelvo::casefile
