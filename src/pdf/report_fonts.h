#pragma once
// The faces the PDF draws, each found when first drawn, through one
// FreeType library: the four of the report's monospaced font (regular,
// bold, italic, bold italic), how wide its characters are, and the chart's
// two.

#include <cairo.h>

#include <string>

#include "chart/chart_cairo.h"
#include "fonts/family_faces.h"

namespace zelvo::pdf {

inline constexpr const char* kReportFontFamily = "DejaVu Sans Mono";
inline constexpr const char* kReportFontPackage = fonts::kDejaVuPackage;

class ReportFonts {
 public:
  // Raises ProgramError (a printer fault) naming the family when its
  // regular face is not installed; fontconfig would otherwise give some
  // other font.
  explicit ReportFonts(const std::string& family);

  // The same fault for a face not installed.
  cairo_font_face_t* Face(bool bold, bool italic);
  // A character's advance as a fraction of the font size.
  double AdvancePerEm() const { return advance_per_em_; }
  chart::ChartFaces& ChartFaces() { return chart_; }

 private:
  class ChartFont : public chart::ChartFaces {
   public:
    explicit ChartFont(const fonts::FileFaceOpener& opener);
    cairo_font_face_t* Face(bool bold) override;

   private:
    fonts::FamilyFaces faces_;
  };

  fonts::FileFaceOpener opener_;
  fonts::FamilyFaces report_;
  ChartFont chart_;
  double advance_per_em_ = 0;
};

}  // namespace zelvo::pdf
