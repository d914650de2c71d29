#include "platform/printer/command_destination.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

#include "errors/program_error.h"

extern char** environ;

namespace zelvo::platform {
namespace {

constexpr auto kExitPollInterval = std::chrono::milliseconds(5);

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
  Abandon();
}

void CommandDestination::Start() {
  if (command_.empty()) RaisePrinterFault(error_type::kPrinterTimeOut, "no printer command");
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) {
    RaisePrinterFault(error_type::kPrinterFault, "no pipe to the printer command", errno);
  }
  UniqueFd read_end(ends[0]);
  UniqueFd write_end(ends[1]);

  SpawnSetup setup;
  posix_spawn_file_actions_adddup2(&setup.actions, read_end.get(), STDIN_FILENO);
  posix_spawn_file_actions_addopen(&setup.actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&setup.actions, STDOUT_FILENO, STDERR_FILENO);
  // The command starts with no signals blocked and SIGPIPE at its default,
  // whatever this program has done with them.
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&setup.attributes, &signals);
  sigaddset(&signals, SIGPIPE);
  posix_spawnattr_setsigdefault(&setup.attributes, &signals);
  posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::vector<char*> arguments;
  for (auto& argument : command_) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  pid_t pid = -1;
  int failure = posix_spawnp(&pid, arguments[0], &setup.actions, &setup.attributes,
                             arguments.data(), environ);
  if (failure != 0) {
    RaisePrinterFault(OpenFaultType(failure), "cannot start " + command_[0], failure);
  }
  pid_ = pid;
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
  }
  return ended_;
}

int CommandDestination::EndCommand() noexcept {
  input_.Reset();  // end of input: the command can finish its job
  if (pid_ < 0) return 0;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms_);
  while (!CommandEnded() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(kExitPollInterval);
  }
  int fault = 0;
  if (!ended_) {
    ::kill(pid_, SIGKILL);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    fault = error_type::kPrinterTimeOut;
  } else if (!Succeeded(exit_status_)) {
    fault = error_type::kPrinterFault;
  }
  pid_ = -1;
  ended_ = false;
  return fault;
}

void CommandDestination::FailJob(int type, const std::string& what) {
  EndCommand();
  job_fault_ = type;
  RaisePrinterFault(type, what);
}

void CommandDestination::Send(std::string_view bytes) {
  if (job_fault_ != 0) RaisePrinterFault(job_fault_, command_[0] + " has failed");
  if (!input_.valid()) Start();
  // A command that has ended cannot take the rest of the report.
  if (CommandEnded()) FailJob(error_type::kPrinterFault, command_[0] + " ended early");
  int failure = WriteWithin(input_.get(), bytes, timeout_ms_);
  if (failure == 0) return;
  if (failure == EPIPE) FailJob(error_type::kPrinterFault, command_[0] + " stopped reading");
  if (failure == ETIMEDOUT) FailJob(error_type::kPrinterTimeOut, command_[0] + " does not answer");
  FailJob(WriteFaultType(failure), "cannot write to " + command_[0]);
}

void CommandDestination::Finish() {
  int fault = job_fault_ != 0 ? job_fault_ : EndCommand();
  job_fault_ = 0;
  if (fault != 0) RaisePrinterFault(fault, command_[0] + " failed");
}

void CommandDestination::Abandon() noexcept {
  EndCommand();
  job_fault_ = 0;
}

}  // namespace zelvo::platform
