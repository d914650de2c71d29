// The PDF of the printer bytes on standard input, drawn by the page writer
// linked into this program rather than loaded as the drawing module: what
// the program wrote before the module was split off, for the end-to-end
// test to compare against. Given the report's number and its case file, the
// case is computed and its document (title, notes, chart page) told to the
// writer, as the program tells it.
// Usage: pdf_page_tool [NUMBER CASE.toml] < PRINTER-BYTES

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>

#include "casefile/case_file_reader.h"
#include "errors/program_error.h"
#include "hydraulics/case_calculation.h"
#include "model/tables.h"
#include "pdf/pdf_page_writer.h"
#include "platform/printer/printer_page.h"
#include "report/report_document.h"
#include "support/fontconfig_leak_suppression.h"

namespace {

// The facts of report `number` of the case in `case_path`.
zelvo::platform::ReportFacts FactsOf(const char* number, const char* case_path) {
  zelvo::platform::ReportFacts facts{std::atoi(number), {}};
  zelvo::casefile::CaseReading reading = zelvo::casefile::ReadCaseFile(case_path);
  if (!reading) throw zelvo::ProgramError(zelvo::error_type::kInternal, "unreadable case file");
  zelvo::model::CaseRecord record = *reading;
  zelvo::model::Tables tables;
  zelvo::model::LoadTables(tables);
  if (!zelvo::hydraulics::CalculateCase(record, tables, zelvo::hydraulics::PipeSource::kLookUp,
                                        zelvo::model::CalculationMethod::kProgram)) {
    throw zelvo::ProgramError(zelvo::error_type::kInternal, "the case does not compute");
  }
  facts.details = zelvo::report::ReportDocumentOf(record, tables);
  return facts;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 1 && argc != 3) {
    std::fprintf(stderr, "usage: pdf_page_tool [NUMBER CASE.toml] < PRINTER-BYTES\n");
    return 2;
  }
  const std::string printer_bytes((std::istreambuf_iterator<char>(std::cin)),
                                  std::istreambuf_iterator<char>());
  try {
    const zelvo::platform::ReportFacts facts =
        argc == 3 ? FactsOf(argv[1], argv[2]) : zelvo::platform::ReportFacts{};
    const std::string pdf = zelvo::pdf::PdfPageWriter().Render(
        zelvo::platform::InterpretPrinterBytes(printer_bytes), facts);
    std::cout.write(pdf.data(), static_cast<std::streamsize>(pdf.size()));
    return std::cout.flush() ? 0 : 1;
  } catch (const zelvo::ProgramError& error) {
    std::fprintf(stderr, "pdf_page_tool: %s\n", error.what());
    return 1;
  }
}
