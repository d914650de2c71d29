#include "platform/process/deferred_end_signals.h"

#include <csignal>

#include "platform/process/end_request.h"
#include "platform/process/unfinished_files.h"

namespace zelvo::platform {
namespace {

void NoteOrEnd(int signal_number) {
  if (EndRequestSignal() == 0) {
    RequestEnd(signal_number);
    return;
  }
  // Asked again: the boundary is not coming (an output nobody reads).
  RemoveUnfinishedFiles();
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigaction(signal_number, &default_action, nullptr);
  (void)raise(signal_number);
}

}  // namespace

DeferredEndSignals::DeferredEndSignals() {
  struct sigaction action {};
  action.sa_handler = NoteOrEnd;
  sigfillset(&action.sa_mask);
  // Writes and waits go on; the run looks for the request between cases.
  action.sa_flags = SA_RESTART;
  for (size_t i = 0; i < kSignals.size(); ++i) {
    if (sigaction(kSignals[i], nullptr, &previous_[i]) != 0) continue;
    if (previous_[i].sa_handler == SIG_IGN) continue;
    installed_[i] = sigaction(kSignals[i], &action, nullptr) == 0;
  }
}

DeferredEndSignals::~DeferredEndSignals() {
  for (size_t i = 0; i < kSignals.size(); ++i) {
    if (installed_[i]) sigaction(kSignals[i], &previous_[i], nullptr);
  }
}

const char* SignalName(int signal_number) {
  switch (signal_number) {
    case SIGINT:
      return "SIGINT";
    case SIGTERM:
      return "SIGTERM";
    case SIGHUP:
      return "SIGHUP";
    default:
      return "a signal";
  }
}

}  // namespace zelvo::platform
