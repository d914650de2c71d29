/*
 * Derives one scale and offset for all the sheets from the outer edges of their non-blank
 * characters. The scale is settled first, because both offsets centre the already scaled size.
 */
#include "pdf/page_placement.h"

#include <algorithm>
#include <limits>

namespace zelvo::pdf {
namespace {

constexpr double kPointsPerInch = 72;
constexpr double kPointsPerPrinterUnit = kPointsPerInch / platform::kPrinterUnitsPerInch;
constexpr double kFormHeight = static_cast<double>(platform::kPrinterLinesPerSheet) /
                               platform::kPrinterLinesPerInch * kPointsPerInch;
constexpr double kLeastSideMargin = 0.25 * kPointsPerInch;

}  // namespace

PagePlacement PlaceSheets(const std::vector<platform::PrintedSheet>& sheets,
                          const PaperSize& paper) {
  int left = std::numeric_limits<int>::max();
  int right = std::numeric_limits<int>::min();
  for (const auto& sheet : sheets) {
    for (const auto& line : sheet.lines) {
      for (const auto& character : line.characters) {
        if (character.glyph == U' ') continue;
        left = std::min(left, character.position);
        right = std::max(right, character.position + character.width);
      }
    }
  }
  // The limits are still crossed when no non-blank character was found; the full line then gives a
  // usable width to divide by below.
  if (left > right) {
    left = 0;
    right = platform::kPrinterLineUnits;
  }
  const double width = (right - left) * kPointsPerPrinterUnit;
  const double scale = std::min(
      {1.0, (paper.width_pt - 2 * kLeastSideMargin) / width, paper.height_pt / kFormHeight});
  PagePlacement placement;
  placement.scale = scale;
  // Subtracting the scaled left edge puts the first printed character on the margin, not the start
  // of its line. At scale 1 on 612-point paper, print 540 wide starting 18 in gives 36 - 18 = 18.
  placement.left_pt = (paper.width_pt - scale * width) / 2 - scale * left * kPointsPerPrinterUnit;
  placement.top_pt = (paper.height_pt - scale * kFormHeight) / 2;
  return placement;
}

}  // namespace zelvo::pdf
