#pragma once
// A signal's request that the program end (SIGTERM, SIGHUP, ...). The
// signal handler only notes it; the program acts on it where it waits (for
// a key, a pause, the printer) by throwing EndRequested, so that everything
// unwinds to main: the printer's child ended, the terminal put back, the
// run's summary told, and the exit status 128 + the signal's number.

namespace zelvo::platform {

// Not a std::exception, so no error guard takes it for a failure to show.
struct EndRequested {
  int signal_number;
};

// Async-signal-safe. The first request is kept; later ones change nothing.
void RequestEnd(int signal_number) noexcept;

// The signal that asked the program to end; 0 while none has.
int EndRequestSignal() noexcept;

// Throws EndRequested once an end has been requested.
void EndIfRequested();

}  // namespace zelvo::platform
