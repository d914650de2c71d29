// The console's line input (the quit question, the pipe lookup's choice)
// driven through the scripted console by keys from the fuzz bytes (a 0 byte
// and the byte after it make an extended key), from any place on the
// screen: it writes only its "? " and the echo on its own row, never into
// the last column, and answers what the echo showed when Enter came,
// without leading blanks and cut at the first comma.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "platform/console/console.h"
#include "platform/console/key.h"
#include "platform/text/text_screen.h"
#include "scripted_console.h"
#include "support/scripted_backend.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  using namespace zelvo::platform;
  using zelvo::fuzzing::Expect;
  using zelvo::fuzzing::Shown;
  FuzzedDataProvider fuzz(data, size);
  const int row = fuzz.ConsumeIntegralInRange(1, kScreenRows);
  const int column = fuzz.ConsumeIntegralInRange(1, kScreenColumns - 3);
  const std::string keys = fuzz.ConsumeRemainingBytesAsString();
  const auto about = [&] {
    return "line input at row " + std::to_string(row) + " column " + std::to_string(column) +
           ", keys " + Shown(keys);
  };

  ScriptedBackend backend;
  zelvo::fuzzing::PressFuzzKeys(backend, keys);
  backend.Press(Char(keys::kEnter));

  Console console(backend);
  zelvo::fuzzing::FillEveryCellDistinctly(console);
  const TextScreen before = console.Screen();
  // The echo as the screen shows it, up to the cursor.
  std::string echo;
  backend.OnPresent([&](const TextScreen& screen) {
    for (int r = 1; r <= kScreenRows; ++r) {
      for (int c = 1; c <= kScreenColumns; ++c) {
        const bool own = r == row && c >= column && c < kScreenColumns;
        if (own || screen.At(r, c) == before.At(r, c)) continue;
        zelvo::fuzzing::Fail(about() + ": a cell changed at row " + std::to_string(r) + " column " +
                             std::to_string(c));
      }
    }
    Expect(screen.cursor_row == row && screen.cursor_column >= column + 2,
           [&] { return about() + ": the cursor left the line"; });
    echo.clear();
    for (int c = column + 2; c < screen.cursor_column; ++c) {
      echo.push_back(static_cast<char>(screen.At(row, c).code));
    }
  });
  console.Locate(row, column);
  const std::string answer = console.LineInput();

  const TextScreen& after = console.Screen();
  Expect(after.At(row, column).code == '?' && after.At(row, column + 1).code == ' ',
         [&] { return about() + ": no \"? \""; });
  const size_t first = echo.find_first_not_of(' ');
  const std::string want =
      first == std::string::npos ? "" : echo.substr(first, echo.find(',', first) - first);
  Expect(answer == want,
         [&] { return about() + ": answers " + Shown(answer) + " for the echo " + Shown(echo); });
  Expect(after.cursor_column == 1 && after.cursor_row == std::min(row + 1, kScreenRows),
         [&] { return about() + ": the cursor is not at the start of the next row"; });
  return 0;
}
