// Bytes to the terminal over a whole session, step by step, against a
// minimal ncursesw program drawing the same screens. The real program runs
// on a backend that hands every Present both to the terminal renderer and to
// ncursesw (which draws the same cells in the same colours on a terminal of
// the same type, writing into a file), and counts what each would send.
// The session: the title screen, the project screen, the typical case typed
// on the piping and fluid screen with the valves and fittings window, F1
// opened and closed, the results, the system curve and back, the next pass.
//
// One row per step and one for the whole session, each with the bytes of
// the program (zelvo), of ncursesw and their ratio, and the changed-cell
// bound: one byte for each cell that looks different on the screen the
// program waits on for a key from the one it waited on before (a blank by
// its background alone; the first screen against a terminal cleared in its
// most frequent blank), and the program's bytes against it. Best read with
// --benchmark_counters_tabular=true. The terminals: xterm-256color (back-
// colour erase, ECH, EL, REP) answering that it repeats UTF-8 characters
// (as VTE's terminals do), the same answering that it does not (as xterm
// and tmux do), screen-256color (EL only: no back-colour erase, no REP),
// and xterm-256color without colour, as with NO_COLOR set. ncursesw's first step includes its
// own set-up (alternate screen, scroll region, modes: about 60 bytes); the
// program's includes its question whether UTF-8 characters repeat (14
// bytes) but leaves out its 18 of set-up (alternate screen, autowrap, cursor
// shape): the renderer is counted.

#include <benchmark/benchmark.h>
#include <curses.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/backend.h"
#include "platform/console/console.h"
#include "platform/printer/printer_port.h"
#include "platform/terminal/repeat_probe.h"
#include "platform/terminal/terminal_renderer.h"
#include "platform/terminal/terminfo_capabilities.h"
#include "program/program.h"

// curses.h defines these as macros; nothing below means them.
#undef clear
#undef erase
#undef move
#undef refresh
#undef timeout

namespace {

using namespace zelvo;

enum Step : std::size_t {
  kTitle,
  kProjectScreen,
  kPipingScreen,
  kTyping,
  kFittingsOpen,
  kFittingsClose,
  kHelpOpen,
  kHelpClose,
  kResults,
  kCurve,
  kCurveClosed,
  kNextPass,
  kStepCount
};
constexpr std::array<const char*, kStepCount> kStepNames = {
    "title",     "project",    "piping",  "typing", "fittings_open", "fittings_close",
    "help_open", "help_close", "results", "curve",  "curve_closed",  "next_pass"};

struct ScriptKey {
  platform::Key key;
  Step step;
};

std::deque<ScriptKey> SessionKeys() {
  std::deque<ScriptKey> keys;
  auto press = [&keys](std::string_view name, Step step) {
    keys.push_back({*platform::KeyFromName(name), step});
  };
  auto type = [&keys](std::string_view text, Step step) {
    for (char ch : text) keys.push_back({platform::Char(static_cast<std::uint8_t>(ch)), step});
  };
  auto enter = [&press](int times) {
    for (int i = 0; i < times; ++i) press("Enter", kTyping);
  };
  press("Space", kProjectScreen);
  press("Esc", kPipingScreen);
  type("4", kTyping);
  enter(1);
  type("40", kTyping);
  enter(2);
  type("500", kTyping);
  enter(1);
  press("F2", kFittingsOpen);
  type("2", kTyping);
  enter(7);
  type("4", kTyping);
  press("Esc", kFittingsClose);
  type("1", kTyping);
  enter(7);
  press("F1", kHelpOpen);
  press("Space", kHelpClose);
  type("250", kTyping);
  enter(1);
  type("1", kTyping);
  press("Esc", kResults);
  press("F6", kCurve);
  press("Space", kCurveClosed);
  press("Space", kNextPass);
  return keys;
}

// ncursesw on a terminal of the given type, its output going to a file.
class NcurseswScreen {
 public:
  NcurseswScreen(const std::string& term, bool monochrome)
      : output_(std::tmpfile()), input_(std::fopen("/dev/null", "r")), monochrome_(monochrome) {
    if (output_ == nullptr || input_ == nullptr) throw std::runtime_error("no file for ncursesw");
    // UTF-8 out, as the renderer sends it.
    if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) throw std::runtime_error("no UTF-8 locale");
    // The file has no size; the terminal is the program's 80x25.
    setenv("LINES", "25", 1);
    setenv("COLUMNS", "80", 1);
    screen_ = newterm(term.c_str(), output_, input_);
    if (screen_ == nullptr) throw std::runtime_error("ncursesw does not know " + term);
    if (!monochrome_) {
      start_color();
      for (int attribute = 0; attribute < 128; ++attribute) {
        init_pair(static_cast<short>(attribute + 1), CursesColour(attribute & 0x0F),
                  CursesColour((attribute >> 4) & 0x07));
      }
    }
  }
  ~NcurseswScreen() {
    endwin();
    delscreen(screen_);
    std::fclose(output_);
    std::fclose(input_);
  }
  NcurseswScreen(const NcurseswScreen&) = delete;
  NcurseswScreen& operator=(const NcurseswScreen&) = delete;

