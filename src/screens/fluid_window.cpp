/*
 * Supplies the fluid half of the entry screen as tables: labels, shown values, defaults and
 * editable fields. OpenFluidWindows draws the first three and leaves both windows open for the
 * caller to close; FluidFields hands the last to the loop that edits them. The tables are tied
 * together only by their row numbers, so a field added or moved in one must be added or moved in
 * all of them. Two fields carry hooks, and the one on viscosity feeds the check made on its units.
 */
#include "screens/fluid_window.h"

#include <array>
#include <string>

#include "hydraulics/physical_constants.h"
#include "hydraulics/typed_numbers.h"
#include "platform/text/number_text.h"
#include "screens/message_window.h"
#include "screens/piping_and_fluid_help.h"
#include "screens/shown_values.h"
#include "screens/window_looks.h"

namespace zelvo::screens {
namespace {

using model::CaseRecord;
namespace input = model::input;

constexpr platform::WindowSpec kFluidWindow = EntryWindow(11, 1, 14, 50);
// Covers columns 35 to 49, inside the fluid window's 1 to 50, so it has to be opened after that
// window to lie on top of it.
constexpr platform::WindowSpec kFluidDefaultsWindow = DefaultsWindow(11, 35, 14, 15);

// Printed in this order from window row 1 down; the order must match the rows of kFields and the
// lines of DefaultsLines.
constexpr const char* kLabels[] = {
    "Type of Fluid",    "Inlet Temp [F]",  "Inlet Press [psia]", "Viscosity",  "Viscosity Units",
    "Specific Gravity", "Density [#/ft3]", "Flow Rate",          "Flow Units",
};
// The defaults the pipe size lookup applies, as the window lists them.
std::array<std::string, 9> DefaultsLines() {
  // Drops the first character of the number text, so the digits start in the same column as the
  // defaults written out here. An empty text would make substr throw.
  const auto plain = [](double value) { return platform::PlainNumberText(value).substr(1); };
  return {"1",      "60", plain(hydraulics::kStandardPressurePsia), "1",
          "1 {cp}", "1",  plain(hydraulics::kWaterDensity),         "100",
          "1 {GPM}"};
}

// Each value ends on the last column of its field.
constexpr ShownValue kCurrentValues[] = {
    {.row = 12, .column = 25, .selector = model::Selector::kFluidType, .width = 1},
    {.row = 13, .column = 25, .real = &CaseRecord::InletTemperature, .mask = "####.##", .width = 7},
    {.row = 14, .column = 25, .real = &CaseRecord::InletPressure, .mask = "####.##", .width = 7},
    {.row = 15, .column = 25, .real = &CaseRecord::Viscosity, .mask = "####.###", .width = 8},
    {.row = 16, .column = 25, .selector = model::Selector::kViscosityUnits, .width = 1},
    {.row = 17, .column = 24, .real = &CaseRecord::SpecificGravity, .mask = "####.##", .width = 7},
    {.row = 18, .column = 24, .real = &CaseRecord::Density, .mask = "####.##", .width = 7},
    {.row = 19, .column = 25, .real = &CaseRecord::FlowRate, .mask = "######.##", .width = 9},
    {.row = 20, .column = 25, .selector = model::Selector::kFlowUnits, .width = 1},
};

constexpr double kLowestSsu = 51;  // the SSU conversion starts above 50

// Turns the typed text into record.Viscosity as soon as the field is left, because
// CheckSsuViscosity on the next field compares the number and not the text.
void ReadViscosity(platform::Console&, CaseRecord& record) {
  hydraulics::ReadViscosityEntry(record);
}

// With SSU chosen, 45 brings up the message and 51 does not; the other units pass at any value.
// The record is left as it is and the hook cannot hold the user on the field, so the loop moves on
// as the exit key says.
void CheckSsuViscosity(platform::Console& console, CaseRecord& record) {
  if (record.ViscosityUnits == model::ViscosityUnits::kSsu && record.Viscosity < kLowestSsu)
    ShowSsuMessage(console);
}

// clang-format off
constexpr EntryField kFields[] = {
    {.row = 12, .column = 25, .input = &input::kFluidType, .help = help::kFluidType},
    {.row = 13, .column = 25, .input = &input::kInletTemperature, .help = help::kFittingsKeyOnly},
    {.row = 14, .column = 25, .input = &input::kInletPressure, .help = help::kFittingsKeyOnly},
    {.row = 15, .column = 25, .input = &input::kViscosityEntry, .help = help::kGasViscosity,
     .liquid_help = help::kLiquidViscosity, .after_edit = ReadViscosity},
    {.row = 16, .column = 25, .input = &input::kViscosityUnits, .help = help::kViscosityUnits,
     .after_edit = CheckSsuViscosity},
    {.row = 17, .column = 25, .input = &input::kSpecificGravityEntry,
     .help = help::kSpecificGravity},
    {.row = 18, .column = 25, .input = &input::kDensityEntry, .help = help::kFittingsKeyOnly},
    {.row = 19, .column = 25, .input = &input::kFlowRate, .help = help::kFittingsKeyOnly},
    {.row = 20, .column = 25, .input = &input::kFlowUnits, .help = help::kFlowUnits},
};
// clang-format on

}  // namespace

void OpenFluidWindows(platform::Console& console, const CaseRecord& record) {
  console.OpenWindow(kFluidWindow);
  console.WindowTitle(1, kTitleColours, " Fluid Information ");
  console.WindowTitle(4, kBlinkingTitleColours, " Hit [ESC] to Continue ");
  int row = 1;
  // Window row 1 is screen row 12, the window's top row 11 plus its frame, so the nine labels
  // stand on rows 12 to 20 beside their fields.
  for (const char* label : kLabels) console.WindowPrint(row++, 2, label);
  if (record.FluidType) WriteShownValues(console, record, kCurrentValues);

  console.OpenWindow(kFluidDefaultsWindow);
  console.WindowTitle(2, kDefaultsColours, " Defaults ");
  row = 1;
  // Same row count as the labels, in a window with the same top, so each default stands level with
  // its label.
  for (const std::string& line : DefaultsLines()) console.WindowPrint(row++, 2, line);
}

// The span views a constant table that lasts for the whole program. Separate calls therefore give
// iterators into the same array, which PipingAndFluidScreen relies on when it takes begin and end
// from two calls.
std::span<const EntryField> FluidFields() {
  return kFields;
}

}  // namespace zelvo::screens
