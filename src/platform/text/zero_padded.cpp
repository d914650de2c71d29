/*
 * Writes the number with to_chars, then inserts the missing zeros after any minus sign: -7 at
 * width 3 is "-7", one short, so "-07".
 */
#include "platform/text/zero_padded.h"

#include <charconv>

namespace zelvo::platform {

std::string ZeroPadded(long long value, int width) {
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  std::string text(digits, result.ptr);
  const size_t sign = value < 0 ? 1 : 0;
  const auto wanted = static_cast<size_t>(width > 0 ? width : 0);
  if (text.size() < wanted) text.insert(sign, wanted - text.size(), '0');
  return text;
}

}  // namespace zelvo::platform
