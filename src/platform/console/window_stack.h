#pragma once
// A stack of framed windows over the text screen: opening one saves the
// cells beneath it (its shadow included), closing restores them.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/text/text_screen.h"

namespace zelvo::platform {

inline constexpr int kMaxOpenWindows = 30;
// The error window must be able to open even when the program has all 30 of
// its windows open; these extra places are only for it.
inline constexpr int kWindowsReservedForErrors = 2;

// Frame lines in code page 437.
enum class FrameStyle : std::uint8_t {
  kSingle = 1,            // single lines all round
  kDouble = 2,            // double lines all round
  kDoubleHorizontal = 3,  // double top and bottom, single sides
  kDoubleVertical = 4,    // single top and bottom, double sides
  kSolid = 5,             // full blocks
};

// The shadow at the lower left: the two columns left of the window and the
// row below it, in the shadow attribute.
enum class ShadowStyle : std::uint8_t {
  kNone = 0,
  kRecoloured = 1,  // the characters beneath stay
  kShaded = 5,      // light shade characters
};

enum class Explode : std::uint8_t {
  kNone,        // drawn at once
  kFromCentre,  // grows from a 3x3 box at the centre, a pause between steps
};

struct WindowSpec {
  int top = 1;
  int left = 1;
  int height = 3;
  int width = 3;
  std::uint8_t text_attribute = 0x07;
  std::uint8_t frame_attribute = 0x07;
  FrameStyle frame_style = FrameStyle::kSingle;
  std::uint8_t shadow_attribute = 0;
  ShadowStyle shadow_style = ShadowStyle::kNone;
  Explode explode = Explode::kNone;
};

// The cursor and current colour that the windows move; owned by the console.
struct TextState {
  TextScreen screen;
  std::uint8_t current_attribute = 0x07;
  int border = 0;
};

class WindowStack {
 public:
  // `explode_step` runs between the steps of an exploding window (to show
  // the step and pause).
  WindowStack(TextState& state, std::function<void()> explode_step);

  // Throws ProgramError (subscript out of range) when 30 windows are open;
  // `for_error` may use the places reserved for the error window.
  void Open(const WindowSpec& spec, bool for_error = false);
  void Close();
  // Text of the top window; what falls outside the cells inside its frame
  // (a title: on its frame line, between the corners) is dropped.
  void Print(int row, int column, std::string_view text);
  void Centre(int row, std::string_view text);
  void Title(int position, std::uint8_t attribute, std::string_view text);
  void Clear();
  void Locate(int row, int column);
  void Fill(int row, int column, int rows, int columns, std::uint8_t code, std::uint8_t attribute);
  int Count() const { return static_cast<int>(windows_.size()); }
  // The last column inside the top window's frame; the screen's last column
  // when no window is open.
  int InnerRightColumn() const;
  void Reset();

 private:
  struct Window {
    WindowSpec spec;
    int saved_cursor_row;
    int saved_cursor_column;
    int saved_top, saved_left, saved_rows, saved_columns;
    std::vector<Cell> saved;
  };
  void DrawBox(int top, int left, int height, int width, const WindowSpec& spec);
  void DrawShadow(const WindowSpec& spec);
  void WriteText(const WindowSpec& spec, int row, int column, std::string_view text,
                 std::uint8_t attribute);
  static bool InsideRow(const WindowSpec& spec, int row);
  int CentreColumn(const WindowSpec& spec, std::string_view text) const;

  TextState& state_;
  std::function<void()> explode_step_;
  std::vector<Window> windows_;
};

}  // namespace zelvo::platform
