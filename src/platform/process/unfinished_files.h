#pragma once
// Files still being written under a temporary name (the report's files
// before they are whole), known to the signal handlers, so that a signal
// that ends the program where it stands leaves none of them behind.

#include <signal.h>

#include <string_view>

namespace zelvo::platform {

// How many files may be unfinished at once, and the longest name kept.
inline constexpr int kUnfinishedFileSlots = 16;
inline constexpr int kLongestUnfinishedName = 4096;

// The slot that holds `path` from now on; -1 when every slot is taken or
// the name is too long to keep.
int NoteUnfinishedFile(std::string_view path) noexcept;
// The file of `slot` goes by `path` now; false (and the old name kept) when
// it is too long.
bool RenameUnfinishedFile(int slot, std::string_view path) noexcept;
// The file is finished, or gone: no handler touches it any more.
void ForgetUnfinishedFile(int slot) noexcept;

// Unlinks every unfinished file. Async-signal-safe: for the handler of a
// signal that ends the program without unwinding.
void RemoveUnfinishedFiles() noexcept;

// Every signal that can be held back but those a fault raises (SIGSEGV and
// the like), held while it lives: for the few steps that must all happen
// or none (giving a report's files their names).
class SignalsHeld {
 public:
  SignalsHeld() noexcept;
  ~SignalsHeld();
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t previous_mask_{};
};

// For a run without the terminal, which has no handlers of its own: while
// it lives, a signal that ends the program first removes the unfinished
// files, then ends it as it would have; SIGXFSZ is ignored, so that a write
// past the file size limit fails as on a full disk.
class UnfinishedFilesRemovedOnSignals {
 public:
  UnfinishedFilesRemovedOnSignals();
  ~UnfinishedFilesRemovedOnSignals();
  UnfinishedFilesRemovedOnSignals(const UnfinishedFilesRemovedOnSignals&) = delete;
  UnfinishedFilesRemovedOnSignals& operator=(const UnfinishedFilesRemovedOnSignals&) = delete;
};

}  // namespace zelvo::platform
