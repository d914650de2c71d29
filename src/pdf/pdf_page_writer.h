#pragma once
// The report's printed page as a PDF document: one US Letter page per
// printed sheet, the printer's 80 columns across 8 inches and 6 lines per
// inch, each character at its printed place and width (condensed and double
// width as the printer makes them) in the report font, emphasized and
// double-strike in bold. Frames are drawn as lines that join.

#include <memory>
#include <string>
#include <vector>

#include "pdf/report_fonts.h"
#include "platform/printer/report_page_writer.h"

namespace zelvo::pdf {

// The page, in points (1/72 inch) from its top left corner.
inline constexpr double kPointsPerInch = 72;
inline constexpr double kPageWidth = 8.5 * kPointsPerInch;
inline constexpr double kPageHeight = 11 * kPointsPerInch;
inline constexpr double kLeftMargin = 0.25 * kPointsPerInch;  // the 8-inch line centred
inline constexpr double kLineHeight = kPointsPerInch / 6;

class PdfPageWriter : public platform::ReportPageWriter {
 public:
  explicit PdfPageWriter(std::string font_family = kReportFontFamily);

  std::string Extension() const override { return "pdf"; }
  // Raises ProgramError (a printer fault) when the font is missing or the
  // document cannot be drawn.
  std::string Render(const std::vector<platform::PrintedSheet>& sheets) override;

 private:
  std::string font_family_;
  std::unique_ptr<ReportFonts> fonts_;  // found at the first report
};

}  // namespace zelvo::pdf
