#pragma once
// The current values a window shows beside its labels before any field is
// edited, as data: screen position, record field and form.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/case_record.h"
#include "platform/console/console.h"

namespace zelvo::screens {

struct ShownValue {
  int row = 0;     // screen row
  int column = 0;  // screen column of the first cell written
  double model::CaseRecord::*real = nullptr;
  std::int16_t model::CaseRecord::*integer = nullptr;
  std::string model::CaseRecord::*text = nullptr;  // written as stored
  std::optional<model::Selector> selector = {};    // written as its digit
  std::string_view mask = {};                      // for `real`; empty: plain number text
  // The cells from `column` that belong to the value's field.
  int width = 0;
};

// Writes each value at its screen position in the current colours, kept to
// its cells: a plain number too wide for them loses its sign blank first,
// then what still does not fit; a masked one is shortened as MaskedNumberIn
// does.
void WriteShownValues(platform::Console& console, const model::CaseRecord& record,
                      std::span<const ShownValue> values);

}  // namespace zelvo::screens
