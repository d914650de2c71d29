/*
 * Turns a result value into CSV or JSON text appended to the caller's string. Each of the two
 * value functions tries the variant's alternatives in turn and hands numbers to shared helpers, so
 * both outputs show the same digits; texts go to the cell or string function, which does the
 * quoting. No value leaves a CSV cell empty but must be spelled null in JSON.
 */
#include "batch/number_cells.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/text/number_text.h"

namespace zelvo::batch {
namespace {

// U+FFFD encoded as UTF-8.
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 sequence at the start of `text`; 0
// when it is not one (a stray, overlong or surrogate form).
size_t Utf8SequenceLength(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<std::uint8_t>(text[i]); };
  // Reads the first byte unconditionally, so `text` must not be empty.
  const std::uint8_t lead = byte(0);
  if (lead < 0x80) return 1;
  size_t length = 0;
  std::uint8_t low = 0x80, high = 0xBF;  // the second byte's range
  // C0 and C1 are left out because they could only start overlong forms of ASCII characters.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // After E0 a second byte below A0 would be overlong; after ED one above 9F would encode a
    // surrogate, U+D800 to U+DFFF.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    // After F0 a second byte below 90 would be overlong; after F4 one above 8F would pass
    // U+10FFFF.
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The size is tested first, so a sequence cut off by the end of the text is refused before its
  // missing bytes are read.
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

// The shortest text that reads back as the same number, as
// platform::ShortestNumberText gives it, written straight onto the output:
// workers that allocated a string for every number would contend for the
// allocator.
void AppendNumber(std::string& out, double value) {
  if (!std::isfinite(value)) return;
  // The longest shortest form of a double, such as -2.2250738585072014e-308, takes 24 characters,
  // so the conversion cannot run out of room and its error code is not looked at.
  std::array<char, 32> text{};
  const auto end = std::to_chars(text.begin(), text.end(), value).ptr;
  out.append(text.begin(), end);
}

namespace {

void AppendWholeNumber(std::string& out, long long whole) {
  // A 64-bit number takes at most 20 characters with its sign.
  std::array<char, 24> text{};
  out.append(text.begin(), std::to_chars(text.begin(), text.end(), whole).ptr);
}

}  // namespace

void AppendCsvValue(std::string& out, const ResultValue& value) {
  if (const double* number = std::get_if<double>(&value)) {
    AppendNumber(out, *number);
  } else if (const long long* whole = std::get_if<long long>(&value)) {
    AppendWholeNumber(out, *whole);
  } else if (const bool* flag = std::get_if<bool>(&value)) {
    out += *flag ? "true" : "false";
  } else if (const std::string_view* name = std::get_if<std::string_view>(&value)) {
    AppendCsvCell(out, *name);
  } else if (const std::string* text = std::get_if<std::string>(&value)) {
    AppendCsvCell(out, *text);
  } else if (const auto* texts = std::get_if<std::vector<std::string>>(&value)) {
    std::string joined;
    for (const std::string& one : *texts) joined += (joined.empty() ? "" : "; ") + one;
    // Joined first and quoted afterwards, so a comma in one text puts the whole list in one pair
    // of quotes.
    AppendCsvCell(out, joined);
  }
}

void AppendCsvCell(std::string& out, std::string_view text) {
  // Text without any of these characters goes out unchanged. Otherwise 6" pipe, for example,
  // becomes "6"" pipe".
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += text;
    return;
  }
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void AppendJsonValue(std::string& out, const ResultValue& value) {
  // Finiteness is part of the condition, so an infinite or NaN number matches no later branch
  // either and ends at null.
  if (const double* number = std::get_if<double>(&value); number && std::isfinite(*number)) {
    AppendNumber(out, *number);
  } else if (const long long* whole = std::get_if<long long>(&value)) {
    AppendWholeNumber(out, *whole);
  } else if (const bool* flag = std::get_if<bool>(&value)) {
    out += *flag ? "true" : "false";
  } else if (const std::string_view* name = std::get_if<std::string_view>(&value)) {
    AppendJsonString(out, *name);
  } else if (const std::string* text = std::get_if<std::string>(&value)) {
    AppendJsonString(out, *text);
  } else if (const auto* texts = std::get_if<std::vector<std::string>>(&value)) {
    out += '[';
    for (const std::string& one : *texts) {
      if (&one != &texts->front()) out += ", ";
      AppendJsonString(out, one);
    }
    out += ']';
  } else {
    out += "null";
  }
}

void AppendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHexDigits[] = "0123456789abcdef";
  out += '"';
  while (!text.empty()) {
    const auto c = static_cast<unsigned char>(text[0]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7F) {
      out += "\\u00";
      out += kHexDigits[c >> 4];
      out += kHexDigits[c & 0xF];
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (const size_t length = Utf8SequenceLength(text); length != 0) {
      out += text.substr(0, length);
      // One byte less than the sequence, as the end of the loop removes one for every branch: for
      // three bytes, two here and one there.
      text.remove_prefix(length - 1);
    } else {
      // Just one byte is consumed, so a three-byte sequence cut after its second byte gives two
      // replacement characters.
      out += kReplacementCharacter;
    }
    text.remove_prefix(1);
  }
  out += '"';
}

}  // namespace zelvo::batch
