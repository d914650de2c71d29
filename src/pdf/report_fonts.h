#pragma once
// The four faces of the report's monospaced font (regular, bold, italic,
// bold italic), found through fontconfig, and how wide its characters are.

#include <cairo.h>

#include <array>
#include <memory>
#include <string>

namespace zelvo::pdf {

inline constexpr const char* kReportFontFamily = "DejaVu Sans Mono";
inline constexpr const char* kReportFontPackage = "fonts-dejavu-core";
// Where that package puts them, and where fontconfig keeps the system's
// caches of font folders.
inline constexpr const char* kReportFontFolder = "/usr/share/fonts/truetype/dejavu";
inline constexpr const char* kSystemFontCacheFolder = "/var/cache/fontconfig";

class ReportFonts {
 public:
  // Raises ProgramError (a printer fault) naming the family when it is not
  // installed; fontconfig would otherwise give some other font.
  explicit ReportFonts(const std::string& family);

  cairo_font_face_t* Face(bool bold, bool italic) const { return faces_[2 * bold + italic].get(); }
  // A character's advance as a fraction of the font size.
  double AdvancePerEm() const { return advance_per_em_; }

 private:
  struct FaceDestroyer {
    void operator()(cairo_font_face_t* face) const { cairo_font_face_destroy(face); }
  };
  std::array<std::unique_ptr<cairo_font_face_t, FaceDestroyer>, 4> faces_;
  double advance_per_em_ = 0;
};

}  // namespace zelvo::pdf
