#pragma once
// The printer destination a setting names (the ZELVO_PRINTER environment
// variable): unset or empty, report files in the current directory, with a
// further file from each of `page_writers`; "lp", the print spooler;
// anything else, a device or file path.

#include <memory>
#include <string_view>

#include "platform/printer/printer_port.h"
#include "platform/printer/report_page_writer.h"

namespace zelvo::platform {

std::unique_ptr<PrinterDestination> PrinterDestinationFor(std::string_view setting,
                                                          ReportPageWriters page_writers = {});

std::unique_ptr<PrinterDestination> PrinterDestinationFromEnvironment(
    ReportPageWriters page_writers = {});

}  // namespace zelvo::platform
