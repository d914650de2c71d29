#include "platform/printer/command_destination.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

#include "errors/program_error.h"
#include "platform/process/child_to_end.h"
#include "platform/process/end_request.h"

extern char** environ;

namespace zelvo::platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kExitPollInterval = std::chrono::milliseconds(5);
// How long a command that closed its input may take to show as ended.
constexpr auto kEndedAfterClosingInput = std::chrono::milliseconds(50);
// How long a command told to end may take before it is killed.
constexpr auto kTerminateGrace = std::chrono::seconds(1);

// posix_spawn's two attribute objects, destroyed on every path.
struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
};

bool Succeeded(int status) {
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

CommandDestination::CommandDestination(std::vector<std::string> command, int timeout_ms)
    : command_(std::move(command)), timeout_ms_(timeout_ms) {}

CommandDestination::~CommandDestination() {
  // A report still open is abandoned. A destructor reaches no override,
  // so the call names this class's own.
  CommandDestination::Abandon();
}

void CommandDestination::Start() {
  if (command_.empty()) RaisePrinterFault(error_type::kPrinterTimeOut, "no printer command");
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0)
    RaisePrinterFault(error_type::kPrinterFault, command_[0], errno);
  UniqueFd read_end(ends[0]);
  UniqueFd write_end(ends[1]);

  SpawnSetup setup;
  posix_spawn_file_actions_adddup2(&setup.actions, read_end.get(), STDIN_FILENO);
  posix_spawn_file_actions_addopen(&setup.actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&setup.actions, STDOUT_FILENO, STDERR_FILENO);
  // The command starts with no signals blocked and SIGPIPE and SIGXFSZ at
  // their defaults, whatever this program has done with them.
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&setup.attributes, &signals);
  sigaddset(&signals, SIGPIPE);
  sigaddset(&signals, SIGXFSZ);
  posix_spawnattr_setsigdefault(&setup.attributes, &signals);
  posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::vector<char*> arguments;
  for (auto& argument : command_) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  pid_t pid = -1;
  int failure = posix_spawnp(&pid, arguments[0], &setup.actions, &setup.attributes,
                             arguments.data(), environ);
  if (failure == ENOENT) {
    RaisePrinterFault(OpenFaultType(failure), command_[0] + ": command not found");
  }
  if (failure != 0) RaisePrinterFault(OpenFaultType(failure), command_[0], failure);
  pid_ = pid;
  // A crash cannot unwind to TerminateCommand: its handler ends the command.
  NoteChildToEnd(pid);
  ended_ = false;
  exit_status_ = 0;
  int flags = ::fcntl(write_end.get(), F_GETFL);
  ::fcntl(write_end.get(), F_SETFL, flags | O_NONBLOCK);
  input_ = std::move(write_end);
}

bool CommandDestination::CommandEnded() noexcept {
  if (pid_ < 0 || ended_) return true;
  int status = 0;
  pid_t result = ::waitpid(pid_, &status, WNOHANG);
  if (result == pid_ || (result < 0 && errno == ECHILD)) {
    ended_ = true;
    exit_status_ = result == pid_ ? status : 0;
    ForgetChildToEnd(pid_);
  }
  return ended_;
}

std::string CommandDestination::EndedCause() const {
  if (WIFSIGNALED(exit_status_)) {
    return "killed by signal " + std::to_string(WTERMSIG(exit_status_)) + " (" +
           ::strsignal(WTERMSIG(exit_status_)) + ")";
  }
  return "exited with status " + std::to_string(WEXITSTATUS(exit_status_));
}

int CommandDestination::UnreadBytes() const noexcept {
  int unread = 0;
  if (!input_.valid() || ::ioctl(input_.get(), FIONREAD, &unread) != 0) return 0;
  return unread;
}

void CommandDestination::WaitBriefly() {
  std::this_thread::sleep_for(kExitPollInterval);
  if (EndRequestSignal() != 0) {
    TerminateCommand();
    EndIfRequested();
  }
}

