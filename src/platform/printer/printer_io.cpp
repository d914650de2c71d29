#include "platform/printer/printer_io.h"

#include <linux/lp.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

#include "errors/program_error.h"
#include "platform/process/end_request.h"

namespace zelvo::platform {
namespace {

constexpr long kWaitSliceMs = 100;

}  // namespace

int OpenFaultType(int errno_value) {
  switch (errno_value) {
    case ENOSPC:
    case EDQUOT:
      return error_type::kPrinterOutOfPaper;
    case ENOENT:
    case ENOTDIR:
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ENXIO:  // a device without its driver, or a pipe nobody reads
    case ENODEV:
    case EBUSY:
    case ETIMEDOUT:
    case ENAMETOOLONG:
    case ELOOP:
      return error_type::kPrinterTimeOut;
    default:
      return error_type::kPrinterFault;
  }
}

int WriteFaultType(int errno_value) {
  switch (errno_value) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:  // past the file size limit: no room for more, as on a full disk
      return error_type::kPrinterOutOfPaper;
    case ETIMEDOUT:
    case EPIPE:  // the reader has gone
    case ECONNRESET:
    case ENXIO:
    case ENODEV:  // the device was unplugged
      return error_type::kPrinterTimeOut;
    default:
      return error_type::kPrinterFault;
  }
}

int LineStatusFaultType(int status) {
  // The order the parallel-port driver checks its status lines in.
  if ((status & LP_POUTPA) != 0) return error_type::kPrinterOutOfPaper;
  if ((status & LP_PSELECD) == 0) return error_type::kPrinterTimeOut;  // off line
  if ((status & LP_PERRORP) == 0) return error_type::kPrinterFault;
  return 0;
}

void RaisePrinterFault(int type, const std::string& what, int errno_value) {
  std::string cause = what;
  if (errno_value == ETIMEDOUT) {
    cause += ": does not answer";  // our own time-out, not the network's
  } else if (errno_value != 0) {
    cause += ": " + std::string(std::strerror(errno_value));
  }
  throw ProgramError(type, cause);
}

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
  if (this != &other) {
    Reset();
    fd_ = other.Release();
  }
  return *this;
}

void UniqueFd::Reset() {
  Close();
}

int UniqueFd::Close() {
  if (fd_ < 0) return 0;
  // The descriptor is gone after close even when it reports an error.
  int result = ::close(fd_);
  fd_ = -1;
  return result == 0 || errno == EINTR ? 0 : errno;
}

namespace {

// SIGPIPE held back while writing, and one raised by the write itself
// taken out again, so a reader that goes away shows up as EPIPE only.
class SigpipeHeld {
 public:
  SigpipeHeld() {
    sigemptyset(&pipe_signal_);
    sigaddset(&pipe_signal_, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    was_pending_ = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_signal_, &previous_mask_);
  }
  ~SigpipeHeld() {
    if (raised_ && !was_pending_) {
      timespec no_wait{0, 0};
      while (sigtimedwait(&pipe_signal_, nullptr, &no_wait) < 0 && errno == EINTR) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &previous_mask_, nullptr);
  }
  SigpipeHeld(const SigpipeHeld&) = delete;
  SigpipeHeld& operator=(const SigpipeHeld&) = delete;
  void NoteRaised() { raised_ = true; }

 private:
  sigset_t pipe_signal_;
  sigset_t previous_mask_;
  bool was_pending_ = false;
  bool raised_ = false;
};

}  // namespace

int WriteWithin(int fd, std::string_view bytes, int timeout_ms) {
  using Clock = std::chrono::steady_clock;
  SigpipeHeld held;
  auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<size_t>(written));
      deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno == EPIPE) {
      held.NoteRaised();
      return EPIPE;
    }
    if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return errno;
    EndIfRequested();
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return ETIMEDOUT;
    pollfd waiting{fd, POLLOUT, 0};
    // In slices, so that a request to end is heeded soon, however it falls.
    int ready = ::poll(&waiting, 1, static_cast<int>(std::min<long>(left.count(), kWaitSliceMs)));
    if (ready < 0 && errno != EINTR) return errno;
    // Room, POLLERR or POLLHUP (the next write names the failure), a slice
    // gone or a signal: write again.
  }
  return 0;
}

}  // namespace zelvo::platform
