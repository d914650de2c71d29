#pragma once
// The child process that must not outlive the program where the program
// cannot unwind to end it (a crash signal, the time to unwind after an
// ending signal run out): the printer's command, which would print the half
// report in its pipe once the pipe closed. The signal handler ends it
// through this note.

#include <sys/types.h>

namespace zelvo::platform {

// Async-signal-safe. One child at a time: a later note replaces the first.
void NoteChildToEnd(pid_t child) noexcept;

// The child has ended and been reaped: its number may be given to another
// process now, which nothing may end.
void ForgetChildToEnd(pid_t child) noexcept;

// Kills the noted child (SIGKILL: it must not go on to print) and reaps it,
// waiting at most a second; nothing when none is noted. Async-signal-safe.
void EndChildAtOnce() noexcept;

}  // namespace zelvo::platform
