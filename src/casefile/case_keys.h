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
  kChoice,   // one of the names in `choices`
};

// A selector's code ("1") and the name a case file gives it ("liquid").
struct ChoiceName {
  std::string_view code;
  std::string_view name;
};

struct CaseKey {
  std::string_view section;
  std::string_view name;
  KeyKind kind;
  int width = 0;  // characters of the screen field (a real's point and decimals included)
  std::string model::CaseRecord::*text = nullptr;  // kText, kDate, kChoice
  double model::CaseRecord::*real = nullptr;       // kReal
  std::int16_t model::CaseRecord::*integer = nullptr;
  std::span<const ChoiceName> choices = {};
  std::string_view comment = {};  // units, written after the value
};

std::span<const CaseKey> CaseKeys();

// The four sections, in the order a case file holds them.
std::span<const std::string_view> CaseSections();

// The key `name` of `section`; nothing when the section has no such key.
const CaseKey* FindCaseKey(std::string_view section, std::string_view name);

// "section.key", as a CSV header names it.
std::string QualifiedName(const CaseKey& key);

// The name of a selector's code; nothing for an empty or unknown code.
std::optional<std::string_view> ChoiceNameOf(const CaseKey& key, std::string_view code);

}  // namespace zelvo::casefile
