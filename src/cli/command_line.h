#pragma once
// The command line, read before the terminal is taken:
//   zelvo [CASE.toml]
//   zelvo calc [--json | --csv] [--method M] [--curve] [--report] [--plot DIR] [-j N]
//              FILE...
//   zelvo --help | --version

#include <string>

#include "batch/calc_command.h"
#include "errors/expected.h"

namespace zelvo::cli {

enum class Action {
  kRunProgram,  // full-screen, with `case_file` in the record when given
  kHelp,
  kVersion,
  kCalc,
  kCalcHelp,
};

struct CommandLine {
  Action action = Action::kRunProgram;
  std::string case_file;
  batch::CalcOptions calc;
};

// What the command line asks for, or what is wrong with it ("unknown option
// '--x'").
Expected<CommandLine, std::string> ParseCommandLine(int argc, char* argv[]);

std::string UsageText();
// zelvo calc --help
std::string CalcUsageText();

// "zelvo 1.1"
std::string VersionText();

}  // namespace zelvo::cli
