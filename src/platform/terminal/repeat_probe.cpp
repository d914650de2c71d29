#include "platform/terminal/repeat_probe.h"

namespace zelvo::platform {
namespace {

// Row 2: a report of row 1 reads like F3 with modifiers.
constexpr int kQuestionRow = 2;

}  // namespace

bool AsksAboutUtf8Repeats(const TerminalLook& look) {
  return look.utf8 && look.capabilities.repeat_character;
}

std::string_view Utf8RepeatQuestion() {
  // To row 2, column 1; U+2550 in UTF-8; REP once; where is the cursor?
  return "\x1b[2H\xe2\x95\x90\x1b[1b\x1b[6n";
}

std::optional<bool> Utf8RepeatsFrom(CursorReport report) {
  if (report.row != kQuestionRow) return std::nullopt;
  // Column 3 after two cells; 2 where REP repeated nothing.
  return report.column == 3;
}

}  // namespace zelvo::platform