  // Draws `screen` and returns the bytes that took.
  std::size_t Draw(const platform::ShownScreen& screen) {
    for (int row = 1; row <= platform::kScreenRows; ++row) {
      for (int column = 1; column <= platform::kScreenColumns; ++column) {
        const platform::ShownCell& cell = screen.At(row, column);
        const wchar_t glyph[2] = {static_cast<wchar_t>(cell.glyph), L'\0'};
        cchar_t curses_cell;
        setcchar(&curses_cell, glyph, Attributes(cell.attribute), Pair(cell.attribute), nullptr);
        mvadd_wch(row - 1, column - 1, &curses_cell);
      }
    }
    wmove(stdscr, screen.cursor_row - 1, screen.cursor_column - 1);
    curs_set(screen.cursor_visible ? 1 : 0);
    wrefresh(stdscr);
    std::fflush(output_);
    struct stat status {};
    fstat(fileno(output_), &status);
    const auto total = static_cast<std::size_t>(status.st_size);
    const std::size_t drawn = total - written_;
    written_ = total;
    return drawn;
  }

 private:
  static short CursesColour(int cga) {
    constexpr std::array<short, 8> kCgaToCurses = {COLOR_BLACK,  COLOR_BLUE, COLOR_GREEN,
                                                   COLOR_CYAN,   COLOR_RED,  COLOR_MAGENTA,
                                                   COLOR_YELLOW, COLOR_WHITE};
    return static_cast<short>(kCgaToCurses[static_cast<std::size_t>(cga & 7)] + (cga & 8));
  }
  short Pair(std::uint8_t attribute) const {
    return monochrome_ ? 0 : static_cast<short>((attribute & 0x7F) + 1);
  }
  attr_t Attributes(std::uint8_t attribute) const {
    attr_t attributes = platform::BlinksIn(attribute) ? A_BLINK : A_NORMAL;
    if (monochrome_) {
      const platform::MonochromeLook look = platform::MonochromeLookOf(attribute);
      if (look.reverse) attributes |= A_REVERSE;
      if (look.intensity > 0) attributes |= A_BOLD;
      if (look.intensity < 0) attributes |= A_DIM;
    }
    return attributes;
  }

  FILE* output_;
  FILE* input_;
  bool monochrome_;
  SCREEN* screen_ = nullptr;
  std::size_t written_ = 0;
};

// Whether two cells look alike: a blank shows its background only.
bool LookAlike(const platform::ShownCell& one, const platform::ShownCell& other) {
  constexpr std::uint8_t kBackground = 0x70;
  if (one.glyph == U' ' && other.glyph == U' ') {
    return (one.attribute & kBackground) == (other.attribute & kBackground);
  }
  return one == other;
}

std::size_t CellsThatLookDifferent(const platform::ShownScreen& before,
                                   const platform::ShownScreen& now) {
  std::size_t different = 0;
  for (std::size_t i = 0; i < now.cells.size(); ++i) {
    if (!LookAlike(before.cells[i], now.cells[i])) ++different;
  }
  return different;
}

// A terminal cleared in the blank most frequent on `screen`.
platform::ShownScreen ClearedFor(const platform::ShownScreen& screen) {
  std::array<int, 256> blanks{};
  for (const platform::ShownCell& cell : screen.cells) {
    if (cell.glyph == U' ') ++blanks[cell.attribute];
  }
  const auto most =
      static_cast<std::uint8_t>(std::max_element(blanks.begin(), blanks.end()) - blanks.begin());
  platform::ShownScreen cleared;
  cleared.cells.fill(platform::ShownCell{U' ', most});
  return cleared;
}

// Every Present goes to both; the bytes count for the step of the key
// handed out last, and so does what changed on the screen by the next key.
class MirroringBackend : public platform::Backend {
 public:
  // The program asks the terminal whether it repeats UTF-8 characters as
  // it starts; the answer (`repeats_utf8`) is in by the first key.
  MirroringBackend(platform::TerminalLook look, bool repeats_utf8, NcurseswScreen& screen)
      : keys_(SessionKeys()), look_(look), screen_(screen) {
    if (platform::AsksAboutUtf8Repeats(look_)) {
      zelvo_[kTitle] += platform::Utf8RepeatQuestion().size();
      answer_ = platform::CursorReport{2, repeats_utf8 ? 3 : 2};
    }
  }

