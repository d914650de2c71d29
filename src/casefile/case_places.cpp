/*
 * Ties what is found wrong after reading back to the place of a key. ErrorAtKey looks the key up
 * among the recorded places. NotGivenWarnings goes through the given keys, picks those whose value
 * counts as empty, and computes the defaults on a copy of the record to name the value used
 * instead. It relies on the typed numbers having been read into the record beforehand.
 */
#include "casefile/case_places.h"

#include <algorithm>
#include <optional>

#include "casefile/case_keys.h"
#include "casefile/case_value.h"
#include "hydraulics/input_defaults.h"
#include "hydraulics/pipe_table_lookup.h"
#include "hydraulics/unit_tables.h"
#include "model/tables.h"
#include "platform/text/number_text.h"

namespace zelvo::casefile {
namespace {

// A zero counts as missing only for a key that has a default; elsewhere it is a value like any
// other. For a typed text the number read from it decides, so "0.0" counts as much as "0".
bool MeansNotGiven(const model::CaseRecord& record, const model::InputField& key) {
  if (!key.has_default) return false;
  switch (key.kind) {
    case KeyKind::kReal:
      return record.*key.real == 0;
    case KeyKind::kInteger:
      return record.*key.integer == 0;
    case KeyKind::kText:
      return key.read_as != nullptr && record.*key.read_as == 0;
    case KeyKind::kDate:
    case KeyKind::kChoice:
      break;
  }
  return false;
}

std::string GivenText(const model::CaseRecord& record, const model::InputField& key) {
  if (key.kind == KeyKind::kText) return "\"" + record.*key.text + "\"";
  // Only a zero gets here for a key that is not text, so the record need not be read.
  return "0";
}

// The value the calculation puts in the input's place, with its units where
// the default brings its own.
std::string DefaultText(const model::CaseRecord& with_defaults, const model::InputField& key) {
  double value = 0;
  if (key.kind == KeyKind::kReal) value = with_defaults.*key.real;
  if (key.kind == KeyKind::kInteger) value = with_defaults.*key.integer;
  // read_as may be dereferenced because MeansNotGiven lets a text key through only when it is set.
  if (key.kind == KeyKind::kText) value = with_defaults.*key.read_as;
  std::string text = DecimalText(value);
  std::optional<model::Selector> units;
  if (model::SameInput(key, model::input::kFlowRate)) units = model::Selector::kFlowUnits;
  if (model::SameInput(key, model::input::kViscosityEntry)) {
    units = model::Selector::kViscosityUnits;
  }
  if (units) {
    // The units come from the record with the defaults applied, so that they belong to the number
    // beside them.
    if (const std::optional<std::string_view> name =
            hydraulics::CaseFileNameOf(with_defaults, *units)) {
      text += " " + std::string(*name);
    }
  }
  return text;
}

}  // namespace

CaseError ErrorAtKey(const KeyPlaces& places, const model::InputField& key, std::string message) {
  for (const KeyPlace& place : places) {
    if (model::SameInput(*place.key, key)) return {place.line, place.column, std::move(message)};
  }
  // Column 0 makes ErrorText leave the column out; with no places at all the line is 0 too, and
  // the message names the whole file.
  return {places.empty() ? 0 : places.front().line, 0, std::move(message)};
}

std::vector<CaseError> NotGivenWarnings(const model::CaseRecord& record, const KeyPlaces& places) {
  std::vector<CaseError> warnings;
  std::optional<model::CaseRecord> with_defaults;
  for (const KeyPlace& place : places) {
    if (!MeansNotGiven(record, *place.key)) continue;
    // The tables are loaded and the defaults computed once, at the first input that needs them; a
    // case without such inputs skips the work.
    if (!with_defaults) {
      with_defaults = record;
      model::Tables tables;
      model::LoadTables(tables);
      (void)hydraulics::LookUpPipeInTable(*with_defaults, tables);
      // Comes after the pipe lookup, the same order as in AsAfterAPass.
      hydraulics::ApplyInputDefaults(*with_defaults);
    }
    warnings.push_back({place.line, place.column,
                        QualifiedName(*place.key) + " " + GivenText(record, *place.key) +
                            " is taken as not given; the default " +
                            DefaultText(*with_defaults, *place.key) + " is used"});
  }
  // In the order of the file, which is not the order the keys are read in.
  std::sort(warnings.begin(), warnings.end(), [](const CaseError& a, const CaseError& b) {
    return a.line != b.line ? a.line < b.line : a.column < b.column;
  });
  return warnings;
}

}  // namespace zelvo::casefile
