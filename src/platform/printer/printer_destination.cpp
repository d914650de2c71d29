/*
 * Picks the printer destination by exact comparison of one setting string; device and command
 * destinations only store their arguments here, so a bad path or missing command surfaces at the
 * first Send.
 */
#include "platform/printer/printer_destination.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "platform/printer/command_destination.h"
#include "platform/printer/device_destination.h"
#include "platform/printer/report_files_destination.h"

namespace zelvo::platform {

std::unique_ptr<PrinterDestination> PrinterDestinationFor(std::string_view setting,
                                                          ReportPageWriters page_writers) {
  if (setting.empty()) return std::make_unique<ReportFilesDestination>("", std::move(page_writers));
  if (setting == "lp") {
    // Raw, so the printer gets the Epson bytes untouched; -s keeps lp quiet.
    return std::make_unique<CommandDestination>(std::vector<std::string>{"lp", "-s", "-o", "raw"});
  }
  // Case and blanks count: "LP" lands here and becomes a file of that name. The page writers go
  // unused.
  return std::make_unique<DeviceDestination>(std::string(setting));
}

std::unique_ptr<PrinterDestination> PrinterDestinationFromEnvironment(
    ReportPageWriters page_writers) {
  const char* setting = std::getenv("ZELVO_PRINTER");
  // A string_view cannot be built from null, which getenv returns for an unset variable.
  return PrinterDestinationFor(setting == nullptr ? "" : setting, std::move(page_writers));
}

}  // namespace zelvo::platform
