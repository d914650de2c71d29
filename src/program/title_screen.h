#pragma once
#include "platform/console/console.h"

namespace zelvo::program {

// The full-screen title with the block-letter logo, until a key is pressed.
void ShowTitleScreen(platform::Console& console);

}  // namespace zelvo::program
