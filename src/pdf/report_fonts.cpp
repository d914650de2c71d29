/*
 * Supplies the cairo faces for the PDF and measures how wide the report font's characters run.
 * Every face goes through Installed, which turns a null result into a printer fault, so callers
 * need no null check. The constructor asks for the regular face at once, so a missing report
 * family fails there, and the other faces fail only when asked for.
 */
#include "pdf/report_fonts.h"

#include <memory>
#include <string>

#include "errors/program_error.h"
#include "platform/printer/printer_io.h"

namespace zelvo::pdf {
namespace {

[[noreturn]] void RaiseFontMissing(const std::string& family) {
  platform::RaisePrinterFault(
      error_type::kPrinterFault,
      "no font " + family + " for the PDF page (install " + kReportFontPackage + ")");
}

cairo_font_face_t* Installed(fonts::FamilyFaces& faces, bool bold, bool italic) {
  cairo_font_face_t* face = faces.Face(bold, italic);
  if (face == nullptr) RaiseFontMissing(faces.Family());
  return face;
}

struct OptionsDestroyer {
  void operator()(cairo_font_options_t* options) const { cairo_font_options_destroy(options); }
};
struct ScaledFontDestroyer {
  void operator()(cairo_scaled_font_t* font) const { cairo_scaled_font_destroy(font); }
};

// Measured large and without hinting, so the figure is the font's own.
double MeasureAdvancePerEm(cairo_font_face_t* face) {
  constexpr double kSize = 1000;
  cairo_matrix_t font_matrix;
  cairo_matrix_t identity;
  cairo_matrix_init_scale(&font_matrix, kSize, kSize);
  cairo_matrix_init_identity(&identity);
  const std::unique_ptr<cairo_font_options_t, OptionsDestroyer> options(
      cairo_font_options_create());
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  const std::unique_ptr<cairo_scaled_font_t, ScaledFontDestroyer> font(
      cairo_scaled_font_create(face, &font_matrix, &identity, options.get()));
  cairo_text_extents_t extents{};
  // One digit can stand for every character because the font is monospaced. An advance of 600 at
  // size 1000 gives 0.6.
  cairo_scaled_font_text_extents(font.get(), "0", &extents);
  return extents.x_advance / kSize;
}

}  // namespace

ReportFonts::ChartFont::ChartFont(const fonts::FileFaceOpener& opener)
    : faces_(opener, chart::kChartFontFamily) {}

cairo_font_face_t* ReportFonts::ChartFont::Face(bool bold) {
  return Installed(faces_, bold, false);
}

// The class declares opener_ ahead of the two families built from it, so it is constructed before
// them and destroyed after them.
ReportFonts::ReportFonts(const std::string& family) : report_(opener_, family), chart_(opener_) {
  advance_per_em_ = MeasureAdvancePerEm(Face(false, false));
  // The negated test also refuses a NaN, which "<= 0" would let through. SheetPainter divides by
  // this figure.
  if (!(advance_per_em_ > 0)) RaiseFontMissing(family);
}

cairo_font_face_t* ReportFonts::Face(bool bold, bool italic) {
  return Installed(report_, bold, italic);
}

}  // namespace zelvo::pdf
