// ZELVO: friction loss and pressure drop of one pipeline, on the terminal.

#include <cstdio>
#include <optional>
#include <utility>

#include "cli/before_terminal.h"
#include "cli/command_line.h"
#include "errors/program_error.h"
#include "errors/user_message.h"
#include "pdf/report_destination.h"
#include "platform/console/console.h"
#include "platform/printer/printer_port.h"
#include "platform/printer/printing_record.h"
#include "platform/process/end_request.h"
#include "platform/terminal/terminal_backend.h"
#include "program/program.h"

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
    TellUser(stderr, error.what());
    return 1;
  }
  platform::PrintingRecord printing;
  int status = 0;
  bool terminal_lost = false;
  {
    platform::Console console(*terminal);
    platform::PrinterPort printer(pdf::ConfiguredPrinterDestination(), &printing);
    program::Program program(console, printer);
    if (starting_case) program.SetStartingCase(std::move(*starting_case));
    try {
      program.RunProgram();
    } catch (const platform::InputClosed&) {
      // The terminal went away (hung up, or reading it failed): not a quit.
      terminal_lost = true;
      status = 1;
    } catch (const platform::EndRequested& end) {
      status = 128 + end.signal_number;
    }
  }
  // Once the terminal is back, where the shell keeps it in view.
  terminal.reset();
  WriteMessage(stderr, platform::PrintingSummary(printing));
  if (terminal_lost) TellUser(stderr, "the terminal was lost (hung up or unreadable)");
  return status;
}
