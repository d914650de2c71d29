#pragma once
// The whole program on the scripted backend: keys go in, the program runs
// until it waits for a key the script does not have, then the test reads
// the screen.

#include <string>

#include "platform/console/console.h"
#include "platform/printer/printer_port.h"
#include "program/program.h"
#include "support/recording_printer.h"
#include "support/scripted_backend.h"

namespace zelvo::testing {

class ProgramFixture {
 public:
  ProgramFixture();

  // Runs the program on the keys given so far. True when it ended through
  // the quit dialog, false when it stopped waiting for a key.
  bool Run();

  // The screen the user sees: while the program waited for the key the
  // script did not have, or as the program left it when it ended.
  const platform::TextScreen& Screen() const;
  // The text of screen cells [first, last] on a row.
  std::string Text(int row, int first_column, int last_column) const;
  std::uint8_t Attribute(int row, int column) const;
  std::uint8_t Code(int row, int column) const;

  platform::ScriptedBackend backend;
  platform::Console console;
  // Reports are kept in memory, never sent anywhere.
  PrinterLog printed;
  platform::PrinterPort printer;
  program::Program program;

 private:
  bool stopped_waiting_ = false;
};

}  // namespace zelvo::testing
