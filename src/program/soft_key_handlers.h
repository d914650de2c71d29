#pragma once
// The soft keys that are live from start-up on: F1 help, F4 maker
// information, F7 print, F10 quit.

#include <functional>

#include "platform/console/console.h"

namespace zelvo::program {

void HelpHandler(platform::Console& console);
void MakerInfoHandler(platform::Console& console);
// Ends the program (QuitProgram) on "X" or "x"; any other answer closes every
// window and starts the program again (RestartProgram). Never returns.
[[noreturn]] void QuitHandler(platform::Console& console);

// Labels and binds F1, F4, F7 and F10; `print` prints the report.
void SetUpSoftKeys(platform::Console& console, std::function<void()> print);

}  // namespace zelvo::program
