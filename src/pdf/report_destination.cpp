/*
 * Attaches a PDF page writer to the program's report output. Both entry points take their writer
 * list from PdfPage, which makes a new ModulePdfPageWriter at every call, so no two destinations
 * are handed the same writer.
 */
#include "pdf/report_destination.h"

#include <utility>

#include "drawing_loader/module_pdf_page_writer.h"
#include "platform/printer/printer_destination.h"
#include "platform/printer/report_files_destination.h"

namespace zelvo::pdf {
namespace {

platform::ReportPageWriters PdfPage() {
  platform::ReportPageWriters writers;
  writers.push_back(std::make_unique<drawing::ModulePdfPageWriter>());
  return writers;
}

}  // namespace

std::unique_ptr<platform::PrinterDestination> ReportFilesWithPdf(std::string folder) {
  return std::make_unique<platform::ReportFilesDestination>(std::move(folder), PdfPage());
}

std::unique_ptr<platform::PrinterDestination> ConfiguredPrinterDestination() {
  return platform::PrinterDestinationFromEnvironment(PdfPage());
}

}  // namespace zelvo::pdf
