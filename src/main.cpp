// ZELVO: friction loss and pressure drop of one pipeline, on the terminal.

#include <cstdio>
#include <optional>

#include "errors/program_error.h"
#include "pdf/report_destination.h"
#include "platform/console/console.h"
#include "platform/printer/printer_port.h"
#include "platform/terminal/terminal_backend.h"
#include "shell/program.h"

int main() {
  using namespace zelvo;
  std::optional<platform::TerminalBackend> terminal;
  try {
    terminal.emplace();
  } catch (const platform::TerminalUnavailable& error) {
    std::fprintf(stderr, "zelvo: %s\n", error.what());
    return 1;
  }
  platform::Console console(*terminal);
  platform::PrinterPort printer(pdf::ConfiguredPrinterDestination());
  shell::Program program(console, printer);
  try {
    program.RunProgram();
  } catch (const platform::InputClosed&) {
    // The terminal went away: nothing left to show anything on.
  }
  return 0;
}
