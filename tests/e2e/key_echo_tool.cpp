// Shows the name of every key the terminal backend decodes, for the
// end-to-end key tests: "Key <n>: <name>" on row 10. Ends on "q".

#include <cstdio>
#include <string>

#include "errors/program_error.h"
#include "platform/console/console.h"
#include "platform/console/key.h"
#include "platform/terminal/terminal_backend.h"

namespace platform = zelvo::platform;

int main() {
  try {
    platform::TerminalBackend backend;
    platform::Console console(backend);
    console.SetColours(15, 1, 0);
    console.ClearScreen();
    console.Locate(1, 1);
    console.Write("Key echo: press keys, q ends");
    // Marks the far corner, so a test can see the whole screen came back.
    console.Locate(25, 73);
    console.Write("last row");
    console.Locate(10, 1);
    for (int count = 1;; ++count) {
      const platform::Key key = console.ReadKey();
      std::string line = "Key " + std::to_string(count) + ": " + platform::KeyName(key);
      line.resize(40, ' ');
      console.Locate(10, 1);
      console.Write(line);
      console.Locate(10, 1);
      if (key == platform::Char('q')) break;
    }
  } catch (const platform::TerminalUnavailable& error) {
    std::fprintf(stderr, "key_echo_tool: %s\n", error.what());
    return 1;
  } catch (const platform::InputClosed&) {
    return 0;
  }
  return 0;
}
