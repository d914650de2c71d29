/*
 * Writes chosen record members to the screen from a table, with ValueText making each text and
 * WriteShownValues cutting it to the cells its entry allows.
 */
#include "screens/shown_values.h"

#include "platform/text/number_text.h"

namespace zelvo::screens {
namespace {

// The first source set wins, in the order text, selector, integer; an entry with none of these
// must set `real`.
std::string ValueText(const model::CaseRecord& record, const ShownValue& value) {
  if (value.text != nullptr) return record.*value.text;
  if (value.selector) return model::SelectorCode(record, *value.selector);
  if (value.integer != nullptr) return platform::PlainNumberText(record.*value.integer);
  if (value.mask.empty()) return platform::PlainNumberText(record.*value.real);
  return platform::MaskedNumberIn(record.*value.real, value.mask, static_cast<size_t>(value.width));
}

}  // namespace

void WriteShownValues(platform::Console& console, const model::CaseRecord& record,
                      std::span<const ShownValue> values) {
  for (const ShownValue& value : values) {
    std::string text = ValueText(record, value);
    const size_t cells = static_cast<size_t>(value.width);
    // With a width of 6, a blank followed by "12.755" is 7 long and drops the blank, so no digit
    // is lost.
    if (text.size() > cells && text.front() == ' ') text.erase(0, 1);
    console.Locate(value.row, value.column);
    console.Write(std::string_view(text).substr(0, cells));
  }
}

}  // namespace zelvo::screens
