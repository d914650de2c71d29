/*
 * Fits a number to its cells by falling back in steps: the mask's own text, then for a
 * whole-number mask that overflows the number written out in full, then the exponent form with
 * fewer and fewer digits, and % signs last.
 */
#include "results/value_cells.h"

#include <cmath>

#include "platform/text/number_text.h"

namespace zelvo::results {
namespace {

// Whole numbers to the last digit a double holds exactly.
constexpr std::string_view kWholeNumberMask = "#################";

std::string WithoutLeadingBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first);
}

}  // namespace

std::string ValueCellText(double value, std::string_view mask, size_t cells) {
  std::string text = platform::MaskedNumber(value, mask);
  // Infinity and NaN have no digits to shorten, so their text is simply cut to the cells.
  if (!std::isfinite(value)) return text.substr(0, cells);
  if (text.front() == '%' && mask.find('.') == std::string_view::npos) {
    const std::string whole = platform::MaskedNumber(value, kWholeNumberMask);
    // If even the long mask overflows, the first text stays and goes on to the width test.
    if (whole.front() != '%') text = "%" + WithoutLeadingBlanks(whole);
  }
  if (text.size() <= cells) return text;
  // "%9.347E+015" needs 11 cells; in a narrower cell each further round gives up one digit.
  for (int significant = kCutSignificantDigits; significant >= 1; --significant) {
    std::string cut = platform::CutNumberText(value, significant);
    if (cut.size() <= cells) return cut;
  }
  return std::string(cells, '%');
}

}  // namespace zelvo::results
