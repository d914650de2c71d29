#pragma once
// The command line, read before the terminal is taken:
//   zelvo [CASE.toml]
//   zelvo calc [--json | --csv] [--curve] [--report] [--plot DIR] FILE...
//   zelvo --help | --version

#include <string>

#include "batch/calc_command.h"

namespace zelvo::cli {

enum class Action {
  kRunProgram,  // full-screen, with `case_file` in the record when given
  kHelp,
  kVersion,
  kCalc,
  kUsageError,  // `error` says what is wrong
};

struct CommandLine {
  Action action = Action::kRunProgram;
  std::string case_file;
  batch::CalcOptions calc;
  std::string error;
};

CommandLine ParseCommandLine(int argc, char* argv[]);

std::string UsageText();

// "zelvo 1.1"
std::string VersionText();

}  // namespace zelvo::cli
