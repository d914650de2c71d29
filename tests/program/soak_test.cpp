// Long runs through the real screens: ten thousand restarts from every depth
// the quit dialog can be reached at, and ten thousand whole passes. Neither
// may leave anything behind: the heap in use and the stack depth at the start
// of a pass stay where they were once the program had warmed up.

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "errors/program_error.h"
#include "program/pass_steps.h"
#include "support/heap_in_use.h"
#include "support/program_fixture.h"

namespace zelvo::program {
namespace {

using testing::HeapInUse;
using testing::ProgramFixture;

constexpr int kCycles = 10'000;
// By then every buffer the program keeps has reached its working size.
constexpr int kWarmUpCycles = 1'000;
// Room for the allocator's own bookkeeping; the smallest leak, one 32-byte
// chunk a cycle, would add some 288 KB after the warm-up.
constexpr size_t kHeapSlackBytes = 4096;

bool ScreenShows(const ProgramFixture& f, std::string_view text) {
  for (int row = 1; row <= platform::kScreenRows; ++row) {
    if (f.Text(row, 1, platform::kScreenColumns).find(text) != std::string::npos) return true;
  }
  return false;
}

// The keys from the start of the project screen to a place where the quit
// dialog is then called up. The printer is off, so F7 ends in the error
// window.
struct QuitRoute {
  const char* place;
  std::vector<std::string_view> keys_to_place;
  std::function<bool(const ProgramFixture&)> reached;
};

std::vector<QuitRoute> QuitRoutes() {
  auto shows = [](std::string_view text) {
    return [text](const ProgramFixture& f) { return ScreenShows(f, text); };
  };
  return {
      {"project screen", {}, shows(" Project Information ")},
      {"help over the project screen", {"F1"}, shows(" Main Menu Help Screen ")},
      {"piping and fluid screen", {"Esc"}, shows("Nom. Pipe Size [in]")},
      {"valves and fittings window", {"Esc", "F2"}, shows("Valves and Fittings")},
      {"manual pipe definition",
       {"Esc", "7", "Esc", "M", "Enter"},
       shows("Manual Pipe Size Definition")},
      {"results screen", {"Esc", "Esc"}, shows(" Analysis Results ")},
      {"system curve",
       {"Esc", "Esc", "F6"},
       [](const ProgramFixture& f) { return f.backend.graphics_presented(); }},
      {"error window of a report", {"F7", "Enter"}, shows("Program Error Window")},
  };
}

void PrinterOff(ProgramFixture& f) {
  f.printed.send_fault = error_type::kPrinterOutOfPaper;
}

TEST(Soak, EveryQuitRouteReachesItsPlace) {
  for (const QuitRoute& route : QuitRoutes()) {
    ProgramFixture there;
    PrinterOff(there);
    there.backend.Press("Enter");
    for (auto key : route.keys_to_place) there.backend.Press(key);
    there.Run();
    EXPECT_TRUE(route.reached(there)) << route.place;
    // The quit dialog from there starts the program again.
    ProgramFixture quit;
    PrinterOff(quit);
    quit.backend.Press("Enter");
    for (auto key : route.keys_to_place) quit.backend.Press(key);
    quit.backend.Press({"F10", "N", "Enter"});
    quit.Run();
    EXPECT_EQ(quit.program.restarts(), 1) << route.place;
    EXPECT_EQ(quit.Code(3, 15), 219) << route.place;  // the title screen
  }
}

// Notes the stack depth and the heap in use as each pass starts, and hands
// the script the keys of the next pass.
class PassStartProbe {
 public:
  explicit PassStartProbe(std::function<void(int pass)> keys_for_pass)
      : keys_for_pass_(std::move(keys_for_pass)) {
    depths_.reserve(kCycles + 1);
  }

  void AtPassStart() {
    int marker = 0;
    depths_.push_back(reinterpret_cast<std::uintptr_t>(&marker));
    const int pass = static_cast<int>(depths_.size());
    if (pass == kWarmUpCycles) heap_after_warm_up_ = HeapInUse();
    if (pass == kCycles) heap_at_end_ = HeapInUse();
    if (pass <= kCycles) keys_for_pass_(pass);
  }

