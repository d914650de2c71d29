#include "program/program.h"

#include "errors/program_error.h"
#include "program/error_locations.h"
#include "program/error_window.h"
#include "program/pass_steps.h"
#include "program/restarts.h"
#include "program/soft_key_handlers.h"
#include "program/title_screen.h"

namespace zelvo::program {

using platform::Explode;
using platform::FrameStyle;
using platform::ShadowStyle;
using platform::TextAttribute;

Program::Program(platform::Console& console, platform::PrinterPort& printer)
    : console_(console), steps_(DefaultPassSteps(console, printer, state_)) {}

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
  // Every piece of program state back to its initial value, the text
  // screen in light grey on blue with the cursor home.
  state_ = ProgramState{};
  if (starting_case_) {
    state_.record = std::move(*starting_case_);
    starting_case_.reset();
  }
  console_.Reset();
  console_.SetColours(7, 1, 1);
  console_.Locate(1, 1);
  // From here on every error shows the error window and work goes on after
  // the failed operation.
  console_.SetErrorHandler(
      [this](int type, int location) { ErrorHandler(console_, type, location); });
  // A blank blue screen under the title screen, which any key dismisses: no
  // soft key is live yet.
  console_.FillArea(1, 1, 25, 80, 0, TextAttribute(7, 1));
  ShowTitleScreen(console_);
  state_.ProductName = "ZELVO";
  state_.ProductTitle = "Pipeline Pressure Drop and Flow Calculations";
  // The wait window stays up while the soft keys are set up and the tables
  // load.
  console_.OpenWindow({.top = 5,
                       .left = 20,
                       .height = 5,
                       .width = 40,
                       .text_attribute = TextAttribute(0, 3),
                       .frame_attribute = TextAttribute(0, 3),
                       .frame_style = FrameStyle::kDouble,
                       .shadow_attribute = TextAttribute(1, 0),
                       .shadow_style = ShadowStyle::kRecoloured,
                       .explode = Explode::kFromCentre});
  console_.WindowCentre(2, "PLEASE WAIT, INITIALIZING DATABASE");
  // Shown now: no key is waited for before the window closes again.
  console_.Present();
  SetUpSoftKeys(console_, [this] { steps_.print_report(); });
  console_.SetSoftKeyLineOn(true);
  platform::Guarded(console_, location::kStartUp, steps_.load_tables);
  console_.CloseWindow();
}

void Program::ShowBanner() {
  console_.OpenWindow({.top = 1,
                       .left = 1,
                       .height = 4,
                       .width = 80,
                       .text_attribute = TextAttribute(15, 1),
                       .frame_attribute = TextAttribute(7, 4),
                       .frame_style = FrameStyle::kDoubleHorizontal});
  console_.WindowCentre(1, "QUON ENGINEERING");
  console_.WindowCentre(2, state_.ProductName + ":  " + state_.ProductTitle);
}

void Program::RunPass() {
  // The previous pass's banner goes; the first pass finds nothing open.
  if (console_.OpenWindowCount() != 0) console_.CloseWindow();
  ShowBanner();
  // Between two steps only the banner is open, whatever a failed step left.
  auto step = [this](int location, const std::function<void()>& operation) {
    platform::Guarded(console_, location, operation);
    console_.CloseWindowsDownTo(1);
  };
  step(location::kProjectScreen, steps_.project_screen);
  // The piping and fluid screen comes back when the pipe lookup gives up
  // the pass or a calculation step fails; the project screen does not.
  for (;;) {
    step(location::kPipingAndFluidScreen, steps_.piping_and_fluid_screen);
    bool go_on = false;
    // Looks the pipe up and fills the defaults of inputs left empty.
    step(location::kPipeSizeLookup, [&] { go_on = steps_.pipe_size_lookup(); });
    if (!go_on) continue;
    bool computed = false;
    // Conversions, geometry, friction factor, fittings and pressure drop,
    // in that order: each reads what the earlier ones wrote.
    step(location::kCalculationChain, [&] { computed = steps_.calculation_chain(); });
    if (computed) break;
  }
  step(location::kResultsScreen, steps_.results_screen);
}

}  // namespace zelvo::program
