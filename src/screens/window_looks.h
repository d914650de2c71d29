#pragma once
// The looks the entry screens' windows share. None has a shadow or opens
// with an effect.

#include "platform/console/window_stack.h"
#include "platform/text/text_screen.h"

namespace zelvo::screens {

inline constexpr std::uint8_t kTitleColours = platform::TextAttribute(15, 1);
inline constexpr std::uint8_t kBlinkingTitleColours = platform::TextAttribute(31, 1);
inline constexpr std::uint8_t kDefaultsColours = platform::TextAttribute(0, 2);

// Light grey on blue in a double frame: entry, help and fittings windows.
constexpr platform::WindowSpec EntryWindow(int top, int left, int height, int width) {
  return {.top = top,
          .left = left,
          .height = height,
          .width = width,
          .text_attribute = platform::TextAttribute(7, 1),
          .frame_attribute = platform::TextAttribute(7, 1),
          .frame_style = platform::FrameStyle::kDouble};
}

// Black on green in a single frame: the Defaults columns.
constexpr platform::WindowSpec DefaultsWindow(int top, int left, int height, int width) {
  return {.top = top,
          .left = left,
          .height = height,
          .width = width,
          .text_attribute = kDefaultsColours,
          .frame_attribute = kDefaultsColours,
          .frame_style = platform::FrameStyle::kSingle};
}

// Bright white on blue in a frame of grey on red, double top and bottom:
// the notices of the pipe lookup and the heading of the manual pipe
// definition.
constexpr platform::WindowSpec NoticeWindow(int top, int left, int height, int width) {
  return {.top = top,
          .left = left,
          .height = height,
          .width = width,
          .text_attribute = platform::TextAttribute(15, 1),
          .frame_attribute = platform::TextAttribute(7, 4),
          .frame_style = platform::FrameStyle::kDoubleHorizontal};
}

}  // namespace zelvo::screens