void CommandDestination::TerminateCommand() noexcept {
  if (pid_ >= 0 && !CommandEnded()) {
    // Told to end before its input closes: a spooler that saw the end of
    // its input would print the half report it holds.
    ::kill(pid_, SIGTERM);
    const auto deadline = Clock::now() + kTerminateGrace;
    while (!CommandEnded() && Clock::now() < deadline) {
      std::this_thread::sleep_for(kExitPollInterval);
    }
    if (!ended_) {
      ::kill(pid_, SIGKILL);
      while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
      }
      ForgetChildToEnd(pid_);
    }
  }
  input_.Reset();
  pid_ = -1;
  ended_ = false;
}

void CommandDestination::FailJob(int type, const std::string& cause, bool for_the_job) {
  TerminateCommand();
  if (for_the_job) {
    job_fault_ = type;
    job_fault_cause_ = cause;
  }
  RaisePrinterFault(type, cause);
}

void CommandDestination::Send(std::string_view bytes) {
  if (job_fault_ != 0) RaisePrinterFault(job_fault_, job_fault_cause_);
  if (!input_.valid()) Start();
  const std::string& name = command_[0];
  // A command that has ended cannot take the rest of the report.
  if (CommandEnded()) {
    FailJob(error_type::kPrinterFault, name + ": " + EndedCause() + " before the report's end");
  }
  int failure = 0;
  try {
    failure = WriteWithin(input_.get(), bytes, timeout_ms_);
  } catch (const EndRequested&) {
    TerminateCommand();
    throw;
  }
  if (failure == 0) return;
  if (failure == EPIPE) {
    // Mostly the command has just ended: its status says more.
    const auto deadline = Clock::now() + kEndedAfterClosingInput;
    while (!CommandEnded() && Clock::now() < deadline)
      std::this_thread::sleep_for(kExitPollInterval);
    FailJob(error_type::kPrinterFault,
            name + ": " + (ended_ ? EndedCause() + " before the report's end" : "stopped reading"));
  }
  if (failure == ETIMEDOUT) FailJob(error_type::kPrinterTimeOut, name + ": does not answer");
  FailJob(WriteFaultType(failure), name + ": " + std::strerror(failure));
}

void CommandDestination::FinishJob() {
  const std::string& name = command_[0];
  const auto timeout = std::chrono::milliseconds(timeout_ms_);
  // Bytes still in the pipe when the command ends are lost, whatever its
  // exit status says.
  auto deadline = Clock::now() + timeout;
  for (int unread = UnreadBytes(); unread > 0;) {
    if (CommandEnded()) {
      FailJob(error_type::kPrinterFault,
              name + ": " + EndedCause() + " with " + std::to_string(unread) +
                  " bytes of the report unread",
              false);
    }
    if (Clock::now() >= deadline)
      FailJob(error_type::kPrinterTimeOut, name + ": does not answer", false);
    WaitBriefly();
    const int now_unread = UnreadBytes();
    if (now_unread < unread) deadline = Clock::now() + timeout;
    unread = now_unread;
  }
  input_.Reset();  // end of input: the command can finish its job
  deadline = Clock::now() + timeout;
  while (!CommandEnded()) {
    if (Clock::now() >= deadline)
      FailJob(error_type::kPrinterTimeOut, name + ": does not end", false);
    WaitBriefly();
  }
  pid_ = -1;
  ended_ = false;
  if (!Succeeded(exit_status_))
    RaisePrinterFault(error_type::kPrinterFault, name + ": " + EndedCause());
}

void CommandDestination::Finish() {
  const int fault = std::exchange(job_fault_, 0);
  const std::string cause = std::exchange(job_fault_cause_, {});
  if (fault != 0) RaisePrinterFault(fault, cause);
  if (pid_ >= 0) FinishJob();
}

void CommandDestination::Abandon() noexcept {
  TerminateCommand();
  job_fault_ = 0;
  job_fault_cause_.clear();
}

}  // namespace zelvo::platform
