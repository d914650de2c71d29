#pragma once
// The console services the program uses: the text screen with its current
// colours and cursor, the window stack, the soft keys and their line on row
// 25, key input, line input, beep, clock and the graphics screen. One
// Console stands in front of one Backend.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/console/backend.h"
#include "platform/console/key.h"
#include "platform/console/soft_keys.h"
#include "platform/console/window_stack.h"

namespace zelvo::platform {

class GraphicsScreen;

class Console {
 public:
  explicit Console(Backend& backend);
  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Back to the state of program start: blank black screen, no windows, no
  // soft keys, text mode, no error handler.
  void Reset();

  // --- Colours, cursor, text at the cursor.
  void SetColours(int foreground, int background, int border);
  std::uint8_t CurrentAttribute() const { return state_.current_attribute; }
  void Locate(int row, int column);
  int CursorRow() const { return state_.screen.cursor_row; }
  int CursorColumn() const { return state_.screen.cursor_column; }
  // Writes at the cursor in the current colours and leaves the cursor behind.
  void Write(std::string_view text);
  // The same, then the cursor goes to column 1 of the next row.
  void WriteLine(std::string_view text);
  void ClearScreen();
  const TextScreen& Screen() const { return state_.screen; }

  // --- Text windows.
  void OpenWindow(const WindowSpec& spec) { windows_.Open(spec); }
  // The error window may open in the places kept free for it.
  void OpenErrorWindow(const WindowSpec& spec) { windows_.Open(spec, true); }
  void CloseWindow() { windows_.Close(); }
  void WindowPrint(int row, int column, std::string_view text) {
    windows_.Print(row, column, text);
  }
  void WindowCentre(int row, std::string_view text) { windows_.Centre(row, text); }
  void WindowTitle(int position, std::uint8_t attribute, std::string_view text) {
    windows_.Title(position, attribute, text);
  }
  void ClearWindow() { windows_.Clear(); }
  void WindowLocate(int row, int column) { windows_.Locate(row, column); }
  void FillArea(int row, int column, int rows, int columns, std::uint8_t code,
                std::uint8_t attribute) {
    windows_.Fill(row, column, rows, columns, code, attribute);
  }
  int OpenWindowCount() const { return windows_.Count(); }
  // Closes windows until only `count` are open.
  void CloseWindowsDownTo(int count);

  // --- Soft keys and the soft-key line.
  void SetSoftKeyLabel(int key_number, std::string label);
  void SetSoftKeyHandler(int key_number, SoftKeys::Handler handler);
  void SetSoftKeyTrapping(int key_number, bool on) { soft_keys_.SetTrapping(key_number, on); }
  const std::string& SoftKeyLabel(int key_number) const { return soft_keys_.Label(key_number); }
  void SetSoftKeyLineOn(bool on);
  bool SoftKeyLineOn() const { return soft_key_line_on_; }

  // --- Input.
  // Waits for a key; a press of a live soft key runs its handler instead and
  // the wait goes on.
  Key ReadKey();
  // Waits for any key and discards it.
  void WaitForKey() { ReadKey(); }
  // "? ", then a line with echo and Backspace until Enter; the cursor ends on
  // the next row. The echo stops at the top window's inner edge (the
  // screen's without one), the answer does not. Leading blanks dropped, the
  // answer cut at the first comma.
  std::string LineInput();

  // --- Sound, time, pauses.
  void Beep() { backend_.Beep(); }
  void Pause(int pause_ms);
  std::string TodayText();  // "MM-DD-YYYY"

  // --- Graphics screen.
  GraphicsScreen& Graphics();
  // Switches to the graphics screen, cleared; the text screen is kept and
  // comes back as it was on LeaveGraphics.
  void EnterGraphics();
  void LeaveGraphics();
  bool InGraphics() const { return in_graphics_; }

  // --- Failures. The handler shows the error window; installed at start-up.
  using ErrorHandler = std::function<void(int type, int location)>;
  void SetErrorHandler(ErrorHandler handler) { error_handler_ = std::move(handler); }
  void ReportError(int type, int location);

  // Sends the screen to the device now (done before every key wait anyway).
  void Present();

 private:
  void DrawSoftKeyLine();
  void AdvanceCursor();

  Backend& backend_;
  TextState state_;
  WindowStack windows_;
  SoftKeys soft_keys_;
  bool soft_key_line_on_ = false;
  std::unique_ptr<GraphicsScreen> graphics_;
  bool in_graphics_ = false;
  TextState saved_text_;
  ErrorHandler error_handler_;
  int error_depth_ = 0;
};

// Runs `operation`; a failure in it goes to the console's error handler with
// `location` and the caller goes on with what follows. Restarts and the end
// of input pass through untouched.
void Guarded(Console& console, int location, const std::function<void()>& operation);

}  // namespace zelvo::platform
