// The console's line input (the quit question, the pipe lookup's choice)
// driven through the scripted console by keys from the fuzz bytes (a 0 byte
// and the byte after it make an extended key), from any place inside a
// window of any size, or on the bare screen: it writes only its "? " and the
// echo on its own row, never past the window's inner edge (the screen's
// last column without one), so its frame stays whole; the echo shows the
// start of the line typed so far, the cursor stands behind it or on the last
// cell inside; the answer is the whole line, however much of it showed,
// without leading blanks and cut at the first comma.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "platform/console/console.h"
#include "platform/console/key.h"
#include "platform/text/text_screen.h"
#include "scripted_console.h"
#include "support/scripted_backend.h"

namespace {

using namespace zelvo::platform;

// The line after each key: what LineInput holds when it waits for the next.
std::vector<std::string> LinesAfterEachKey(std::string_view keys) {
  std::vector<std::string> lines = {""};
  for (size_t i = 0; i < keys.size(); ++i) {
    std::string line = lines.back();
    const auto code = static_cast<std::uint8_t>(keys[i]);
    if (code == 0 && i + 1 < keys.size()) {
      ++i;  // an extended key: ignored
    } else if (code == keys::kEnter) {
      break;
    } else if (code == keys::kBackspace) {
      if (!line.empty()) line.pop_back();
    } else if (code >= 32 && code != 127) {
      line.push_back(static_cast<char>(code));
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  using zelvo::fuzzing::Expect;
  using zelvo::fuzzing::Shown;
  FuzzedDataProvider fuzz(data, size);
  const bool in_window = fuzz.ConsumeBool();
  WindowSpec window;
  window.top = fuzz.ConsumeIntegralInRange(1, kScreenRows - 2);
  window.height = fuzz.ConsumeIntegralInRange(3, kScreenRows - window.top + 1);
  window.left = fuzz.ConsumeIntegralInRange(1, kScreenColumns - 2);
  window.width = fuzz.ConsumeIntegralInRange(3, kScreenColumns - window.left + 1);
  window.frame_style = static_cast<FrameStyle>(fuzz.ConsumeIntegralInRange(1, 5));
  const int first_row = in_window ? window.top + 1 : 1;
  const int last_row = in_window ? window.top + window.height - 2 : kScreenRows;
  const int first_column = in_window ? window.left + 1 : 1;
  const int last_column = in_window ? window.left + window.width - 2 : kScreenColumns;
  const int row = fuzz.ConsumeIntegralInRange(first_row, last_row);
  const int column = fuzz.ConsumeIntegralInRange(first_column, last_column);
  const std::string keys = fuzz.ConsumeRemainingBytesAsString();
  const auto about = [&] {
    return "line input at row " + std::to_string(row) + " column " + std::to_string(column) +
           (in_window ? " in a window to column " + std::to_string(last_column) : "") + ", keys " +
           Shown(keys);
  };

  ScriptedBackend backend;
  zelvo::fuzzing::PressFuzzKeys(backend, keys);
  backend.Press(Char(keys::kEnter));
  const std::vector<std::string> lines = LinesAfterEachKey(keys);

  Console console(backend);
  zelvo::fuzzing::FillEveryCellDistinctly(console);
  if (in_window) console.OpenWindow(window);
  const TextScreen before = console.Screen();
  const int answer_column = std::min(column + 2, last_column + 1);
  size_t presents = 0;
  backend.OnPresent([&](const TextScreen& screen) {
    for (int r = 1; r <= kScreenRows; ++r) {
      for (int c = 1; c <= kScreenColumns; ++c) {
        const bool own = r == row && c >= column && c <= last_column;
        if (own || screen.At(r, c) == before.At(r, c)) continue;
        zelvo::fuzzing::Fail(about() + ": a cell changed at row " + std::to_string(r) + " column " +
                             std::to_string(c));
      }
    }
    const std::string& line = lines.at(std::min(presents++, lines.size() - 1));
    for (int c = answer_column; c <= last_column; ++c) {
      const auto index = static_cast<size_t>(c - answer_column);
      const Cell cell = screen.At(row, c);
      const bool shown = index < line.size() ? cell.code == static_cast<std::uint8_t>(line[index])
                                             : cell == before.At(row, c) || cell.code == ' ';
      Expect(shown, [&] {
        return about() + ": column " + std::to_string(c) + " does not show the line " + Shown(line);
      });
    }
    const int want_cursor = std::min(answer_column + static_cast<int>(line.size()), last_column);
    Expect(screen.cursor_row == row && screen.cursor_column == want_cursor, [&] {
      return about() + ": the cursor at column " + std::to_string(screen.cursor_column) +
             ", want " + std::to_string(want_cursor) + " for the line " + Shown(line);
    });
  });
  console.Locate(row, column);
  const std::string answer = console.LineInput();

  const TextScreen& after = console.Screen();
  Expect(after.At(row, column).code == '?', [&] { return about() + ": no \"?\""; });
  Expect(column == last_column || after.At(row, column + 1).code == ' ',
         [&] { return about() + ": no blank after the \"?\""; });
  const std::string& line = lines.back();
  const size_t first = line.find_first_not_of(' ');
  const std::string want =
      first == std::string::npos ? "" : line.substr(first, line.find(',', first) - first);
  Expect(answer == want,
         [&] { return about() + ": answers " + Shown(answer) + " for the line " + Shown(line); });
  Expect(after.cursor_column == 1 && after.cursor_row == std::min(row + 1, kScreenRows),
         [&] { return about() + ": the cursor is not at the start of the next row"; });
  return 0;
}
