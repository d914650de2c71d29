#include "platform/text/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

#include "errors/program_error.h"

namespace zelvo::platform {
namespace {

constexpr int kSignificantDigits = 16;

// A finite value taken to 16 (or `significant`) significant digits:
// magnitude d0.d1d2...d15 x 10^exponent. Zero has all digits 0 and exponent 0.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

// The digits and exponent of to_chars' scientific form, "-8.15e-01".
Decimal ParseScientific(std::string_view text) {
  Decimal decimal;
  if (!text.empty() && text.front() == '-') {
    decimal.negative = true;
    text.remove_prefix(1);
  }
  size_t e = text.find('e');
  for (char ch : text.substr(0, e)) {
    if (ch != '.') decimal.digits.push_back(ch);
  }
  std::string_view exponent = text.substr(e + 1);
  bool exponent_negative = exponent.front() == '-';
  exponent.remove_prefix(1);
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), decimal.exponent);
  if (exponent_negative) decimal.exponent = -decimal.exponent;
  return decimal;
}

Decimal ToDecimal(double value, int significant = kSignificantDigits) {
  // to_chars gives the correctly rounded digits and never looks at the locale.
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                              significant - 1);
  return ParseScientific(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

// The fewest digits that read back as the value, when they are 16 or fewer:
// 0.815 (a table diameter) is 0.81499999999999995 in binary, and its 16
// digits would show as .8149999999999999. Otherwise the 16-digit value.
Decimal ShortestDecimal(double value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  Decimal shortest =
      ParseScientific(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
  if (shortest.digits.size() <= static_cast<size_t>(kSignificantDigits)) return shortest;
  return ToDecimal(value);
}

std::string WithoutTrailingZeros(std::string digits) {
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return digits;
}

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return " NAN";
  return value < 0 ? "-INF" : " INF";
}

std::string ExponentForm(const std::string& significant, int exponent) {
  std::string text(1, significant[0]);
  if (significant.size() > 1) text += "." + significant.substr(1);
  std::string exponent_digits = std::to_string(std::abs(exponent));
  text += exponent < 0 ? "E-" : "E+";
  text += std::string(exponent_digits.size() < 3 ? 3 - exponent_digits.size() : 0, '0');
  text += exponent_digits;
  return text;
}

struct Mask {
  int places_before_point = 0;
  bool has_point = false;
  int decimals = 0;
  int Width() const { return places_before_point + (has_point ? 1 : 0) + decimals; }
};

Mask ReadMask(std::string_view mask) {
  Mask result;
  for (char ch : mask) {
    if (ch == '.' && !result.has_point) {
      result.has_point = true;
    } else if (ch == '#') {
      ++(result.has_point ? result.decimals : result.places_before_point);
    }
  }
  return result;
}

// Adds one unit in the last place of a run of decimal digits; true when the
// carry runs out of the front.
bool IncrementDigits(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  return true;
}

std::string Overflowed(double value) {
  std::string plain = PlainNumberText(value);
  return "%" + (plain.front() == ' ' ? plain.substr(1) : plain);
}

bool IsDigit(char ch) {
  return ch >= '0' && ch <= '9';
}

// A number as a text spells it: sign, digits around the point, exponent.
struct TypedNumber {
  bool negative = false;
  std::string integer_digits;
  std::string fraction_digits;
  long exponent = 0;
};

char CharAt(std::string_view text, size_t at) {
  return at < text.size() ? text[at] : '\0';
}

// The exponent from its letter at `at` on; it counts only when at least one
// digit follows the letter.
long ExponentAt(std::string_view text, size_t at) {
  const char letter = CharAt(text, at);
  if (letter != 'E' && letter != 'e' && letter != 'D' && letter != 'd') return 0;
  size_t after = at + 1;
  bool negative = false;
  if (CharAt(text, after) == '+' || CharAt(text, after) == '-') {
    negative = CharAt(text, after) == '-';
    ++after;
  }
  constexpr long kExponentCap = 100000;  // far beyond any double
  long exponent = 0;
  for (; IsDigit(CharAt(text, after)); ++after) {
    if (exponent < kExponentCap) exponent = exponent * 10 + (text[after] - '0');
  }
  return negative ? -exponent : exponent;
}

// The number a text begins with, blanks skipped; nothing when it begins with
// no digit.
std::optional<TypedNumber> ReadTypedNumber(std::string_view text) {
  size_t at = 0;
  while (CharAt(text, at) == ' ' || CharAt(text, at) == '\t') ++at;
  TypedNumber number;
  if (CharAt(text, at) == '+' || CharAt(text, at) == '-') {
    number.negative = CharAt(text, at) == '-';
    ++at;
  }
  while (IsDigit(CharAt(text, at))) number.integer_digits.push_back(text[at++]);
  if (CharAt(text, at) == '.') {
    ++at;
    while (IsDigit(CharAt(text, at))) number.fraction_digits.push_back(text[at++]);
  }
  if (number.integer_digits.empty() && number.fraction_digits.empty()) return std::nullopt;
  number.exponent = ExponentAt(text, at);
  return number;
}

// A number beyond a double's range, its integer digits without leading
// zeros. Too small to hold is 0; too large to hold is an infinity, which the
// input checks refuse by name instead of failing half-way through a
// screen's conversions.
double OutOfRangeValue(const TypedNumber& number) {
  const std::string& integer_digits = number.integer_digits;
  const std::string& fraction_digits = number.fraction_digits;
  bool all_zero =
      integer_digits.empty() && fraction_digits.find_first_not_of('0') == std::string::npos;
  long scale = integer_digits.empty() ? -static_cast<long>(fraction_digits.find_first_not_of('0'))
                                      : static_cast<long>(integer_digits.size());
  if (all_zero || scale + number.exponent <= 0) return 0;
  return number.negative ? -std::numeric_limits<double>::infinity()
                         : std::numeric_limits<double>::infinity();
}

}  // namespace

