/*
 * Carries out whatever the parsed command line can settle without the screens and returns the exit
 * status for it. RunBeforeTerminal deals with a parse error first, then with the chosen action;
 * only kRunProgram gets past the switch to the case file. An empty result means the program goes
 * on.
 */
#include "cli/before_terminal.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "batch/checked_output.h"
#include "casefile/case_file_reader.h"
#include "errors/user_message.h"

namespace zelvo::cli {
namespace {

constexpr int kUsageStatus = 2;
constexpr int kCaseFileStatus = 1;
constexpr int kOutputStatus = 1;

// --help and --version: text that did not reach standard output is no success.
int PrintOut(std::string_view text) {
  batch::CheckedOutput out(stdout);
  out.Write(text);
  // Success is judged only after Finish, whose error decides the exit status.
  if (const Expected<void, std::string> finished = out.Finish(); !finished) {
    TellUser(stderr, "cannot write the output: " + finished.error());
    return kOutputStatus;
  }
  return 0;
}

}  // namespace

std::optional<int> RunBeforeTerminal(const Expected<CommandLine, std::string>& parsed,
                                     std::optional<model::CaseRecord>& starting_case) {
  if (!parsed) {
    // The error and the usage both go to stderr, leaving standard output empty for a caller that
    // reads it.
    TellUser(stderr, parsed.error());
    WriteMessage(stderr, UsageText());
    return kUsageStatus;
  }
  const CommandLine& command_line = *parsed;
  switch (command_line.action) {
    case Action::kHelp:
      return PrintOut(UsageText());
    case Action::kVersion:
      return PrintOut(VersionText() + "\n");
    case Action::kCalcHelp:
      return PrintOut(CalcUsageText());
    case Action::kCalc:
      return batch::RunCalc(command_line.calc, stdout, stderr);
    case Action::kRunProgram:
      break;
  }
  // Without a case file the screens still start, and starting_case is left as the caller passed
  // it.
  if (command_line.case_file.empty()) return std::nullopt;
  Expected<casefile::CaseRead, casefile::CaseError> read =
      casefile::ReadCaseFileWithPlaces(command_line.case_file);
  if (!read) {
    TellUser(stderr, casefile::ErrorText(command_line.case_file, read.error()));
    return kCaseFileStatus;
  }
  // Warnings are printed but do not stop the start. They have to be made before the record is
  // moved from below.
  for (const casefile::CaseError& warning :
       casefile::NotGivenWarnings(read->record, read->places)) {
    TellUser(stderr, casefile::ErrorText(command_line.case_file, warning));
  }
  starting_case = casefile::AsAfterAPass(std::move(read->record));
  return std::nullopt;
}

}  // namespace zelvo::cli
