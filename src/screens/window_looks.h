#pragma once
// The looks the entry screens' windows share. None has a shadow or opens
// with an effect.

#include "platform/text/text_screen.h"
#include "platform/console/window_stack.h"

namespace zelvo::screens {

inline constexpr std::uint8_t kTitleColours = platform::TextAttribute(15, 1);
inline constexpr std::uint8_t kBlinkingTitleColours = platform::TextAttribute(31, 1);
inline constexpr std::uint8_t kDefaultsColours = platform::TextAttribute(0, 2);

// Light grey on blue in a double frame: entry, help and fittings windows.
constexpr platform::WindowSpec EntryWindow(int top, int left, int height, int width) {
  return {top,
          left,
          height,
          width,
          platform::TextAttribute(7, 1),
          platform::TextAttribute(7, 1),
          2,
          platform::TextAttribute(8, 0),
          0,
          0};
}

// Black on green in a single frame: the Defaults columns.
constexpr platform::WindowSpec DefaultsWindow(int top, int left, int height, int width) {
  return {top,
          left,
          height,
          width,
          kDefaultsColours,
          kDefaultsColours,
          1,
          platform::TextAttribute(8, 0),
          0,
          0};
}

// Bright white on blue in a style-3 frame of grey on red: the notices of
// the pipe lookup.
constexpr platform::WindowSpec NoticeWindow(int top, int left, int height, int width) {
  return {top,
          left,
          height,
          width,
          platform::TextAttribute(15, 1),
          platform::TextAttribute(7, 4),
          3,
          platform::TextAttribute(8, 0),
          0,
          0};
}

}  // namespace zelvo::screens
