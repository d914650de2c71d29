#pragma once
// Keys of more than two parts ("a.b.c", "[a.b.c]") found in TOML text
// before the TOML parser sees it: a case file's keys are "key" in a
// section or "section.key", and the parser nests a table per part, as deep
// as the key is long.

#include <optional>
#include <string_view>

#include "casefile/case_error.h"

namespace zelvo::casefile {

// The first key of the text with more than one dot, at its first
// character; nothing when there is none. Strings and comments are passed
// over, so dots in them do not count.
std::optional<CaseError> KeyWithManyDots(std::string_view text);

}  // namespace zelvo::casefile
