#include "pdf/report_fonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <memory>

#include "errors/program_error.h"
#include "platform/printer/printer_io.h"

namespace zelvo::pdf {
namespace {

struct PatternDestroyer {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDestroyer>;

bool HasFamily(FcPattern* match, const std::string& family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0) {
      return true;
    }
  }
  return false;
}

[[noreturn]] void RaiseFontMissing(const std::string& family) {
  platform::RaisePrinterFault(
      error_type::kPrinterFault,
      "no font " + family + " for the PDF page (install " + kReportFontPackage + ")");
}

cairo_font_face_t* FindFace(const std::string& family, bool bold, bool italic) {
  Pattern pattern(FcPatternCreate());
  if (!pattern) RaiseFontMissing(family);
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_OBLIQUE : FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
  if (!match || !HasFamily(match.get(), family)) RaiseFontMissing(family);
  cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(match.get());
  if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(face);
    RaiseFontMissing(family);
  }
  return face;
}

// Measured large and without hinting, so the figure is the font's own.
double MeasureAdvancePerEm(cairo_font_face_t* face) {
  constexpr double kSize = 1000;
  cairo_matrix_t font_matrix;
  cairo_matrix_t identity;
  cairo_matrix_init_scale(&font_matrix, kSize, kSize);
  cairo_matrix_init_identity(&identity);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_scaled_font_t* font = cairo_scaled_font_create(face, &font_matrix, &identity, options);
  cairo_text_extents_t extents{};
  cairo_scaled_font_text_extents(font, "0", &extents);
  cairo_scaled_font_destroy(font);
  cairo_font_options_destroy(options);
  return extents.x_advance / kSize;
}

}  // namespace

ReportFonts::ReportFonts(const std::string& family) {
  for (int bold = 0; bold < 2; ++bold) {
    for (int italic = 0; italic < 2; ++italic) {
      faces_[2 * bold + italic].reset(FindFace(family, bold != 0, italic != 0));
    }
  }
  advance_per_em_ = MeasureAdvancePerEm(faces_[0].get());
  if (!(advance_per_em_ > 0)) RaiseFontMissing(family);
}

}  // namespace zelvo::pdf
