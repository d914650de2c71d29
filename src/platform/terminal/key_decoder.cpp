#include "platform/terminal/key_decoder.h"

#include <algorithm>
#include <utility>

#include "platform/text/cp437.h"

namespace zelvo::platform {
namespace {

constexpr char kEscByte = '\x1b';
// Longer than any key sequence; a run this long without its final byte is
// line noise, not a key.
constexpr std::size_t kLongestSequence = 32;

std::uint8_t ByteAt(std::string_view bytes, std::size_t index) {
  return static_cast<std::uint8_t>(bytes[index]);
}

bool IsParameterByte(std::uint8_t byte) {
  return byte >= 0x30 && byte <= 0x3F;
}
bool IsIntermediateByte(std::uint8_t byte) {
  return byte >= 0x20 && byte <= 0x2F;
}
// rxvt ends Shift-modified keys with '$', which would otherwise be an
// intermediate byte; terminals send no other sequence with one as input here.
bool IsFinalByte(std::uint8_t byte) {
  return (byte >= 0x40 && byte <= 0x7E) || byte == '$';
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

}  // namespace

KeyDecoder::KeyDecoder(Clock clock) : clock_(std::move(clock)) {}

void KeyDecoder::AddKeyString(std::string_view bytes, Key key) {
  if (bytes.size() < 2 || bytes[0] != kEscByte) return;
  for (auto& known : key_strings_) {
    if (known.bytes == bytes) {
      known.key = key;
      return;
    }
  }
  key_strings_.push_back(KeyString{std::string(bytes), key});
}

void KeyDecoder::Feed(std::string_view bytes) {
  if (bytes.empty()) return;
  pending_.append(bytes);
  last_input_ = clock_();
}

std::optional<Key> KeyDecoder::Next() {
  while (!pending_.empty()) {
    const Step step = Decode(pending_);
    if (step.outcome == Outcome::kIncomplete) {
      const auto timeout = PendingTimeout();
      if (clock_() - last_input_ < *timeout) return std::nullopt;
      const bool lone_esc = pending_.size() == 1 && pending_[0] == kEscByte;
      pending_.clear();
      if (lone_esc) return Char(keys::kEsc);
      return std::nullopt;
    }
    pending_.erase(0, step.length);
    if (step.outcome == Outcome::kKey) return step.key;
  }
  return std::nullopt;
}

std::optional<std::chrono::milliseconds> KeyDecoder::PendingTimeout() const {
  if (pending_.empty()) return std::nullopt;
  if (pending_.size() == 1 && pending_[0] == kEscByte) return kLoneEscTimeout;
  return kBrokenSequenceTimeout;
}

std::optional<std::chrono::milliseconds> KeyDecoder::TimeUntilDeadline() const {
  const auto timeout = PendingTimeout();
  if (!timeout) return std::nullopt;
  const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(clock_() - last_input_);
  // Rounded up by one so that a reader sleeping this long finds it passed.
  return std::max(std::chrono::milliseconds{0}, *timeout - waited + std::chrono::milliseconds{1});
}

KeyDecoder::Step KeyDecoder::Decode(std::string_view pending) const {
  // The terminal's own strings first; a proper prefix of one waits for more.
  const KeyString* longest = nullptr;
  for (const auto& known : key_strings_) {
    if (known.bytes.size() > pending.size()) {
      if (std::string_view(known.bytes).starts_with(pending)) return {Outcome::kIncomplete};
    } else if (pending.starts_with(known.bytes) &&
               (longest == nullptr || known.bytes.size() > longest->bytes.size())) {
      longest = &known;
    }
  }
  if (longest != nullptr) return {Outcome::kKey, longest->bytes.size(), longest->key};

  const std::uint8_t first = ByteAt(pending, 0);
  if (first == kEscByte) {
    if (pending.size() == 1) return {Outcome::kIncomplete};
    const std::uint8_t second = ByteAt(pending, 1);
    // Esc pressed twice: the first is a key of its own.
    if (second == kEscByte) return {Outcome::kKey, 1, Char(keys::kEsc)};
    if (second != '[' && second != 'O') return {Outcome::kDrop, 2};  // Alt-modified keys
    const bool csi = second == '[';

    // The Linux console's F1-F5: ESC [ [ A .. ESC [ [ E.
    if (csi && pending.size() >= 3 && pending[2] == '[') {
      if (pending.size() == 3) return {Outcome::kIncomplete};
      const std::uint8_t last = ByteAt(pending, 3);
      if (last >= 'A' && last <= 'E') return {Outcome::kKey, 4, FunctionKey(last - 'A' + 1)};
      return {Outcome::kDrop, (last >= 0x20 && last <= 0x7E) ? std::size_t{4} : std::size_t{3}};
    }

    std::size_t end = 2;
    while (end < pending.size() && IsParameterByte(ByteAt(pending, end))) ++end;
    while (end < pending.size() && IsIntermediateByte(ByteAt(pending, end)) &&
           pending[end] != '$') {
      ++end;
    }
    if (end == pending.size()) {
      return end >= kLongestSequence ? Step{Outcome::kDrop, end} : Step{Outcome::kIncomplete};
    }
    if (!IsFinalByte(ByteAt(pending, end))) {
      // Broken off by a control or non-ASCII byte: drop what came before it
      // and let that byte be read on its own.
      return {Outcome::kDrop, end};
    }
    const std::size_t length = end + 1;
    const int number = FirstParameter(pending.substr(2, end - 2));
    const char final = pending[end];
    std::optional<Key> key;
    if (number >= 0) {
      if (csi && (final == '~' || final == '^' || final == '@' || final == '$')) {
        key = TildeKey(number);
      } else {
        key = LetterKey(final);
        if (!key && !csi) key = KeypadKey(final);
      }
    }
    if (key) return {Outcome::kKey, length, *key};
    return {Outcome::kDrop, length};
  }

  if (first == 0x7F || first == keys::kBackspace) return {Outcome::kKey, 1, Char(keys::kBackspace)};
  if (first == '\r' || first == '\n') return {Outcome::kKey, 1, Char(keys::kEnter)};
  // NUL (Ctrl-Space) would read as the first byte of an extended key.
  if (first == 0) return {Outcome::kDrop, 1};
  if (first < 0x80) return {Outcome::kKey, 1, Char(first)};

  // UTF-8. The checks on the second byte reject overlong forms, surrogates
  // and values past U+10FFFF; anything malformed loses its first byte only.
  std::size_t length = 0;
  char32_t value = 0;
  std::uint8_t low = 0x80, high = 0xBF;
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
    value = first & 0x1F;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    value = first & 0x0F;
    if (first == 0xE0) low = 0xA0;
    if (first == 0xED) high = 0x9F;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    value = first & 0x07;
    if (first == 0xF0) low = 0x90;
    if (first == 0xF4) high = 0x8F;
  } else {
    return {Outcome::kDrop, 1};
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= pending.size()) return {Outcome::kIncomplete};
    const std::uint8_t next = ByteAt(pending, i);
    const std::uint8_t lowest = i == 1 ? low : 0x80, highest = i == 1 ? high : 0xBF;
    if (next < lowest || next > highest) return {Outcome::kDrop, 1};
    value = (value << 6) | (next & 0x3F);
  }
  // A character whose code is below 128 would act as a control key (an arrow
  // symbol as Esc, a heart as Ctrl-C): such characters are dropped too.
  const auto code = UnicodeToCp437(value);
  if (code && *code >= 0x80) return {Outcome::kKey, length, Char(*code)};
  return {Outcome::kDrop, length};
}

}  // namespace zelvo::platform
