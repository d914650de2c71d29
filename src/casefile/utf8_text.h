#pragma once
// UTF-8 text read one character at a time, and bytes written as hex.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zelvo::casefile {

// The character at `at`, with `at` moved past it; nothing when the bytes
// there are not UTF-8 (overlong forms and surrogates included).
std::optional<char32_t> NextUtf8Character(std::string_view text, size_t& at);

// A byte as two capital hex digits: 0x1B gives "1B".
std::string TwoHexDigits(unsigned char byte);

}  // namespace zelvo::casefile
