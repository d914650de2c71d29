#include "casefile/case_error.h"

#include <optional>

#include "casefile/utf8_text.h"

namespace zelvo::casefile {
namespace {

bool IsControl(char32_t character) {
  return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

// Names and values quoted from a file, and characters the TOML parser
// quotes, may hold anything: a control character or a byte that is not
// UTF-8 shows as \xNN, so that no message moves the terminal's cursor,
// sets its colours or breaks its line.
std::string Showable(std::string_view text) {
  std::string shown;
  for (size_t at = 0; at < text.size();) {
    const size_t start = at;
    const std::optional<char32_t> character = NextUtf8Character(text, at);
    if (character && !IsControl(*character)) {
      shown.append(text.substr(start, at - start));
      continue;
    }
    if (!character) at = start + 1;
    for (size_t i = start; i < at; ++i) {
      shown += "\\x" + TwoHexDigits(static_cast<unsigned char>(text[i]));
    }
  }
  return shown;
}

}  // namespace

std::string ErrorText(std::string_view source, const CaseError& error) {
  std::string text(source);
  if (error.line > 0) text += ":" + std::to_string(error.line);
  if (error.column > 0) text += ":" + std::to_string(error.column);
  return Showable(text + ": " + error.message);
}

}  // namespace zelvo::casefile
