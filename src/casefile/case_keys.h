#pragma once
// The keys of a case file: the inputs of the catalogue (model/input_fields.h),
// one per input of the entry screens, in the sections [project], [pipe],
// [fittings] and [fluid], each with the kind and width of its screen field
// and the record field it fills.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/case_record.h"
#include "model/input_fields.h"

namespace zelvo::casefile {

using KeyKind = model::InputKind;
using CaseKey = model::InputField;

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
