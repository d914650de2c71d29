#include "casefile/case_keys.h"

#include "hydraulics/unit_tables.h"

namespace zelvo::casefile {
namespace {

using model::CaseRecord;

constexpr int kTitleWidth = 25;
constexpr int kCountWidth = 3;

constexpr CaseKey Text(std::string_view section, std::string_view name, int width,
                       std::string CaseRecord::*field, std::string_view comment = {}) {
  return {.section = section,
          .name = name,
          .kind = KeyKind::kText,
          .width = width,
          .text = field,
          .comment = comment};
}

constexpr CaseKey Real(std::string_view section, std::string_view name, int width,
                       double CaseRecord::*field, std::string_view comment = {}) {
  return {.section = section,
          .name = name,
          .kind = KeyKind::kReal,
          .width = width,
          .real = field,
          .comment = comment};
}

constexpr CaseKey Count(std::string_view name, std::int16_t CaseRecord::*field) {
  return {.section = "fittings",
          .name = name,
          .kind = KeyKind::kInteger,
          .width = kCountWidth,
          .integer = field};
}

constexpr CaseKey Choice(std::string_view name, model::Selector selector) {
  return {
      .section = "fluid", .name = name, .kind = KeyKind::kChoice, .width = 1, .selector = selector};
}

// Widths are those of the screen fields.
constexpr CaseKey kKeys[] = {
    Text("project", "company", kTitleWidth, &CaseRecord::CompanyName),
    Text("project", "engineer", kTitleWidth, &CaseRecord::EngineerName),
    {.section = "project",
     .name = "date",
     .kind = KeyKind::kDate,
     .width = 10,
     .text = &CaseRecord::ProjectDate},
    Text("project", "project_title", kTitleWidth, &CaseRecord::ProjectTitle),
    Text("project", "pipeline_title", kTitleWidth, &CaseRecord::PipelineTitle),
    Text("project", "fluid_title", kTitleWidth, &CaseRecord::FluidTitle),

    Real("pipe", "nominal_size", 6, &CaseRecord::NominalPipeSize, "in"),
    {.section = "pipe",
     .name = "schedule",
     .kind = KeyKind::kInteger,
     .width = 3,
     .integer = &CaseRecord::PipeSchedule},
    Text("pipe", "roughness", 8, &CaseRecord::RoughnessEntry, "ft, as typed"),
    Real("pipe", "length", 9, &CaseRecord::PipeLength, "ft"),
    Text("pipe", "outside_diameter", 6, &CaseRecord::OutsideDiameterEntry,
         "in, as typed; a pipe the table lacks"),
    Text("pipe", "inside_diameter", 6, &CaseRecord::InsideDiameterEntry, "in, as typed"),
    Text("pipe", "wall_thickness", 6, &CaseRecord::WallThicknessEntry, "in, as typed"),

    Count("gate", &CaseRecord::GateValveCount),
    Count("globe", &CaseRecord::GlobeValveCount),
    Count("angle", &CaseRecord::AngleValveCount),
    Count("ball", &CaseRecord::BallValveCount),
    Count("butterfly", &CaseRecord::ButterflyValveCount),
    Count("plug", &CaseRecord::PlugValveCount),
    Count("swing_check", &CaseRecord::SwingCheckValveCount),
    Count("standard_elbow", &CaseRecord::Standard90ElbowCount),
    Count("long_radius_elbow", &CaseRecord::LongRadius90ElbowCount),
    Count("tee_through", &CaseRecord::TeeThroughCount),
    Count("tee_branch", &CaseRecord::TeeBranchCount),
    Count("close_return", &CaseRecord::CloseReturnBendCount),
    Count("flush_entrance", &CaseRecord::FlushEntranceCount),
    Count("other_count", &CaseRecord::OtherFittingCount),
    Real("fittings", "other_k", 5, &CaseRecord::OtherFittingK, "K of each other fitting"),

    Choice("type", model::Selector::kFluidType),
    Real("fluid", "inlet_temperature", 7, &CaseRecord::InletTemperature, "F"),
    Real("fluid", "inlet_pressure", 7, &CaseRecord::InletPressure, "psia"),
    Text("fluid", "viscosity", 8, &CaseRecord::ViscosityEntry, "in viscosity_units, as typed"),
    Choice("viscosity_units", model::Selector::kViscosityUnits),
    Text("fluid", "specific_gravity", 6, &CaseRecord::SpecificGravityEntry,
         "water or air = 1, as typed"),
    Text("fluid", "density", 6, &CaseRecord::DensityEntry, "lb/ft3, as typed"),
    Real("fluid", "flow_rate", 9, &CaseRecord::FlowRate, "in flow_units"),
    Choice("flow_units", model::Selector::kFlowUnits),
};

constexpr std::string_view kSections[] = {"project", "pipe", "fittings", "fluid"};

}  // namespace

std::span<const CaseKey> CaseKeys() {
  return kKeys;
}

std::span<const std::string_view> CaseSections() {
  return kSections;
}

const CaseKey* FindCaseKey(std::string_view section, std::string_view name) {
  for (const CaseKey& key : kKeys) {
    if (key.section == section && key.name == name) return &key;
  }
  return nullptr;
}

std::string QualifiedName(const CaseKey& key) {
  return std::string(key.section) + "." + std::string(key.name);
}

std::optional<std::string_view> ChoiceNameOf(const CaseKey& key, const model::CaseRecord& record) {
  if (!key.selector) return std::nullopt;
  return hydraulics::CaseFileNameOf(record, *key.selector);
}

}  // namespace zelvo::casefile
