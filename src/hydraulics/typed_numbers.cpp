/*
 * Fills the record's numbers from its typed texts through platform::TextToNumber.
 * ReadViscosityEntry has to run before ReadEntriesAtScreenEnd, which adjusts the stored Viscosity
 * without reading its text again.
 */
#include "hydraulics/typed_numbers.h"

#include "platform/text/number_text.h"

namespace zelvo::hydraulics {
namespace {

constexpr double kHighestInvalidSsu = 50;
constexpr double kLowestSsu = 51;

}  // namespace

void ReadViscosityEntry(model::CaseRecord& record) {
  record.Viscosity = platform::TextToNumber(record.ViscosityEntry);
}

void ReadEntriesAtScreenEnd(model::CaseRecord& record) {
  // Unset units compare unequal, so the value stays. An entry of 40 SSU becomes 51 here while
  // ViscosityEntry keeps its text.
  if (record.ViscosityUnits == model::ViscosityUnits::kSsu &&
      record.Viscosity <= kHighestInvalidSsu) {
    record.Viscosity = kLowestSsu;
  }
  record.AbsoluteRoughness = platform::TextToNumber(record.RoughnessEntry);
  record.SpecificGravity = platform::TextToNumber(record.SpecificGravityEntry);
  record.Density = platform::TextToNumber(record.DensityEntry);
}

std::optional<double> ManualPipeDimension(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return platform::TextToNumber(text);
}

}  // namespace zelvo::hydraulics
