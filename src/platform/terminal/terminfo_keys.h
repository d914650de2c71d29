#pragma once
// The key strings the terminal itself says it sends, from its terminfo
// entry, for the keys the program uses.

#include <string>
#include <vector>

#include "platform/terminal/key_parsers.h"

namespace zelvo::platform {

// For the terminal named by TERM on `fd`. Empty when TERM is unset or has no
// terminfo entry: the built-in forms cover the common terminals anyway.
std::vector<TerminalKeyString> TerminfoKeyStrings(int fd);

}  // namespace zelvo::platform
