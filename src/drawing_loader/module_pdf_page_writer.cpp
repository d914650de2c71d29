/*
 * Render fetches the module's table, makes the module's writer on the first call and reuses it
 * afterwards, then passes the sheets and facts as C views and lets Take turn the drawn file into a
 * string or a ProgramError.
 */
#include "drawing_loader/module_pdf_page_writer.h"

#include <utility>

#include "drawing_abi/printed_sheets_abi.h"
#include "drawing_abi/report_facts_abi.h"
#include "errors/program_error.h"

namespace zelvo::drawing {

ModulePdfPageWriter::ModulePdfPageWriter(std::string module_path, std::string font_family)
    : module_(std::move(module_path)), font_family_(std::move(font_family)) {}

// Runs before module_ is destroyed, so the module is still loaded when its writer is freed.
ModulePdfPageWriter::~ModulePdfPageWriter() {
  // A writer was only made once the table was there.
  if (writer_ != nullptr) module_.Table().pdf_writer_destroy(writer_);
}

std::string ModulePdfPageWriter::Render(const std::vector<platform::PrintedSheet>& sheets,
                                        const platform::ReportFacts& facts) {
  const ZelvoDrawingTable& table = module_.Table();
  if (writer_ == nullptr) {
    // Null for the module's own report font.
    const ZelvoPdfWriterRequest request{sizeof request,
                                        font_family_.empty() ? nullptr : font_family_.c_str()};
    writer_ = table.pdf_writer_create(&request);
    if (writer_ == nullptr) throw ProgramError(error_type::kOutOfMemory, "out of memory");
  }
  // Named objects, because the views point into them until the render call returns.
  const PrintedSheetsAbi printed(sheets);
  const ReportFactsAbi told(facts);
  ZelvoDrawnFile file{};
  table.pdf_writer_render_report(writer_, &printed.View(), &told.View(), &file);
  return module_.Take(file);
}

}  // namespace zelvo::drawing
