#pragma once
// The system-call side shared by the printer destinations: which error
// number a failure shows, an owned descriptor, and bounded writes.

#include <string>
#include <string_view>

namespace zelvo::platform {

// Error types for a destination that could not be opened, a write that
// failed, and the line-printer status byte (0 when the printer is ready).
int OpenFaultType(int errno_value);
int WriteFaultType(int errno_value);
int LineStatusFaultType(int status);

// Raises ProgramError of `type`; its what() is the fault's cause in words,
// `what` (the file, device or command) and the reason `errno_value` names.
[[noreturn]] void RaisePrinterFault(int type, const std::string& what, int errno_value = 0);

class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  ~UniqueFd() { Reset(); }
  UniqueFd(UniqueFd&& other) noexcept : fd_(other.Release()) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept;
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  int Release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
  }
  void Reset();
  // Closes now and gives the errno of a failed close (0 when it went well).
  int Close();

 private:
  int fd_ = -1;
};

// How long a destination may take nothing before it counts as not answering.
inline constexpr int kPrinterTimeoutMs = 10000;

// Writes all of `bytes`, waiting at most `timeout_ms` each time the
// destination takes nothing; 0 when done, otherwise the errno (ETIMEDOUT
// when it stopped taking bytes). A reader that has gone gives EPIPE, never
// the signal that would end the program. Throws EndRequested when asked to
// end while it waits.
int WriteWithin(int fd, std::string_view bytes, int timeout_ms);

}  // namespace zelvo::platform
