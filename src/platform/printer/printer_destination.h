#pragma once
// The printer destination a setting names (the ZELVO_PRINTER environment
// variable): unset or empty, report files in the current directory; "lp",
// the print spooler; anything else, a device or file path.

#include <memory>
#include <string_view>

#include "platform/printer/printer_port.h"

namespace zelvo::platform {

std::unique_ptr<PrinterDestination> PrinterDestinationFor(std::string_view setting);

std::unique_ptr<PrinterDestination> PrinterDestinationFromEnvironment();

}  // namespace zelvo::platform
