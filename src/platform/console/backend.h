#pragma once
// The narrow interface between the console and the device behind it: the
// terminal for the real program, a script for tests. Nothing above the
// platform layer knows which one runs.

#include "platform/console/key.h"
#include "platform/text/text_screen.h"

namespace zelvo::platform {

class GraphicsScreen;

// Input is gone for good (terminal closed): the program ends cleanly. Not a
// std::exception, so no guard mistakes it for a failure to show.
struct InputClosed {};

struct CalendarDate {
  int year = 1980;
  int month = 1;
  int day = 1;
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Makes the device show the screen as it now stands. With `graphics` set
  // the graphics screen is showing and the text cells hold only what was
  // drawn over it (cells of code 0 on attribute 0 are see-through).
  virtual void Present(const TextScreen& text, const GraphicsScreen* graphics) = 0;
  // Blocks until a key arrives; throws InputClosed when input has ended.
  virtual Key WaitKey() = 0;
  virtual void Beep() = 0;
  virtual void Pause(int pause_ms) = 0;
  virtual CalendarDate Today() = 0;
};

}  // namespace zelvo::platform
