#pragma once
// The 8x8 character cells of the graphics screen: one bitmap per code, row 0
// at the top, bit 7 the leftmost pixel. Printable ASCII (32 to 126) has its
// own glyph; every other code shows a hollow box.

#include <array>
#include <cstdint>

namespace zelvo::platform {

using GlyphRows = std::array<std::uint8_t, 8>;

const GlyphRows& GraphicsGlyph(std::uint8_t code);

}  // namespace zelvo::platform
