#pragma once
// What the console targets share: keys from the fuzz bytes, and a screen
// on which no stray write can hide.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/console/console.h"
#include "platform/console/key.h"
#include "platform/text/text_screen.h"
#include "support/scripted_backend.h"

namespace zelvo::fuzzing {

// Each byte a key; a 0 byte and the byte after it an extended key, as on
// the PC keyboard.
inline void PressFuzzKeys(platform::ScriptedBackend& backend, std::string_view keys) {
  for (size_t i = 0; i < keys.size(); ++i) {
    const auto code = static_cast<std::uint8_t>(keys[i]);
    if (code == 0 && i + 1 < keys.size()) {
      backend.Press(platform::Extended(static_cast<std::uint8_t>(keys[++i])));
    } else {
      backend.Press(platform::Char(code));
    }
  }
}

// Every cell a character and colour of its own.
inline void FillEveryCellDistinctly(platform::Console& console) {
  for (int r = 1; r <= platform::kScreenRows; ++r) {
    for (int c = 1; c <= platform::kScreenColumns; ++c) {
      console.FillArea(r, c, 1, 1, static_cast<std::uint8_t>(33 + (r * 7 + c) % 90),
                       platform::TextAttribute((r + c) % 16, 0));
    }
  }
}

}  // namespace zelvo::fuzzing
