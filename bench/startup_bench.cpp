// Start-up to the first screen fully drawn, in tmux: zelvo to its title
// screen against a minimal ncursesw program that draws one 80x25 screen,
// the two taking turns in the same run. A run starts when tmux is asked to
// start the program in an 80x25 pane and ends when the pane, as tmux holds
// it (text and colours), equals that program's first screen after it has
// settled. A control-mode client talks to tmux, so each look at the pane
// costs a round trip on a pipe rather than a new tmux process, and the pane
// is looked at as soon as tmux reports output from it.
//
// The figures are the medians of the runs: zelvo_ms, ncursesw_ms and their
// ratio. Needs tmux on PATH.

#include <benchmark/benchmark.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// A server of the bench's own, on a socket it removes afterwards.
const std::string kSocket = [] {
  const char* directory = std::getenv("TMPDIR");
  return std::string(directory != nullptr && *directory != '\0' ? directory : "/tmp") +
         "/zelvo-startup-bench-" + std::to_string(getpid());
}();

std::vector<std::string> TmuxArguments(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), {"tmux", "-S", kSocket, "-f", "/dev/null"});
  return arguments;
}

pid_t Spawn(const std::vector<std::string>& arguments, posix_spawn_file_actions_t* actions) {
  std::vector<char*> argv;
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), environ) != 0) {
    throw std::runtime_error("cannot start " + arguments[0]);
  }
  return pid;
}

void RunTmux(std::vector<std::string> arguments) {
  const pid_t pid = Spawn(TmuxArguments(std::move(arguments)), nullptr);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("tmux failed");
}

// One control-mode client of the bench's tmux server.
class TmuxControl {
 public:
  TmuxControl() {
    int to_tmux[2], from_tmux[2];
    if (pipe(to_tmux) != 0 || pipe(from_tmux) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, to_tmux[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, from_tmux[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, to_tmux[1]);
    posix_spawn_file_actions_addclose(&actions, from_tmux[0]);
    pid_ = Spawn(TmuxArguments({"-C", "attach-session", "-t", "bench"}), &actions);
    posix_spawn_file_actions_destroy(&actions);
    close(to_tmux[0]);
    close(from_tmux[1]);
    in_ = to_tmux[1];
    out_ = from_tmux[0];
    // tmux answers the attach itself first.
    for (;;) {
      const auto line = ReadLine(std::chrono::seconds(5));
      if (!line) throw std::runtime_error("tmux did not take the control client");
      if (line->starts_with("%end")) break;
      if (line->starts_with("%error")) throw std::runtime_error("tmux refused the control client");
    }
  }
  ~TmuxControl() {
    close(in_);
    close(out_);
    waitpid(pid_, nullptr, 0);
  }
  TmuxControl(const TmuxControl&) = delete;
  TmuxControl& operator=(const TmuxControl&) = delete;

  // Sends a command and returns the lines of its answer.
  std::vector<std::string> Command(const std::string& command) {
    const std::string line = command + "\n";
    if (write(in_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
      throw std::runtime_error("cannot talk to tmux");
    }
    bool in_answer = false;
    std::vector<std::string> answer;
    for (;;) {
      const auto next = ReadLine(std::chrono::seconds(5));
      if (!next) throw std::runtime_error("tmux did not answer: " + command);
      if (!in_answer) {
        if (next->starts_with("%begin")) in_answer = true;
        continue;
      }
      if (next->starts_with("%end")) return answer;
      if (next->starts_with("%error")) throw std::runtime_error("tmux refused: " + command);
      answer.push_back(*next);
    }
  }

  // Whether the pane has written anything since the last call.
  bool TakeOutputSeen() { return std::exchange(output_seen_, false); }

  // Waits until tmux reports output from the pane; false after `timeout`.
  bool WaitForOutput(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!output_seen_) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0 || !ReadLine(left)) return false;
    }
    return true;
  }

  // Reads and forgets every notification waiting now.
  void Drain() {
    while (ReadLine(std::chrono::milliseconds(0))) {
    }
    output_seen_ = false;
  }

 private:
  std::optional<std::string> ReadLine(std::chrono::milliseconds timeout) {
    for (;;) {
      const auto end = buffer_.find('\n');
      if (end != std::string::npos) {
        std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        if (line.starts_with("%output")) output_seen_ = true;
        return line;
      }
      pollfd ready{out_, POLLIN, 0};
      const int count = poll(&ready, 1, static_cast<int>(timeout.count()));
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) return std::nullopt;
      char bytes[65536];
      const ssize_t got = read(out_, bytes, sizeof bytes);
      if (got <= 0) throw std::runtime_error("tmux went away");
      buffer_.append(bytes, static_cast<size_t>(got));
    }
  }

  pid_t pid_ = 0;
  int in_ = -1;
  int out_ = -1;
  std::string buffer_;
  bool output_seen_ = false;
};

