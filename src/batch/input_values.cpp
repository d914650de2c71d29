/*
 * Reads one input of a case record through its case key, for an output or for a sweep cell. Both
 * entry points first look in the same small table, which pairs a text the user typed with the
 * number the calculation kept. They differ just for keys in that table: one gives the number used,
 * the other goes back to the typed text when that number does not fit the key's field.
 */
#include "batch/input_values.h"

#include "platform/text/cp437.h"
#include "platform/text/number_text.h"

namespace zelvo::batch {
namespace {

using model::CaseRecord;

// The typed texts whose number the calculation reads, and where it keeps it.
struct TypedNumber {
  std::string CaseRecord::*entry;
  double CaseRecord::*used;
};
constexpr TypedNumber kTypedNumbers[] = {
    {&CaseRecord::RoughnessEntry, &CaseRecord::AbsoluteRoughness},
    {&CaseRecord::ViscosityEntry, &CaseRecord::Viscosity},
    {&CaseRecord::SpecificGravityEntry, &CaseRecord::SpecificGravity},
    {&CaseRecord::DensityEntry, &CaseRecord::Density},
};

const TypedNumber* TypedNumberOf(const casefile::CaseKey& key) {
  for (const TypedNumber& typed : kTypedNumbers) {
    // Equal member pointers mean the same field of the record, so a key is recognised without
    // looking at its section or name.
    if (key.text != nullptr && key.text == typed.entry) return &typed;
  }
  return nullptr;
}

ResultValue TextValue(const casefile::CaseKey& key, const CaseRecord& record) {
  // Tested before the text itself is looked at, so an entry left blank still yields the number in
  // the record rather than an empty text.
  if (const TypedNumber* typed = TypedNumberOf(key)) return record.*typed->used;
  const std::string& text = record.*key.text;
  // A manual pipe dimension not given is not one of 0.
  if (text.empty() && key.section == "pipe") return {};
  return platform::Cp437ToUtf8(text);
}

}  // namespace

ResultValue InputValueUsed(const casefile::CaseKey& key, const CaseRecord& record) {
  switch (key.kind) {
    case casefile::KeyKind::kText:
    case casefile::KeyKind::kDate:
      return TextValue(key, record);
    case casefile::KeyKind::kReal:
      return record.*key.real;
    case casefile::KeyKind::kInteger:
      return static_cast<long long>(record.*key.integer);
    case casefile::KeyKind::kChoice:
      break;
  }
  // Reached for a choice; one without a name gives no value.
  if (const auto name = casefile::ChoiceNameOf(key, record)) return *name;
  return {};
}

ResultValue InputCellForSweep(const casefile::CaseKey& key, const CaseRecord& record) {
  const TypedNumber* typed = TypedNumberOf(key);
  if (typed == nullptr) return InputValueUsed(key, record);
  const double used = record.*typed->used;
  // A text exactly as long as the field still fits: with a width of 6, 62.371 goes out as the
  // number, while 62.3712 gives way to the typed entry.
  if (static_cast<int>(platform::ShortestNumberText(used).size()) <= key.width) return used;
  return record.*typed->entry;
}

}  // namespace zelvo::batch
