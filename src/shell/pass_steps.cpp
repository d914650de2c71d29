#include "shell/pass_steps.h"

#include <string>

#include "hydraulics/calculation_chain.h"
#include "hydraulics/calculation_error.h"
#include "hydraulics/input_defaults.h"
#include "hydraulics/pipe_table_lookup.h"
#include "report/print_report.h"
#include "results/show_results.h"
#include "shell/error_locations.h"

namespace zelvo::shell {
namespace {

using platform::TextAttribute;

// Stands in for a screen that is not built yet: a window and a key.
void PlaceholderScreen(platform::Console& console, const std::string& name) {
  console.OpenWindow(10, 20, 5, 40, TextAttribute(15, 1), TextAttribute(7, 1), 2,
                     TextAttribute(8, 0), 0, 0);
  console.WindowCentre(1, name);
  console.WindowCentre(3, "Hit Any Key to Continue");
  console.WaitForKey();
  console.CloseWindow();
}

// A calculation that cannot give a finite result is shown with its own
// error type, and the user goes back to the piping screen.
bool RunChain(platform::Console& console, ProgramState& state) {
  try {
    hydraulics::RunCalculationChain(state.record, state.tables);
    return true;
  } catch (const hydraulics::CalculationError& error) {
    console.ReportError(error.type(), location::kCalculationChain);
    return false;
  }
}

}  // namespace

PassSteps DefaultPassSteps(platform::Console& console, platform::PrinterPort& printer,
                           ProgramState& state) {
  PassSteps steps;
  steps.project_screen = [&console] { PlaceholderScreen(console, "Project Information"); };
  steps.piping_and_fluid_screen = [&console] {
    PlaceholderScreen(console, "Piping and Fluid Information");
  };
  steps.pipe_size_lookup = [&state] {
    if (hydraulics::LookUpPipeInTable(state.record, state.tables) !=
        hydraulics::PipeTableOutcome::Found) {
      return false;
    }
    hydraulics::ApplyInputDefaults(state.record);
    return true;
  };
  steps.calculation_chain = [&console, &state] { return RunChain(console, state); };
  steps.results_screen = [&console, &state] {
    results::ShowResults(console, state.record, state.tables);
  };
  steps.load_tables = [&state] { model::LoadTables(state.tables); };
  steps.print_report = [&console, &printer, &state] {
    report::PrintReport(console, printer, state.record);
  };
  return steps;
}

}  // namespace zelvo::shell
