#pragma once
// For a run without the terminal that ends its output at a boundary of its
// own: while it lives, SIGINT, SIGTERM and SIGHUP only note a request to end
// (see end_request.h), which the run heeds at its next boundary; the same
// signal again, when the run does not get there, removes the unfinished
// files and ends the program at once as the signal would have. A signal
// ignored by whoever started the program stays ignored.

#include <signal.h>

#include <array>

namespace zelvo::platform {

class DeferredEndSignals {
 public:
  DeferredEndSignals();
  ~DeferredEndSignals();
  DeferredEndSignals(const DeferredEndSignals&) = delete;
  DeferredEndSignals& operator=(const DeferredEndSignals&) = delete;

 private:
  static constexpr std::array kSignals = {SIGINT, SIGTERM, SIGHUP};
  std::array<struct sigaction, kSignals.size()> previous_{};
  std::array<bool, kSignals.size()> installed_{};
};

// "SIGINT", "SIGTERM", "SIGHUP", or "a signal" for another.
const char* SignalName(int signal_number);

}  // namespace zelvo::platform