  // Every pass started at the same depth as the first.
  void ExpectFlatStack() const {
    ASSERT_FALSE(depths_.empty());
    for (size_t i = 0; i < depths_.size(); ++i) {
      ASSERT_EQ(depths_[i], depths_.front()) << "pass " << i + 1;
    }
  }
  void ExpectFlatHeap() const {
    EXPECT_LE(heap_at_end_, heap_after_warm_up_ + kHeapSlackBytes)
        << "bytes in use after " << kWarmUpCycles << " passes: " << heap_after_warm_up_
        << ", after " << kCycles << ": " << heap_at_end_;
  }
  int passes_started() const { return static_cast<int>(depths_.size()); }

 private:
  std::function<void(int)> keys_for_pass_;
  std::vector<std::uintptr_t> depths_;
  size_t heap_after_warm_up_ = 0;
  size_t heap_at_end_ = 0;
};

// The real steps, with the probe at the start of the project screen.
PassSteps ProbedSteps(ProgramFixture& f, PassStartProbe& probe) {
  PassSteps steps = DefaultPassSteps(f.console, f.printer, f.program.state());
  steps.project_screen = [&probe, screen = steps.project_screen] {
    probe.AtPassStart();
    screen();
  };
  return steps;
}

TEST(Soak, TenThousandRestartsFromEveryDepthLeaveNothingBehind) {
  ProgramFixture f;
  PrinterOff(f);
  const std::vector<QuitRoute> routes = QuitRoutes();
  constexpr std::string_view kAnswers[] = {"N", "", "XX", "QUIT"};
  // The keys are given one cycle at a time, so the script itself neither
  // grows nor shrinks the heap.
  PassStartProbe probe([&](int cycle) {
    const auto n = static_cast<size_t>(cycle);
    for (auto key : routes[n % routes.size()].keys_to_place) f.backend.Press(key);
    f.backend.Press("F10").Type(kAnswers[n / routes.size() % std::size(kAnswers)]).Press("Enter");
    if (cycle < kCycles) f.backend.Press("Enter");  // the next title screen
  });
  f.program.SetPassSteps(ProbedSteps(f, probe));
  f.backend.Press("Enter");
  EXPECT_FALSE(f.Run());
  EXPECT_EQ(f.program.restarts(), kCycles);
  EXPECT_EQ(probe.passes_started(), kCycles);
  EXPECT_EQ(f.Code(3, 15), 219);  // the title screen waits again
  EXPECT_EQ(f.console.OpenWindowCount(), 1);
  probe.ExpectFlatStack();
  probe.ExpectFlatHeap();
}

TEST(Soak, TenThousandPassesLeaveNothingBehind) {
  ProgramFixture f;
  constexpr std::string_view kAnyKey[] = {"Space", "Enter", "a", "Down", "F3", "Esc"};
  PassStartProbe probe([&](int pass) {
    f.backend.Press({"Esc", "Esc"}).Press(kAnyKey[static_cast<size_t>(pass) % std::size(kAnyKey)]);
  });
  int results_shown = 0;
  PassSteps steps = ProbedSteps(f, probe);
  steps.results_screen = [&results_shown, show = steps.results_screen] {
    ++results_shown;
    show();
  };
  f.program.SetPassSteps(steps);
  f.backend.Press("Enter");
  EXPECT_FALSE(f.Run());
  EXPECT_EQ(results_shown, kCycles);
  EXPECT_EQ(f.program.restarts(), 0);
  EXPECT_EQ(probe.passes_started(), kCycles + 1);  // the last one waits on its project screen
  EXPECT_NEAR(f.program.state().record.PressureDrop, 0.036179966, 1e-8);
  EXPECT_TRUE(ScreenShows(f, " Project Information "));
  probe.ExpectFlatStack();
  probe.ExpectFlatHeap();
}

}  // namespace
}  // namespace zelvo::program
