/*
 * Gives the case-file code its names for the input catalogue: the keys and their lookup come
 * straight from the model, the names of choices from the unit tables.
 */
#include "casefile/case_keys.h"

#include "hydraulics/unit_tables.h"

namespace zelvo::casefile {
namespace {

// ReadCaseText accepts only these as top-level names, so a catalogue key in another section could
// not be read from a file.
constexpr std::string_view kSections[] = {"project", "pipe", "fittings", "fluid"};

}  // namespace

std::span<const CaseKey> CaseKeys() {
  return model::InputFields();
}

std::span<const std::string_view> CaseSections() {
  return kSections;
}

const CaseKey* FindCaseKey(std::string_view section, std::string_view name) {
  return model::FindInputField(section, name);
}

std::string QualifiedName(const CaseKey& key) {
  return std::string(key.section) + "." + std::string(key.name);
}

std::optional<std::string_view> ChoiceNameOf(const CaseKey& key, const model::CaseRecord& record) {
  if (!key.selector) return std::nullopt;
  return hydraulics::CaseFileNameOf(record, *key.selector);
}

}  // namespace zelvo::casefile
