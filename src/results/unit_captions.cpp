/*
 * Turns a one-character unit code into its bracketed caption by its position in a fixed table.
 */
#include "results/unit_captions.h"

#include <array>

namespace zelvo::results {
namespace {

template <size_t N>
std::string CaptionFor(std::string_view code, const std::array<const char*, N>& captions) {
  // With N = 5 the upper bound is '6': "5" goes on to index 4, "[ICFM]", while "6", "12" and an
  // empty code return before the table is indexed.
  if (code.size() != 1 || code[0] < '1' || code[0] >= static_cast<char>('1' + N)) return "";
  return captions[static_cast<size_t>(code[0] - '1')];
}

}  // namespace

std::string FlowUnitsLabel(std::string_view flow_units) {
  static constexpr std::array<const char*, 5> kCaptions = {"[GPM]", "[BPH]", "[lb/hr]", "[SCFM]",
                                                           "[ICFM]"};
  return CaptionFor(flow_units, kCaptions);
}

std::string ViscosityUnitsLabel(std::string_view viscosity_units) {
  static constexpr std::array<const char*, 3> kCaptions = {"[cp]", "[cs]", "[SSU]"};
  return CaptionFor(viscosity_units, kCaptions);
}

}  // namespace zelvo::results
