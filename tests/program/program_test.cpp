#include "program/program.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdint>
#include <string>

#include "platform/text/text_screen.h"
#include "support/program_fixture.h"

namespace zelvo::program {
namespace {

using platform::TextAttribute;
using testing::ProgramFixture;

constexpr char kBanner[] = "ZELVO:  Pipeline Pressure Drop and Flow Calculations";

// The windows open while the first screen of a pass waits for a key.
int WindowsOfTheFirstScreen() {
  ProgramFixture f;
  f.backend.Press("Enter");
  f.Run();
  return f.console.OpenWindowCount();
}

TEST(TitleScreen, ShowsLogoCaptionsAndColours) {
  ProgramFixture f;
  EXPECT_FALSE(f.Run());
  // Logo rows 3 to 9 start at column 15; the Z's top bar is 9 blocks.
  for (int column = 15; column <= 23; ++column) EXPECT_EQ(f.Code(3, column), 219) << column;
  EXPECT_EQ(f.Code(3, 14), ' ');
  EXPECT_EQ(f.Code(4, 22), 219);  // the Z's slant
  EXPECT_EQ(f.Code(9, 67), 219);  // the O's bottom right corner
  EXPECT_EQ(f.Code(9, 68), ' ');
  EXPECT_EQ(f.Text(11, 19, 62), "Pipeline Pressure Drop and Flow Calculations");
  EXPECT_EQ(f.Text(12, 40, 41), "by");
  EXPECT_EQ(f.Text(14, 33, 48), "Quon Engineering");
  EXPECT_EQ(f.Attribute(11, 19), TextAttribute(7, 1));
  EXPECT_EQ(f.Code(1, 1), 201);
  EXPECT_EQ(f.Attribute(1, 1), TextAttribute(7, 4));
  EXPECT_EQ(f.Text(24, 29, 53), " Hit Any Key to Continue ");
  EXPECT_EQ(f.Attribute(24, 30), TextAttribute(23, 1));
  // Row 25 is the blank start-up fill: code 0 in light grey on blue.
  EXPECT_EQ(f.Code(25, 1), 0);
  EXPECT_EQ(f.Attribute(25, 80), TextAttribute(7, 1));
}

TEST(TitleScreen, AnyKeyIncludingAFunctionKeyLeadsToTheFirstPass) {
  for (const char* key : {"F1", "F10", "Enter", "a"}) {
    ProgramFixture f;
    f.backend.Press(key);
    EXPECT_FALSE(f.Run());
    EXPECT_EQ(f.Text(3, 15, 66), kBanner) << key;
    EXPECT_EQ(f.Text(2, 33, 48), "QUON ENGINEERING") << key;
    EXPECT_EQ(f.Attribute(3, 15), TextAttribute(15, 1)) << key;
    EXPECT_EQ(f.Code(1, 1), 213) << key;  // frame style 3
  }
}

TEST(WaitWindow, IsPresentedWithItsTextAndShadowWhileTheTablesLoad) {
  ProgramFixture f;
  f.backend.Press("Enter");
  int shown = 0;
  f.backend.OnPresent([&shown](const platform::TextScreen& screen) {
    std::string text;
    for (int column = 23; column <= 56; ++column)
      text += static_cast<char>(screen.At(7, column).code);
    if (text != "PLEASE WAIT, INITIALIZING DATABASE") return;
    ++shown;
    EXPECT_EQ(screen.At(7, 23).attribute, TextAttribute(0, 3));
    EXPECT_EQ(screen.At(5, 20).code, 201);  // double frame
    // The shadow: two columns on the left and the row below, attribute 1.
    EXPECT_EQ(screen.At(6, 18).attribute, 1);
    EXPECT_EQ(screen.At(10, 19).attribute, 1);
    EXPECT_EQ(screen.At(10, 57).attribute, 1);
    EXPECT_EQ(screen.At(10, 58).attribute, TextAttribute(7, 1));
  });
  f.Run();
  EXPECT_EQ(shown, 1);
}

TEST(SoftKeyLine, ShowsTheLiveKeysOnRow25) {
  ProgramFixture f;
  f.backend.Press("Enter");
  f.Run();
  EXPECT_EQ(f.Text(25, 1, 80),
            "1HELP   2       3       4QUON   5       6       7PRINT  8       9       0QUIT   ");
  EXPECT_EQ(f.Attribute(25, 1), TextAttribute(7, 1));
  EXPECT_EQ(f.Attribute(25, 2), TextAttribute(1, 7));  // labels in reverse
  EXPECT_EQ(f.Attribute(25, 6), TextAttribute(7, 1));
}

TEST(HelpHandler, OpensOverTheScreenAndClosesOnAnyKey) {
  ProgramFixture f;
  f.backend.Press({"Enter", "F1"});
  f.Run();
  EXPECT_EQ(f.Text(7, 10, 10), "\xC9");
  EXPECT_EQ(f.Text(8, 12, 64), "Use the [UP-ARROW], [DOWN-ARROW] and the [CR] keys to");
  EXPECT_EQ(f.Text(19, 14, 41), "Press [F10] to exit program.");
  EXPECT_EQ(f.Attribute(8, 12), TextAttribute(0, 3));
  EXPECT_EQ(f.Code(8, 8), 176);  // light-shade shadow on the left
  EXPECT_EQ(f.Attribute(8, 8), TextAttribute(8, 0));
  EXPECT_EQ(f.Attribute(21, 40), TextAttribute(16, 3));  // blinking caption

  ProgramFixture g;
  g.backend.Press({"Enter", "F1", "x"});
  g.Run();
  EXPECT_EQ(g.console.OpenWindowCount(), WindowsOfTheFirstScreen());
  EXPECT_NE(g.Text(8, 12, 18), "Use the");
}

TEST(HelpHandler, FurtherF1PressesAreHeldAndReopenHelpOnce) {
  // Inside the help window the F1 presses are held; the "x" closes the
  // first window and the help runs once more.
  ProgramFixture f;
  f.backend.Press({"Enter", "F1", "F1", "F1", "x"});
  f.Run();
  EXPECT_EQ(f.Text(8, 12, 18), "Use the");
  EXPECT_EQ(f.console.OpenWindowCount(), WindowsOfTheFirstScreen() + 1);

  ProgramFixture g;
  g.backend.Press({"Enter", "F1", "F1", "F1", "x", "y"});
  g.Run();
  EXPECT_NE(g.Text(8, 12, 18), "Use the");
  EXPECT_EQ(g.console.OpenWindowCount(), WindowsOfTheFirstScreen());
}

}  // namespace
}  // namespace zelvo::program
