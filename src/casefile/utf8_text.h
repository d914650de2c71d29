#pragma once
// UTF-8 text read one character at a time.

#include <cstddef>
#include <optional>
#include <string_view>

namespace zelvo::casefile {

// The character at `at`, with `at` moved past it; nothing when the bytes
// there are not UTF-8 (overlong forms and surrogates included).
std::optional<char32_t> NextUtf8Character(std::string_view text, size_t& at);

}  // namespace zelvo::casefile
