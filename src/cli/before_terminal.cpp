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
  if (command_line.case_file.empty()) return std::nullopt;
  casefile::CaseReading reading = casefile::ReadCaseFile(command_line.case_file);
  if (!reading) {
    TellUser(stderr, casefile::ErrorText(command_line.case_file, reading.error()));
    return kCaseFileStatus;
  }
  starting_case = std::move(*reading);
  return std::nullopt;
}

}  // namespace zelvo::cli
