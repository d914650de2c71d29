#pragma once
// Keys in the two-byte form of the PC keyboard: a one-byte key carries its
// character code; an extended key (function and cursor keys) arrives as 0
// followed by a second byte, which is what `code` holds then.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelvo::platform {

struct Key {
  bool extended = false;
  std::uint8_t code = 0;
  bool operator==(const Key&) const = default;
};

namespace keys {
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kTab = 9;
inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kEsc = 27;

// Second bytes of the extended keys.
inline constexpr std::uint8_t kF1 = 59;  // ';' .. F10 is 68 'D'
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;  // 'H'
inline constexpr std::uint8_t kPageUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;  // 'P'
inline constexpr std::uint8_t kPageDown = 81;
inline constexpr std::uint8_t kInsert = 82;
inline constexpr std::uint8_t kDelete = 83;
}  // namespace keys

constexpr Key Char(std::uint8_t code) {
  return Key{false, code};
}
constexpr Key Extended(std::uint8_t code) {
  return Key{true, code};
}
constexpr Key FunctionKey(int n) {
  return Extended(static_cast<std::uint8_t>(keys::kF1 + n - 1));
}

// Function key number 1..10 of a key, or 0 when it is none.
constexpr int FunctionKeyNumber(Key key) {
  if (!key.extended || key.code < keys::kF1 || key.code > keys::kF1 + 9) return 0;
  return key.code - keys::kF1 + 1;
}

// Names used by test scripts and diagnostics: "F1".."F10", "Up", "Down",
// "Left", "Right", "Home", "End", "PgUp", "PgDn", "Ins", "Del", "Enter",
// "Esc", "Backspace", "Tab", "Space"; any other one-character name is that
// character.
std::optional<Key> KeyFromName(std::string_view name);
std::string KeyName(Key key);

}  // namespace zelvo::platform
