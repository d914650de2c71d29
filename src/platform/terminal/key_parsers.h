#pragma once
// The parsers behind the key decoder, one per kind of byte sequence a
// terminal sends: control sequences after CSI and SS3, escape strings
// (terminal replies), Esc and what follows it, UTF-8 characters, plain bytes
// and the terminal's own key strings.
//
// Each looks at the bytes at the front of the input and says what they make:
// a key, bytes to drop, or nothing yet because the sequence may still go on.
// The answer depends on those bytes alone (never on how many more happen to
// have arrived), and a key or a drop, once given, stays the same whatever
// bytes follow. That is what keeps the keys the same however the input is
// split between reads.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/console/key.h"

namespace zelvo::platform {

struct KeyParse {
  enum class Outcome { kIncomplete, kKey, kDrop };
  Outcome outcome = Outcome::kIncomplete;
  std::size_t length = 0;  // bytes that make the key, or that are dropped
  Key key{};
  bool operator==(const KeyParse&) const = default;
};

constexpr KeyParse KeyOf(std::size_t length, Key key) {
  return {KeyParse::Outcome::kKey, length, key};
}
constexpr KeyParse DropOf(std::size_t length) {
  return {KeyParse::Outcome::kDrop, length, {}};
}
inline constexpr KeyParse kNeedMore{};

// No key has more parameter (and intermediate) bytes than this; a control
// sequence with more is noise or a reply and is dropped whole.
inline constexpr std::size_t kMostParameterBytes = 32;
// A sequence or escape string still open after this many bytes is given up:
// those bytes are dropped and what follows is read afresh.
inline constexpr std::size_t kLongestSequence = 4096;

// A key string the terminal says it sends.
struct TerminalKeyString {
  std::string bytes;
  Key key;
};

// The longest of `known` that the bytes start with; more is needed while
// the bytes are a proper prefix of one. Nothing when none applies.
std::optional<KeyParse> ParseTerminalKeyString(std::string_view bytes,
                                               std::span<const TerminalKeyString> known);

// Any bytes: the built-in forms below, chosen by the first byte.
KeyParse ParseBuiltInKey(std::string_view bytes);

// Bytes starting with Esc.
KeyParse ParseEscape(std::string_view bytes);
// Bytes starting with ESC [.
KeyParse ParseCsi(std::string_view bytes);
// Bytes starting with ESC O.
KeyParse ParseSs3(std::string_view bytes);
// Bytes starting with ESC P, ESC X, ESC ], ESC ^ or ESC _.
KeyParse ParseEscapeString(std::string_view bytes);
// Bytes starting with a byte of 0x80 or above.
KeyParse ParseUtf8(std::string_view bytes);
// Bytes starting with a byte below 0x80 other than Esc.
KeyParse ParsePlainByte(std::string_view bytes);

}  // namespace zelvo::platform
