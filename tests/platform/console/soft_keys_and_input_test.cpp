#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "errors/program_error.h"
#include "platform/console/console.h"
#include "support/scripted_backend.h"

namespace zelvo::platform {
namespace {

class ConsoleTest : public ::testing::Test {
 protected:
  ConsoleTest() : console(backend) {}
  std::string Text(int row, int first, int last) const {
    std::string text;
    for (int column = first; column <= last; ++column) {
      text.push_back(static_cast<char>(console.Screen().At(row, column).code));
    }
    return text;
  }
  ScriptedBackend backend;
  Console console;
  std::vector<std::string> log;
};

TEST_F(ConsoleTest, LiveSoftKeysRunTheirHandlerInsteadOfArriving) {
  console.SetSoftKeyHandler(1, [&] { log.push_back("help"); });
  console.SetSoftKeyTrapping(1, true);
  backend.Press({"F1", "a"});
  EXPECT_EQ(console.ReadKey(), Char('a'));
  EXPECT_EQ(log, std::vector<std::string>{"help"});
}

TEST_F(ConsoleTest, KeysSwitchedOffOrWithoutHandlerArriveAsKeys) {
  console.SetSoftKeyHandler(2, [&] { log.push_back("fittings"); });
  console.SetSoftKeyTrapping(3, true);  // trapped but no handler
  backend.Press({"F2", "F3"});
  EXPECT_EQ(console.ReadKey(), FunctionKey(2));
  EXPECT_EQ(console.ReadKey(), FunctionKey(3));
  EXPECT_TRUE(log.empty());
}

TEST_F(ConsoleTest, OtherKeysNestAndTheOwnKeyIsHeldAndRerunOnce) {
  // F1's handler waits for keys itself: inside it F4 nests at once, while
  // two more F1 presses are held and give a single rerun afterwards.
  console.SetSoftKeyHandler(1, [&] {
    log.push_back("help in");
    console.WaitForKey();
    log.push_back("help out");
  });
  console.SetSoftKeyHandler(4, [&] { log.push_back("maker"); });
  console.SetSoftKeyTrapping(1, true);
  console.SetSoftKeyTrapping(4, true);
  backend.Press({"F1", "F1", "F4", "F1", "x", "y", "z"});
  EXPECT_EQ(console.ReadKey(), Char('z'));
  EXPECT_EQ(log, (std::vector<std::string>{"help in", "maker", "help out", "help in", "help out"}));
}

TEST_F(ConsoleTest, AHandlerLeavesTheCursorAndColoursOfTheSuspendedWork) {
  console.SetColours(1, 7, 1);
  console.Locate(9, 33);
  console.SetSoftKeyHandler(1, [&] {
    console.OpenWindow({.top = 7,
                        .left = 10,
                        .height = 15,
                        .width = 60,
                        .text_attribute = 0x30,
                        .frame_attribute = 0x30,
                        .frame_style = FrameStyle::kDouble,
                        .shadow_attribute = 0x08,
                        .shadow_style = ShadowStyle::kShaded});
    console.WaitForKey();
    console.CloseWindow();
  });
  console.SetSoftKeyTrapping(1, true);
  backend.Press({"F1", "x", "a"});
  console.ReadKey();
  EXPECT_EQ(console.CursorRow(), 9);
  EXPECT_EQ(console.CursorColumn(), 33);
  EXPECT_EQ(console.CurrentAttribute(), TextAttribute(1, 7));
}

TEST_F(ConsoleTest, SoftKeyLineSlotsAndRedrawOnLabelChange) {
  console.SetColours(7, 1, 1);
  console.SetSoftKeyLabel(1, "HELP");
  console.SetSoftKeyLabel(2, "FITTINGS");
  console.SetSoftKeyLineOn(true);
  EXPECT_EQ(Text(25, 1, 24), "1HELP   2FITTIN 3       ");
  EXPECT_EQ(Text(25, 73, 80), "0       ");
  EXPECT_EQ(console.Screen().At(25, 10).attribute, TextAttribute(1, 7));
  EXPECT_EQ(console.Screen().At(25, 6).attribute, TextAttribute(7, 1));
  console.SetSoftKeyLabel(2, "");
  EXPECT_EQ(Text(25, 9, 16), "2       ");
}

struct LineCase {
  std::string typed;
  std::string answer;
};

TEST_F(ConsoleTest, LineInputDropsLeadingBlanksAndCutsAtTheComma) {
  const std::vector<LineCase> cases = {
      {"X", "X"},  {"   x", "x"}, {"  x,more", "x"}, {"a,b,c", "a"}, {"", ""},
      {"   ", ""}, {",x", ""},    {"ab\bc", "ac"},   {"\b\bq", "q"},
  };
  for (const auto& c : cases) {
    console.Locate(20, 55);
    for (char ch : c.typed) backend.Press(Char(static_cast<std::uint8_t>(ch)));
    backend.Press("Enter");
    EXPECT_EQ(console.LineInput(), c.answer) << "typed \"" << c.typed << "\"";
    EXPECT_EQ(console.CursorRow(), 21);
    EXPECT_EQ(console.CursorColumn(), 1);
  }
}

TEST_F(ConsoleTest, LineInputEchoesAfterThePromptAndStopsAtTheLastColumn) {
  console.Locate(20, 70);
  backend.Type("abcdefghijklmn").Press("Enter");
  EXPECT_EQ(console.LineInput(), "abcdefgh");
  EXPECT_EQ(Text(20, 70, 79), "? abcdefgh");
}

TEST_F(ConsoleTest, TodayIsMonthDayYear) {
  backend.SetToday({1999, 12, 31});
  EXPECT_EQ(console.TodayText(), "12-31-1999");
  backend.SetToday({2000, 1, 1});
  EXPECT_EQ(console.TodayText(), "01-01-2000");
}

TEST_F(ConsoleTest, NoNestedErrorWindowsWithoutBound) {
  int shown = 0;
  console.SetErrorHandler([&](int, int) {
    ++shown;
    console.ReportError(6, 2);  // an error while the error window is up
  });
  console.ReportError(6, 1);
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(backend.beeps(), 1);
}

}  // namespace
}  // namespace zelvo::platform
