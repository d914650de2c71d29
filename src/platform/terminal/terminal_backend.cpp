#include "platform/terminal/terminal_backend.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <new>
#include <string>

#include "errors/program_error.h"
#include "platform/process/child_to_end.h"
#include "platform/process/end_request.h"
#include "platform/process/unfinished_files.h"
#include "platform/terminal/repeat_probe.h"
#include "platform/terminal/terminfo_capabilities.h"
#include "platform/terminal/terminfo_keys.h"

namespace zelvo::platform {
namespace {

constexpr int kInputFd = STDIN_FILENO;
constexpr int kOutputFd = STDOUT_FILENO;

// Alternate screen and autowrap off; then, where the terminal takes it, the
// underline cursor of the PC screen.
constexpr std::string_view kEnterScreen = "\x1b[?1049h\x1b[?7l";
constexpr std::string_view kUnderlineCursor = "\x1b[3 q";
// Cleared first, so that a terminal without an alternate screen is left
// blank rather than holding the program's last screen.
constexpr std::string_view kLeaveScreen = "\x1b[0m\x1b[H\x1b[2J\x1b[?25h\x1b[?7h\x1b[?1049l";
constexpr std::string_view kDefaultCursor = "\x1b[0 q";

// Everything the signal handlers touch, set up before they are installed
// and left alone afterwards except for the flags.
struct TerminalState {
  termios saved{};
  termios raw{};
  std::array<char, 96> enter{};
  size_t enter_length = 0;
  std::array<char, 96> leave{};
  size_t leave_length = 0;
  int wake_read = -1;
  int wake_write = -1;
  sigset_t ending{};
  // What every handler holds back while it runs.
  sigset_t handler_mask{};
  volatile std::sig_atomic_t restored = 1;
  volatile std::sig_atomic_t resized = 0;
  volatile std::sig_atomic_t continued = 0;
};

TerminalState state;
bool active = false;
std::terminate_handler previous_terminate = nullptr;

// Every signal whose default action ends the process, but those below and
// SIGKILL and SIGSTOP; the real-time signals are added to them.
constexpr std::array kEndingSignals = {SIGTERM, SIGHUP,  SIGINT,  SIGQUIT, SIGUSR1,
                                       SIGUSR2, SIGALRM, SIGIO,   SIGTRAP, SIGVTALRM,
                                       SIGPROF, SIGSYS,  SIGXCPU, SIGPWR,  SIGSTKFLT};
constexpr std::array kCrashSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// A write past the file size limit or to a reader that has gone fails with
// an error the writer reports (the printer's error window) instead.
constexpr std::array kIgnoredSignals = {SIGXFSZ, SIGPIPE};
// A resize, the continue, and the stops: the suspend key, and reading or
// setting the terminal from the background.
constexpr std::array kOtherSignals = {SIGWINCH, SIGCONT, SIGTSTP, SIGTTIN, SIGTTOU};
std::array<struct sigaction, NSIG> previous_actions{};

// How long the program may take to unwind after an ending signal before the
// alarm ends it where it stands.
constexpr unsigned kEndingGraceSeconds = 5;

// Input that keeps the program waiting this long starts a new burst of
// keys, which may ring the bell once; a paste comes faster than that.
constexpr std::chrono::milliseconds kQuietBeforeBurst{50};

// Async-signal-safe from here to the handlers' end.
void WriteAll(int fd, const char* bytes, size_t length) {
  while (length > 0) {
    const ssize_t written = write(fd, bytes, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes += written;
    length -= static_cast<size_t>(written);
  }
}

void Wake() {
  const char byte = 1;
  [[maybe_unused]] const ssize_t ignored = write(state.wake_write, &byte, 1);
}

// Empties the wake pipe; the flags say what the signals were.
void DrainWakes() {
  char drained[64];
  while (read(state.wake_read, drained, sizeof drained) > 0) {
  }
}

void RestoreTerminal(int when) {
  if (state.restored) return;
  state.restored = 1;
  WriteAll(kOutputFd, state.leave.data(), state.leave_length);
  tcsetattr(kInputFd, when, &state.saved);
}

void TakeTerminal() {
  tcsetattr(kInputFd, TCSANOW, &state.raw);
  WriteAll(kOutputFd, state.enter.data(), state.enter_length);
  state.restored = 0;
}

// The program ends in main, after the unwinding has ended the printer's
// child and put the terminal back; the alarm ends it here should it not get
// there in time.
void OnEndingSignal(int signal_number) {
  const int saved_errno = errno;
  if (EndRequestSignal() == 0) {
    RequestEnd(signal_number);
    alarm(kEndingGraceSeconds);
    Wake();
  } else if (signal_number == SIGALRM) {
    EndChildAtOnce();
    RestoreTerminal(TCSANOW);
    RemoveUnfinishedFiles();
    _exit(128 + EndRequestSignal());
  }
  errno = saved_errno;
}

void OnCrashSignal(int signal_number) {
  const int saved_errno = errno;
  // Before the printer's pipe closes with the program: a spooler that saw
  // the end of its input would print the half report it holds.
  EndChildAtOnce();
  RestoreTerminal(TCSANOW);
  RemoveUnfinishedFiles();
  // Whatever handled it before (the default, a sanitizer) takes it from here;
  // raise fails only for a signal that does not exist.
  sigaction(signal_number, &previous_actions[static_cast<size_t>(signal_number)], nullptr);
  (void)raise(signal_number);
  errno = saved_errno;
}

// Whether the program is to end: asked already, or by an ending signal this
// handler holds back.
bool EndPending() {
  if (EndRequestSignal() != 0) return true;
  sigset_t pending;
  sigpending(&pending);
  for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
    if (sigismember(&state.ending, signal_number) == 1 &&
        sigismember(&pending, signal_number) == 1) {
      return true;
    }
  }
  return false;
}

// On going on after a stop. In the background (bg, or kill %1, which
// continues the job to let it end) setting the terminal would stop the
// program again, and one that is to end has no use for it: the terminal
// stays as the shell has it, and the wake lets the program act on the end at
// once. The shell may have changed the terminal while the program was
// stopped: it is set again.
void TakeTerminalIfOurs() {
  if (EndPending() || tcgetpgrp(kInputFd) != getpgrp()) return;
  TakeTerminal();
  state.continued = 1;
}

void OnOtherSignal(int signal_number);

// The terminal given back, then stopped by the default action, as the shell
// expects; in an orphaned process group, where nobody could continue it, the
// kernel lets the program run on instead.
void Stop(int signal_number) {
  RestoreTerminal(TCSANOW);
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigaction(signal_number, &action, nullptr);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, signal_number);
  (void)raise(signal_number);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  sigprocmask(SIG_BLOCK, &stop, nullptr);
  action.sa_handler = OnOtherSignal;
  action.sa_mask = state.handler_mask;
  sigaction(signal_number, &action, nullptr);
  // What continued a real stop was SIGCONT, held back until this handler
  // returns: its handler takes the terminal.
  sigset_t pending;
  sigpending(&pending);
  if (sigismember(&pending, SIGCONT) != 1) TakeTerminalIfOurs();
}

void OnOtherSignal(int signal_number) {
  const int saved_errno = errno;
  if (signal_number == SIGWINCH) {
    state.resized = 1;
  } else if (signal_number == SIGCONT) {
    TakeTerminalIfOurs();
  } else {
    Stop(signal_number);
  }
  Wake();
  errno = saved_errno;
}

// std::exit skips the destructors of objects on the stack.
void OnExit() {
  RestoreTerminal(TCSAFLUSH);
}

void OnTerminate() {
  RestoreTerminal(TCSANOW);
  if (previous_terminate != nullptr) previous_terminate();
  std::abort();
}

void Install(int signal_number, void (*handler)(int)) {
  auto& previous = previous_actions[static_cast<size_t>(signal_number)];
  sigaction(signal_number, nullptr, &previous);
  // An ending signal ignored by whoever started us (nohup) stays ignored.
  if (previous.sa_handler == SIG_IGN && handler == OnEndingSignal) return;
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_mask = state.handler_mask;
  sigaction(signal_number, &action, nullptr);
}

void Uninstall(int signal_number) {
  sigaction(signal_number, &previous_actions[static_cast<size_t>(signal_number)], nullptr);
}

size_t CopyInto(std::array<char, 96>& target, std::string_view first, std::string_view second) {
  std::memcpy(target.data(), first.data(), first.size());
  std::memcpy(target.data() + first.size(), second.data(), second.size());
  return first.size() + second.size();
}

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string_view() : std::string_view(value);
}

