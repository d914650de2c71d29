#pragma once
// One table per choice of a case: for each fluid type and unit, the
// caption the screens show, the text the report prints, the name a case
// file gives it and its conversion. Rows stand in the order of their enum,
// so a choice's row is found by its value.

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "hydraulics/unit_conversions.h"
#include "model/case_record.h"
#include "model/selectors.h"

namespace zelvo::hydraulics {

struct FluidTypeRow {
  model::FluidType type;
  std::string_view case_file_name;
  std::string_view report_reference;  // what its specific gravity is relative to
};

struct ViscosityUnitsRow {
  model::ViscosityUnits units;
  std::string_view caption;  // after a value on the screens
  std::string_view report_text;
  std::string_view case_file_name;
  ViscosityFigures (*convert)(double viscosity, double density_ratio, double previous_cst);
};

struct FlowUnitsRow {
  model::FlowUnits units;
  std::string_view caption;  // after a value on the screens and the plot
  std::string_view report_text;
  std::string_view case_file_name;
  double (*to_cubic_feet_per_second)(double flow, const InletConditions& inlet);
  std::optional<double> (*from_cubic_feet_per_second)(double flow, const InletConditions& inlet);
};

inline constexpr std::array<FluidTypeRow, 2> kFluidTypes = {{
    {model::FluidType::kLiquid, "liquid", " (Water = 1)"},
    {model::FluidType::kGas, "gas", " (Air = 1)"},
}};

inline constexpr std::array<ViscosityUnitsRow, 3> kViscosityUnits = {{
    {model::ViscosityUnits::kCentipoise, "[cp]", " Centipoise, cp", "cp", FromCentipoise},
    {model::ViscosityUnits::kCentistokes, "[cs]", " Centistokes, cs", "cs", FromCentistokes},
    {model::ViscosityUnits::kSsu, "[SSU]", " SSU", "SSU", FromSsu},
}};

inline constexpr std::array<FlowUnitsRow, 5> kFlowUnits = {{
    {model::FlowUnits::kGpm, "[GPM]", " [GPM]", "GPM", GpmToCubicFeetPerSecond,
     CubicFeetPerSecondToGpm},
    {model::FlowUnits::kBph, "[BPH]", " [BPH]", "BPH", BphToCubicFeetPerSecond,
     CubicFeetPerSecondToBph},
    {model::FlowUnits::kPoundsPerHour, "[lb/hr]", " [lb/hr]", "lb/hr",
     PoundsPerHourToCubicFeetPerSecond, CubicFeetPerSecondToPoundsPerHour},
    {model::FlowUnits::kScfm, "[SCFM]", " [SCFM]", "SCFM", ScfmToCubicFeetPerSecond,
     CubicFeetPerSecondToScfm},
    // The report has always called the flow at inlet conditions ACFM.
    {model::FlowUnits::kIcfm, "[ICFM]", " [ACFM]", "ICFM", IcfmToCubicFeetPerSecond,
     CubicFeetPerSecondToIcfm},
}};

const FluidTypeRow& RowOf(model::FluidType type);
const ViscosityUnitsRow& RowOf(model::ViscosityUnits units);
const FlowUnitsRow& RowOf(model::FlowUnits units);

// The screen caption of a choice; empty when none was made.
std::string_view CaptionOf(std::optional<model::ViscosityUnits> units);
std::string_view CaptionOf(std::optional<model::FlowUnits> units);

// The case-file name of the record's choice of `selector`; nothing when none
// was made.
std::optional<std::string_view> CaseFileNameOf(const model::CaseRecord& record,
                                               model::Selector selector);

// The names a case file may give the choices of `selector`, in the order of
// their codes.
std::span<const std::string_view> CaseFileNamesOf(model::Selector selector);

}  // namespace zelvo::hydraulics