// A command line of the program alone: with a second argument tmux starts
// it itself rather than through a shell. "--" ends the options and names no
// case file, so both programs start as with no argument at all.
std::string StartCommand(const std::string& program) {
  return "'" + program + "' --";
}

// Each program starts in a window of its own (tmux 3.3 can lose track of
// a control client's output from a pane started again in place), next to a
// first window that keeps the session open.
class StartUpRig {
 public:
  StartUpRig() {
    // Both programs draw in UTF-8, and tmux hands UTF-8 back only to a
    // client whose locale takes it.
    setenv("LC_ALL", "C.UTF-8", 1);
    RunTmux({"new-session", "-d", "-s", "bench", "-x", "80", "-y", "25", "sleep", "3600"});
    // New windows 80x25 (a control client has no size of its own), kept
    // should a program end by itself.
    RunTmux({"set-option", "-g", "default-terminal", "tmux-256color", ";",  //
             "set-option", "-g", "default-size", "80x25", ";",              //
             "set-option", "-g", "remain-on-exit", "on"});
    control_.emplace();
  }
  ~StartUpRig() {
    control_.reset();
    try {
      RunTmux({"kill-server"});
    } catch (const std::runtime_error&) {
    }
    unlink(kSocket.c_str());
  }
  StartUpRig(const StartUpRig&) = delete;
  StartUpRig& operator=(const StartUpRig&) = delete;

  // The program's first screen, once it has stopped changing.
  std::string SettledScreen(const std::string& program) {
    Start(program);
    std::string before;
    std::string now = Capture();
    for (int look = 0; look < 50 && (now != before || Blank(now)); ++look) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      before = now;
      now = Capture();
    }
    if (now != before || Blank(now)) throw std::logic_error(program + " did not settle");
    Stop();
    return now;
  }

  // Seconds from asking tmux to start the program to its pane showing
  // `screen`.
  double TimeToScreen(const std::string& program, const std::string& screen) {
    control_->TakeOutputSeen();
    const auto start = Clock::now();
    Start(program);
    for (;;) {
      if (!control_->WaitForOutput(std::chrono::seconds(5))) {
        throw std::logic_error(program + " did not draw its screen");
      }
      control_->TakeOutputSeen();
      if (Capture() == screen) {
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        Stop();
        return seconds;
      }
    }
  }

 private:
  static bool Blank(const std::string& screen) {
    return screen.find_first_not_of(" \n") == std::string::npos;
  }

  void Start(const std::string& program) {
    const auto answer = control_->Command(
        "new-window -d -P -F '#{pane_id} #{pane_width}x#{pane_height}' -t bench: " +
        StartCommand(program));
    const size_t blank = answer.size() == 1 ? answer.front().find(' ') : std::string::npos;
    if (blank == std::string::npos) throw std::runtime_error("tmux did not name the new pane");
    if (answer.front().substr(blank + 1) != "80x25") {
      throw std::runtime_error("the pane is not 80x25 but " + answer.front().substr(blank + 1));
    }
    pane_ = answer.front().substr(0, blank);
  }

  // Ends the program and lets it go before the next one starts.
  void Stop() {
    control_->Command("kill-pane -t " + pane_);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    control_->Drain();
  }

  std::string Capture() {
    std::string screen;
    for (const auto& line : control_->Command("capture-pane -p -e -t " + pane_)) {
      screen += line + "\n";
    }
    return screen;
  }

  std::optional<TmuxControl> control_;
  std::string pane_;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void BM_StartUpToFirstScreen(benchmark::State& state) {
  const std::string zelvo = ZELVO_PROGRAM;
  const std::string ncursesw = NCURSESW_SCREEN_PROGRAM;
  try {
    StartUpRig rig;
    const std::string zelvo_screen = rig.SettledScreen(zelvo);
    const std::string ncursesw_screen = rig.SettledScreen(ncursesw);
    std::vector<double> zelvo_seconds, ncursesw_seconds;
    bool zelvo_first = true;
    for (auto _ : state) {
      // Taking turns, and each going first every other time, spreads what
      // the machine does meanwhile evenly over both.
      for (int turn = 0; turn < 2; ++turn) {
        if ((turn == 0) == zelvo_first) {
          zelvo_seconds.push_back(rig.TimeToScreen(zelvo, zelvo_screen));
        } else {
          ncursesw_seconds.push_back(rig.TimeToScreen(ncursesw, ncursesw_screen));
        }
      }
      zelvo_first = !zelvo_first;
      state.SetIterationTime(zelvo_seconds.back());
    }
    const double zelvo_median = Median(zelvo_seconds);
    const double ncursesw_median = Median(ncursesw_seconds);
    state.counters["zelvo_ms"] = zelvo_median * 1e3;
    state.counters["ncursesw_ms"] = ncursesw_median * 1e3;
    state.counters["ratio"] = zelvo_median / ncursesw_median;
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
  }
}
BENCHMARK(BM_StartUpToFirstScreen)->Iterations(41)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
