/*
 * Checks a value from a case file or a CSV cell against its key and stores it in the record as the
 * screen field would hold it. ValueOfCell first gives a cell a type; StoreValue then picks the
 * store function by the kind of the key. Each of these makes all its checks before it writes, so a
 * refused value leaves the record unchanged. Errors are phrases without a subject, such as "is
 * negative", for the caller to put behind the key's name.
 */
#include "casefile/case_value.h"

#include <charconv>
#include <cmath>
#include <string>

#include "casefile/utf8_text.h"
#include "hydraulics/unit_tables.h"
#include "platform/text/cp437.h"
#include "platform/text/number_text.h"

namespace zelvo::casefile {
namespace {

using Type = GivenValue::Type;

std::string TypeName(const GivenValue& value) {
  switch (value.type) {
    case Type::kString:
      return "a string";
    case Type::kInteger:
      return "an integer";
    case Type::kFloat:
      return "a floating-point number";
    case Type::kOther:
      break;
  }
  // For other types the reader has left a description in text, such as "a table".
  return value.text.empty() ? "something else" : value.text;
}

std::string WrongType(const GivenValue& value, std::string_view wanted) {
  return "must be " + std::string(wanted) + ", not " + TypeName(value);
}

// The text in the screens' character set, or what keeps it out.
Expected<std::string, std::string> ToScreenText(std::string_view utf8) {
  // Each character becomes one byte, so the length of the result is its number of characters: "é"
  // takes two bytes in UTF-8 but one here.
  std::string out;
  for (size_t at = 0; at < utf8.size();) {
    const std::optional<char32_t> character = NextUtf8Character(utf8, at);
    if (!character) return Unexpected<std::string>("is not UTF-8 text");
    if (*character < 0x20 || *character == 0x7F) {
      return Unexpected<std::string>("holds a control character");
    }
    const std::optional<std::uint8_t> code = platform::UnicodeToCp437(*character);
    if (!code) {
      std::string shown;
      platform::AppendUtf8(shown, *character);
      return Unexpected("holds \"" + shown + "\", which the screens cannot show");
    }
    // The code page's pictures of the control codes (\u2190 for ESC) are
    // those codes to the printer, and the keyboard cannot type them either.
    if (*code < 0x20 || *code == 0x7F) return Unexpected<std::string>("holds a control character");
    out.push_back(static_cast<char>(*code));
  }
  return out;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Sign, digits with at most one point, an exponent (E or D, sign, digits):
// the whole text, blanks around it aside, as the screens would read it.
bool IsWholeNumber(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return true;  // empty: not given
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  size_t at = 0;
  // Steps over a run of digits and returns how many there were.
  const auto digits = [&] {
    const size_t start = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at - start;
  };
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  // Digits before and after the point are counted together, so "5." and ".5" pass while "." alone
  // does not. In "1.5D-3" the mantissa has two digits, the exponent one, and the scan ends at the
  // sixth and last character.
  size_t mantissa_digits = digits();
  if (at < text.size() && text[at] == '.') {
    ++at;
    mantissa_digits += digits();
  }
  if (mantissa_digits == 0) return false;
  if (at < text.size() && std::string_view("EeDd").find(text[at]) != std::string_view::npos) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    // An exponent letter needs digits after it: "1E" and "1E+" are refused.
    if (digits() == 0) return false;
  }
  // Anything left over makes the text no number: in "12abc" the scan stops after two of five
  // characters.
  return at == text.size();
}

// A number given where a number is typed as text: the text it would be
// typed as.
std::optional<std::string> NumberAsText(const GivenValue& value) {
  if (value.type == Type::kInteger) return std::to_string(value.integer);
  // An infinity or NaN gets no text, so StoreText then refuses it as not being a string.
  if (value.type == Type::kFloat && std::isfinite(value.real)) return DecimalText(value.real);
  return std::nullopt;
}

Expected<void, std::string> StoreText(model::CaseRecord& record, const CaseKey& key,
                                      const GivenValue& given) {
  GivenValue value = given;
  // Lets a file give such a field either way, as 1.5 or as "1.5"; for other text keys a bare
  // number is an error.
  if (key.number_text) {
    if (std::optional<std::string> text = NumberAsText(given)) {
      value.type = Type::kString;
      value.text = std::move(*text);
    }
  }
  if (value.type != Type::kString) return Unexpected<std::string>(WrongType(value, "a string"));
  Expected<std::string, std::string> screen_text = ToScreenText(value.text);
  if (!screen_text) return Unexpected(std::move(screen_text).error());
  // Blank text passes as a number, since it stands for an input not given.
  if (key.number_text && !IsWholeNumber(value.text)) {
    return Unexpected("\"" + value.text + "\" is not a number");
  }
  std::string text = std::move(*screen_text);
  // Measured on the converted text, so an accented letter takes one place of the field and not
  // two.
  if (static_cast<int>(text.size()) > key.width) {
    return Unexpected<std::string>("has " + std::to_string(text.size()) +
                                   " characters; the field holds " + std::to_string(key.width));
  }
  // Only the characters are checked, not their order, and an empty date passes.
  if (key.kind == KeyKind::kDate && text.find_first_not_of("0123456789-/") != std::string::npos) {
    return Unexpected<std::string>("may hold only digits, \"-\" and \"/\"");
  }
  record.*key.text = std::move(text);
  return {};
}

// The field's mask: its integer places, the point and its decimals.
std::string RealMask(const CaseKey& key) {
  // The width includes the point: a width of 8 with 3 decimals leaves 8 - 1 - 3 = 4 integer places
  // and gives "####.###". The width must exceed the decimals, or the count would turn negative.
  return std::string(key.width - 1 - key.decimals, '#') + "." + std::string(key.decimals, '#');
}

Expected<void, std::string> StoreReal(model::CaseRecord& record, const CaseKey& key,
                                      const GivenValue& value) {
  double number = 0;
  if (value.type == Type::kInteger) {
    number = static_cast<double>(value.integer);
  } else if (value.type == Type::kFloat) {
    number = value.real;
  } else {
    return Unexpected<std::string>(WrongType(value, "a number"));
  }
  // Has to come before the comparisons below, all of which are false for a NaN.
  if (!std::isfinite(number)) return Unexpected<std::string>("is not a finite number");
  if (number < 0) return Unexpected<std::string>("is negative");
  // As the field holds it: rounded to its decimals, as its mask shows it.
  const std::string mask = RealMask(key);
  // A leading "%" marks a number too wide for its mask. It is then left unrounded here and refused
  // by the check below.
  if (const std::string shown = platform::MaskedNumber(number, mask); shown.front() != '%') {
    number = platform::TextToNumber(shown);
  }
  // Well below the field's largest value a number always fits; near it the
  // mask's own rounding decides.
  const double room = std::pow(10.0, key.width - 1 - key.decimals);
  // With the mask "####.###" room is 10000, so the check starts at 9999. There 9999.9994 still
  // fits as 9999.999, while 9999.9996 would round up to 10000.000 and need a fifth place.
  if (number >= room - 1) {
    if (platform::MaskedNumber(number, mask).front() == '%') {
      return Unexpected<std::string>("is too large for its field (" + mask + ")");
    }
  }
  record.*key.real = number;
  return {};
}

Expected<void, std::string> StoreInteger(model::CaseRecord& record, const CaseKey& key,
                                         const GivenValue& value) {
  // A float is refused even when it is whole, such as 40.0 in a TOML file; for CSV cells
  // ValueOfCell has already turned it into an integer.
  if (value.type != Type::kInteger)
    return Unexpected<std::string>(WrongType(value, "a whole number"));
  if (value.integer < 0) return Unexpected<std::string>("is negative");
  std::int64_t largest = 1;
  // A width of 3 gives 1000, so 999 is the largest value accepted.
  for (int i = 0; i < key.width; ++i) largest *= 10;
  if (value.integer >= largest) {
    return Unexpected<std::string>("has more digits than its field (at most " +
                                   std::to_string(largest - 1) + ")");
  }
  // The cast keeps the value for widths up to 4, as 9999 lies within the 32767 that 16 bits hold;
  // a wider integer field would need a larger type.
  record.*key.integer = static_cast<std::int16_t>(value.integer);
  return {};
}

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Folds only A to Z, whatever the locale; other bytes have to match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

Expected<void, std::string> StoreChoice(model::CaseRecord& record, const CaseKey& key,
                                        const GivenValue& value) {
  if (value.type != Type::kString) return Unexpected<std::string>(WrongType(value, "a string"));
  std::string names;
  const std::span<const std::string_view> choices = hydraulics::CaseFileNamesOf(*key.selector);
  const std::string_view codes = model::SelectorCodes(*key.selector);
  // Names and codes run in parallel: the name at position i stands for the single character at
  // position i of codes, so both lists must keep the same order.
  for (size_t i = 0; i < choices.size(); ++i) {
    if (SameLetters(choices[i], value.text)) {
      model::StoreSelectorCode(record, *key.selector, codes.substr(i, 1));
      return {};
    }
    // Collects the names passed over, so that after a loop without a match the message can list
    // every choice.
    names += (names.empty() ? "\"" : ", \"") + std::string(choices[i]) + "\"";
  }
  return Unexpected("\"" + value.text + "\" is not one of " + names);
}

}  // namespace

// Prefers plain digits to an exponent as long as they cost at most three more characters. If the
// shortest text is "1e+05", its five characters allow eight and "100000" is taken; for "1e+20" the
// plain form needs 21, so the exponent stays.
std::string DecimalText(double value) {
  const std::string shortest = platform::ShortestNumberText(value);
  char fixed[400];
  const auto result = std::to_chars(fixed, fixed + sizeof fixed, value, std::chars_format::fixed);
  constexpr size_t kLongerAllowed = 3;
  if (result.ec == std::errc() &&
      static_cast<size_t>(result.ptr - fixed) <= shortest.size() + kLongerAllowed) {
    return {fixed, result.ptr};
  }
  return shortest;
}

// Text, dates and choices take the cell as it is, even when it looks like a number. For the
// numeric kinds an empty cell is an error, as is one with blanks around the number.
Expected<GivenValue, std::string> ValueOfCell(const CaseKey& key, std::string_view cell) {
  GivenValue value;
  if (key.kind == KeyKind::kText || key.kind == KeyKind::kDate || key.kind == KeyKind::kChoice) {
    value.type = Type::kString;
    value.text = std::string(cell);
    return value;
  }
  const char* begin = cell.data();
  const char* end = begin + cell.size();
  // The whole cell must be used up: in "40.0" the integer scan stops at the point, and the cell is
  // then tried as a real number. An integer too large for 64 bits goes the same way.
  if (auto [at, error] = std::from_chars(begin, end, value.integer);
      error == std::errc() && at == end) {
    value.type = Type::kInteger;
    return value;
  }
  if (auto [at, error] = std::from_chars(begin, end, value.real, std::chars_format::general);
      error == std::errc() && at == end) {
    value.type = Type::kFloat;
    // Spreadsheets write a whole-number column as 40.0 once a cell of it is
    // empty.
    constexpr double kLargestWhole = 1e15;
    // The bound keeps the conversion to 64 bits exact; 40.5, an infinity or a NaN stays a float,
    // which StoreInteger refuses.
    if (key.kind == KeyKind::kInteger && std::isfinite(value.real) &&
        std::abs(value.real) < kLargestWhole && value.real == std::trunc(value.real)) {
      value.type = Type::kInteger;
      value.integer = static_cast<std::int64_t>(value.real);
    }
    return value;
  }
  return Unexpected("\"" + std::string(cell) + "\" is not a number");
}

Expected<void, std::string> StoreValue(model::CaseRecord& record, const CaseKey& key,
                                       const GivenValue& value) {
  switch (key.kind) {
    case KeyKind::kText:
    case KeyKind::kDate:
      return StoreText(record, key, value);
    case KeyKind::kReal:
      return StoreReal(record, key, value);
    case KeyKind::kInteger:
      return StoreInteger(record, key, value);
    case KeyKind::kChoice:
      return StoreChoice(record, key, value);
  }
  // Reached only by a kind outside the four handled above.
  return Unexpected<std::string>("has no place in the record");
}

}  // namespace zelvo::casefile
