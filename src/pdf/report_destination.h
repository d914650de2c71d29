#pragma once
// The printer destination of the program and of its batch front end: the
// one ZELVO_PRINTER names, and by default the report files with the PDF
// page beside the .prn and the .txt.

#include <memory>
#include <string>

#include "platform/printer/printer_port.h"

namespace zelvo::pdf {

// Report files in `folder` (empty: the current directory), each report as
// .prn, .txt and .pdf.
std::unique_ptr<platform::PrinterDestination> ReportFilesWithPdf(std::string folder = "");

// What ZELVO_PRINTER names; unset or empty, ReportFilesWithPdf() in the
// current directory. A device, a file or lp gets the printer bytes alone.
std::unique_ptr<platform::PrinterDestination> ConfiguredPrinterDestination();

}  // namespace zelvo::pdf
