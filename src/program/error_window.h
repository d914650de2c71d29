#pragma once
#include "platform/console/console.h"

namespace zelvo::program {

// Shows the error window with the error's type and location, waits for a
// key and returns, so the interrupted work goes on.
void ErrorHandler(platform::Console& console, int type, int location);

}  // namespace zelvo::program
