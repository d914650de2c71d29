#include "platform/terminal/key_decoder.h"

#include <algorithm>
#include <utility>

namespace zelvo::platform {
namespace {

constexpr char kEscByte = '\x1b';

}  // namespace

KeyDecoder::KeyDecoder(Clock clock) : clock_(std::move(clock)) {}

void KeyDecoder::AddKeyString(std::string_view bytes, Key key) {
  if (bytes.size() < 2 || bytes[0] != kEscByte) return;
  for (auto& known : key_strings_) {
    if (known.bytes == bytes) {
      // A string added again takes the later key, so each is held once.
      known.key = key;
      return;
    }
  }
  key_strings_.push_back(TerminalKeyString{std::string(bytes), key});
}

void KeyDecoder::Feed(std::string_view bytes) {
  if (bytes.empty()) return;
  // A terminal sends Alt+key in one write: an Esc that ended the last read
  // is continued by this one only into a sequence it opens, and is a key of
  // its own before anything else (Esc, then 4 typed).
  if (open_ == OpenSequence::kNone && pending_ == "\x1b" && !OpensSequenceAfterEsc(bytes[0])) {
    esc_stands_alone_ = true;
  }
  pending_.append(bytes);
  last_input_ = clock_();
}

std::optional<Key> KeyDecoder::Next() {
  if (esc_stands_alone_) {
    esc_stands_alone_ = false;
    pending_.erase(0, 1);
    return Char(keys::kEsc);
  }
  while (!pending_.empty()) {
    const KeyParse parse = Parse();
    pending_.erase(0, parse.length);
    if (parse.outcome == KeyParse::Outcome::kIncomplete) {
      // The bytes of a sequence dropped whole go as they come.
      if (parse.open != OpenSequence::kNone) open_ = parse.open;
      break;
    }
    open_ = OpenSequence::kNone;
    if (parse.outcome == KeyParse::Outcome::kCursorReport) cursor_report_ = parse.cursor;
    if (parse.outcome == KeyParse::Outcome::kKey) return parse.key;
  }
  const auto timeout = PendingTimeout();
  if (!timeout || clock_() - last_input_ < *timeout) return std::nullopt;
  const bool lone_esc = open_ == OpenSequence::kNone && pending_ == "\x1b";
  pending_.clear();
  open_ = OpenSequence::kNone;
  if (lone_esc) return Char(keys::kEsc);
  return std::nullopt;
}

std::optional<CursorReport> KeyDecoder::TakeCursorReport() {
  return std::exchange(cursor_report_, std::nullopt);
}

std::optional<std::chrono::milliseconds> KeyDecoder::PendingTimeout() const {
  if (open_ != OpenSequence::kNone) return kBrokenSequenceTimeout;
  if (pending_.empty()) return std::nullopt;
  if (pending_ == "\x1b") return kLoneEscTimeout;
  return kBrokenSequenceTimeout;
}

std::optional<std::chrono::milliseconds> KeyDecoder::TimeUntilDeadline() const {
  const auto timeout = PendingTimeout();
  if (!timeout) return std::nullopt;
  // Truncated: 20.6 ms into a 50 ms timeout counts as 20, giving 31 for the 29.4 left.
  const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(clock_() - last_input_);
  // Rounded up by one so that a reader sleeping this long finds it passed.
  return std::max(std::chrono::milliseconds{0}, *timeout - waited + std::chrono::milliseconds{1});
}

KeyParse KeyDecoder::Parse() const {
  if (open_ != OpenSequence::kNone) return ParseOpenSequence(pending_, open_);
  // The terminal's own strings first; a proper prefix of one waits for more.
  if (auto parse = ParseTerminalKeyString(pending_, key_strings_)) return *parse;
  return ParseBuiltInKey(pending_);
}

bool KeyDecoder::OpensSequenceAfterEsc(char next) const {
  // CSI, SS3 and the escape strings; Esc and a digit in two reads are no
  // Alt+digit.
  if (std::string_view("[OPX]^_").find(next) != std::string_view::npos) return true;
  return std::any_of(key_strings_.begin(), key_strings_.end(),
                     [next](const TerminalKeyString& known) { return known.bytes[1] == next; });
}

std::vector<Key> DecodeInPieces(std::string_view bytes, std::span<const std::size_t> piece_lengths,
                                std::span<const TerminalKeyString> key_strings) {
  std::chrono::steady_clock::time_point now{};
  KeyDecoder decoder([&now] { return now; });
  for (const auto& key_string : key_strings) decoder.AddKeyString(key_string.bytes, key_string.key);
  std::vector<Key> keys;
  const auto take_keys = [&] {
    while (auto key = decoder.Next()) keys.push_back(*key);
  };
  for (const std::size_t length : piece_lengths) {
    const std::size_t piece = std::min(length, bytes.size());
    decoder.Feed(bytes.substr(0, piece));
    bytes.remove_prefix(piece);
    take_keys();
  }
  decoder.Feed(bytes);
  take_keys();
  // The timeouts pass: a lone Esc becomes a key, an unfinished sequence goes.
  while (decoder.TimeUntilDeadline()) {
    // One step is enough: a lone Esc moves the clock 51 ms, past its 50, and Next clears what is
    // pending.
    now += *decoder.TimeUntilDeadline();
    take_keys();
  }
  return keys;
}

std::vector<std::size_t> PiecesNotEndingInEsc(std::string_view bytes,
                                              std::span<const std::size_t> piece_lengths) {
  std::vector<std::size_t> pieces;
  std::size_t wanted_cut = 0, cut = 0;
  for (const std::size_t length : piece_lengths) {
    wanted_cut = std::min(wanted_cut + length, bytes.size());
    std::size_t next_cut = std::max(cut, wanted_cut);
    while (next_cut > 0 && next_cut < bytes.size() && bytes[next_cut - 1] == '\x1b') ++next_cut;
    pieces.push_back(next_cut - cut);
    cut = next_cut;
  }
  return pieces;
}

}  // namespace zelvo::platform
