#pragma once
// The keys of a case file: one per input of the entry screens, in the
// sections [project], [pipe], [fittings] and [fluid], each with the kind and
// width of its screen field and the record field it fills.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/case_record.h"

namespace zelvo::casefile {

enum class KeyKind {
  kText,     // any characters, up to `width`
  kDate,     // digits, "-" and "/", up to `width`
  kReal,     // a number of at least 0 that the field's mask can show
  kInteger,  // a whole number of at least 0 with at most `width` digits
  kChoice,   // one of the case-file names of `selector`'s choices
};

struct CaseKey {
  std::string_view section;
  std::string_view name;
  KeyKind kind;
  int width = 0;  // characters of the screen field (a real's point and decimals included)
  std::string model::CaseRecord::*text = nullptr;  // kText, kDate
  double model::CaseRecord::*real = nullptr;       // kReal
  std::int16_t model::CaseRecord::*integer = nullptr;
  std::optional<model::Selector> selector = {};  // kChoice
  std::string_view comment = {};                 // units, written after the value
};

std::span<const CaseKey> CaseKeys();

// The four sections, in the order a case file holds them.
std::span<const std::string_view> CaseSections();

// The key `name` of `section`; nothing when the section has no such key.
const CaseKey* FindCaseKey(std::string_view section, std::string_view name);

// "section.key", as a CSV header names it.
std::string QualifiedName(const CaseKey& key);

// The case-file name of the record's choice for a kChoice key; nothing when
// no choice was made.
std::optional<std::string_view> ChoiceNameOf(const CaseKey& key, const model::CaseRecord& record);

}  // namespace zelvo::casefile
