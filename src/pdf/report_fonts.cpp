#include "pdf/report_fonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>

#include "chart/chart_drawing.h"
#include "errors/program_error.h"
#include "platform/printer/printer_io.h"

namespace zelvo::pdf {
namespace {

struct PatternDestroyer {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDestroyer>;
struct ConfigDestroyer {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
using Config = std::unique_ptr<FcConfig, ConfigDestroyer>;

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

// The face fontconfig gives for the family in that style; null when it
// gives another family. A null configuration is fontconfig's current one.
Pattern Match(FcConfig* config, const std::string& family, bool bold, bool italic) {
  Pattern pattern(FcPatternCreate());
  if (!pattern) return nullptr;
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_OBLIQUE : FC_SLANT_ROMAN);
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  Pattern match(FcFontMatch(config, pattern.get(), &result));
  if (!match || !HasFamily(match.get(), family)) return nullptr;
  return match;
}

// A configuration that knows the fonts of the report's folder and nothing
// else, read from fontconfig's caches: the system's full one (its thirty
// or so files of rules, the caches of every font folder) adds some 200 to
// 300 kB to the process at its peak, for fonts the pages never use. Null
// unless the report's four faces and the chart's two are all found there
// under their own family's name.
Config FolderConfig(const std::string& family) {
  Config config(FcConfigCreate());
  if (!config) return nullptr;
  const std::string text = std::string("<fontconfig><dir>") + kReportFontFolder +
                           "</dir><cachedir>" + kSystemFontCacheFolder +
                           "</cachedir><cachedir prefix=\"xdg\">fontconfig</cachedir></fontconfig>";
  if (!FcConfigParseAndLoadFromMemory(config.get(), reinterpret_cast<const FcChar8*>(text.c_str()),
                                      FcFalse) ||
      !FcConfigBuildFonts(config.get())) {
    return nullptr;
  }
  for (int style = 0; style < 4; ++style) {
    if (!Match(config.get(), family, style >= 2, style % 2 == 1)) return nullptr;
  }
  for (bool bold : {false, true}) {
    if (!Match(config.get(), chart::kChartFontFamily, bold, false)) return nullptr;
  }
  return config;
}

cairo_font_face_t* FindFace(const std::string& family, bool bold, bool italic) {
  Pattern match = Match(nullptr, family, bold, italic);
  if (!match) RaiseFontMissing(family);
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
  // Current from here on, so that the chart's lookups by family name (in
  // cairo) see it too; fontconfig keeps its own reference.
  if (Config folder = FolderConfig(family)) FcConfigSetCurrent(folder.get());
  for (int bold = 0; bold < 2; ++bold) {
    for (int italic = 0; italic < 2; ++italic) {
      faces_[2 * bold + italic].reset(FindFace(family, bold != 0, italic != 0));
    }
  }
  advance_per_em_ = MeasureAdvancePerEm(faces_[0].get());
  if (!(advance_per_em_ > 0)) RaiseFontMissing(family);
}

}  // namespace zelvo::pdf
