/*
 * Runs the program on scripted keys to check how a pass is left: through the quit dialog, which
 * ends the program or starts it again at the title screen, or through a failing step, which opens
 * the error window and then lets the pass go on. Keys and replaced pass steps are set on the
 * fixture before Run, which returns true when the program ended and false when the keys ran out.
 * The screen is then read as it stood at that moment, so showing a window and its dismissal takes
 * two fixtures.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdint>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "errors/program_error.h"
#include "platform/text/text_screen.h"
#include "support/heap_in_use.h"
#include "support/program_fixture.h"

namespace zelvo::program {
namespace {

using platform::TextAttribute;
using testing::HeapInUse;
using testing::ProgramFixture;

struct QuitCase {
  std::string answer;
  bool ends;
};

// The cases fix how an answer is read: leading blanks are skipped, a comma ends the answer, case
// does not matter, and what remains must be the single letter. So "  x,more" comes down to "x",
// while "XX" and "x y" fail.
TEST(QuitDialog, OnlyXEndsTheProgram) {
  const std::vector<QuitCase> cases = {
      {"X", true},   {"x", true},  {"  x,more", true}, {"   X", true},
      {"XX", false}, {"N", false}, {"", false},        {"x y", false},
  };
  for (const auto& c : cases) {
    ProgramFixture f;
    f.backend.Press({"Enter", "F10"}).Type(c.answer).Press("Enter");
    const bool ended = f.Run();
    EXPECT_EQ(ended, c.ends) << "answer \"" << c.answer << "\"";
    if (!c.ends) {
      // Started again from the beginning: the title screen waits.
      EXPECT_EQ(f.program.restarts(), 1) << c.answer;
      // A pass shows its banner text at this cell, so the logo's block proves the title screen is
      // up.
      EXPECT_EQ(f.Code(3, 15), 219) << c.answer;
      // The one window belongs to the title screen; a higher count would mean the dialog or a pass
      // window had stayed open.
      EXPECT_EQ(f.console.OpenWindowCount(), 1) << c.answer;
    }
  }
}

TEST(QuitDialog, ShowsItsWindowAndPromptsAtColumn55) {
  ProgramFixture f;
  f.backend.Press({"Enter", "F10"}).Type("ab");
  f.Run();
  EXPECT_EQ(f.Code(18, 15), 213);
  EXPECT_EQ(f.Attribute(18, 15), TextAttribute(7, 4));
  EXPECT_EQ(f.Text(19, 25, 54), "Enter 'X' to EXIT program, or ");
  EXPECT_EQ(f.Text(20, 27, 52), "anything else to continue.");
  EXPECT_EQ(f.Text(20, 55, 58), "? ab");
  EXPECT_EQ(f.Screen().cursor_column, 59);
}

TEST(QuitDialog, EndingClearsTheScreen) {
  ProgramFixture f;
  f.backend.Press({"Enter", "F10", "X", "Enter"});
  ASSERT_TRUE(f.Run());
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(f.Text(row, 1, 80), std::string(80, ' '));
}

TEST(QuitDialog, RestartFromInsideNestedHandlersClosesEverything) {
  // F10 inside the help window, inside the maker window: all of it goes.
  ProgramFixture f;
  f.backend.Press({"Enter", "F4", "F1", "F10", "N", "Enter"});
  EXPECT_FALSE(f.Run());
  EXPECT_EQ(f.program.restarts(), 1);
  EXPECT_EQ(f.console.OpenWindowCount(), 1);
  EXPECT_EQ(f.Code(3, 15), 219);
}

// A pass whose project screen runs `failing`, and whose piping screen
// waits for a key with a window open, so the test can see it went on.
program::PassSteps StepsWithFailingProjectScreen(ProgramFixture& f, std::function<void()> failing) {
  program::PassSteps steps;
  steps.project_screen = std::move(failing);
  steps.piping_and_fluid_screen = [&f] {
    f.console.OpenWindow({.top = 10,
                          .left = 10,
                          .height = 3,
                          .width = 20,
                          .text_attribute = 0x17,
                          .frame_attribute = 0x17});
    // The frame takes row 10 and column 10, so position 1,1 inside the window is screen row 11,
    // column 11, where the tests look for the word.
    f.console.WindowPrint(1, 1, "PIPING");
    f.console.WaitForKey();
    f.console.CloseWindow();
  };
  steps.pipe_size_lookup = [] { return true; };
  steps.calculation_chain = [] { return true; };
  steps.results_screen = [] {};
  steps.load_tables = [] {};
  steps.print_report = [] {};
  return steps;
}

TEST(ErrorWindow, ShowsTheTypeOfEachKindOfFailureAndResumes) {
  struct Case {
    std::function<void()> fail;
    std::string type_text;
  };
  // ProgramError carries its own number, while standard exceptions are translated: bad_alloc to 7,
  // out_of_range to 9, domain_error to 5. The leading blank is part of the expected text.
  const std::vector<Case> cases = {
      {[] { throw ProgramError(6); }, " 6"},
      {[] { throw std::bad_alloc(); }, " 7"},
      {[] { throw std::out_of_range("x"); }, " 9"},
      {[] { throw ProgramError(11); }, " 11"},
      {[] { throw std::domain_error("log of a negative number"); }, " 5"},
      {[] { throw ProgramError(24); }, " 24"},
  };
  for (const auto& c : cases) {
    ProgramFixture f;
    f.program.SetPassSteps(StepsWithFailingProjectScreen(f, c.fail));
    f.backend.Press("Enter");
    f.Run();
    // The fixed words fill columns 12 to 28, so the end depends on the number text: " 6" ends at
    // column 30 and " 11" at 31.
    EXPECT_EQ(f.Text(6, 12, 28 + static_cast<int>(c.type_text.size())),
              "An Error of Type " + c.type_text)
        << c.type_text;
    EXPECT_EQ(f.Text(7, 12, 40), "has occurred at address  1003");
    EXPECT_EQ(f.Text(5, 30, 49), "Program Error Window");
    EXPECT_EQ(f.Attribute(6, 12), TextAttribute(7, 4));
    EXPECT_EQ(f.Attribute(5, 10), TextAttribute(0, 3));

    // A second run with one more key shows what follows: Space closes the error window and the
    // pass goes on with the piping step.
    ProgramFixture g;
    g.program.SetPassSteps(StepsWithFailingProjectScreen(g, c.fail));
    g.backend.Press({"Enter", "Space"});
    g.Run();
    EXPECT_EQ(g.Text(11, 11, 16), "PIPING") << c.type_text;
    EXPECT_EQ(g.console.OpenWindowCount(), 2);
  }
}

TEST(ErrorWindow, F4OverTheErrorWindowLeavesItWaiting) {
  ProgramFixture f;
  f.program.SetPassSteps(StepsWithFailingProjectScreen(f, [] { throw ProgramError(11); }));
  f.backend.Press({"Enter", "F4"});
  f.Run();
  EXPECT_EQ(f.Text(5, 31, 48), " QUON ENGINEERING ");
  ProgramFixture g;
  g.program.SetPassSteps(StepsWithFailingProjectScreen(g, [] { throw ProgramError(11); }));
  // The extra key closes the window F4 opened and is not passed on to the error window, which
  // stays up.
  g.backend.Press({"Enter", "F4", "a"});
  g.Run();
  EXPECT_EQ(g.Text(6, 12, 31), "An Error of Type  11");
  EXPECT_EQ(g.Text(5, 30, 49), "Program Error Window");
}

TEST(ErrorWindow, AThirtyFirstWindowIsAnErrorNotACorruption) {
  ProgramFixture f;
  f.program.SetPassSteps(StepsWithFailingProjectScreen(f, [&f] {
    // Forty openings exceed the limit of 30 windows, so the loop fails part way whatever was open
    // before it.
    for (int i = 0; i < 40; ++i) {
      f.console.OpenWindow({.top = 2,
                            .left = 2,
                            .height = 5,
                            .width = 5,
                            .text_attribute = 0x17,
                            .frame_attribute = 0x17});
    }
  }));
  f.backend.Press("Enter");
  f.Run();
  EXPECT_EQ(f.Text(6, 12, 30), "An Error of Type  9");
  EXPECT_EQ(f.console.OpenWindowCount(), 31);  // 30 and the error window
  f.backend.Press("Space");
  ProgramFixture g;
  g.program.SetPassSteps(StepsWithFailingProjectScreen(g, [&g] {
    for (int i = 0; i < 40; ++i) {
      g.console.OpenWindow({.top = 2,
                            .left = 2,
                            .height = 5,
                            .width = 5,
                            .text_attribute = 0x17,
                            .frame_attribute = 0x17});
    }
  }));
  g.backend.Press({"Enter", "Space"});
  g.Run();
  // The failed step's windows are gone; the pass went on to the next step.
  EXPECT_EQ(g.console.OpenWindowCount(), 2);
  EXPECT_EQ(g.Text(11, 11, 16), "PIPING");
}

TEST(RestartSoak, TenThousandRestartsNeitherGrowMemoryNorStack) {
  ProgramFixture f;
  std::vector<std::uintptr_t> depths;
  // Reserved up front so that noting a depth does not allocate and the vector's growth stays out
  // of the heap figures.
  depths.reserve(10001);
  // The tables load inside start-up: a good place to note the stack depth.
  program::PassSteps steps;
  steps.project_screen = [&f] { f.console.WaitForKey(); };
  steps.piping_and_fluid_screen = [] {};
  steps.pipe_size_lookup = [] { return true; };
  steps.calculation_chain = [] { return true; };
  steps.results_screen = [] {};
  steps.print_report = [] {};
  size_t heap_after_first = 0;
  steps.load_tables = [&] {
    // The address of a local stands for the stack depth. The step is called at the same point of
    // each pass, so a different address means an earlier restart left frames behind.
    int marker = 0;
    depths.push_back(reinterpret_cast<std::uintptr_t>(&marker));
    // The second load comes just after the first restart, so the baseline already includes what
    // the first cycle allocated and kept.
    if (depths.size() == 2) heap_after_first = HeapInUse();
  };
  f.program.SetPassSteps(steps);
  for (int i = 0; i < 10000; ++i) f.backend.Press({"Enter", "F10", "N", "Enter"});
  EXPECT_FALSE(f.Run());
  EXPECT_EQ(f.program.restarts(), 10000);
  ASSERT_EQ(depths.size(), 10000u);  // the last start-up waits on its title
  for (auto depth : depths) ASSERT_EQ(depth, depths.front());
  // The heap in use is what it was after the first restart, within a page.
  const size_t heap_now = HeapInUse();
  EXPECT_LT(heap_now, heap_after_first + 4096) << heap_after_first << " -> " << heap_now;
}

}  // namespace
}  // namespace zelvo::program
