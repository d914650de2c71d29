#pragma once
#include "platform/console.h"
#include "shell/program.h"

namespace zelvo::shell {

// The real screens and calculations of a pass.
PassSteps DefaultPassSteps(platform::Console& console, ProgramState& state);

}  // namespace zelvo::shell
