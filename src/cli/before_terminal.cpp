#include "cli/before_terminal.h"

#include <cstdio>

#include "casefile/case_file_reader.h"

namespace zelvo::cli {
namespace {

constexpr int kUsageStatus = 2;
constexpr int kCaseFileStatus = 1;

}  // namespace

std::optional<int> RunBeforeTerminal(const CommandLine& command_line,
                                     std::optional<model::CaseRecord>& starting_case) {
  switch (command_line.action) {
    case Action::kHelp:
      std::fputs(UsageText().c_str(), stdout);
      return 0;
    case Action::kVersion:
      std::printf("%s\n", VersionText().c_str());
      return 0;
    case Action::kUsageError:
      std::fprintf(stderr, "zelvo: %s\n%s", command_line.error.c_str(), UsageText().c_str());
      return kUsageStatus;
    case Action::kCalc:
      return batch::RunCalc(command_line.calc, stdout, stderr);
    case Action::kRunProgram:
      break;
  }
  if (command_line.case_file.empty()) return std::nullopt;
  casefile::CaseReading reading = casefile::ReadCaseFile(command_line.case_file);
  if (reading.error) {
    std::fprintf(stderr, "zelvo: %s\n",
                 casefile::ErrorText(command_line.case_file, *reading.error).c_str());
    return kCaseFileStatus;
  }
  starting_case = std::move(reading.record);
  return std::nullopt;
}

}  // namespace zelvo::cli
