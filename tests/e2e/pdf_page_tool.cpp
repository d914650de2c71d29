// The PDF page of the printer bytes on standard input, drawn by the page
// writer linked into this program rather than loaded as the drawing module:
// what the program wrote before the module was split off, for the
// end-to-end test to compare against.

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include "errors/program_error.h"
#include "pdf/pdf_page_writer.h"
#include "platform/printer/printer_page.h"

int main() {
  const std::string printer_bytes((std::istreambuf_iterator<char>(std::cin)),
                                  std::istreambuf_iterator<char>());
  try {
    const std::string pdf =
        zelvo::pdf::PdfPageWriter().Render(zelvo::platform::InterpretPrinterBytes(printer_bytes));
    std::cout.write(pdf.data(), static_cast<std::streamsize>(pdf.size()));
    return std::cout.flush() ? 0 : 1;
  } catch (const zelvo::ProgramError& error) {
    std::fprintf(stderr, "pdf_page_tool: %s\n", error.what());
    return 1;
  }
}

#if defined(__SANITIZE_ADDRESS__)
// fontconfig's few bytes lost once per process, as in the program.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
#endif
