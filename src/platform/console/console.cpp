/*
 * Keeps the text screen, its cursor and its colours in one TextState and passes the result to a
 * Backend for showing. Writing only changes cells in memory; they reach the device at Present,
 * which ReadKey and Pause call first. ReadKey also runs soft-key handlers, so a handler can run in
 * the middle of LineInput. Graphics mode sets the text state aside and restores it on leaving, and
 * Guarded turns exceptions into calls of the installed error handler.
 */
#include "platform/console/console.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include "errors/program_error.h"
#include "platform/graphics/graphics_screen.h"
#include "platform/text/zero_padded.h"

namespace zelvo::platform {
namespace {

constexpr int kExplodePauseMs = 12;
constexpr int kSoftKeySlotWidth = 8;
constexpr int kSoftKeyLabelWidth = 6;

// The foreground's low three bits become the background and its bright bit is dropped: 15 & 7 = 7,
// shifted to 0x70.
std::uint8_t Reversed(std::uint8_t attribute) {
  return static_cast<std::uint8_t>(BackgroundOf(attribute) | ((attribute & 0x07) << 4));
}

// Codes 128 to 255 pass too, so the extended character set can be typed.
bool Printable(Key key) {
  return !key.extended && key.code >= 32 && key.code != 127;
}

}  // namespace

// The window stack's pause callback goes through Console::Pause, which presents the screen first,
// so what stands there at each pause is seen.
Console::Console(Backend& backend)
    : backend_(backend),
      windows_(state_, [this] { Pause(kExplodePauseMs); }),
      graphics_(std::make_unique<GraphicsScreen>()) {
  Reset();
}

// Defined here because the header only forward-declares GraphicsScreen, and unique_ptr needs the
// complete type to delete it.
Console::~Console() = default;

// The error handler is dropped as well, so it has to be installed after a Reset; until then
// ReportError only beeps. saved_text_ can stay, since EnterGraphics overwrites it before
// LeaveGraphics reads it.
void Console::Reset() {
  state_ = TextState{};
  state_.current_attribute = 0;
  windows_.Reset();
  soft_keys_.Reset();
  soft_key_line_on_ = false;
  graphics_->Clear();
  in_graphics_ = false;
  error_handler_ = nullptr;
  error_depth_ = 0;
}

void Console::SetColours(int foreground, int background, int border) {
  state_.current_attribute = TextAttribute(foreground, background & 0x07);
  state_.border = border;
}

void Console::Locate(int row, int column) {
  state_.screen.cursor_row = row;
  state_.screen.cursor_column = column;
}

// Wraps at the right edge. On the last row the cursor returns to column 1 of that same row, so
// longer text overwrites it and nothing scrolls.
void Console::AdvanceCursor() {
  if (state_.screen.cursor_column < kScreenColumns) {
    ++state_.screen.cursor_column;
  } else {
    state_.screen.cursor_column = 1;
    if (state_.screen.cursor_row < kScreenRows) ++state_.screen.cursor_row;
  }
}

void Console::Write(std::string_view text) {
  for (char ch : text) {
    state_.screen.Put(state_.screen.cursor_row, state_.screen.cursor_column,
                      Cell{static_cast<std::uint8_t>(ch), state_.current_attribute});
    AdvanceCursor();
  }
}

void Console::WriteLine(std::string_view text) {
  Write(text);
  state_.screen.cursor_column = 1;
  if (state_.screen.cursor_row < kScreenRows) ++state_.screen.cursor_row;
}

void Console::ClearScreen() {
  windows_.Fill(1, 1, kScreenRows, kScreenColumns, ' ', state_.current_attribute);
  Locate(1, 1);
}

void Console::CloseWindowsDownTo(int count) {
  while (windows_.Count() > count) windows_.Close();
}

void Console::SetSoftKeyLabel(int key_number, std::string label) {
  soft_keys_.SetLabel(key_number, std::move(label));
  if (soft_key_line_on_) DrawSoftKeyLine();
}

void Console::SetSoftKeyHandler(int key_number, SoftKeys::Handler handler) {
  soft_keys_.SetHandler(key_number, std::move(handler));
}

// Switching the line off erases nothing: its cells stay until something else is written there.
void Console::SetSoftKeyLineOn(bool on) {
  soft_key_line_on_ = on;
  if (on) DrawSoftKeyLine();
}

void Console::DrawSoftKeyLine() {
  // Each slot: the key's digit, up to 6 label characters in reverse, blanks
  // to 6, one blank.
  const std::uint8_t plain = state_.current_attribute;
  const std::uint8_t reverse = Reversed(plain);
  for (int n = 1; n <= kSoftKeyCount; ++n) {
    // Key 3 starts at column (3 - 1) * 8 + 1 = 17; its label takes 18 to 23 and 24 stays blank.
    int column = (n - 1) * kSoftKeySlotWidth + 1;
    // The tenth key needs its own case, as '0' + 10 would be ':'.
    const char digit = static_cast<char>(n == 10 ? '0' : '0' + n);
    state_.screen.Put(kScreenRows, column++, Cell{static_cast<std::uint8_t>(digit), plain});
    const std::string& label = soft_keys_.Label(n);
    for (int i = 0; i < kSoftKeyLabelWidth; ++i) {
      if (i < static_cast<int>(label.size())) {
        state_.screen.Put(kScreenRows, column++,
                          Cell{static_cast<std::uint8_t>(label[static_cast<size_t>(i)]), reverse});
      } else {
        state_.screen.Put(kScreenRows, column++, Cell{' ', plain});
      }
    }
    state_.screen.Put(kScreenRows, column, Cell{' ', plain});
  }
}

// Each turn of the loop presents again, so what a soft-key handler drew is visible while the wait
// goes on. A function key that is not live is returned like an ordinary key.
Key Console::ReadKey() {
  for (;;) {
    Present();
    const Key key = backend_.WaitKey();
    const int number = FunctionKeyNumber(key);
    if (number == 0 || !soft_keys_.IsLive(number)) return key;
    // The suspended work goes on with its own cursor and colours.
    const int row = state_.screen.cursor_row, column = state_.screen.cursor_column;
    const bool visible = state_.screen.cursor_visible;
    const std::uint8_t attribute = state_.current_attribute;
    // The handler may read keys itself and so nest another ReadKey. If it throws, the exception
    // leaves from here and the values saved above are not put back.
    soft_keys_.Dispatch(number);
    state_.screen.cursor_row = row;
    state_.screen.cursor_column = column;
    state_.screen.cursor_visible = visible;
    state_.current_attribute = attribute;
  }
}

std::string Console::LineInput() {
  // The echo stays inside the window (the frame is never written over); what
  // is typed past its edge is still taken. The cursor stops on the last cell
  // inside. A cursor right of the window is on no window: the row ends at
  // the screen's edge.
  const int inner_right = windows_.InnerRightColumn();
  const int last_column = state_.screen.cursor_column <= inner_right ? inner_right : kScreenColumns;
  const auto echo = [&](std::string_view text) {
    for (char ch : text) {
      if (state_.screen.cursor_column > last_column) return;
      state_.screen.Put(state_.screen.cursor_row, state_.screen.cursor_column,
                        Cell{static_cast<std::uint8_t>(ch), state_.current_attribute});
      ++state_.screen.cursor_column;
    }
  };
  const auto keep_cursor_inside = [&] {
    state_.screen.cursor_column = std::min(state_.screen.cursor_column, last_column);
  };
  echo("? ");
  // Taken before the cursor is pulled back, so it can lie one past last_column. Typing is then
  // still collected, with no echo.
  const int answer_column = state_.screen.cursor_column;
  keep_cursor_inside();
  std::string line;
  for (;;) {
    const Key key = ReadKey();
    if (!key.extended && key.code == keys::kEnter) break;
    if (!key.extended && key.code == keys::kBackspace) {
      if (line.empty()) continue;
      line.pop_back();
      // With the answer starting at column 12, deleting the third character leaves two, and 12 + 2
      // = 14 is the cell it stood in. A character that was never echoed leaves the screen as it
      // is.
      const int column = answer_column + static_cast<int>(line.size());
      if (column <= last_column) {
        state_.screen.Put(state_.screen.cursor_row, column, Cell{' ', state_.current_attribute});
        state_.screen.cursor_column = column;
      }
      continue;
    }
    if (!Printable(key)) continue;
    line.push_back(static_cast<char>(key.code));
    // Worked out from the length, not from the cursor, which may have been held back on the last
    // cell; echoing from there would overwrite that cell with every further character.
    state_.screen.cursor_column = answer_column + static_cast<int>(line.size()) - 1;
    echo(std::string_view(&line.back(), 1));
    keep_cursor_inside();
  }
  WriteLine("");
  // " 12, 5" becomes "12, 5" and then "12". A line of blanks alone gives an empty answer, and
  // blanks before the comma are kept.
  const size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  std::string answer = line.substr(first);
  const size_t comma = answer.find(',');
  if (comma != std::string::npos) answer.resize(comma);
  return answer;
}

void Console::Pause(int pause_ms) {
  Present();
  backend_.Pause(pause_ms);
}

std::string Console::TodayText() {
  const CalendarDate today = backend_.Today();
  return ZeroPadded(today.month % 100, 2) + "-" + ZeroPadded(today.day % 100, 2) + "-" +
         ZeroPadded(today.year % 10000, 4);
}

GraphicsScreen& Console::Graphics() {
  return *graphics_;
}

void Console::EnterGraphics() {
  // Saved only when coming from text mode; a second call in a row would otherwise replace the kept
  // text screen with the see-through layer.
  if (!in_graphics_) saved_text_ = state_;
  in_graphics_ = true;
  graphics_->Clear();
  // The text layer over the graphics starts see-through.
  const int row = state_.screen.cursor_row, column = state_.screen.cursor_column;
  windows_.Fill(1, 1, kScreenRows, kScreenColumns, 0, 0);
  state_.screen.cursor_row = row;
  state_.screen.cursor_column = column;
  state_.screen.cursor_visible = false;
}

void Console::LeaveGraphics() {
  if (!in_graphics_) return;
  in_graphics_ = false;
  // Cursor, colours and border come back with the cells, and text written over the graphics is
  // lost.
  state_ = saved_text_;
}

void Console::ReportError(int type, int location) {
  // An error while the error window is up must not stack windows without end.
  if (!error_handler_ || error_depth_ >= 2) {
    Beep();
    return;
  }
  // The destructor lowers the count even when the handler leaves by an exception. A first error
  // runs the handler at depth 1, an error inside it at depth 2, and one inside that only beeps.
  struct Depth {
    int& depth;
    ~Depth() { --depth; }
  } depth{++error_depth_};
  error_handler_(type, location);
}

void Console::Present() {
  backend_.Present(state_.screen, in_graphics_ ? graphics_.get() : nullptr);
}

// The specific handlers stand before std::exception, which would otherwise report them all as
// kInternal. Whatever the operation changed before it threw stays changed.
void Guarded(Console& console, int location, const std::function<void()>& operation) {
  int type = 0;
  try {
    operation();
    return;
  } catch (const ProgramError& error) {
    type = error.type();
  } catch (const std::bad_alloc&) {
    type = error_type::kOutOfMemory;
  } catch (const std::out_of_range&) {
    type = error_type::kSubscriptOutOfRange;
  } catch (const std::overflow_error&) {
    type = error_type::kOverflow;
  } catch (const std::domain_error&) {
    type = error_type::kInvalidArgument;
  } catch (const std::exception&) {
    type = error_type::kInternal;
  }
  // Called after the catch blocks, so an exception thrown by the error handler itself goes on to
  // the caller.
  console.ReportError(type, location);
}

}  // namespace zelvo::platform
