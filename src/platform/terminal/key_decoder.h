#pragma once
// Turns the bytes a terminal sends into the two-byte key codes of the PC
// keyboard. Knows the escape sequences xterm, tmux/screen, the Linux console,
// rxvt and PuTTY send for the function and cursor keys, and takes further key
// strings (the terminal's own, from terminfo) on top; swallows terminal
// replies. The parsers (key_parsers.h) say what the bytes make; this keeps
// the bytes not yet decided and applies the timeouts. The clock is injected
// so that the timeouts can be tested without waiting.

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/key.h"
#include "platform/terminal/key_parsers.h"

namespace zelvo::platform {

class KeyDecoder {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  // An Esc with nothing after it is a press of Esc once this long has passed.
  static constexpr std::chrono::milliseconds kLoneEscTimeout{50};
  // A sequence or escape string cut short (ESC [ 1 and then nothing) is
  // dropped after this long, so that it cannot swallow the next key typed.
  static constexpr std::chrono::milliseconds kBrokenSequenceTimeout{250};

  explicit KeyDecoder(Clock clock = [] { return std::chrono::steady_clock::now(); });

  // A key string of this terminal; it wins over the built-in forms. Only
  // strings that start with Esc and have more after it are taken, so no
  // terminal description can turn plain typing into cursor keys.
  void AddKeyString(std::string_view bytes, Key key);

  // Bytes of one read from the terminal, taking the keys they make with Next
  // before the next read is fed. Sequences may be split between reads
  // anyhow; an Esc that ends a read and is not continued into a sequence by
  // the next is a press of Esc (Alt+digit comes in one read).
  void Feed(std::string_view bytes);

  // The next key the bytes so far make, if any. Pending bytes that have
  // waited past their timeout are settled here.
  std::optional<Key> Next();

  // The last cursor report that Next went past since the last call; it is
  // no key.
  std::optional<CursorReport> TakeCursorReport();

  // How long until pending bytes time out: the longest a reader may wait for
  // more input before calling Next again. Empty when nothing is pending.
  std::optional<std::chrono::milliseconds> TimeUntilDeadline() const;

 private:
  KeyParse Parse() const;
  std::optional<std::chrono::milliseconds> PendingTimeout() const;
  // Whether a byte after Esc continues a sequence: CSI, SS3, an escape
  // string or one of the terminal's key strings.
  bool OpensSequenceAfterEsc(char next) const;

  Clock clock_;
  std::vector<TerminalKeyString> key_strings_;
  std::string pending_;  // bytes not yet decided
  // A sequence dropped whole whose end is still to come.
  OpenSequence open_ = OpenSequence::kNone;
  // The Esc at the front of pending_ ended a read and is a key of its own.
  bool esc_stands_alone_ = false;
  std::chrono::steady_clock::time_point last_input_{};
  std::optional<CursorReport> cursor_report_;
};

// The keys that `bytes` make when they arrive in pieces of the given lengths
// (what is left over as one last piece), each piece decoded as far as it goes
// before the next, no time passing between them; then the timeouts pass.
// However the bytes are split, the keys are the same, but where a piece ends
// with an Esc (which then may stand alone): tests and fuzzing hold the
// decoder to that.
std::vector<Key> DecodeInPieces(std::string_view bytes, std::span<const std::size_t> piece_lengths,
                                std::span<const TerminalKeyString> key_strings = {});

// The same cuts, but none right after an Esc: each such piece takes one
// more byte from the next.
std::vector<std::size_t> PiecesNotEndingInEsc(std::string_view bytes,
                                              std::span<const std::size_t> piece_lengths);

}  // namespace zelvo::platform
