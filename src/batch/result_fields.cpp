/*
 * Holds the table of result fields, each a column or member name with a function that reads its
 * value from a computed case record. The outputs walk the table in order, and the test for output
 * columns searches the same table, so a field added here is both written and recognised when an
 * output is read back. The functions return an empty value where a figure does not apply, which
 * keeps that decision out of the output forms.
 */
#include "batch/result_fields.h"

#include <algorithm>

#include "batch/case_calculation.h"
#include "casefile/case_keys.h"
#include "hydraulics/case_outcome.h"
#include "hydraulics/flow_in_user_units.h"
#include "hydraulics/system_curve.h"
#include "hydraulics/unit_tables.h"

namespace zelvo::batch {
namespace {

using model::CaseRecord;

// The section and key must name an entry of the case key table, as the pointer found is used
// without a test. A choice that has no name gives no value.
ResultValue ChoiceName(const CaseRecord& record, std::string_view section, std::string_view key) {
  const casefile::CaseKey* case_key = casefile::FindCaseKey(section, key);
  if (const auto name = casefile::ChoiceNameOf(*case_key, record)) return *name;
  return {};
}

// A figure of the Darcy formula: a gas has none.
template <double CaseRecord::*kFigure>
ResultValue LiquidOnly(const CaseRecord& record) {
  // Decided by the fluid and not by the number, so whatever a gas case's record holds in this
  // field is not shown.
  if (!model::IsLiquid(record)) return {};
  return record.*kFigure;
}

// The field is a template argument and not a captured value, so each instance is an ordinary
// function whose address fits the table's function pointer.
template <double CaseRecord::*kFigure>
ResultValue Figure(const CaseRecord& record) {
  return record.*kFigure;
}

// Nothing when OutletPressureOf gives no pressure for the case.
ResultValue OutletPressure(const CaseRecord& record) {
  if (const std::optional<double> pressure = OutletPressureOf(record)) return *pressure;
  return {};
}

ResultValue Method(const CaseRecord& record) {
  switch (record.Method) {
    case model::CalculationMethod::kProgram:
      return std::string_view("program");
    case model::CalculationMethod::kExact:
      return std::string_view("exact");
  }
  // Reached when the record holds neither of the two methods.
  return {};
}

ResultValue Optional(const std::optional<double>& value) {
  if (value) return *value;
  return {};
}

// The texts of the case's notes as the results screen words them.
ResultValue Notes(const CaseRecord& record) {
  std::vector<std::string> texts;
  for (const hydraulics::Note& note : hydraulics::NotesOf(record)) {
    // One text per note, with flows captioned in the case's own units. A case without notes gives
    // an empty list, not an empty value, so JSON shows [] rather than null.
    texts.push_back(hydraulics::NoteTextOf(note, hydraulics::CaptionOf(record.FlowUnits)).Joined());
  }
  return texts;
}

// The order here is the output order. The lambdas capture nothing, which lets them convert to the
// plain function pointer a field holds.
constexpr ResultField kFields[] = {
    {"nominal_size_in", Figure<&CaseRecord::NominalPipeSize>},
    {"schedule",
     [](const CaseRecord& r) -> ResultValue { return static_cast<long long>(r.PipeSchedule); }},
    {"fluid", [](const CaseRecord& r) { return ChoiceName(r, "fluid", "type"); }},
    {"flow_rate", Figure<&CaseRecord::FlowRate>},
    {"flow_units", [](const CaseRecord& r) { return ChoiceName(r, "fluid", "flow_units"); }},
    {"inside_diameter_in", Figure<&CaseRecord::PipeInsideDiameter>},
    // As the calculation took them, derived from each other or from the
    // inlet conditions when not given.
    {"specific_gravity", Figure<&CaseRecord::SpecificGravity>},
    {"density_lb_ft3", Figure<&CaseRecord::Density>},
    {"flow_velocity_ft_s", Figure<&CaseRecord::FlowVelocity>},
    {"reynolds_number", Figure<&CaseRecord::ReynoldsNumber>},
    {"friction_factor", Figure<&CaseRecord::FrictionFactor>},
    {"equivalent_length_ft", Figure<&CaseRecord::EquivalentLength>},
    {"friction_head_ft", LiquidOnly<&CaseRecord::FrictionHead>},
    {"pressure_drop_psi", Figure<&CaseRecord::PressureDrop>},
    {"friction_head_ft_per_100ft", LiquidOnly<&CaseRecord::FrictionHeadPer100Ft>},
    {"pressure_drop_psi_per_100ft", Figure<&CaseRecord::PressureDropPer100Ft>},
    {"hydraulic_horsepower_hp", LiquidOnly<&CaseRecord::HydraulicHorsepower>},
    {"outlet_pressure_psia", OutletPressure},
    {"formula", [](const CaseRecord& r) -> ResultValue { return FormulaOf(r); }},
    {"line_overloaded", [](const CaseRecord& r) -> ResultValue { return r.LineOverloaded; }},
    // In flow_units, as flow_rate.
    {"limit_flow",
     [](const CaseRecord& r) -> ResultValue {
       // Nothing rather than 0 or false, so that a limit appears just for an overloaded line.
       if (!r.LineOverloaded) return {};
       return hydraulics::FlowInUserUnits(r);
     }},
    {"method", Method},
    {"choked",
     [](const CaseRecord& r) -> ResultValue {
       // Three answers are kept apart: nothing for a liquid, false for a gas below choked flow and
       // true for one beyond it.
       if (model::IsLiquid(r)) return {};
       return r.BeyondChokedFlow;
     }},
    {"choked_flow", [](const CaseRecord& r) { return Optional(r.ChokedFlow); }},
    {"outlet_mach", [](const CaseRecord& r) { return Optional(r.OutletMach); }},
    {"notes", Notes},
};

// "label" is a column of the sweep itself, read back as such.
constexpr std::string_view kOwnColumns[] = {"source", "error"};

}  // namespace

std::span<const ResultField> ResultFields() {
  return kFields;
}

// Names are compared exactly, upper and lower case being different. A true answer means the column
// is the output's own and not an input to be read back.
bool IsOutputColumn(std::string_view name) {
  if (std::find(std::begin(kOwnColumns), std::end(kOwnColumns), name) != std::end(kOwnColumns)) {
    return true;
  }
  for (const ResultField& field : kFields) {
    if (field.name == name) return true;
  }
  // Curve columns are not in the table, so they are known by how they begin: curve_flow_3 matches
  // whatever follows the prefix.
  for (std::string_view prefix : {"curve_flow_", "curve_friction_head_ft_"}) {
    if (name.starts_with(prefix)) return true;
  }
  return false;
}

}  // namespace zelvo::batch
