#pragma once
// The real program's screen and keyboard: the terminal on standard input
// and output, in raw mode, drawn with ANSI sequences. While one is alive the
// terminal shows the alternate screen with autowrap off; it is put back as it
// was on every way out: destruction, an exception nobody catches, a crash
// (which ends the printer's command first), and every signal whose default
// would end the program (SIGTERM, SIGHUP, SIGUSR1, SIGXCPU ...): WaitKey and
// Pause then throw EndRequested, and main ends with status 128 + the
// signal's number. SIGPIPE and SIGXFSZ are ignored, so the write fails
// instead. Ctrl-C and Ctrl-\ are plain keys. Ctrl-Z (SIGTSTP), and SIGTTIN
// and SIGTTOU, stop the program with the terminal restored; SIGCONT takes it
// over again and redraws, but in the background or when the program is to
// end (kill %1), where nothing is drawn. A resize redraws; a terminal
// smaller than 80x25 shows a notice until it is large enough again, and
// keys typed meanwhile are dropped.

#include <optional>
#include <stdexcept>

#include "platform/console/backend.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/terminal_renderer.h"

namespace zelvo::platform {

// The program was not started on a terminal, or on one it cannot draw on
// (TERM unset, or a type without cursor addressing); what() is one line for
// stderr.
class TerminalUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TerminalBackend : public Backend {
 public:
  // Takes over the terminal on standard input and output. Throws
  // TerminalUnavailable, before anything is written, when either is not a
  // terminal or the terminal cannot run the program. One at a time. With
  // NO_COLOR set (and not empty) no colour is sent: see MonochromeLook.
  TerminalBackend();
  ~TerminalBackend() override;
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  // Draws what changed at once: every Present reaches the terminal before
  // the program waits for a key or pauses.
  void Present(const TextScreen& text, const GraphicsScreen* graphics) override;
  // Throws InputClosed once the terminal is gone (end of input or an error
  // reading it); every later call throws it again. Throws EndRequested
  // (here and in Pause) once an ending signal has come.
  Key WaitKey() override;
  // At most once in a burst of input and between two pauses.
  void Beep() override;
  void Pause(int pause_ms) override;
  CalendarDate Today() override;

 private:
  void Write(std::string_view bytes);
  // The next key decoded, but none while the too-small notice shows.
  std::optional<Key> NextKey();
  // Whether the terminal repeats UTF-8 characters, once it has answered.
  void TakeRepeatAnswer();
  // At the end: the answer, should it still be on its way.
  void AwaitRepeatAnswer() noexcept;
  // Acts on a resize or a continue that a signal reported.
  void HandleSignals();
  void FitToSize();

  TerminalLook look_;
  KeyDecoder decoder_;
  TerminalRenderer renderer_;
  ShownScreen shown_;
  bool presented_ = false;
  bool too_small_ = false;
  bool input_closed_ = false;
  bool output_broken_ = false;
  // The bell has rung since the input last went quiet.
  bool rang_in_burst_ = false;
  // Asked whether it repeats UTF-8 characters; no answer yet.
  bool awaiting_repeat_answer_ = false;
};

}  // namespace zelvo::platform
