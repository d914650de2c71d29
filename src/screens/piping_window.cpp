/*
 * Shows four pipe inputs from tables that must agree row for row: labels, defaults, current values
 * and editable fields. Labels and defaults are placed by window row, values and fields by screen
 * row, which is the window row plus the window's top. OpenPipingWindows only draws, and it leaves
 * both windows open for its caller to close. Editing is done elsewhere, with the fields that
 * PipingFields hands out.
 */
#include "screens/piping_window.h"

#include "field_editor/field_editor.h"
#include "screens/piping_and_fluid_help.h"
#include "screens/shown_values.h"
#include "screens/window_looks.h"

namespace zelvo::screens {
namespace {

using model::CaseRecord;
namespace input = model::input;

constexpr platform::WindowSpec kPipingWindow = EntryWindow(5, 1, 6, 50);
// Lies over the entry window, on columns 35 to 49 of its 1 to 50. The widest shown value, the pipe
// length, covers columns 25 to 33 and so stops short of it.
constexpr platform::WindowSpec kPipingDefaultsWindow = DefaultsWindow(5, 35, 6, 15);

constexpr const char* kLabels[] = {"Nom. Pipe Size [in]", "Pipe Schedule", "Absolute Roughness",
                                   "Pipe Length [ft]"};
constexpr const char* kDefaults[] = {"6", "40", "0.0002", "100"};

constexpr ShownValue kCurrentValues[] = {
    {.row = 6, .column = 25, .real = &CaseRecord::NominalPipeSize, .width = 6},
    // The sign place falls on column 24, so the digits start in the field.
    {.row = 7, .column = 24, .integer = &CaseRecord::PipeSchedule, .width = 4},
    {.row = 8,
     .column = 25,
     .real = &CaseRecord::AbsoluteRoughness,
     .mask = "#.######",
     .width = 8},
    {.row = 9, .column = 25, .real = &CaseRecord::PipeLength, .width = 9},
};

// clang-format off
constexpr EntryField kFields[] = {
    {.row = 6, .column = 25, .input = &input::kNominalPipeSize, .help = help::kNominalPipeSize},
    {.row = 7, .column = 25, .input = &input::kPipeSchedule, .help = help::kPipeSchedule},
    {.row = 8, .column = 25, .input = &input::kRoughnessEntry, .help = help::kAbsoluteRoughness},
    {.row = 9, .column = 25, .input = &input::kPipeLength, .help = help::kFittingsKeyOnly},
};
// clang-format on

}  // namespace

void OpenPipingWindows(platform::Console& console, const CaseRecord& record) {
  console.OpenWindow(kPipingWindow);
  console.WindowTitle(1, kTitleColours, " Piping System Information ");
  int row = 1;
  for (const char* label : kLabels) console.WindowPrint(row++, 2, label);
  // WriteShownValues writes in whatever colours are current, so these have to be set first.
  field_editor::SetEntryColours(console);
  // A size of 0 means a first case, or a size the user is to enter again.
  if (record.NominalPipeSize != 0) WriteShownValues(console, record, kCurrentValues);

  console.OpenWindow(kPipingDefaultsWindow);
  console.WindowTitle(2, kDefaultsColours, "Defaults");
  row = 1;
  for (const char* line : kDefaults) console.WindowPrint(row++, 2, line);
}

std::span<const EntryField> PipingFields() {
  return kFields;
}

}  // namespace zelvo::screens
