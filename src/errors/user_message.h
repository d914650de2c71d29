#pragma once
// Messages for the user on standard error, before the screens take the
// terminal or after they give it back.

#include <cstdio>
#include <string>
#include <string_view>

namespace zelvo {

// A message that cannot be written has nowhere else to go; the exit status
// still tells.
inline void WriteMessage(std::FILE* stream, std::string_view text) {
  (void)std::fwrite(text.data(), 1, text.size(), stream);
}

// One line, named as the program's: "zelvo: TEXT".
inline void TellUser(std::FILE* stream, std::string_view text) {
  WriteMessage(stream, "zelvo: " + std::string(text) + "\n");
}

}  // namespace zelvo
