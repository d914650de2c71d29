#include "platform/process/child_to_end.h"

#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <ctime>

namespace zelvo::platform {
namespace {

// Written by the program, read by a signal handler: the one place the note
// can live is the process itself. 0 when no child is noted.
volatile std::sig_atomic_t child_to_end = 0;

constexpr int kReapPolls = 200;
constexpr long kReapPollNanoseconds = 5'000'000;

}  // namespace

void NoteChildToEnd(pid_t child) noexcept {
  child_to_end = child;
}

void ForgetChildToEnd(pid_t child) noexcept {
  if (child_to_end == child) child_to_end = 0;
}

void EndChildAtOnce() noexcept {
  const pid_t child = child_to_end;
  if (child <= 0) return;
  child_to_end = 0;
  const int saved_errno = errno;
  kill(child, SIGKILL);
  // Killed, it ends at once but for a process stuck in the kernel: then it
  // is left to whoever adopts it rather than holding the program up.
  for (int poll = 0; poll < kReapPolls; ++poll) {
    const pid_t reaped = waitpid(child, nullptr, WNOHANG);
    if (reaped == child || (reaped < 0 && errno != EINTR)) break;
    const timespec pause{0, kReapPollNanoseconds};
    nanosleep(&pause, nullptr);
  }
  errno = saved_errno;
}

}  // namespace zelvo::platform
