#pragma once
// The top level: start-up, then passes over the screens and calculations
// without end, until the user quits.

#include <functional>
#include <optional>
#include <string>

#include "hydraulics/case_outcome.h"
#include "model/case_record.h"
#include "model/tables.h"
#include "platform/console/console.h"
#include "platform/printer/printer_port.h"

namespace zelvo::program {

// What the program keeps between passes; cleared by every restart.
struct ProgramState {
  model::CaseRecord record;
  // The notes of the case last calculated, for the results screen.
  hydraulics::CaseOutcome outcome;
  model::Tables tables;
  std::string ProductName;
  std::string ProductTitle;
};

// The steps of a pass after the banner, each given the program state.
struct PassSteps {
  std::function<void()> project_screen;
  std::function<void()> piping_and_fluid_screen;
  // Returns false to give up the pass and go back to the piping screen.
  std::function<bool()> pipe_size_lookup;
  // The calculation of the case from the pipe the lookup defined. Returns
  // false when the case was refused (shown already): back to the piping
  // screen.
  std::function<bool()> calculation_chain;
  std::function<void()> results_screen;
  std::function<void()> load_tables;
  std::function<void()> print_report;
};

class Program {
 public:
  Program(platform::Console& console, platform::PrinterPort& printer);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Runs until the user quits; returns then. Restarts happen inside.
  void RunProgram();

  ProgramState& state() { return state_; }
  // Counts restarts (for soak tests and diagnostics).
  int restarts() const { return restarts_; }

  // The case the first start-up puts in the record (a case file named on
  // the command line); a restart starts empty, as always.
  void SetStartingCase(model::CaseRecord record) { starting_case_ = std::move(record); }

  // Replaces the steps of a pass (tests); the default ones are the real
  // screens and calculations.
  void SetPassSteps(PassSteps steps) { steps_ = std::move(steps); }

 private:
  void StartUp();
  void RunPass();
  void ShowBanner();

  platform::Console& console_;
  ProgramState state_;
  PassSteps steps_;
  int restarts_ = 0;
  std::optional<model::CaseRecord> starting_case_;
};

}  // namespace zelvo::program
