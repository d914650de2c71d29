#include "platform/process/unfinished_files.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>

namespace zelvo::platform {
namespace {

// Read by signal handlers, so kept by the process itself in storage that
// never moves: a name is written while its slot is free and the slot is
// marked taken only after it (and freed before it is written again).
struct Slot {
  volatile std::sig_atomic_t taken = 0;
  char path[kLongestUnfinishedName] = {};
};
std::array<Slot, kUnfinishedFileSlots> slots;

bool Fits(std::string_view path) {
  return !path.empty() && path.size() < kLongestUnfinishedName &&
         path.find('\0') == std::string_view::npos;
}

void Store(Slot& slot, std::string_view path) {
  std::memcpy(slot.path, path.data(), path.size());
  slot.path[path.size()] = '\0';
  std::atomic_signal_fence(std::memory_order_seq_cst);
}

// Faults raised by the program's own instructions: held back, they would
// end it at once.
constexpr std::array kFaultSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

// Every signal whose default action ends the process; SIGKILL cannot be
// caught, and SIGXFSZ is ignored instead.
bool EndsByDefault(int signal_number) {
  switch (signal_number) {
    case SIGCHLD:
    case SIGCONT:
    case SIGSTOP:
    case SIGTSTP:
    case SIGTTIN:
    case SIGTTOU:
    case SIGURG:
    case SIGWINCH:
    case SIGKILL:
    case SIGXFSZ:
      return false;
    default:
      return true;
  }
}

std::array<struct sigaction, NSIG> previous_actions{};
std::array<bool, NSIG> installed{};
struct sigaction previous_file_size_action {};

void RemoveThenEnd(int signal_number) {
  RemoveUnfinishedFiles();
  // Whatever handled it before (the default, a sanitizer) takes it from
  // here, once this handler returns; raise fails only for a signal that
  // does not exist.
  sigaction(signal_number, &previous_actions[static_cast<size_t>(signal_number)], nullptr);
  (void)raise(signal_number);
}

}  // namespace

int NoteUnfinishedFile(std::string_view path) noexcept {
  if (!Fits(path)) return -1;
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].taken != 0) continue;
    Store(slots[i], path);
    slots[i].taken = 1;
    return static_cast<int>(i);
  }
  return -1;
}

bool RenameUnfinishedFile(int slot, std::string_view path) noexcept {
  if (slot < 0 || slot >= kUnfinishedFileSlots || !Fits(path)) return false;
  Slot& held = slots[static_cast<size_t>(slot)];
  held.taken = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  Store(held, path);
  held.taken = 1;
  return true;
}

void ForgetUnfinishedFile(int slot) noexcept {
  if (slot < 0 || slot >= kUnfinishedFileSlots) return;
  slots[static_cast<size_t>(slot)].taken = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
}

void RemoveUnfinishedFiles() noexcept {
  for (Slot& slot : slots) {
    if (slot.taken == 0) continue;
    (void)unlink(slot.path);
    slot.taken = 0;
  }
}

SignalsHeld::SignalsHeld() noexcept {
  sigset_t held;
  sigfillset(&held);
  for (int signal_number : kFaultSignals) sigdelset(&held, signal_number);
  sigprocmask(SIG_BLOCK, &held, &previous_mask_);
}

SignalsHeld::~SignalsHeld() {
  sigprocmask(SIG_SETMASK, &previous_mask_, nullptr);
}

UnfinishedFilesRemovedOnSignals::UnfinishedFilesRemovedOnSignals() {
  struct sigaction action {};
  action.sa_handler = RemoveThenEnd;
  // Each handler holds back the others, so one removal runs at a time.
  sigfillset(&action.sa_mask);
  for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
    if (!EndsByDefault(signal_number)) continue;
    auto& previous = previous_actions[static_cast<size_t>(signal_number)];
    if (sigaction(signal_number, nullptr, &previous) != 0) continue;
    // A signal ignored by whoever started us (nohup) stays ignored.
    if (previous.sa_handler == SIG_IGN) continue;
    installed[static_cast<size_t>(signal_number)] = sigaction(signal_number, &action, nullptr) == 0;
  }
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &previous_file_size_action);
}

UnfinishedFilesRemovedOnSignals::~UnfinishedFilesRemovedOnSignals() {
  sigaction(SIGXFSZ, &previous_file_size_action, nullptr);
  for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
    auto index = static_cast<size_t>(signal_number);
    if (!installed[index]) continue;
    sigaction(signal_number, &previous_actions[index], nullptr);
    installed[index] = false;
  }
}

}  // namespace zelvo::platform
