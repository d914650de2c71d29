// The drawing module's one entry: the table of what it draws. Every entry
// catches what the drawing throws and hands it back as the error window's
// number and the fault in words, since no exception may cross the C
// boundary.

#include <string.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <exception>
#include <memory>
#include <new>
#include <string>

#include "chart/chart_png.h"
#include "drawing_abi/chart_abi.h"
#include "drawing_abi/drawing_abi.h"
#include "drawing_abi/printed_sheets_abi.h"
#include "drawing_abi/report_facts_abi.h"
#include "drawing_module/png_encoding.h"
#include "errors/program_error.h"
#include "pdf/pdf_page_writer.h"

namespace zelvo::drawing {
namespace {

// Copies in the C heap, which drawn_file_free empties; null when it is full.
char* BytesCopy(const std::string& bytes) {
  auto* copy = static_cast<char*>(std::malloc(bytes.empty() ? 1 : bytes.size()));
  if (copy != nullptr) std::copy(bytes.begin(), bytes.end(), copy);
  return copy;
}

// Allocates nothing but the copy, so that it can tell of a full heap too.
void Fail(ZelvoDrawnFile* file, int type, const char* text) noexcept {
  *file = {};
  file->error_type = type;
  file->error_text = ::strdup(text);
}

// Runs `draw` for the file's bytes; a throw becomes the fault it names.
template <typename Draw>
void DrawInto(ZelvoDrawnFile* file, Draw draw) noexcept {
  *file = {};
  try {
    const std::string bytes = draw();
    file->bytes = BytesCopy(bytes);
    if (file->bytes == nullptr) return Fail(file, error_type::kOutOfMemory, "out of memory");
    file->byte_count = bytes.size();
  } catch (const ProgramError& fault) {
    Fail(file, fault.type(), fault.what());
  } catch (const std::bad_alloc&) {
    Fail(file, error_type::kOutOfMemory, "out of memory");
  } catch (const std::exception& fault) {
    Fail(file, error_type::kPrinterFault, fault.what());
  }
}

}  // namespace
}  // namespace zelvo::drawing

// The opaque writer of the C side is the page writer itself.
struct ZelvoPdfWriter {
  zelvo::pdf::PdfPageWriter writer;
};

namespace {

using zelvo::drawing::DrawInto;

ZelvoPdfWriter* PdfWriterCreate(const ZelvoPdfWriterRequest* request) {
  const bool has_family =
      request->size >= offsetof(ZelvoPdfWriterRequest, font_family) + sizeof request->font_family &&
      request->font_family != nullptr;
  try {
    if (!has_family) return new ZelvoPdfWriter{zelvo::pdf::PdfPageWriter()};
    return new ZelvoPdfWriter{zelvo::pdf::PdfPageWriter(request->font_family)};
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void PdfWriterRenderReport(ZelvoPdfWriter* writer, const ZelvoPrintedSheets* sheets,
                           const ZelvoReportFacts* facts, ZelvoDrawnFile* file) {
  DrawInto(file, [&] {
    return writer->writer.Render(zelvo::drawing::PrintedSheetsOf(*sheets),
                                 zelvo::drawing::ReportFactsOf(*facts));
  });
}

void ChartPng(const ZelvoChart* chart, ZelvoDrawnFile* file) {
  DrawInto(file, [&] { return zelvo::chart::ChartPng(zelvo::drawing::ChartDataOf(*chart)); });
}

void PdfWriterDestroy(ZelvoPdfWriter* writer) {
  delete writer;
}

void PngOfBitmap(const ZelvoGreyBitmap* bitmap, ZelvoDrawnFile* file) {
  DrawInto(file, [&] { return zelvo::drawing::PngOfGreyBitmap(*bitmap); });
}

void DrawnFileFree(ZelvoDrawnFile* file) {
  std::free(file->bytes);
  std::free(file->error_text);
  *file = {};
}

constexpr ZelvoDrawingTable kTable = {
    .size = sizeof(ZelvoDrawingTable),
    .version = kZelvoDrawingVersion,
    .pdf_writer_create = PdfWriterCreate,
    .pdf_writer_destroy = PdfWriterDestroy,
    .png_of_bitmap = PngOfBitmap,
    .drawn_file_free = DrawnFileFree,
    .pdf_writer_render_report = PdfWriterRenderReport,
    .chart_png = ChartPng,
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const ZelvoDrawingTable* zelvo_drawing_table() {
  return &kTable;
}
