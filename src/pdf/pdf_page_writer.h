#pragma once
// The report's printed page as a PDF document: one page of the system's
// paper per printed sheet, what was printed centred across it, the
// printer's 10 columns and 6 lines to the inch, each character at its
// printed place and width (condensed and double width as the printer makes
// them) in the report font, emphasized and double-strike in bold. Frames are
// drawn as lines that join. Told the report's document (ReportDocument),
// it sets the note lines in bold, adds a page with the system-curve chart
// and fills in the title, author and subject.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pdf/paper_size.h"
#include "pdf/report_fonts.h"
#include "platform/printer/report_page_writer.h"

namespace zelvo::pdf {

// On the printer's form, in points (1/72 inch) from the left end of its
// line and the top of the form.
inline constexpr double kPointsPerInch = 72;
inline constexpr double kLineHeight = kPointsPerInch / 6;

class PdfPageWriter : public platform::ReportPageWriter {
 public:
  // Without a paper size, the system's (libpaper) at every report.
  explicit PdfPageWriter(std::string font_family = kReportFontFamily,
                         std::optional<PaperSize> paper = std::nullopt);

  std::string Extension() const override { return "pdf"; }
  // Raises ProgramError (a printer fault) when the font is missing or the
  // document cannot be drawn.
  std::string Render(const std::vector<platform::PrintedSheet>& sheets,
                     const platform::ReportFacts& facts) override;
  // The same from sheets it may change, so that no copy of them is held
  // while the page is drawn.
  std::string Render(std::vector<platform::PrintedSheet>&& sheets,
                     const platform::ReportFacts& facts);

 private:
  std::string font_family_;
  std::optional<PaperSize> paper_;
  std::unique_ptr<ReportFonts> fonts_;  // found at the first report
};

}  // namespace zelvo::pdf
