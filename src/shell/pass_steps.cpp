#include "shell/pass_steps.h"

#include <string>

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

}  // namespace

PassSteps DefaultPassSteps(platform::Console& console, ProgramState& state) {
  (void)state;
  PassSteps steps;
  steps.project_screen = [&console] { PlaceholderScreen(console, "Project Information"); };
  steps.piping_and_fluid_screen = [&console] {
    PlaceholderScreen(console, "Piping and Fluid Information");
  };
  steps.pipe_size_lookup = [] { return true; };
  steps.calculation_chain = [] {};
  steps.results_screen = [&console] { PlaceholderScreen(console, "Analysis Results"); };
  steps.load_tables = [] {};
  steps.print_report = [] {};
  return steps;
}

}  // namespace zelvo::shell
