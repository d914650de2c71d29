/*
 * Settles the pipe's dimensions before a calculation. The table is asked first, and only a miss
 * brings in the user, who either goes back to retype the pair or defines the pipe by hand. A pipe
 * from either source ends in kContinue; everything else sends the caller back to the piping
 * screen.
 */
#include "screens/pipe_size_lookup.h"

#include <string>

#include "hydraulics/pipe_table_lookup.h"
#include "screens/manual_pipe_definition.h"
#include "screens/message_window.h"
#include "screens/window_looks.h"

namespace zelvo::screens {
namespace {

constexpr platform::WindowSpec kNotInDatabaseWindow = NoticeWindow(5, 10, 10, 60);
constexpr int kPauseBetweenBeepsMs = 150;

LookupOutcome NotInDatabaseWindow(platform::Console& console, model::CaseRecord& record) {
  console.Beep();
  console.Pause(kPauseBetweenBeepsMs);
  console.Beep();
  console.OpenWindow(kNotInDatabaseWindow);
  console.WindowCentre(1, "ZELVO:  Pipeline Pressure Drop and Flow Calculations");
  console.WindowCentre(3, "Pipe Size/Schedule Combination not in database.");
  console.WindowPrint(5, 20, "{R}eenter size data, or");
  console.WindowPrint(6, 20, "{M}anually enter pipe size data");
  console.WindowPrint(8, 20, "Enter Choice (R/M)");
  // Puts the cursor two cells behind the 18-character prompt that starts at column 20, where the
  // answer is typed.
  console.WindowLocate(8, 40);
  const std::string lookup_choice = console.LineInput();
  // Closed before the choice is acted on, since the manual form closes only the windows it opened
  // itself.
  console.CloseWindow();
  // The whole line must be the one letter: "MM" or an empty line matches neither test and restarts
  // with size and schedule untouched here. For M the form's own outcome is passed on, so leaving
  // it without a defined pipe restarts too.
  if (lookup_choice == "M" || lookup_choice == "m") return ManualPipeDefinition(console, record);
  if (lookup_choice == "R" || lookup_choice == "r") {
    // The next pass starts again from the 6-inch schedule 40 defaults.
    record.NominalPipeSize = 0;
    record.PipeSchedule = 0;
  }
  return LookupOutcome::kRestartAtPipingScreen;
}

}  // namespace

LookupOutcome PipeSizeLookup(platform::Console& console, model::CaseRecord& record,
                             const model::Tables& tables) {
  console.SetSoftKeyLineOn(true);
  // The order of the two tests matters: the window opens only when the table has no such pair, and
  // a pipe defined there falls through to kContinue.
  if (hydraulics::LookUpPipeInTable(record, tables) == hydraulics::PipeTableOutcome::NotInTable &&
      NotInDatabaseWindow(console, record) == LookupOutcome::kRestartAtPipingScreen) {
    return LookupOutcome::kRestartAtPipingScreen;
  }
  return LookupOutcome::kContinue;
}

}  // namespace zelvo::screens
