#pragma once
// Code page 437, the character set of the text screen cells and of the
// printer's box-drawing table, and its Unicode counterparts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelvo::platform {

// The glyph a code shows: 0 as a blank, 1 to 31 and 127 as their symbols
// (smiley, hearts ... house), 128 to 255 letters, box drawing and symbols.
char32_t Cp437ToUnicode(std::uint8_t code);

// The code that shows this character, if code page 437 has one. Blank gives
// 32, never 0; a few look-alikes (Greek beta, micro and ohm) map as well.
std::optional<std::uint8_t> UnicodeToCp437(char32_t character);

// UTF-8 encoding of one character, appended.
void AppendUtf8(std::string& out, char32_t character);

// Every byte as its glyph, in UTF-8.
std::string Cp437ToUtf8(std::string_view bytes);

}  // namespace zelvo::platform
