#include "platform/terminal/key_parsers.h"

#include <algorithm>
#include <cstdint>

#include "platform/text/cp437.h"

namespace zelvo::platform {
namespace {

constexpr char kEscByte = '\x1b';
constexpr char kBellByte = '\a';
// The 8-bit string terminator, which ends a string a C1 control opened.
constexpr char kC1StringTerminator = '\x9c';

std::uint8_t ByteAt(std::string_view bytes, std::size_t index) {
  return static_cast<std::uint8_t>(bytes[index]);
}

// The parse of the bytes after the first `offset`, counted from the first.
KeyParse Shifted(KeyParse parse, std::size_t offset) {
  parse.length += offset;
  return parse;
}

bool IsParameterByte(std::uint8_t byte) {
  return byte >= 0x30 && byte <= 0x3F;
}
bool IsIntermediateByte(std::uint8_t byte) {
  return byte >= 0x20 && byte <= 0x2F;
}
bool IsFinalByte(std::uint8_t byte) {
  return byte >= 0x40 && byte <= 0x7E;
}
bool IsDigit(std::uint8_t byte) {
  return byte >= '0' && byte <= '9';
}

// The number before the first ';' (modifiers after it are ignored: Ctrl-Up is
// Up), 0 when there is none, -1 when the parameters are not plain numbers
// (private forms such as mouse or focus reports).
int FirstParameter(std::string_view parameters) {
  int value = 0;
  bool in_first = true;
  for (char ch : parameters) {
    if (ch == ';') {
      in_first = false;
    } else if (ch >= '0' && ch <= '9') {
      if (in_first) value = std::min(value * 10 + (ch - '0'), 10000);
    } else {
      return -1;
    }
  }
  return value;
}

// "row;column" of a cursor report, both plain numbers, the row past the
// first: ESC [ 1 ; m R is F3 with modifiers.
std::optional<CursorReport> CursorReportIn(std::string_view parameters) {
  const std::size_t semicolon = parameters.find(';');
  if (semicolon == std::string_view::npos) return std::nullopt;
  const std::string_view row = parameters.substr(0, semicolon);
  const std::string_view column = parameters.substr(semicolon + 1);
  const auto all_digits = [](std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
  };
  if (!all_digits(row) || !all_digits(column)) return std::nullopt;
  // An empty number is 0, which no report has.
  CursorReport report{FirstParameter(row), FirstParameter(column)};
  if (report.row < 2 || report.column < 1) return std::nullopt;
  return report;
}

std::optional<Key> TildeKey(int number) {
  switch (number) {
    case 1:
    case 7:
      return Extended(keys::kHome);
    case 2:
      return Extended(keys::kInsert);
    case 3:
      return Extended(keys::kDelete);
    case 4:
    case 8:
      return Extended(keys::kEnd);
    case 5:
      return Extended(keys::kPageUp);
    case 6:
      return Extended(keys::kPageDown);
    default:
      break;
  }
  // F11 (23) and F12 (24) have no place among the program's keys.
  if (number >= 11 && number <= 15) return FunctionKey(number - 10);
  if (number >= 17 && number <= 21) return FunctionKey(number - 11);
  return std::nullopt;
}

// Final letters shared by the CSI and SS3 forms.
std::optional<Key> LetterKey(char final) {
  switch (final) {
    case 'A':
    case 'a':  // rxvt: Shift-Up after CSI, Ctrl-Up after SS3
      return Extended(keys::kUp);
    case 'B':
    case 'b':
      return Extended(keys::kDown);
    case 'C':
    case 'c':
      return Extended(keys::kRight);
    case 'D':
    case 'd':
      return Extended(keys::kLeft);
    case 'H':
      return Extended(keys::kHome);
    case 'F':
      return Extended(keys::kEnd);
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return FunctionKey(final - 'P' + 1);
    default:
      return std::nullopt;
  }
}

// The numeric keypad in application mode (SS3 only).
std::optional<Key> KeypadKey(char final) {
  if (final == 'M') return Char(keys::kEnter);
  if (final >= 'p' && final <= 'y') return Char(static_cast<std::uint8_t>('0' + (final - 'p')));
  switch (final) {
    case 'j':
      return Char('*');
    case 'k':
      return Char('+');
    case 'l':
      return Char(',');
    case 'm':
      return Char('-');
    case 'n':
      return Char('.');
    case 'o':
      return Char('/');
    case 'X':
      return Char('=');
    default:
      return std::nullopt;
  }
}

// What names the key of a complete control sequence.
struct SequenceEnd {
  int number;  // the first parameter
  char final;
};

std::optional<Key> CsiKey(SequenceEnd end) {
  if (end.final == '~' || end.final == '^' || end.final == '@' || end.final == '$') {
    return TildeKey(end.number);
  }
  return LetterKey(end.final);
}

std::optional<Key> Ss3Key(SequenceEnd end) {
  if (auto key = LetterKey(end.final)) return key;
  return KeypadKey(end.final);
}

// Where a run of parameter bytes, then intermediate bytes, from `from` ends,
// and whether it ended among the intermediate bytes.
struct Body {
  std::size_t end;
  bool in_intermediates;
};

Body ScanBody(std::string_view bytes, std::size_t from, bool in_intermediates) {
  std::size_t end = from;
  if (!in_intermediates) {
    while (end < bytes.size() && IsParameterByte(ByteAt(bytes, end))) ++end;
  }
  while (end < bytes.size() && IsIntermediateByte(ByteAt(bytes, end))) {
    ++end;
    in_intermediates = true;
  }
  return {end, in_intermediates};
}

// The rest of a control sequence too long to be a key: dropped up to its
// final byte however long it grows; broken off by any other byte, which is
// then read on its own.
KeyParse ParseLongSequenceRest(std::string_view bytes, bool in_intermediates) {
  const Body body = ScanBody(bytes, 0, in_intermediates);
  if (body.end == bytes.size()) {
    return OpenOf(body.end, body.in_intermediates ? OpenSequence::kIntermediateBytes
                                                  : OpenSequence::kParameterBytes);
  }
  return DropOf(IsFinalByte(ByteAt(bytes, body.end)) ? body.end + 1 : body.end);
}

// The introducer (`from` bytes), parameter bytes, intermediate bytes, one
// final byte.
KeyParse ParseControlSequence(std::string_view bytes, std::size_t from,
                              std::optional<Key> (*key_for)(SequenceEnd)) {
  // Past this, no key: the sequence is dropped whole.
  const std::size_t longest_key = from + kMostParameterBytes;
  // rxvt ends Shift-modified keys with '$' right after one plain number
  // (ESC [ 2 $); after anything else '$' is an intermediate byte, as in the
  // mode report ESC [ ? 2004 ; 2 $ y.
  std::size_t digits_end = from;
  while (digits_end < bytes.size() && digits_end <= longest_key &&
         IsDigit(ByteAt(bytes, digits_end))) {
    ++digits_end;
  }
  if (digits_end > from && digits_end <= longest_key && digits_end < bytes.size() &&
      bytes[digits_end] == '$') {
    const int number = FirstParameter(bytes.substr(from, digits_end - from));
    const std::optional<Key> key = key_for({number, '$'});
    return key ? KeyOf(digits_end + 1, *key) : DropOf(digits_end + 1);
  }
  const Body body = ScanBody(bytes.substr(0, longest_key + 1), from, false);
  if (body.end > longest_key) {
    return Shifted(ParseLongSequenceRest(bytes.substr(body.end), body.in_intermediates), body.end);
  }
  if (body.end == bytes.size()) return kNeedMore;
  // Broken off by a control or non-ASCII byte: drop what came before it and
  // let that byte be read on its own.
  if (!IsFinalByte(ByteAt(bytes, body.end))) return DropOf(body.end);
  const std::size_t length = body.end + 1;
  const int number = FirstParameter(bytes.substr(from, body.end - from));
  const std::optional<Key> key = number >= 0 ? key_for({number, bytes[body.end]}) : std::nullopt;
  return key ? KeyOf(length, *key) : DropOf(length);
}

// After ESC [ or its 8-bit form: the Linux console's F1-F5 (ESC [ [ A ..
// ESC [ [ E), an X10 mouse report (ESC [ M and three bytes of any value), or
// a control sequence.
KeyParse ParseCsiAfter(std::string_view bytes, std::size_t from) {
  if (bytes.size() > from && bytes[from] == '[') {
    if (bytes.size() == from + 1) return kNeedMore;
    const std::uint8_t last = ByteAt(bytes, from + 1);
    if (last >= 'A' && last <= 'E') return KeyOf(from + 2, FunctionKey(last - 'A' + 1));
    return DropOf(last >= 0x20 && last <= 0x7E ? from + 2 : from + 1);
  }
  constexpr std::size_t kMouseReportBytes = 3;
  if (bytes.size() > from && bytes[from] == 'M') {
    const std::size_t length = from + 1 + kMouseReportBytes;
    return bytes.size() < length ? kNeedMore : DropOf(length);
  }
  const KeyParse parse = ParseControlSequence(bytes, from, CsiKey);
  if (parse.outcome != KeyParse::Outcome::kIncomplete && parse.length > from &&
      bytes[parse.length - 1] == 'R') {
    if (auto report = CursorReportIn(bytes.substr(from, parse.length - 1 - from))) {
      return CursorReportOf(parse.length, *report);
    }
  }
  return parse;
}

// The rest of an escape string: up to BEL or ESC \; any other Esc ends it
// too and is read afresh. A string a C1 control opened also ends at 0x9C.
KeyParse ParseStringRest(std::string_view bytes, OpenSequence open) {
  static constexpr char kEnders[] = {kBellByte, kEscByte, kC1StringTerminator};
  const std::string_view enders(kEnders, open == OpenSequence::kC1String ? 3 : 2);
  const std::size_t end = bytes.find_first_of(enders);
  if (end == std::string_view::npos) return OpenOf(bytes.size(), open);
  if (bytes[end] != kEscByte) return DropOf(end + 1);
  // An Esc at the very end may yet open ESC \: it waits.
  if (end + 1 == bytes.size()) return OpenOf(end, open);
  return DropOf(bytes[end + 1] == '\\' ? end + 2 : end);
}

// The first byte of a UTF-8 character: how many bytes it has, the value bits
// it holds, and the range the second byte must lie in, which rules out
// overlong forms, surrogates and values past U+10FFFF.
struct Utf8Lead {
  std::size_t length;
  char32_t value;
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
};

std::optional<Utf8Lead> Utf8LeadOf(std::uint8_t first) {
  if (first >= 0xC2 && first <= 0xDF) return Utf8Lead{2, first & 0x1Fu};
  if (first == 0xE0) return Utf8Lead{3, 0, 0xA0};
  if (first == 0xED) return Utf8Lead{3, 0x0D, 0x80, 0x9F};
  if (first >= 0xE1 && first <= 0xEF) return Utf8Lead{3, first & 0x0Fu};
  if (first == 0xF0) return Utf8Lead{4, 0, 0x90};
  if (first == 0xF4) return Utf8Lead{4, 0x04, 0x80, 0x8F};
  if (first >= 0xF1 && first <= 0xF3) return Utf8Lead{4, first & 0x07u};
  return std::nullopt;
}

}  // namespace

std::optional<KeyParse> ParseTerminalKeyString(std::string_view bytes,
                                               std::span<const TerminalKeyString> known) {
  const TerminalKeyString* longest = nullptr;
  for (const auto& key_string : known) {
    if (key_string.bytes.size() > bytes.size()) {
      if (std::string_view(key_string.bytes).starts_with(bytes)) return kNeedMore;
    } else if (bytes.starts_with(key_string.bytes) &&
               (longest == nullptr || key_string.bytes.size() > longest->bytes.size())) {
      longest = &key_string;
    }
  }
  if (longest == nullptr) return std::nullopt;
  return KeyOf(longest->bytes.size(), longest->key);
}

KeyParse ParseBuiltInKey(std::string_view bytes) {
  const std::uint8_t first = ByteAt(bytes, 0);
  if (first == kEscByte) return ParseEscape(bytes);
  if (first < 0x80) return ParsePlainByte(bytes);
  return ParseUtf8(bytes);
}

KeyParse ParseEscape(std::string_view bytes) {
  if (bytes.size() == 1) return kNeedMore;
  const char second = bytes[1];
  switch (second) {
    case kEscByte:  // Esc pressed twice: the first is a key of its own
      return KeyOf(1, Char(keys::kEsc));
    case '[':
      return ParseCsi(bytes);
    case 'O':
      return ParseSs3(bytes);
    case 'P':
    case 'X':
    case ']':
    case '^':
    case '_':
      return ParseEscapeString(bytes);
    default:
      break;
  }
  // Alt+1 .. Alt+0 stand in for F1 .. F10, which desktop terminals often
  // keep for themselves.
  if (second >= '1' && second <= '9') return KeyOf(2, FunctionKey(second - '0'));
  if (second == '0') return KeyOf(2, FunctionKey(10));
  return DropOf(2);  // other Alt-modified keys
}

KeyParse ParseCsi(std::string_view bytes) {
  return ParseCsiAfter(bytes, 2);
}

KeyParse ParseSs3(std::string_view bytes) {
  return ParseControlSequence(bytes, 2, Ss3Key);
}

KeyParse ParseEscapeString(std::string_view bytes) {
  // Device control, start of string, operating system command, privacy
  // message, application program command: terminal replies, never keys. They
  // end at BEL or at the string terminator ESC \; any other Esc ends one too
  // and starts what comes next, as terminals take it.
  return Shifted(ParseStringRest(bytes.substr(2), OpenSequence::kEscapeString), 2);
}

KeyParse ParseC1(std::string_view bytes, std::size_t introducer_length) {
  switch (ByteAt(bytes, introducer_length - 1)) {
    case 0x9B:  // CSI
      return ParseCsiAfter(bytes, introducer_length);
    case 0x8F:  // SS3
      return ParseControlSequence(bytes, introducer_length, Ss3Key);
    case 0x90:  // device control
    case 0x98:  // start of string
    case 0x9D:  // operating system command
    case 0x9E:  // privacy message
    case 0x9F:  // application program command
      return Shifted(ParseStringRest(bytes.substr(introducer_length), OpenSequence::kC1String),
                     introducer_length);
    default:  // a terminator or another control on its own
      return DropOf(introducer_length);
  }
}

KeyParse ParseUtf8(std::string_view bytes) {
  // No terminal sends a C1 control as text: 0x80..0x9F alone (never a first
  // byte of UTF-8) and C2 80..C2 9F are the 8-bit forms of its replies.
  const std::uint8_t first = ByteAt(bytes, 0);
  if (first >= 0x80 && first <= 0x9F) return ParseC1(bytes, 1);
  if (first == 0xC2 && bytes.size() >= 2 && ByteAt(bytes, 1) >= 0x80 && ByteAt(bytes, 1) <= 0x9F) {
    return ParseC1(bytes, 2);
  }
  // Anything malformed loses its first byte only.
  const auto lead = Utf8LeadOf(first);
  if (!lead) return DropOf(1);
  char32_t value = lead->value;
  for (std::size_t i = 1; i < lead->length; ++i) {
    if (i >= bytes.size()) return kNeedMore;
    const std::uint8_t next = ByteAt(bytes, i);
    if (next < (i == 1 ? lead->low : 0x80) || next > (i == 1 ? lead->high : 0xBF)) return DropOf(1);
    value = (value << 6) | (next & 0x3F);
  }
  // A character whose code is below 128 would act as a control key (an arrow
  // symbol as Esc, a heart as Ctrl-C): such characters are dropped too.
  const auto code = UnicodeToCp437(value);
  if (code && *code >= 0x80) return KeyOf(lead->length, Char(*code));
  return DropOf(lead->length);
}

KeyParse ParsePlainByte(std::string_view bytes) {
  const std::uint8_t first = ByteAt(bytes, 0);
  if (first == 0x7F || first == keys::kBackspace) return KeyOf(1, Char(keys::kBackspace));
  if (first == '\r' || first == '\n') return KeyOf(1, Char(keys::kEnter));
  // NUL (Ctrl-Space) would read as the first byte of an extended key.
  if (first == 0) return DropOf(1);
  return KeyOf(1, Char(first));
}

KeyParse ParseOpenSequence(std::string_view bytes, OpenSequence open) {
  switch (open) {
    case OpenSequence::kEscapeString:
    case OpenSequence::kC1String:
      return ParseStringRest(bytes, open);
    case OpenSequence::kParameterBytes:
      return ParseLongSequenceRest(bytes, false);
    case OpenSequence::kIntermediateBytes:
      return ParseLongSequenceRest(bytes, true);
    case OpenSequence::kNone:
      break;
  }
  return ParseBuiltInKey(bytes);
}

}  // namespace zelvo::platform