std::string_view LocaleCharsetName() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    if (!Environment(name).empty()) return Environment(name);
  }
  return {};
}

// The ending signals, each of them held back by every handler.
void SetUpSignalSets() {
  sigemptyset(&state.ending);
  for (int signal_number : kEndingSignals) sigaddset(&state.ending, signal_number);
  for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number) {
    sigaddset(&state.ending, signal_number);
  }
  state.handler_mask = state.ending;
  // Resize and continue must not change the terminal under an ending one.
  for (int signal_number : kOtherSignals) sigaddset(&state.handler_mask, signal_number);
}

template <typename Action>
void ForEachEndingSignal(Action action) {
  for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
    if (sigismember(&state.ending, signal_number) == 1) action(signal_number);
  }
}

termios RawMode(termios mode) {
  mode.c_iflag &=
      ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  mode.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  mode.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN);
  // The suspend key works; the interrupt and quit keys, which would end the
  // program and lose the case, arrive as plain keys.
  mode.c_lflag |= ISIG;
  mode.c_cc[VINTR] = _POSIX_VDISABLE;
  mode.c_cc[VQUIT] = _POSIX_VDISABLE;
  mode.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  mode.c_cflag |= CS8;
  mode.c_cc[VMIN] = 1;
  mode.c_cc[VTIME] = 0;
  return mode;
}

}  // namespace

