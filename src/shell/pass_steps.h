#pragma once
#include "platform/console/console.h"
#include "platform/printer/printer_port.h"
#include "shell/program.h"

namespace zelvo::shell {

// The real screens and calculations of a pass.
PassSteps DefaultPassSteps(platform::Console& console, platform::PrinterPort& printer,
                           ProgramState& state);

}  // namespace zelvo::shell
