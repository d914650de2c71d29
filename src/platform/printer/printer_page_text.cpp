#include "platform/printer/printer_page_text.h"

#include <cstdint>

#include "platform/text/cp437.h"

namespace zelvo::platform {
namespace {

constexpr std::uint8_t kEscape = 27;
constexpr std::uint8_t kLineFeed = 10;
// ESC t n takes one argument byte; the other commands sent here take none.
constexpr std::uint8_t kSelectCharacterTable = 't';

}  // namespace

std::string PrinterPageText(std::string_view printer_bytes) {
  std::string text;
  for (size_t at = 0; at < printer_bytes.size(); ++at) {
    auto byte = static_cast<std::uint8_t>(printer_bytes[at]);
    if (byte == kEscape) {
      if (at + 1 < printer_bytes.size() &&
          static_cast<std::uint8_t>(printer_bytes[at + 1]) == kSelectCharacterTable) {
        ++at;
      }
      ++at;
      continue;
    }
    if (byte == kLineFeed) {
      text.push_back('\n');
    } else if (byte >= 32 && byte != 127) {
      AppendUtf8(text, Cp437ToUnicode(byte));
    }
  }
  return text;
}

}  // namespace zelvo::platform
