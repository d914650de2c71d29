#include "platform/process/end_request.h"

#include <csignal>

namespace zelvo::platform {
namespace {

// Written by a signal handler, read by the program: the one place the
// request can live is the process itself.
volatile std::sig_atomic_t requested_signal = 0;

}  // namespace

void RequestEnd(int signal_number) noexcept {
  if (requested_signal == 0) requested_signal = signal_number;
}

int EndRequestSignal() noexcept {
  return requested_signal;
}

void EndIfRequested() {
  if (const int signal_number = requested_signal; signal_number != 0) {
    throw EndRequested{signal_number};
  }
}

}  // namespace zelvo::platform
