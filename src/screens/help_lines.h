#pragma once
// Help texts of the entry screens, kept as data: each line is a window row,
// a window column (or centred) and the text.

#include <span>
#include <string_view>

#include "platform/console/console.h"

namespace zelvo::screens {

inline constexpr int kCentred = 0;

struct HelpLine {
  int row;     // window row
  int column;  // window column, or kCentred
  std::string_view text;
};

using HelpLines = std::span<const HelpLine>;

// Blanks the top window (the help window) and writes the lines into it.
void WriteHelpLines(platform::Console& console, HelpLines lines);

}  // namespace zelvo::screens
