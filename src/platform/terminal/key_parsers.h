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
//
// A long sequence that is dropped whole (an escape string, a control
// sequence too long to be a key) lets its bytes go as they come, so that it
// is read once however it is split and however long it grows: the parse says
// how many bytes are gone and what the bytes after them continue, and
// ParseOpenSequence reads those.
//
// The 8-bit forms of the introducers (C1 controls such as 0x9B for ESC [,
// raw or in UTF-8) open the same sequences as their Esc forms.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/console/key.h"

namespace zelvo::platform {

// What the next bytes continue, once a sequence is known to be dropped whole.
// A string opened by a C1 control also ends at the 8-bit terminator 0x9C.
enum class OpenSequence { kNone, kEscapeString, kC1String, kParameterBytes, kIntermediateBytes };

// A cursor position report, ESC [ row ; column R: the terminal's answer to
// the program's question where its cursor stands (1-based).
struct CursorReport {
  int row = 0;
  int column = 0;
  bool operator==(const CursorReport&) const = default;
};

struct KeyParse {
  enum class Outcome { kIncomplete, kKey, kDrop, kCursorReport };
  Outcome outcome = Outcome::kIncomplete;
  // Bytes that make the key, or that are dropped; when incomplete, the bytes
  // of an open sequence that are gone already.
  std::size_t length = 0;
  Key key{};
  OpenSequence open = OpenSequence::kNone;  // when incomplete
  CursorReport cursor{};                    // for a cursor report
  bool operator==(const KeyParse&) const = default;
};

constexpr KeyParse KeyOf(std::size_t length, Key key) {
  return {KeyParse::Outcome::kKey, length, key};
}
constexpr KeyParse DropOf(std::size_t length) {
  return {KeyParse::Outcome::kDrop, length, {}};
}
constexpr KeyParse OpenOf(std::size_t gone, OpenSequence open) {
  return {KeyParse::Outcome::kIncomplete, gone, {}, open};
}
constexpr KeyParse CursorReportOf(std::size_t length, CursorReport cursor) {
  return {KeyParse::Outcome::kCursorReport, length, {}, OpenSequence::kNone, cursor};
}
inline constexpr KeyParse kNeedMore{};

// No key has more parameter (and intermediate) bytes than this; a control
// sequence with more is noise or a reply and is dropped whole.
inline constexpr std::size_t kMostParameterBytes = 32;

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
// Bytes starting with ESC [. A cursor report from row 2 down is told from
// F3 with modifiers (ESC [ 1 ; m R), which it would otherwise read as.
KeyParse ParseCsi(std::string_view bytes);
// Bytes starting with ESC O.
KeyParse ParseSs3(std::string_view bytes);
// Bytes starting with ESC P, ESC X, ESC ], ESC ^ or ESC _.
KeyParse ParseEscapeString(std::string_view bytes);
// Bytes starting with a byte of 0x80 or above.
KeyParse ParseUtf8(std::string_view bytes);
// Bytes whose first `introducer_length` bytes are a C1 control: the byte
// itself (0x80 to 0x9F), or C2 and that byte, its UTF-8 form.
KeyParse ParseC1(std::string_view bytes, std::size_t introducer_length);
// Bytes starting with a byte below 0x80 other than Esc.
KeyParse ParsePlainByte(std::string_view bytes);

// Bytes that continue an open sequence.
KeyParse ParseOpenSequence(std::string_view bytes, OpenSequence open);

}  // namespace zelvo::platform