  void Present(const platform::TextScreen& text,
               const platform::GraphicsScreen* graphics) override {
    const platform::ShownScreen shown = platform::ComposeScreen(text, graphics, look_);
    zelvo_[step_] += renderer_.Render(shown, look_).size();
    ncursesw_[step_] += screen_.Draw(shown);
    if (!waited_on_) waited_on_ = ClearedFor(shown);
    shown_ = shown;
  }
  platform::Key WaitKey() override {
    if (answer_) {
      look_.repeats_utf8 = platform::Utf8RepeatsFrom(*answer_).value_or(false);
      answer_.reset();
    }
    if (waited_on_) {
      changed_cells_[step_] += CellsThatLookDifferent(*waited_on_, shown_);
      waited_on_ = shown_;
    }
    if (keys_.empty()) throw platform::InputClosed{};
    const ScriptKey next = keys_.front();
    keys_.pop_front();
    step_ = next.step;
    return next.key;
  }
  // Both send BEL.
  void Beep() override {
    ++zelvo_[step_];
    ++ncursesw_[step_];
  }
  void Pause(int) override {}
  platform::CalendarDate Today() override { return {2026, 3, 7}; }

  std::array<std::size_t, kStepCount> zelvo_{};
  std::array<std::size_t, kStepCount> ncursesw_{};
  std::array<std::size_t, kStepCount> changed_cells_{};

 private:
  std::deque<ScriptKey> keys_;
  platform::TerminalLook look_;
  std::optional<platform::CursorReport> answer_;
  platform::TerminalRenderer renderer_;
  NcurseswScreen& screen_;
  Step step_ = kTitle;
  platform::ShownScreen shown_;
  // The screen at the last key; none before the first Present.
  std::optional<platform::ShownScreen> waited_on_;
};

class NoPrinter : public platform::PrinterDestination {
 public:
  void Send(std::string_view) override {}
  void Finish() override {}
  void Abandon() noexcept override {}
};

struct SessionBytes {
  std::array<std::size_t, kStepCount> zelvo{}, ncursesw{}, changed_cells{};
};

SessionBytes RunSession(const std::string& term, bool monochrome, bool repeats_utf8) {
  platform::TerminalLook look{};
  look.capabilities = platform::ReadTerminfoCapabilities(term);
  look.monochrome = monochrome;
  NcurseswScreen screen(term, monochrome);
  MirroringBackend backend(look, repeats_utf8, screen);
  platform::Console console(backend);
  platform::PrinterPort printer(std::make_unique<NoPrinter>());
  program::Program program(console, printer);
  try {
    program.RunProgram();
  } catch (const platform::InputClosed&) {
    // The keys ran out: the end of the session.
  }
  if (program.state().record.GateValveCount != 2 || program.state().record.FlowRate != 250) {
    throw std::logic_error("the session did not type the typical case");
  }
  return {backend.zelvo_, backend.ncursesw_, backend.changed_cells_};
}

// One row per step (and one for the whole session) of one terminal.
void BM_SessionBytes(benchmark::State& state, const std::string& term, bool monochrome,
                     bool repeats_utf8, std::size_t step) {
  try {
    SessionBytes bytes;
    for (auto _ : state) bytes = RunSession(term, monochrome, repeats_utf8);
    double zelvo = 0, ncursesw = 0, changed_cells = 0;
    for (std::size_t each = 0; each < kStepCount; ++each) {
      if (step != kStepCount && each != step) continue;
      zelvo += static_cast<double>(bytes.zelvo[each]);
      ncursesw += static_cast<double>(bytes.ncursesw[each]);
      changed_cells += static_cast<double>(bytes.changed_cells[each]);
    }
    state.counters["zelvo"] = zelvo;
    state.counters["ncursesw"] = ncursesw;
    state.counters["ratio"] = zelvo / ncursesw;
    state.counters["changed_cells"] = changed_cells;
    state.counters["to_bound"] = zelvo / changed_cells;
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
  }
}

const bool kRegistered = [] {
  struct Terminal {
    const char* term;
    bool monochrome;
    bool repeats_utf8;  // its answer, where asked
    const char* name;
  };
  for (const Terminal& terminal :
       {Terminal{"xterm-256color", false, true, "xterm-256color"},
        Terminal{"xterm-256color", false, false, "xterm-256color/no_UTF-8_repeats"},
        Terminal{"screen-256color", false, false, "screen-256color"},
        Terminal{"xterm-256color", true, true, "xterm-256color/NO_COLOR"}}) {
    for (std::size_t step = 0; step <= kStepCount; ++step) {
      const std::string name = std::string("BM_SessionBytes/") + terminal.name + "/" +
                               (step == kStepCount ? "session" : kStepNames[step]);
      benchmark::RegisterBenchmark(name.c_str(), BM_SessionBytes, std::string(terminal.term),
                                   terminal.monochrome, terminal.repeats_utf8, step)
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
