/*
 * Runs the console against a scripted backend: a test queues its keys first, and the console call
 * under test then takes them in order. The fixture holds the backend, the console built on it and
 * a log for soft-key handlers to write to, so a test can compare which handlers ran with which
 * keys still reached the caller. What was drawn is read back from the console's screen, and the
 * backend supplies the date and counts the beeps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "errors/program_error.h"
#include "platform/console/console.h"
#include "support/scripted_backend.h"

namespace zelvo::platform {
namespace {

// The backend is declared before the console because members are built in declaration order and
// the console's constructor is given the backend.
class ConsoleTest : public ::testing::Test {
 protected:
  ConsoleTest() : console(backend) {}
  // Both column bounds are included, so 55 to 64 gives ten characters. Cells come back as raw
  // character codes, which is why a frame line is compared with the byte B3 and not with a Unicode
  // character.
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
  // One ReadKey call covers both keys: F1 is spent on the handler and the same call goes on to
  // return the letter.
  EXPECT_EQ(console.ReadKey(), Char('a'));
  EXPECT_EQ(log, std::vector<std::string>{"help"});
}

// A soft key needs both a handler and trapping switched on. F2 has just the handler and F3 just
// the trapping, so both reach the caller.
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
  // The second F1 is held, F4 runs at once, the third F1 joins the held one, and x ends the first
  // wait. The single rerun then waits until y, which leaves z for ReadKey.
  backend.Press({"F1", "F1", "F4", "F1", "x", "y", "z"});
  EXPECT_EQ(console.ReadKey(), Char('z'));
  EXPECT_EQ(log, (std::vector<std::string>{"help in", "maker", "help out", "help in", "help out"}));
}

// The handler's window has its own colours and place on the screen, so the row, column and
// attribute checked at the end would differ if they were not put back. The x ends the wait in the
// window and the a ends ReadKey.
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
  // Each slot is eight columns wide: the key's digit, six columns of label and a blank, so
  // FITTINGS is cut to FITTIN. The tenth slot starts at 9 * 8 + 1 = 73 and shows 0.
  EXPECT_EQ(Text(25, 1, 24), "1HELP   2FITTIN 3       ");
  EXPECT_EQ(Text(25, 73, 80), "0       ");
  // Column 10 is the first letter of the second label, in swapped colours. Column 6 lies just
  // after HELP, where the padding keeps the normal ones.
  EXPECT_EQ(console.Screen().At(25, 10).attribute, TextAttribute(1, 7));
  EXPECT_EQ(console.Screen().At(25, 6).attribute, TextAttribute(7, 1));
  // Changing a label while the line is on redraws its slot without a further call.
  console.SetSoftKeyLabel(2, "");
  EXPECT_EQ(Text(25, 9, 16), "2       ");
}

struct LineCase {
  std::string typed;
  std::string answer;
};

// Editing comes before cutting: a Backspace removes the character before it, or does nothing on an
// empty line, and the answer then ends at the first comma.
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

TEST_F(ConsoleTest, LineInputWithoutWindowEchoesUpToTheLastColumn) {
  console.Locate(20, 70);
  backend.Type("abcdefghijklmn").Press("Enter");
  EXPECT_EQ(console.LineInput(), "abcdefghijklmn");
  // The prompt takes columns 70 and 71, leaving 72 to 80 for nine letters. The other five are not
  // echoed but still belong to the answer.
  EXPECT_EQ(Text(20, 70, 80), "? abcdefghi");
}

struct WindowedLineCase {
  std::string typed;  // \b for Backspace
  std::string answer;
  std::string shown;  // columns 55 to 64, the right frame line last
  int cursor_column;  // before Enter
};

TEST_F(ConsoleTest, LineInputInAWindowNeverWritesOverItsFrame) {
  // The quit dialog: rows 18 to 21, columns 15 to 64; the answer starts at
  // column 57 and has room up to column 63.
  const std::string longest(45, 'Q');
  const std::string frame = "\xb3";  // single vertical line
  const std::vector<WindowedLineCase> cases = {
      {"x", "x", "? x      " + frame, 58},
      {"abcdef", "abcdef", "? abcdef " + frame, 63},
      {"abcdefg", "abcdefg", "? abcdefg" + frame, 63},
      {longest, longest, "? QQQQQQQ" + frame, 63},
      {longest + std::string(40, '\b'), "QQQQQ", "? QQQQQ  " + frame, 62},
      {"abcdefgh\b\b", "abcdef", "? abcdef " + frame, 63},
      {"abcdefgh\b\bXY", "abcdefXY", "? abcdefX" + frame, 63},
      {"ab\b\b\b\b", "", "?        " + frame, 57},
  };
  for (const auto& c : cases) {
    console.OpenWindow({.top = 18,
                        .left = 15,
                        .height = 4,
                        .width = 50,
                        .text_attribute = TextAttribute(15, 1),
                        .frame_attribute = TextAttribute(7, 4),
                        .frame_style = FrameStyle::kDoubleHorizontal});
    const TextScreen before = console.Screen();
    // Row 2, column 40 inside the frame is row 20, column 55 of the screen, where the prompt
    // starts. The cursor stands at 57 plus the answer's length, held to 63.
    console.WindowLocate(2, 40);
    for (char ch : c.typed) {
      backend.Press(ch == '\b' ? Char(keys::kBackspace) : Char(static_cast<std::uint8_t>(ch)));
    }
    // The last screen shown before Enter is read.
    int cursor_column = 0;
    backend.OnPresent([&](const TextScreen& screen) { cursor_column = screen.cursor_column; });
    backend.Press("Enter");
    EXPECT_EQ(console.LineInput(), c.answer) << "typed " << testing::PrintToString(c.typed);
    EXPECT_EQ(Text(20, 55, 64), c.shown) << "typed " << testing::PrintToString(c.typed);
    EXPECT_EQ(cursor_column, c.cursor_column) << "typed " << testing::PrintToString(c.typed);
    for (int row = 18; row <= 21; ++row) {
      for (const int column : {15, 64}) {
        EXPECT_EQ(console.Screen().At(row, column), before.At(row, column))
            << "frame at row " << row << " column " << column << ", typed "
            << testing::PrintToString(c.typed);
      }
    }
    console.CloseWindow();
  }
}

TEST_F(ConsoleTest, TodayIsMonthDayYear) {
  backend.SetToday({1999, 12, 31});
  EXPECT_EQ(console.TodayText(), "12-31-1999");
  backend.SetToday({2000, 1, 1});
  EXPECT_EQ(console.TodayText(), "01-01-2000");
}

// The handler reports an error each time it runs, so it would recurse for ever without a limit.
// The report from inside the second window no longer reaches it, and one beep is counted over the
// whole run.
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
