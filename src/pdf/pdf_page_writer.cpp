#include "pdf/pdf_page_writer.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <malloc.h>

#include <algorithm>
#include <utility>

#include "chart/chart_cairo.h"
#include "errors/program_error.h"
#include "pdf/bold_notes.h"
#include "pdf/box_drawing.h"
#include "pdf/chart_page.h"
#include "pdf/page_placement.h"
#include "platform/printer/printer_io.h"
#include "platform/text/cp437.h"
#include "platform/text/zero_padded.h"
#include "report/report_document.h"

namespace zelvo::pdf {
namespace {

using platform::PrintedCharacter;
using platform::PrintedLine;
using platform::PrintedSheet;

constexpr double kPointsPerPrinterUnit = kPointsPerInch / platform::kPrinterUnitsPerInch;
// The baseline within a line: room above for capitals, below for descenders.
constexpr double kBaseline = 0.75 * kLineHeight;
// Lines are 12 points high with the baseline at 9, so an underline runs from 10.6 to 11.3 and
// stays inside its own line.
constexpr double kUnderlineOffset = 1.6;  // below the baseline
constexpr double kUnderlineThickness = 0.7;

struct OptionsDestroyer {
  void operator()(cairo_font_options_t* options) const { cairo_font_options_destroy(options); }
};

// A page drawn frees most of what drawing it took (its recording, the
// compression's buffers), but the heap keeps those pages resident; given
// back, they do not add up with what the next page and the font subsets at
// the end take, which is where the program's peak of memory lies.
void ReturnFreedPages() {
  malloc_trim(0);
}

double X(int printer_position) {
  return printer_position * kPointsPerPrinterUnit;
}

Cell CellOf(const PrintedCharacter& character, double line_top) {
  return {X(character.position), line_top, character.width * kPointsPerPrinterUnit, kLineHeight};
}

// Only characters that touch and share width and face can go out in one string, because cairo then
// places all but the first by the font's advance. Underlining is not compared, as it is drawn
// apart from the text.
bool SameRun(const PrintedCharacter& previous, const PrintedCharacter& next) {
  return next.position == previous.position + previous.width && next.width == previous.width &&
         next.bold == previous.bold && next.italic == previous.italic;
}

class SheetPainter {
 public:
  SheetPainter(cairo_t* context, ReportFonts& fonts) : context_(context), fonts_(fonts) {}

  void Paint(const PrintedSheet& sheet) {
    ink_.clear();
    for (size_t row = 0; row < sheet.lines.size(); ++row) {
      PaintLine(sheet.lines[row], static_cast<double>(row) * kLineHeight);
    }
    // One path for every line and underline of the sheet, filled once, so
    // touching pieces show no seam between them.
    cairo_new_path(context_);
    for (const auto& r : ink_)
      cairo_rectangle(context_, r.left, r.top, r.right - r.left, r.bottom - r.top);
    cairo_fill(context_);
    // Cairo holds the fill now.
    std::vector<Rectangle>().swap(ink_);
  }

 private:
  void PaintLine(const PrintedLine& line, double top) {
    const auto& characters = line.characters;
    size_t run_start = 0;
    std::string run_text;
    bool run_has_ink = false;
    // Shows the text gathered so far and starts the next run at `end`. A run of blanks alone is
    // dropped, though its underlines are already in ink_.
    auto end_run = [&](size_t end) {
      if (run_has_ink) ShowRun(characters[run_start], run_text, top);
      run_start = end;
      run_text.clear();
      run_has_ink = false;
    };
    for (size_t i = 0; i < characters.size(); ++i) {
      const PrintedCharacter& character = characters[i];
      const Cell cell = CellOf(character, top);
      if (character.underline) {
        const double y = top + kBaseline + kUnderlineOffset;
        ink_.push_back({cell.left, y, cell.left + cell.width, y + kUnderlineThickness});
      }
      auto lines = BoxCharacterRectangles(character.glyph, cell);
      if (!lines.empty()) {
        // The box character was not added to run_text, so the text before it is shown and the next
        // run starts behind it.
        end_run(i + 1);
        ink_.insert(ink_.end(), lines.begin(), lines.end());
        continue;
      }
      // Right after a box character, and at the start of the line, i equals run_start and there is
      // no earlier character of this run to compare with.
      if (i > run_start && !SameRun(characters[i - 1], character)) end_run(i);
      platform::AppendUtf8(run_text, character.glyph);
      run_has_ink = run_has_ink || character.glyph != U' ';
    }
    end_run(characters.size());
  }

  // Characters of one width and face side by side, from the first one's place.
  void ShowRun(const PrintedCharacter& first, const std::string& text, double top) {
    // The size at which one character is a pica column wide, whatever the width.
    const double em = platform::kPicaWidth * kPointsPerPrinterUnit / fonts_.AdvancePerEm();
    // Only the x scale follows the printed width: a character twice as wide as a pica one gets 2
    // here and is stretched sideways at the same height.
    const double width_scale = static_cast<double>(first.width) / platform::kPicaWidth;
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, em * width_scale, em);
    cairo_set_font_face(context_, fonts_.Face(first.bold, first.italic));
    cairo_set_font_matrix(context_, &matrix);
    cairo_move_to(context_, X(first.position), top + kBaseline);
    cairo_show_text(context_, text.c_str());
  }

