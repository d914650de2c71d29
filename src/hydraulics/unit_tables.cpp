/*
 * Looks up the rows of the header's tables by using a choice's enum value as the array index.
 * Compile-time checks hold the row order that this indexing relies on. Captions and case-file
 * names are then read from the row found, and an unset choice gives an empty caption or no name
 * instead of a lookup.
 */
#include "hydraulics/unit_tables.h"

namespace zelvo::hydraulics {
namespace {

// The member pointer names the row's enum field, so one check serves all three row types. It sees
// existing rows only: a new enumerator also needs its own row, or RowOf would index past the end.
template <typename Row, size_t N>
constexpr bool InEnumOrder(const std::array<Row, N>& rows, auto Row::*choice) {
  for (size_t i = 0; i < N; ++i) {
    if (static_cast<size_t>(rows[i].*choice) != i) return false;
  }
  return true;
}

static_assert(InEnumOrder(kFluidTypes, &FluidTypeRow::type));
static_assert(InEnumOrder(kViscosityUnits, &ViscosityUnitsRow::units));
static_assert(InEnumOrder(kFlowUnits, &FlowUnitsRow::units));

// Row position i becomes name position i, so a name's index in the result equals its enum value.
template <typename Row, size_t N>
constexpr std::array<std::string_view, N> NamesOf(const std::array<Row, N>& rows) {
  std::array<std::string_view, N> names{};
  for (size_t i = 0; i < N; ++i) names[i] = rows[i].case_file_name;
  return names;
}

// These arrays live as long as the program, which the spans returned by CaseFileNamesOf depend on.
constexpr auto kFluidTypeNames = NamesOf(kFluidTypes);
constexpr auto kViscosityUnitsNames = NamesOf(kViscosityUnits);
constexpr auto kFlowUnitsNames = NamesOf(kFlowUnits);

template <typename Choice>
std::optional<std::string_view> NameOf(const std::optional<Choice>& choice) {
  if (!choice) return std::nullopt;
  return RowOf(*choice).case_file_name;
}

}  // namespace

// Returns a reference into the constant table, so it stays valid after the call.
const FluidTypeRow& RowOf(model::FluidType type) {
  return kFluidTypes[static_cast<size_t>(type)];
}

const ViscosityUnitsRow& RowOf(model::ViscosityUnits units) {
  return kViscosityUnits[static_cast<size_t>(units)];
}

const FlowUnitsRow& RowOf(model::FlowUnits units) {
  return kFlowUnits[static_cast<size_t>(units)];
}

std::string_view CaptionOf(std::optional<model::ViscosityUnits> units) {
  return units ? RowOf(*units).caption : std::string_view();
}

std::string_view CaptionOf(std::optional<model::FlowUnits> units) {
  return units ? RowOf(*units).caption : std::string_view();
}

std::optional<std::string_view> CaseFileNameOf(const model::CaseRecord& record,
                                               model::Selector selector) {
  switch (selector) {
    case model::Selector::kFluidType:
      return NameOf(record.FluidType);
    case model::Selector::kViscosityUnits:
      return NameOf(record.ViscosityUnits);
    case model::Selector::kFlowUnits:
      return NameOf(record.FlowUnits);
  }
  // Reached only when selector matches no case above.
  return std::nullopt;
}

std::span<const std::string_view> CaseFileNamesOf(model::Selector selector) {
  switch (selector) {
    case model::Selector::kFluidType:
      return kFluidTypeNames;
    case model::Selector::kViscosityUnits:
      return kViscosityUnitsNames;
    case model::Selector::kFlowUnits:
      return kFlowUnitsNames;
  }
  return {};
}

}  // namespace zelvo::hydraulics