TerminalBackend::TerminalBackend() {
  if (!isatty(kInputFd) || !isatty(kOutputFd)) {
    throw TerminalUnavailable(
        "not started on a terminal (standard input and output must both be one)");
  }
  if (active) throw std::logic_error("the terminal is taken over once only");
  const std::string_view term = Environment("TERM");
  const TerminfoCapabilities capabilities = ReadTerminfoCapabilities(std::string(term));
  if (auto why = WhyTerminalCannotRun(term, capabilities)) throw TerminalUnavailable(*why);
  termios saved{};
  if (tcgetattr(kInputFd, &saved) != 0) {
    throw TerminalUnavailable(std::string("cannot set up the terminal: ") + std::strerror(errno));
  }
  // The Linux console reads a cursor-shape sequence as text.
  const bool shapes_cursor = !term.starts_with("linux");
  look_ = LookFor(term, LocaleCharsetName());
  look_.capabilities = capabilities;
  look_.monochrome = !Environment("NO_COLOR").empty();
  for (const auto& key_string : TerminfoKeyStrings(kOutputFd)) {
    decoder_.AddKeyString(key_string.bytes, key_string.key);
  }
  int wake[2];
  if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) {
    throw TerminalUnavailable(std::string("cannot set up the terminal: ") + std::strerror(errno));
  }

  state.saved = saved;
  state.raw = RawMode(saved);
  state.enter_length =
      CopyInto(state.enter, kEnterScreen, shapes_cursor ? kUnderlineCursor : std::string_view());
  state.leave_length =
      CopyInto(state.leave, shapes_cursor ? kDefaultCursor : std::string_view(), kLeaveScreen);
  state.wake_read = wake[0];
  state.wake_write = wake[1];
  state.resized = 0;
  state.continued = 0;
  SetUpSignalSets();
  active = true;

  ForEachEndingSignal([](int signal_number) { Install(signal_number, OnEndingSignal); });
  for (int signal_number : kCrashSignals) Install(signal_number, OnCrashSignal);
  for (int signal_number : kIgnoredSignals) Install(signal_number, SIG_IGN);
  for (int signal_number : kOtherSignals) Install(signal_number, OnOtherSignal);
  previous_terminate = std::set_terminate(OnTerminate);
  static const bool exit_hook = std::atexit(OnExit) == 0;
  (void)exit_hook;

  TakeTerminal();
  if (AsksAboutUtf8Repeats(look_)) {
    Write(Utf8RepeatQuestion());
    awaiting_repeat_answer_ = true;
  }
  FitToSize();
}

TerminalBackend::~TerminalBackend() {
  // The program got here in time.
  if (EndRequestSignal() != 0) alarm(0);
  // Held back until the handlers are gone: a SIGCONT now would take the
  // terminal again, and a SIGTERM is better served by the default action
  // once the terminal is back.
  sigset_t before;
  sigprocmask(SIG_BLOCK, &state.handler_mask, &before);
  AwaitRepeatAnswer();
  // Keys typed but not read do not spill into the shell.
  RestoreTerminal(TCSAFLUSH);
  std::set_terminate(previous_terminate);
  for (int signal_number : kOtherSignals) Uninstall(signal_number);
  for (int signal_number : kIgnoredSignals) Uninstall(signal_number);
  for (int signal_number : kCrashSignals) Uninstall(signal_number);
  ForEachEndingSignal(Uninstall);
  sigprocmask(SIG_SETMASK, &before, nullptr);
  close(state.wake_read);
  close(state.wake_write);
  state.wake_read = state.wake_write = -1;
  active = false;
}

void TerminalBackend::Write(std::string_view bytes) {
  while (!bytes.empty() && !output_broken_) {
    const ssize_t written = write(kOutputFd, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<size_t>(written));
    } else if (written < 0 && errno == EINTR) {
      continue;
    } else if (written < 0 && errno == EAGAIN) {
      pollfd ready{kOutputFd, POLLOUT, 0};
      poll(&ready, 1, -1);
    } else {
      // The terminal is gone; the next key wait finds out and ends the
      // program.
      output_broken_ = true;
    }
  }
}

