/*
 * Runs the form for a pipe entered by hand. Three windows are opened, the shared field loop
 * collects three texts into the record, and only after Esc are the texts turned into dimensions
 * and judged together by DefineManualPipe. Its outcome decides whether the calculation goes on or
 * the piping screen comes back, and the windows are closed on either path.
 */
#include "screens/manual_pipe_definition.h"

#include "hydraulics/manual_pipe_definition.h"
#include "hydraulics/typed_numbers.h"
#include "screens/entry_field.h"
#include "screens/message_window.h"
#include "screens/window_looks.h"

namespace zelvo::screens {
namespace {

using model::CaseRecord;

constexpr platform::WindowSpec kHeadingWindow = NoticeWindow(1, 1, 4, 80);
constexpr platform::WindowSpec kHelpWindow = EntryWindow(5, 51, 20, 30);
constexpr platform::WindowSpec kEntryWindow = EntryWindow(5, 1, 20, 50);

// Screen rows, whereas the labels below use window rows: the entry window's top is 5, so its rows
// 2, 3 and 4 are screen rows 7, 8 and 9.
constexpr EntryField kFields[] = {
    {.row = 7, .column = 42, .input = &model::input::kOutsideDiameterEntry},
    {.row = 8, .column = 42, .input = &model::input::kInsideDiameterEntry},
    {.row = 9, .column = 42, .input = &model::input::kWallThicknessEntry},
};

}  // namespace

LookupOutcome ManualPipeDefinition(platform::Console& console, CaseRecord& record) {
  console.OpenWindow(kHeadingWindow);
  console.WindowCentre(1, "ZELVO:  Pipeline Pressure Drop and Flow Calculations");
  console.WindowCentre(2, "Manual Pipe Size Definition");

  console.OpenWindow(kHelpWindow);
  console.WindowTitle(2, kTitleColours, "Help Window");
  console.WindowPrint(1, 2, "Only two of three inputs");
  console.WindowPrint(2, 2, "are required to define");
  console.WindowPrint(3, 2, "the pipe.");

  // Opened last, so it is the top window while the fields are edited and its labels are printed.
  console.OpenWindow(kEntryWindow);
  console.WindowTitle(5, kTitleColours, "Hit [ESC] to Continue");
  console.WindowPrint(2, 2, "Pipe Outside Diameter [in]");
  console.WindowPrint(3, 2, "Pipe Inside Diameter [in]");
  console.WindowPrint(4, 2, "Pipe Wall Thickness [in]");
  // Help must stay off here: the loop would blank the top window, which is this form and not the
  // help window, whose text is fixed.
  RunFieldLoop(console, record, kFields, false);

  // Judged only now because no single field can tell whether enough of the three were given.
  const hydraulics::ManualPipeResult result = hydraulics::DefineManualPipe(
      record, hydraulics::ManualPipeDimension(record.OutsideDiameterEntry),
      hydraulics::ManualPipeDimension(record.InsideDiameterEntry),
      hydraulics::ManualPipeDimension(record.WallThicknessEntry));
  // Shown over the form, so the user sees the texts the reason refers to.
  if (result.outcome == hydraulics::ManualPipeOutcome::Refused) {
    ShowRefusedInputMessage(console, result.refusal);
  }
  // One close for each of the three windows opened above; a change there needs the same change
  // here.
  for (int i = 0; i < 3; ++i) console.CloseWindow();
  // Too few dimensions are neither Defined nor Refused, so that case restarts without a message.
  return result.outcome == hydraulics::ManualPipeOutcome::Defined
             ? LookupOutcome::kContinue
             : LookupOutcome::kRestartAtPipingScreen;
}

std::span<const EntryField> ManualPipeFields() {
  return kFields;
}

}  // namespace zelvo::screens
