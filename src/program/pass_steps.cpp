#include "program/pass_steps.h"

#include "casefile/case_file_writer.h"
#include "hydraulics/case_calculation.h"
#include "program/error_locations.h"
#include "report/print_report.h"
#include "report/report_document.h"
#include "results/show_results.h"
#include "screens/message_window.h"
#include "screens/pipe_size_lookup.h"
#include "screens/piping_and_fluid_screen.h"
#include "screens/project_screen.h"

namespace zelvo::program {
namespace {

// An input the calculation cannot use is named in a message, and one that
// cannot give a finite result shown with its own error type; either way
// the user goes back to the piping screen.
bool Calculate(platform::Console& console, ProgramState& state) {
  Expected<hydraulics::CaseOutcome, hydraulics::Refusal> outcome =
      hydraulics::CalculateCase(state.record, state.tables, hydraulics::PipeSource::kAsDefined,
                                model::CalculationMethod::kProgram);
  if (outcome) {
    state.outcome = std::move(*outcome);
    return true;
  }
  if (outcome.error().kind == hydraulics::RefusalKind::kCalculation) {
    console.ReportError(outcome.error().error_type, location::kCalculationChain);
  } else {
    screens::ShowRefusedInputMessage(console, outcome.error().message);
  }
  return false;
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
  steps.calculation_chain = [&console, &state] { return Calculate(console, state); };
  steps.results_screen = [&console, &state] {
    results::ShowResults(console, state.record, state.tables, state.outcome);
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

}  // namespace zelvo::program
