#pragma once
// A scripted console for field editor tests. The key script is a list of key
// names separated by blanks ("a b Backspace Enter"); the soft key F9 is a
// "look" key that records the field's cells, the cursor and the current
// colours while the editor waits, and never reaches the editor.

#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "field_editor/field_editor.h"
#include "platform/console/console.h"
#include "platform/console/window_stack.h"
#include "platform/text/text_screen.h"
#include "support/screen_reading.h"
#include "support/scripted_backend.h"

namespace zelvo::field_editor {

// Exit keys by name in failure messages.
inline void PrintTo(ExitKey key, std::ostream* out) {
  constexpr const char* kNames[] = {"Up", "Down", "Enter", "Esc"};
  *out << kNames[static_cast<int>(key)];
}

namespace field_testing {

inline constexpr std::uint8_t kHighlight = platform::TextAttribute(1, 7);
inline constexpr std::uint8_t kEntry = platform::TextAttribute(7, 1);
// The screen around the field: neither of the field colours.
inline constexpr std::uint8_t kBackground = platform::TextAttribute(14, 0);
inline constexpr int kRow = 5;
inline constexpr int kColumn = 10;
inline constexpr const char* kLook = "F9";

struct Sight {
  std::string text;
  std::vector<std::uint8_t> attributes;
  int cursor_row = 0;
  int cursor_column = 0;
  std::uint8_t colours = 0;
};

class FieldScreen {
 public:
  explicit FieldScreen(int width) : console(backend), width_(width) {
    console.SetColours(14, 0, 0);
    console.ClearScreen();
    console.SetSoftKeyHandler(9, [this] { sights.push_back(Look()); });
    console.SetSoftKeyTrapping(9, true);
  }

  void Script(std::string_view keys) {
    std::istringstream names{std::string(keys)};
    for (std::string name; names >> name;) backend.Press(name);
  }

  // The field's cells as they stand now.
  Sight Look() const {
    return Sight{testing::RowText(console, kRow, kColumn, kColumn + width_ - 1),
                 testing::RowAttributes(console, kRow, kColumn, kColumn + width_ - 1),
                 console.CursorRow(), console.CursorColumn(), console.CurrentAttribute()};
  }

  // The cells just left and right of the field, which no edit may touch.
  bool NeighboursUntouched() const {
    const platform::Cell blank{' ', kBackground};
    return console.Screen().At(kRow, kColumn - 1) == blank &&
           console.Screen().At(kRow, kColumn + width_) == blank;
  }

  // Makes F1 a help key whose window covers the field in colours of its own
  // and closes again, as the screens' help does mid-edit; counts its uses.
  void TrapHelpOverField(int& helps) {
    console.SetSoftKeyHandler(1, [this, &helps] {
      ++helps;
      console.SetColours(15, 4, 4);
      console.OpenWindow({.top = kRow - 1,
                          .left = kColumn - 2,
                          .height = 5,
                          .width = 20,
                          .text_attribute = 0x4F,
                          .frame_attribute = 0x4F,
                          .shadow_attribute = 0x08,
                          .shadow_style = platform::ShadowStyle::kRecoloured});
      console.WindowPrint(1, 1, "Help text");
      console.CloseWindow();
    });
    console.SetSoftKeyTrapping(1, true);
  }

  std::vector<std::uint8_t> Attributes(std::uint8_t attribute) const {
    return std::vector<std::uint8_t>(static_cast<size_t>(width_), attribute);
  }

  platform::ScriptedBackend backend;
  platform::Console console;
  std::vector<Sight> sights;

 private:
  int width_;
};

}  // namespace field_testing
}  // namespace zelvo::field_editor
