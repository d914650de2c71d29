// TextToNumber against strtod on the same text, bit for bit, wherever both
// read a number. They differ by design in these places only, each undone
// below before the two are compared:
// - Only blanks and tabs lead a number; strtod skips line ends, vertical
//   tabs and form feeds too.
// - "inf", "nan" and hex are no numbers; strtod reads them.
// - An exponent may be written with D ("1D3"), which strtod does not know.
// - A number too small for a double is 0 whatever its sign; strtod keeps the
//   sign ("-1e-400" is -0).
// The exponent's digits are read only up to a cap far beyond any double,
// which differs from strtod only after some 100 000 digits of mantissa,
// longer than any input here.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "platform/text/number_text.h"

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The sign, digits and point of a number that starts at `at`: where they
// end, and whether a digit other than 0 is among them. Nothing without a
// digit.
struct Mantissa {
  size_t end = 0;
  bool nonzero = false;
};

std::optional<Mantissa> ReadMantissa(std::string_view text, size_t at) {
  Mantissa mantissa;
  size_t digits = 0;
  const auto take_digits = [&] {
    for (; at < text.size() && IsDigit(text[at]); ++at, ++digits) {
      mantissa.nonzero = mantissa.nonzero || text[at] != '0';
    }
  };
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  take_digits();
  if (at < text.size() && text[at] == '.') {
    ++at;
    take_digits();
  }
  if (digits == 0) return std::nullopt;
  mantissa.end = at;
  return mantissa;
}

std::string Bits(double value) {
  return std::to_string(std::bit_cast<std::uint64_t>(value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  using zelvo::fuzzing::Expect;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double got = zelvo::platform::TextToNumber(text);
  const auto about = [&] {
    return "TextToNumber(" + zelvo::fuzzing::Shown(text) + ") gave bits " + Bits(got) + " (" +
           std::to_string(got) + ")";
  };

  const size_t start = std::min(text.find_first_not_of(" \t"), text.size());
  const std::optional<Mantissa> mantissa = ReadMantissa(text, start);
  if (!mantissa) {
    Expect(std::bit_cast<std::uint64_t>(got) == 0,
           [&] { return about() + ", not 0, for a text without a number"; });
    return 0;
  }

  std::string reference(text.substr(start));  // strtod wants the terminating NUL
  const size_t end = mantissa->end - start;
  if (end < reference.size()) {
    char& after = reference[end];
    if (after == 'D' || after == 'd') after = 'e';
    // "0x1A" is the 0 before the x.
    if (after == 'X' || after == 'x') after = ' ';
  }
  const double want = std::strtod(reference.c_str(), nullptr);
  if (want == 0 && mantissa->nonzero) {
    Expect(got == 0 && !std::signbit(got),
           [&] { return about() + ", not 0, for a number too small"; });
  } else {
    Expect(std::bit_cast<std::uint64_t>(got) == std::bit_cast<std::uint64_t>(want), [&] {
      return about() + ", strtod bits " + Bits(want) + " (" + std::to_string(want) + ")";
    });
  }
  return 0;
}
