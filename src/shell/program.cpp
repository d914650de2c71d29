/*
 * Runs the program as an endless series of passes over one shared state. RunProgram calls StartUp
 * once and then RunPass again and again; the loops end only by exception, where a restart goes
 * back to StartUp and a quit returns. StartUp resets the state and loads the tables, while a new
 * pass keeps the record as the last one left it. RunPass takes its screens and calculations from
 * steps_ and keeps the banner as the bottom window under them.
 */
#include "shell/program.h"

#include "errors/program_error.h"
#include "shell/error_locations.h"
#include "shell/error_window.h"
#include "shell/pass_steps.h"
#include "shell/restarts.h"
#include "shell/soft_key_handlers.h"
#include "shell/title_screen.h"

namespace zelvo::shell {

using platform::TextAttribute;

// The steps hold references to state_, so StartUp assigns a fresh value into that same object, and
// the Program must stay where it is while they are in use.
Program::Program(platform::Console& console, platform::PrinterPort& printer)
    : console_(console), printer_(printer), steps_(DefaultPassSteps(console, printer, state_)) {}

void Program::RunProgram() {
  for (;;) {
    try {
      StartUp();
      for (;;) RunPass();
    } catch (const RestartProgram&) {
      ++restarts_;
    } catch (const QuitProgram&) {
      return;
    }
  }
}

void Program::StartUp() {
  // S1-S3: every piece of program state back to its initial value.
  state_ = ProgramState{};
  // The starting case serves one start only. A moved-from optional still counts as filled, so
  // without the reset a restart would take the emptied case again.
  if (starting_case_) {
    state_.record = std::move(*starting_case_);
    starting_case_.reset();
  }
  console_.Reset();
  console_.SetColours(7, 1, 1);
  console_.Locate(1, 1);
  // S4
  console_.SetErrorHandler(
      [this](int type, int location) { ErrorHandler(console_, type, location); });
  // S5-S6
  console_.FillArea(1, 1, 25, 80, 0, TextAttribute(7, 1));
  ShowTitleScreen(console_);
  // S7
  state_.ProductName = "ZELVO";
  state_.ProductTitle = "Pipeline Pressure Drop and Flow Calculations";
  // S8
  console_.OpenWindow(5, 20, 5, 40, TextAttribute(0, 3), TextAttribute(0, 3), 2, 1, 1, 1);
  console_.WindowCentre(2, "PLEASE WAIT, INITIALIZING DATABASE");
  // S9-S12
  SetUpSoftKeys(console_, [this] { steps_.print_report(); });
  console_.SetSoftKeyLineOn(true);
  platform::Guarded(console_, location::kStartUp, steps_.load_tables);
  console_.CloseWindow();
}

void Program::ShowBanner() {
  console_.OpenWindow(1, 1, 4, 80, TextAttribute(15, 1), TextAttribute(7, 4), 3,
                      TextAttribute(8, 0), 0, 0);
  console_.WindowCentre(1, "QUON ENGINEERING");
  console_.WindowCentre(2, state_.ProductName + ":  " + state_.ProductTitle);
}

void Program::RunPass() {
  // R1-R2
  if (console_.OpenWindowCount() != 0) console_.CloseWindow();
  ShowBanner();
  // Between two steps only the banner is open, whatever a failed step left.
  auto step = [this](int location, const std::function<void()>& operation) {
    platform::Guarded(console_, location, operation);
    console_.CloseWindowsDownTo(1);
  };
  step(location::kProjectScreen, steps_.project_screen);  // R3
  for (;;) {
    step(location::kPipingAndFluidScreen, steps_.piping_and_fluid_screen);  // R4
    // Stays false if the lookup fails before it answers, so a failure leads back to the piping
    // screen as a refusal does. `computed` below works the same way.
    bool go_on = false;
    step(location::kPipeSizeLookup, [&] { go_on = steps_.pipe_size_lookup(); });  // R5
    if (!go_on) continue;
    bool computed = false;
    step(location::kCalculationChain, [&] { computed = steps_.calculation_chain(); });  // R6-R11
    if (computed) break;
  }
  step(location::kResultsScreen, steps_.results_screen);  // R12
}

}  // namespace zelvo::shell
