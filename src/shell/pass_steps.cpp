#include "shell/pass_steps.h"

#include "casefile/case_file_writer.h"
#include "errors/program_error.h"
#include "hydraulics/calculation_chain.h"
#include "report/print_report.h"
#include "report/report_document.h"
#include "results/show_results.h"
#include "screens/pipe_size_lookup.h"
#include "screens/piping_and_fluid_screen.h"
#include "screens/project_screen.h"
#include "shell/error_locations.h"

namespace zelvo::shell {
namespace {

// A calculation that cannot give a finite result is shown with its own
// error type, and the user goes back to the piping screen.
bool RunChain(platform::Console& console, ProgramState& state) {
  try {
    hydraulics::RunCalculationChain(state.record, state.tables);
    return true;
  } catch (const ProgramError& error) {
    console.ReportError(error.type(), location::kCalculationChain);
    return false;
  }
}

}  // namespace

PassSteps DefaultPassSteps(platform::Console& console, platform::PrinterPort& printer,
                           ProgramState& state) {
  PassSteps steps;
  steps.project_screen = [&console, &state] {
    screens::ProjectInformationScreen(console, state.record);
  };
  steps.piping_and_fluid_screen = [&console, &state] {
    screens::PipingAndFluidScreen(console, state.record);
  };
  steps.pipe_size_lookup = [&console, &state] {
    return screens::PipeSizeLookup(console, state.record, state.tables) ==
           screens::LookupOutcome::kContinue;
  };
  steps.calculation_chain = [&console, &state] { return RunChain(console, state); };
  steps.results_screen = [&console, &state] {
    results::ShowResults(console, state.record, state.tables);
  };
  steps.load_tables = [&state] { model::LoadTables(state.tables); };
  steps.print_report = [&console, &printer, &state] {
    // The case beside its report files, to open again or compute in a batch.
    printer.AttachFile("toml", casefile::CaseFileText(state.record));
    // Its title, notes and chart, for the PDF made of the report.
    printer.DescribeReport(report::ReportDocumentOf(state.record, state.tables));
    report::PrintReport(console, printer, state.record);
  };
  return steps;
}

}  // namespace zelvo::shell
