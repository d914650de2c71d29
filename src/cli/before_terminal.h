#pragma once
// What the command line asks for that ends before the terminal is taken:
// help, version, a usage error, a calc run, or a case file that cannot be
// read.

#include <optional>
#include <string>

#include "cli/command_line.h"
#include "model/case_record.h"

namespace zelvo::cli {

// The exit status when the program ends here; nothing when it goes on to
// the screens, then with `starting_case` holding the case file's case when
// one was named.
std::optional<int> RunBeforeTerminal(const Expected<CommandLine, std::string>& parsed,
                                     std::optional<model::CaseRecord>& starting_case);

}  // namespace zelvo::cli