  cairo_t* context_;
  ReportFonts& fonts_;
  std::vector<Rectangle> ink_;
};

// A sheet without lines, or with nothing but blanks, has no ink.
bool HasInk(const PrintedSheet& sheet) {
  return std::any_of(sheet.lines.begin(), sheet.lines.end(), [](const PrintedLine& line) {
    return std::any_of(line.characters.begin(), line.characters.end(),
                       [](const PrintedCharacter& c) { return c.glyph != U' '; });
  });
}

[[noreturn]] void RaiseDrawingFault(cairo_status_t status) {
  platform::RaisePrinterFault(error_type::kPrinterFault, std::string("cannot draw the PDF page: ") +
                                                             cairo_status_to_string(status));
}

// "PROJECT - PIPELINE" when the case has either; the report's number
// otherwise, so no two reports share a title.
std::string TitleOf(const report::ReportDocument* document, int number) {
  if (document != nullptr && !document->title.empty()) return document->title;
  return "ZELVO report " + platform::ZeroPadded(number, 3);
}

void SetMetadata(cairo_surface_t* surface, const report::ReportDocument* document, int number) {
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE,
                                 TitleOf(document, number).c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "zelvo " ZELVO_VERSION);
  if (document == nullptr) return;
  if (!document->author.empty()) {
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_AUTHOR, document->author.c_str());
  }
  if (!document->subject.empty()) {
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_SUBJECT, document->subject.c_str());
  }
}

}  // namespace

PdfPageWriter::PdfPageWriter(std::string font_family, std::optional<PaperSize> paper)
    : font_family_(std::move(font_family)), paper_(std::move(paper)) {}

std::string PdfPageWriter::Render(const std::vector<PrintedSheet>& printed,
                                  const platform::ReportFacts& facts) {
  return Render(std::vector<PrintedSheet>(printed), facts);
}

std::string PdfPageWriter::Render(std::vector<PrintedSheet>&& sheets,
                                  const platform::ReportFacts& facts) {
  if (!fonts_) fonts_ = std::make_unique<ReportFonts>(font_family_);
  const auto* document = std::any_cast<report::ReportDocument>(&facts.details);
  const PaperSize paper = paper_ ? *paper_ : SystemPaperSize();
  if (document != nullptr) EmboldenNoteLines(sheets, document->note_lines);
  // The paper that only moved on after the last printed sheet is no page.
  size_t pages = 1;
  for (size_t i = 0; i < sheets.size(); ++i) {
    if (HasInk(sheets[i])) pages = i + 1;
  }
  const PagePlacement placement = PlaceSheets(sheets, paper);

  std::string bytes;
  chart::CairoSurface surface(cairo_pdf_surface_create_for_stream(chart::AppendToString, &bytes,
                                                                  paper.width_pt, paper.height_pt));
  SetMetadata(surface.get(), document, facts.number);
  {
    chart::CairoContext context(cairo_create(surface.get()));
    std::unique_ptr<cairo_font_options_t, OptionsDestroyer> options(cairo_font_options_create());
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(context.get(), options.get());
    {
      SheetPainter painter(context.get(), *fonts_);
      for (size_t page = 0; page < pages; ++page) {
        cairo_save(context.get());
        cairo_translate(context.get(), placement.left_pt, placement.top_pt);
        cairo_scale(context.get(), placement.scale, placement.scale);
        cairo_set_source_rgb(context.get(), 0, 0, 0);
        if (page < sheets.size()) {
          painter.Paint(sheets[page]);
          // Recorded: gone before the page is written out, when the
          // compression's buffers come.
          std::vector<PrintedLine>().swap(sheets[page].lines);
        }
        cairo_restore(context.get());
        cairo_show_page(context.get());
        ReturnFreedPages();
      }
    }
    // Drawn: gone before the chart's page, the larger one.
    std::vector<PrintedSheet>().swap(sheets);
    ReturnFreedPages();
    if (document != nullptr && document->chart) {
      PaintChartPage(context.get(), *document->chart, fonts_->ChartFaces(), paper,
                     TitleOf(document, facts.number));
      cairo_show_page(context.get());
      ReturnFreedPages();
    }
    if (cairo_status_t status = cairo_status(context.get()); status != CAIRO_STATUS_SUCCESS) {
      RaiseDrawingFault(status);
    }
  }
  cairo_surface_finish(surface.get());
  ReturnFreedPages();
  if (cairo_status_t status = cairo_surface_status(surface.get()); status != CAIRO_STATUS_SUCCESS) {
    RaiseDrawingFault(status);
  }
  return bytes;
}

}  // namespace zelvo::pdf
