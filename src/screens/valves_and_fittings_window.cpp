/*
 * Shows and edits the fitting counts and one K value in a single window. MakeLayout builds two
 * parallel arrays at compile time, one for drawing the current values and one for editing them, so
 * both follow the same rows. ValvesAndFittingsWindow draws the labels, then the values, and then
 * runs the field loop on the same record. Labels use window rows and the layout uses screen rows,
 * 5 higher: Gate is on window row 2 and its count on screen row 7.
 */
#include "screens/valves_and_fittings_window.h"

#include "field_editor/field_editor.h"
#include "screens/entry_field.h"
#include "screens/help_lines.h"
#include "screens/shown_values.h"
#include "screens/window_looks.h"

namespace zelvo::screens {
namespace {

using model::CaseRecord;

constexpr platform::WindowSpec kFittingsWindow = EntryWindow(5, 51, 20, 30);

// Headings and labels, in window rows and columns.
constexpr HelpLine kLabels[] = {
    {1, 2, "Valves"},    {2, 4, "Gate"},       {3, 4, "Globe"},      {4, 4, "Angle"},
    {5, 4, "Ball"},      {6, 4, "B-Fly"},      {7, 4, "Plug"},       {8, 4, "Swing Ck"},
    {9, 2, "Fittings"},  {10, 4, "Std 90 "},   {11, 4, "LR 90"},     {12, 4, "T Thru"},
    {13, 4, "T Branch"}, {14, 4, "Close Ret"}, {15, 4, "Flush Ent"}, {17, 4, "# Other"},
    {18, 4, "K Other"},
};

// Screen rows of the counts, in the order above; the headings and the
// blank row between the fittings and the other fittings hold none.
constexpr int kCountRows[] = {7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 22};
constexpr int kOtherKRow = 23;
constexpr int kFieldColumn = 70;
// The extra one is the K of the other fittings, which takes the last place in both arrays.
constexpr int kFieldCount = std::size(model::input::kFittingCounts) + 1;

struct Layout {
  ShownValue values[kFieldCount];
  EntryField fields[kFieldCount];
};

// Index i ties a row, a shown value and a field to one entry of kFittingCounts, so kCountRows must
// keep that table's order. As this runs at compile time, a table longer than kCountRows fails to
// build instead of reading past the end.
constexpr Layout MakeLayout() {
  Layout layout{};
  for (size_t i = 0; i < std::size(model::input::kFittingCounts); ++i) {
    // The sign place of the plain number falls just before the field.
    layout.values[i] = {.row = kCountRows[i],
                        .column = kFieldColumn - 1,
                        .integer = model::input::kFittingCounts[i].integer,
                        .width = 4};
    layout.fields[i] = {
        .row = kCountRows[i], .column = kFieldColumn, .input = &model::input::kFittingCounts[i]};
  }
  // The mask starts on column 68, so its units place, the third #, falls on the field's column 70
  // and the point on 71.
  layout.values[kFieldCount - 1] = {.row = kOtherKRow,
                                    .column = kFieldColumn - 2,
                                    .real = &CaseRecord::OtherFittingK,
                                    .mask = "###.##",
                                    .width = 7};
  layout.fields[kFieldCount - 1] = {
      .row = kOtherKRow, .column = kFieldColumn, .input = &model::input::kOtherFittingK};
  return layout;
}

constexpr Layout kLayout = MakeLayout();

}  // namespace

void ValvesAndFittingsWindow(platform::Console& console, CaseRecord& record) {
  console.OpenWindow(kFittingsWindow);
  console.WindowTitle(2, kTitleColours, "Valves and Fittings");
  console.WindowTitle(5, kTitleColours, "Hit [ESC] to Continue");
  for (const HelpLine& label : kLabels) console.WindowPrint(label.row, label.column, label.text);
  field_editor::SetEntryColours(console);
  WriteShownValues(console, record, kLayout.values);
  RunFieldLoop(console, record, kLayout.fields, false);
  console.CloseWindow();
}

std::span<const EntryField> ValvesAndFittingsFields() {
  return kLayout.fields;
}

}  // namespace zelvo::screens
