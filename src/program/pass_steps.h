#pragma once
#include "platform/console/console.h"
#include "platform/printer/printer_port.h"
#include "program/program.h"

namespace zelvo::program {

// The real screens and calculations of a pass.
PassSteps DefaultPassSteps(platform::Console& console, platform::PrinterPort& printer,
                           ProgramState& state);

}  // namespace zelvo::program