std::string PlainNumberText(double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (value == 0) return " 0";
  Decimal decimal = ShortestDecimal(value);
  std::string text = decimal.negative ? "-" : " ";
  std::string significant = WithoutTrailingZeros(decimal.digits);
  if (decimal.exponent < -1 || decimal.exponent >= kSignificantDigits) {
    return text + ExponentForm(significant, decimal.exponent);
  }
  if (decimal.exponent == -1) return text + "." + significant;
  size_t integer_digits = static_cast<size_t>(decimal.exponent) + 1;
  if (significant.size() <= integer_digits) {
    return text + significant + std::string(integer_digits - significant.size(), '0');
  }
  return text + significant.substr(0, integer_digits) + "." + significant.substr(integer_digits);
}

std::string ShortestNumberText(double value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

std::string PrintedNumber(double value) {
  return PlainNumberText(value) + " ";
}

std::string MaskedNumber(double value, std::string_view mask_text) {
  if (!std::isfinite(value)) return Overflowed(value);
  const Mask mask = ReadMask(mask_text);
  Decimal decimal = ToDecimal(value);

  // Exact decimal digits of the 16-digit value, split at the point.
  std::string integer_part;
  std::string fraction;
  if (decimal.exponent >= 0) {
    size_t integer_digits = static_cast<size_t>(decimal.exponent) + 1;
    if (decimal.digits.size() < integer_digits) {
      decimal.digits.append(integer_digits - decimal.digits.size(), '0');
    }
    integer_part = decimal.digits.substr(0, integer_digits);
    fraction = decimal.digits.substr(integer_digits);
  } else {
    fraction = std::string(static_cast<size_t>(-decimal.exponent - 1), '0') + decimal.digits;
  }

  // Round the magnitude half up at the mask's decimals.
  const size_t decimals = static_cast<size_t>(mask.decimals);
  bool round_up = fraction.size() > decimals && fraction[decimals] >= '5';
  fraction.resize(decimals, '0');
  if (round_up && IncrementDigits(fraction)) {
    if (IncrementDigits(integer_part)) integer_part.insert(0, "1");
  }
  size_t first_nonzero = integer_part.find_first_not_of('0');
  integer_part = first_nonzero == std::string::npos ? "" : integer_part.substr(first_nonzero);

  bool shown_zero = integer_part.empty() && fraction.find_first_not_of('0') == std::string::npos;
  std::string sign = decimal.negative && !shown_zero ? "-" : "";
  int places_left = mask.places_before_point - static_cast<int>(sign.size());
  if (static_cast<int>(integer_part.size()) > places_left) return Overflowed(value);
  if (integer_part.empty() && places_left >= 1) integer_part = "0";

  std::string text = sign + integer_part;
  if (mask.has_point) text += "." + fraction;
  const size_t width = static_cast<size_t>(mask.Width());
  return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

std::string MaskedNumberIn(double value, std::string_view mask, size_t cells) {
  std::string text = MaskedNumber(value, mask);
  if (text.size() <= cells || !std::isfinite(value)) return text.substr(0, cells);
  const size_t point = text.find('.');
  if (text.find('E') == std::string::npos && point != std::string::npos && point <= cells) {
    text.resize(cells);
    if (text.back() == '.') text.pop_back();
    return text;
  }
  for (int significant = kSignificantDigits; significant >= 1; --significant) {
    const Decimal decimal = ToDecimal(value, significant);
    std::string shortened = decimal.negative ? "%-" : "%";
    shortened += ExponentForm(WithoutTrailingZeros(decimal.digits), decimal.exponent);
    if (shortened.size() <= cells) return shortened;
  }
  // Too few cells for any form of the value: say only that it does not fit.
  return std::string(cells, '%');
}

std::string CutNumberText(double value, int significant) {
  if (!std::isfinite(value)) return "%" + NonFiniteText(value).substr(1);
  const Decimal decimal = ToDecimal(value, std::clamp(significant, 1, kSignificantDigits));
  return (decimal.negative ? "%-" : "%") + ExponentForm(decimal.digits, decimal.exponent);
}

double TextToNumber(std::string_view text) {
  std::optional<TypedNumber> number = ReadTypedNumber(text);
  if (!number) return 0;

  // Only validated digits reach the conversion, in one canonical spelling.
  std::string& integer_digits = number->integer_digits;
  size_t first_nonzero = integer_digits.find_first_not_of('0');
  integer_digits = first_nonzero == std::string::npos ? "" : integer_digits.substr(first_nonzero);
  std::string canonical = (integer_digits.empty() ? "0" : integer_digits) + "." +
                          (number->fraction_digits.empty() ? "0" : number->fraction_digits) + "e" +
                          std::to_string(number->exponent);
  double magnitude = 0;
  auto result = std::from_chars(canonical.data(), canonical.data() + canonical.size(), magnitude,
                                std::chars_format::scientific);
  if (result.ec == std::errc::result_out_of_range) return OutOfRangeValue(*number);
  return number->negative ? -magnitude : magnitude;
}

}  // namespace zelvo::platform