void TerminalBackend::FitToSize() {
  winsize size{};
  const bool known = ioctl(kOutputFd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0;
  too_small_ = known && (size.ws_col < kScreenColumns || size.ws_row < kScreenRows);
  renderer_.Invalidate();
  // Given back while stopped or in the background: drawn when taken again.
  if (state.restored) return;
  if (too_small_) {
    Write(TooSmallNotice(size.ws_col, size.ws_row));
  } else if (presented_) {
    // Before the first Present there is nothing to draw: the alternate
    // screen comes up blank.
    Write(renderer_.Render(shown_, look_));
  }
}

void TerminalBackend::HandleSignals() {
  if (!state.resized && !state.continued) return;
  state.resized = 0;
  state.continued = 0;
  FitToSize();
}

void TerminalBackend::Present(const TextScreen& text, const GraphicsScreen* graphics) {
  HandleSignals();
  shown_ = ComposeScreen(text, graphics, look_);
  presented_ = true;
  if (!too_small_ && !state.restored) Write(renderer_.Render(shown_, look_));
}

std::optional<Key> TerminalBackend::NextKey() {
  std::optional<Key> key = decoder_.Next();
  TakeRepeatAnswer();
  // Typed at the notice, not at the screen the program waits on.
  while (key && too_small_) {
    key = decoder_.Next();
    TakeRepeatAnswer();
  }
  return key;
}

void TerminalBackend::TakeRepeatAnswer() {
  const std::optional<CursorReport> report = decoder_.TakeCursorReport();
  if (!report || !awaiting_repeat_answer_) return;
  if (const std::optional<bool> repeats = Utf8RepeatsFrom(*report)) {
    look_.repeats_utf8 = *repeats;
    awaiting_repeat_answer_ = false;
  }
}

void TerminalBackend::AwaitRepeatAnswer() noexcept {
  // An answer that came after the terminal was given back would show in
  // the shell as typed text. A terminal answers at once (the link's round
  // trip), or never.
  constexpr std::chrono::milliseconds kLongestWait{250};
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  try {
    // Keys typed meanwhile go, as the flush after would take them; the
    // answer may be among the bytes read already.
    while (NextKey()) {
    }
    while (awaiting_repeat_answer_ && !input_closed_ && !state.restored) {
      const auto left =
          std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
              .count();
      if (left <= 0) return;
      pollfd ready{kInputFd, POLLIN, 0};
      const int count = poll(&ready, 1, static_cast<int>(left));
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) return;
      char bytes[512];
      const ssize_t got = read(kInputFd, bytes, sizeof bytes);
      if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (got <= 0) return;
      decoder_.Feed(std::string_view(bytes, static_cast<size_t>(got)));
      while (NextKey()) {
      }
    }
  } catch (const std::bad_alloc&) {
    // The flush takes what is left.
  }
}

Key TerminalBackend::WaitKey() {
  // Past the keys already in, the wait for more starts here.
  const auto wait_began = std::chrono::steady_clock::now();
  for (;;) {
    EndIfRequested();
    if (input_closed_) throw InputClosed{};
    HandleSignals();
    if (auto key = NextKey()) return *key;
    int timeout_ms = -1;
    if (auto wait = decoder_.TimeUntilDeadline()) timeout_ms = static_cast<int>(wait->count());

    std::array<pollfd, 2> ready = {pollfd{kInputFd, POLLIN, 0}, pollfd{state.wake_read, POLLIN, 0}};
    const int count = poll(ready.data(), ready.size(), timeout_ms);
    if (count < 0) {
      if (errno == EINTR) continue;
      input_closed_ = true;
      continue;
    }
    if (ready[1].revents != 0) DrainWakes();
    if (ready[0].revents == 0) continue;
    if ((ready[0].revents & POLLNVAL) != 0) {
      input_closed_ = true;
      continue;
    }
    char bytes[512];
    const ssize_t got = read(kInputFd, bytes, sizeof bytes);
    if (got > 0) {
      rang_in_burst_ =
          rang_in_burst_ && std::chrono::steady_clock::now() - wait_began < kQuietBeforeBurst;
      decoder_.Feed(std::string_view(bytes, static_cast<size_t>(got)));
    } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
      // End of input, or EIO once the terminal has hung up.
      input_closed_ = true;
    }
  }
}

void TerminalBackend::Beep() {
  // A paste of refused characters rings once, not once for each.
  if (rang_in_burst_) return;
  rang_in_burst_ = true;
  // Nothing is sent while the terminal is given back to the shell.
  if (!state.restored) Write("\a");
}

void TerminalBackend::Pause(int pause_ms) {
  // Beeps a pause apart are meant as two.
  rang_in_burst_ = false;
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(pause_ms);
  for (;;) {
    EndIfRequested();
    HandleSignals();
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return;
    pollfd wake{state.wake_read, POLLIN, 0};
    if (poll(&wake, 1, static_cast<int>(left)) > 0) DrainWakes();
  }
}

CalendarDate TerminalBackend::Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace zelvo::platform
