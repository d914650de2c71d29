#pragma once
// The one catalogue of the case's inputs: for each, the record field it
// fills, the kind and width of its screen field, and its case-file key.
// The entry screens take their fields' kinds and widths from here, and the
// case file its keys and limits, so the two cannot drift apart.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/case_record.h"
#include "model/selectors.h"

namespace zelvo::model {

enum class InputKind {
  kText,     // any characters, up to `width`
  kDate,     // digits, "-" and "/", up to `width`
  kInteger,  // a whole number of at least 0 with at most `width` digits
  kReal,     // a number of at least 0, `decimals` places after the point
  kChoice,   // one of `selector`'s choices, or none
};

struct InputField {
  std::string_view section;  // the case file's [section]
  std::string_view name;     // and key
  InputKind kind;
  int width = 0;     // characters of the screen field (a real's point and decimals included)
  int decimals = 0;  // kReal
  std::string CaseRecord::*text = nullptr;  // kText, kDate
  double CaseRecord::*real = nullptr;       // kReal
  std::int16_t CaseRecord::*integer = nullptr;
  std::optional<Selector> selector = {};  // kChoice
  std::string_view comment = {};          // units, written after the value in a case file
  // kText: a number typed as text (roughness, viscosity, the fluid's
  // weight, the manual pipe dimensions), and the record field it is read
  // into when the screens are left (none for the manual dimensions, which
  // only the manual definition reads).
  bool number_text = false;
  double CaseRecord::*read_as = nullptr;
  // Left empty or 0 the input is not given and the calculation puts a
  // default in its place.
  bool has_default = false;
};

namespace input {

inline constexpr int kTitleWidth = 25;
inline constexpr int kCountWidth = 3;
// The real-number field shows two decimals.
inline constexpr int kRealDecimals = 2;

constexpr InputField Text(std::string_view section, std::string_view name, int width,
                          std::string CaseRecord::*field, std::string_view comment = {}) {
  return {.section = section,
          .name = name,
          .kind = InputKind::kText,
          .width = width,
          .text = field,
          .comment = comment};
}

constexpr InputField Real(std::string_view section, std::string_view name, int width,
                          double CaseRecord::*field, std::string_view comment = {},
                          bool has_default = true) {
  return {.section = section,
          .name = name,
          .kind = InputKind::kReal,
          .width = width,
          .decimals = kRealDecimals,
          .real = field,
          .comment = comment,
          .has_default = has_default};
}

constexpr InputField NumberText(std::string_view section, std::string_view name, int width,
                                std::string CaseRecord::*field, double CaseRecord::*read_as,
                                std::string_view comment) {
  return {.section = section,
          .name = name,
          .kind = InputKind::kText,
          .width = width,
          .text = field,
          .comment = comment,
          .number_text = true,
          .read_as = read_as,
          .has_default = read_as != nullptr};
}

constexpr InputField Integer(std::string_view section, std::string_view name, int width,
                             std::int16_t CaseRecord::*field) {
  return {.section = section,
          .name = name,
          .kind = InputKind::kInteger,
          .width = width,
          .integer = field};
}

constexpr InputField Choice(std::string_view name, Selector selector) {
  return {.section = "fluid",
          .name = name,
          .kind = InputKind::kChoice,
          .width = 1,
          .selector = selector};
}

// Project information.
inline constexpr InputField kCompanyName =
    Text("project", "company", kTitleWidth, &CaseRecord::CompanyName);
inline constexpr InputField kEngineerName =
    Text("project", "engineer", kTitleWidth, &CaseRecord::EngineerName);
inline constexpr InputField kProjectDate = {.section = "project",
                                            .name = "date",
                                            .kind = InputKind::kDate,
                                            .width = 10,
                                            .text = &CaseRecord::ProjectDate};
inline constexpr InputField kProjectTitle =
    Text("project", "project_title", kTitleWidth, &CaseRecord::ProjectTitle);
inline constexpr InputField kPipelineTitle =
    Text("project", "pipeline_title", kTitleWidth, &CaseRecord::PipelineTitle);
inline constexpr InputField kFluidTitle =
    Text("project", "fluid_title", kTitleWidth, &CaseRecord::FluidTitle);

// Piping system, and the pipe the table lacks.
inline constexpr InputField kNominalPipeSize =
    Real("pipe", "nominal_size", 6, &CaseRecord::NominalPipeSize, "in");
inline constexpr InputField kPipeSchedule = {.section = "pipe",
                                             .name = "schedule",
                                             .kind = InputKind::kInteger,
                                             .width = 3,
                                             .integer = &CaseRecord::PipeSchedule,
                                             .has_default = true};
inline constexpr InputField kRoughnessEntry =
    NumberText("pipe", "roughness", 8, &CaseRecord::RoughnessEntry, &CaseRecord::AbsoluteRoughness,
               "ft, as typed");
inline constexpr InputField kPipeLength = Real("pipe", "length", 9, &CaseRecord::PipeLength, "ft");
inline constexpr InputField kOutsideDiameterEntry =
    NumberText("pipe", "outside_diameter", 6, &CaseRecord::OutsideDiameterEntry, nullptr,
               "in, as typed; two of the three define the pipe");
inline constexpr InputField kInsideDiameterEntry = NumberText(
    "pipe", "inside_diameter", 6, &CaseRecord::InsideDiameterEntry, nullptr, "in, as typed");
inline constexpr InputField kWallThicknessEntry = NumberText(
    "pipe", "wall_thickness", 6, &CaseRecord::WallThicknessEntry, nullptr, "in, as typed");

// Valves and fittings, in the order of the window.
inline constexpr InputField kFittingCounts[] = {
    Integer("fittings", "gate", kCountWidth, &CaseRecord::GateValveCount),
    Integer("fittings", "globe", kCountWidth, &CaseRecord::GlobeValveCount),
    Integer("fittings", "angle", kCountWidth, &CaseRecord::AngleValveCount),
    Integer("fittings", "ball", kCountWidth, &CaseRecord::BallValveCount),
    Integer("fittings", "butterfly", kCountWidth, &CaseRecord::ButterflyValveCount),
    Integer("fittings", "plug", kCountWidth, &CaseRecord::PlugValveCount),
    Integer("fittings", "swing_check", kCountWidth, &CaseRecord::SwingCheckValveCount),
    Integer("fittings", "standard_elbow", kCountWidth, &CaseRecord::Standard90ElbowCount),
    Integer("fittings", "long_radius_elbow", kCountWidth, &CaseRecord::LongRadius90ElbowCount),
    Integer("fittings", "tee_through", kCountWidth, &CaseRecord::TeeThroughCount),
    Integer("fittings", "tee_branch", kCountWidth, &CaseRecord::TeeBranchCount),
    Integer("fittings", "close_return", kCountWidth, &CaseRecord::CloseReturnBendCount),
    Integer("fittings", "flush_entrance", kCountWidth, &CaseRecord::FlushEntranceCount),
    Integer("fittings", "other_count", kCountWidth, &CaseRecord::OtherFittingCount),
};
inline constexpr InputField kOtherFittingK =
    Real("fittings", "other_k", 5, &CaseRecord::OtherFittingK, "K of each other fitting", false);

// Fluid.
inline constexpr InputField kFluidType = Choice("type", Selector::kFluidType);
inline constexpr InputField kInletTemperature =
    Real("fluid", "inlet_temperature", 7, &CaseRecord::InletTemperature, "F");
inline constexpr InputField kInletPressure =
    Real("fluid", "inlet_pressure", 7, &CaseRecord::InletPressure, "psia");
inline constexpr InputField kViscosityEntry =
    NumberText("fluid", "viscosity", 8, &CaseRecord::ViscosityEntry, &CaseRecord::Viscosity,
               "in viscosity_units, as typed");
inline constexpr InputField kViscosityUnits = Choice("viscosity_units", Selector::kViscosityUnits);
inline constexpr InputField kSpecificGravityEntry =
    NumberText("fluid", "specific_gravity", 6, &CaseRecord::SpecificGravityEntry,
               &CaseRecord::SpecificGravity, "water or air = 1, as typed");
inline constexpr InputField kDensityEntry = NumberText(
    "fluid", "density", 6, &CaseRecord::DensityEntry, &CaseRecord::Density, "lb/ft3, as typed");
inline constexpr InputField kFlowRate =
    Real("fluid", "flow_rate", 9, &CaseRecord::FlowRate, "in flow_units");
inline constexpr InputField kFlowUnits = Choice("flow_units", Selector::kFlowUnits);

}  // namespace input

// Every input, in the order a case file holds them.
std::span<const InputField> InputFields();

// The input of case-file key `name` in `section`; nothing when there is none.
const InputField* FindInputField(std::string_view section, std::string_view name);

// True when both describe the same record field.
bool SameInput(const InputField& a, const InputField& b);

}  // namespace zelvo::model
