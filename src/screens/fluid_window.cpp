#include "screens/fluid_window.h"

#include "hydraulics/typed_numbers.h"
#include "screens/message_window.h"
#include "screens/piping_and_fluid_help.h"
#include "screens/shown_values.h"
#include "screens/window_looks.h"

namespace zelvo::screens {
namespace {

using model::CaseRecord;

constexpr platform::WindowSpec kFluidWindow = EntryWindow(11, 1, 14, 50);
constexpr platform::WindowSpec kFluidDefaultsWindow = DefaultsWindow(11, 35, 14, 15);

constexpr const char* kLabels[] = {
    "Type of Fluid",    "Inlet Temp [F]",  "Inlet Press [psia]", "Viscosity",  "Viscosity Units",
    "Specific Gravity", "Density [#/ft3]", "Flow Rate",          "Flow Units",
};
constexpr const char* kDefaults[] = {"1", "60",    "14.7", "1",      "1 {cp}",
                                     "1", "62.37", "100",  "1 {GPM}"};

// Each value ends on the last column of its field.
constexpr ShownValue kCurrentValues[] = {
    {.row = 12, .column = 25, .text = &CaseRecord::FluidType, .width = 1},
    {.row = 13, .column = 25, .real = &CaseRecord::InletTemperature, .mask = "####.##", .width = 7},
    {.row = 14, .column = 25, .real = &CaseRecord::InletPressure, .mask = "####.##", .width = 7},
    {.row = 15, .column = 25, .real = &CaseRecord::Viscosity, .mask = "####.###", .width = 8},
    {.row = 16, .column = 25, .text = &CaseRecord::ViscosityUnits, .width = 1},
    {.row = 17, .column = 24, .real = &CaseRecord::SpecificGravity, .mask = "####.##", .width = 7},
    {.row = 18, .column = 24, .real = &CaseRecord::Density, .mask = "####.##", .width = 7},
    {.row = 19, .column = 25, .real = &CaseRecord::FlowRate, .mask = "######.##", .width = 9},
    {.row = 20, .column = 25, .text = &CaseRecord::FlowUnits, .width = 1},
};

constexpr double kLowestSsu = 51;  // the SSU conversion starts above 50

void ReadViscosity(platform::Console&, CaseRecord& record) {
  hydraulics::ReadViscosityEntry(record);
}

void CheckSsuViscosity(platform::Console& console, CaseRecord& record) {
  if (record.ViscosityUnits == "3" && record.Viscosity < kLowestSsu) ShowSsuMessage(console);
}

// clang-format off
constexpr EntryField kFields[] = {
    {.row = 12, .column = 25, .width = 1, .editor = FieldEditor::kChoice,
     .text = &CaseRecord::FluidType, .choices = "12", .help = help::kFluidType},
    {.row = 13, .column = 25, .width = 7, .editor = FieldEditor::kReal,
     .real = &CaseRecord::InletTemperature, .help = help::kFittingsKeyOnly},
    {.row = 14, .column = 25, .width = 7, .editor = FieldEditor::kReal,
     .real = &CaseRecord::InletPressure, .help = help::kFittingsKeyOnly},
    {.row = 15, .column = 25, .width = 8, .editor = FieldEditor::kText,
     .text = &CaseRecord::ViscosityEntry, .help = help::kGasViscosity,
     .liquid_help = help::kLiquidViscosity, .after_edit = ReadViscosity},
    {.row = 16, .column = 25, .width = 1, .editor = FieldEditor::kChoice,
     .text = &CaseRecord::ViscosityUnits, .choices = "123", .help = help::kViscosityUnits,
     .after_edit = CheckSsuViscosity},
    {.row = 17, .column = 25, .width = 6, .editor = FieldEditor::kText,
     .text = &CaseRecord::SpecificGravityEntry, .help = help::kSpecificGravity},
    {.row = 18, .column = 25, .width = 6, .editor = FieldEditor::kText,
     .text = &CaseRecord::DensityEntry, .help = help::kFittingsKeyOnly},
    {.row = 19, .column = 25, .width = 9, .editor = FieldEditor::kReal,
     .real = &CaseRecord::FlowRate, .help = help::kFittingsKeyOnly},
    {.row = 20, .column = 25, .width = 1, .editor = FieldEditor::kChoice,
     .text = &CaseRecord::FlowUnits, .choices = "12345", .help = help::kFlowUnits},
};
// clang-format on

}  // namespace

void OpenFluidWindows(platform::Console& console, const CaseRecord& record) {
  console.OpenWindow(kFluidWindow);
  console.WindowTitle(1, kTitleColours, " Fluid Information ");
  console.WindowTitle(4, kBlinkingTitleColours, " Hit [ESC] to Continue ");
  int row = 1;
  for (const char* label : kLabels) console.WindowPrint(row++, 2, label);
  if (!record.FluidType.empty()) WriteShownValues(console, record, kCurrentValues);

  console.OpenWindow(kFluidDefaultsWindow);
  console.WindowTitle(2, kDefaultsColours, " Defaults ");
  row = 1;
  for (const char* line : kDefaults) console.WindowPrint(row++, 2, line);
}

std::span<const EntryField> FluidFields() {
  return kFields;
}

}  // namespace zelvo::screens
