// ZELVO: friction loss and pressure drop of one pipeline, on the terminal.

#include <cstdio>
#include <optional>
#include <utility>

#include "cli/before_terminal.h"
#include "cli/command_line.h"
#include "platform/console/console.h"
#include "platform/printer/printer_destination.h"
#include "platform/printer/printer_port.h"
#include "errors/program_error.h"
#include "platform/terminal/terminal_backend.h"
#include "shell/program.h"

int main(int argc, char* argv[]) {
  using namespace zelvo;
  std::optional<model::CaseRecord> starting_case;
  if (const std::optional<int> status =
          cli::RunBeforeTerminal(cli::ParseCommandLine(argc, argv), starting_case)) {
    return *status;
  }
  std::optional<platform::TerminalBackend> terminal;
  try {
    terminal.emplace();
  } catch (const platform::TerminalUnavailable& error) {
    std::fprintf(stderr, "zelvo: %s\n", error.what());
    return 1;
  }
  platform::Console console(*terminal);
  platform::PrinterPort printer(platform::PrinterDestinationFromEnvironment());
  shell::Program program(console, printer);
  if (starting_case) program.SetStartingCase(std::move(*starting_case));
  try {
    program.RunProgram();
  } catch (const platform::InputClosed&) {
    // The terminal went away: nothing left to show anything on.
  }
  return 0;
}
