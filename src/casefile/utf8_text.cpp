/*
 * Decodes UTF-8 strictly: the lead byte gives the length, each further byte adds six bits, and
 * `at` moves only once the result has passed every check.
 */
#include "casefile/utf8_text.h"

namespace zelvo::casefile {

std::optional<char32_t> NextUtf8Character(std::string_view text, size_t& at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  // Read without a bounds check, so `at` must be below text.size().
  const unsigned char lead = byte(at);
  const int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
  if (length == 0 || at + length > text.size()) return std::nullopt;
  // The mask keeps the lead byte's payload bits. For 0xC3 0xA9 the length is 2 and the mask 0x1F,
  // leaving 3; shifted by six and joined with 0x29 that makes 0xE9, "é".
  char32_t character = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
    character = (character << 6) | (byte(at + i) & 0x3F);
  }
  // The shortest form only, so that no byte sequence stands for another
  // character than it seems to ("\xC0\x8A" for a line end).
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (character < kSmallest[length] || (character >= 0xD800 && character < 0xE000) ||
      character > 0x10FFFF) {
    return std::nullopt;
  }
  at += length;
  return character;
}

std::string TwoHexDigits(unsigned char byte) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  return {kHexDigits[byte >> 4], kHexDigits[byte & 0x0F]};
}

}  // namespace zelvo::casefile
