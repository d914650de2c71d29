#include "batch/result_fields.h"

#include "batch/case_calculation.h"
#include "casefile/case_keys.h"
#include "hydraulics/case_outcome.h"
#include "hydraulics/flow_in_user_units.h"
#include "hydraulics/unit_tables.h"

namespace zelvo::batch {
namespace {

using model::CaseRecord;

ResultValue ChoiceName(const CaseRecord& record, std::string_view section, std::string_view key) {
  const casefile::CaseKey* case_key = casefile::FindCaseKey(section, key);
  if (const auto name = casefile::ChoiceNameOf(*case_key, record)) return *name;
  return {};
}

ResultValue Formula(const CaseRecord& record) {
  return FormulaOf(record);
}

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
    texts.push_back(hydraulics::NoteTextOf(note, hydraulics::CaptionOf(record.FlowUnits)).Joined());
  }
  return texts;
}

constexpr ResultField kFields[] = {
    {"nominal_size_in", [](const CaseRecord& r) -> ResultValue { return r.NominalPipeSize; }},
    {"schedule",
     [](const CaseRecord& r) -> ResultValue { return static_cast<long long>(r.PipeSchedule); }},
    {"fluid", [](const CaseRecord& r) { return ChoiceName(r, "fluid", "type"); }},
    {"flow_rate", [](const CaseRecord& r) -> ResultValue { return r.FlowRate; }},
    {"flow_units", [](const CaseRecord& r) { return ChoiceName(r, "fluid", "flow_units"); }},
    {"inside_diameter_in", [](const CaseRecord& r) -> ResultValue { return r.PipeInsideDiameter; }},
    {"flow_velocity_ft_s", [](const CaseRecord& r) -> ResultValue { return r.FlowVelocity; }},
    {"reynolds_number", [](const CaseRecord& r) -> ResultValue { return r.ReynoldsNumber; }},
    {"friction_factor", [](const CaseRecord& r) -> ResultValue { return r.FrictionFactor; }},
    {"equivalent_length_ft", [](const CaseRecord& r) -> ResultValue { return r.EquivalentLength; }},
    {"friction_head_ft", [](const CaseRecord& r) -> ResultValue { return r.FrictionHead; }},
    {"pressure_drop_psi", [](const CaseRecord& r) -> ResultValue { return r.PressureDrop; }},
    {"friction_head_per_100ft",
     [](const CaseRecord& r) -> ResultValue {
       if (!model::IsLiquid(r)) return {};
       return r.FrictionHeadPer100Ft;
     }},
    {"pressure_drop_per_100ft",
     [](const CaseRecord& r) -> ResultValue { return r.PressureDropPer100Ft; }},
    {"hydraulic_horsepower",
     [](const CaseRecord& r) -> ResultValue {
       if (!model::IsLiquid(r)) return {};
       return r.HydraulicHorsepower;
     }},
    {"outlet_pressure_psia", OutletPressure},
    {"formula", Formula},
    {"line_overloaded", [](const CaseRecord& r) -> ResultValue { return r.LineOverloaded; }},
    {"limit_flow",
     [](const CaseRecord& r) -> ResultValue {
       if (!r.LineOverloaded) return {};
       return hydraulics::FlowInUserUnits(r);
     }},
    {"method", Method},
    {"choked",
     [](const CaseRecord& r) -> ResultValue {
       if (model::IsLiquid(r)) return {};
       return r.BeyondChokedFlow;
     }},
    {"choked_flow", [](const CaseRecord& r) { return Optional(r.ChokedFlow); }},
    {"outlet_mach", [](const CaseRecord& r) { return Optional(r.OutletMach); }},
    {"notes", Notes},
};

}  // namespace

std::span<const ResultField> ResultFields() {
  return kFields;
}

}  // namespace zelvo::batch
