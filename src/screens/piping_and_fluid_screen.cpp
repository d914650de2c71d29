/*
 * Runs the piping and fluid entry as one screen. It binds the fittings key, stacks the windows,
 * joins the two halves' field tables into one list and lets RunFieldLoop edit it until Esc. The
 * texts still unread are then turned into numbers and the windows closed.
 */
#include "screens/piping_and_fluid_screen.h"

#include <vector>

#include "field_editor/field_editor.h"
#include "hydraulics/typed_numbers.h"
#include "platform/console/scoped_soft_key.h"
#include "screens/entry_field.h"
#include "screens/fluid_window.h"
#include "screens/piping_window.h"
#include "screens/valves_and_fittings_window.h"
#include "screens/window_looks.h"

namespace zelvo::screens {
namespace {

constexpr int kFittingsKey = 2;
constexpr platform::WindowSpec kHelpWindow = EntryWindow(5, 51, 20, 30);
// Two fluid windows, the help window and those OpenPipingWindows leaves open; the count must
// follow any change there.
constexpr int kWindowCount = 5;

}  // namespace

void PipingAndFluidScreen(platform::Console& console, model::CaseRecord& record) {
  field_editor::SetEntryColours(console);
  // The handler keeps references to the console and the record, which both outlive this local
  // object.
  const platform::ScopedSoftKey fittings_key(
      console, kFittingsKey, "FITTINGS", kFittingsHandlerLocation,
      [&console, &record] { ValvesAndFittingsWindow(console, record); });

  OpenPipingWindows(console, record);
  OpenFluidWindows(console, record);
  // Opened last because the loop blanks and rewrites whichever window is on top before each edit.
  console.OpenWindow(kHelpWindow);
  console.WindowTitle(2, kTitleColours, "Help Window");

  // Down from the last piping field enters the fluid window; Up from its
  // first field comes back.
  std::vector<EntryField> fields(PipingFields().begin(), PipingFields().end());
  // Appended after the piping fields, which makes the first fluid field the fifth of the list.
  fields.insert(fields.end(), FluidFields().begin(), FluidFields().end());
  RunFieldLoop(console, record, fields, true);

  // Specific gravity and density have no hook of their own in the fluid table, so their texts
  // become numbers only here.
  hydraulics::ReadEntriesAtScreenEnd(record);
  for (int i = 0; i < kWindowCount; ++i) console.CloseWindow();
}

}  // namespace zelvo::screens
