/*
 * Drives the valves and fittings window with scripted keys and checks its cells, its cursor and
 * the counts it leaves in the record. Keys and record values have to be set before Run, which
 * comes back only after Esc has closed the window. What the open window looked like is therefore
 * caught by a Look queued among the keys and read afterwards as a Sight. Record and console belong
 * to the fixture, so a second Run in the same test starts from what the first one left.
 */
#include "screens/valves_and_fittings_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_fixture.h"

namespace zelvo::screens {
namespace {

using testing::kEntryColours;
using testing::kHighlight;
using testing::kTitle;
using testing::SameCells;
using testing::ScreenTest;
using testing::Sight;
using testing::TextAt;

class ValvesAndFittingsWindowTest : public ScreenTest {
 public:
  void Run() { ValvesAndFittingsWindow(console, record); }
};

TEST_F(ValvesAndFittingsWindowTest, ShowsTitlesLabelsAndCurrentValues) {
  record.GateValveCount = 2;
  record.Standard90ElbowCount = 4;
  record.FlushEntranceCount = 1;
  record.OtherFittingCount = 12;
  record.OtherFittingK = 0.5;
  Look().Keys("Esc");
  Run();
  const Sight& sight = OnlySight();
  EXPECT_TRUE(TextAt(sight, 5, 57, "Valves and Fittings"));
  EXPECT_TRUE(sight.Coloured(5, 57, 19, kTitle));
  EXPECT_TRUE(TextAt(sight, 24, 56, "Hit [ESC] to Continue"));
  EXPECT_TRUE(sight.Coloured(24, 56, 21, kTitle));
  EXPECT_TRUE(TextAt(sight, 6, 53, "Valves"));
  EXPECT_TRUE(TextAt(sight, 7, 55, "Gate"));
  EXPECT_TRUE(TextAt(sight, 14, 53, "Fittings" + std::string(19, ' ')));
  EXPECT_TRUE(TextAt(sight, 21, 52, std::string(28, ' ')));
  struct Line {
    int row;
    std::string label;
    std::string value;  // from column 69, the sign place
  };
  // The Gate field is being edited, so its value is the editor's.
  const std::vector<Line> lines = {
      {8, "Globe", " 0"},     {9, "Angle", " 0"},      {10, "Ball", " 0"},
      {11, "B-Fly", " 0"},    {12, "Plug", " 0"},      {13, "Swing Ck", " 0"},
      {15, "Std 90 ", " 4"},  {16, "LR 90", " 0"},     {17, "T Thru", " 0"},
      {18, "T Branch", " 0"}, {19, "Close Ret", " 0"}, {20, "Flush Ent", " 1"},
      {22, "# Other", " 12"},
  };
  for (const Line& line : lines) {
    // Labels fill columns 55 to 68, so the value starts at 69. A label of more than 14 characters
    // would wrap the unsigned subtraction and make the string constructor throw.
    const std::string padded = line.label + std::string(14 - line.label.size(), ' ');
    EXPECT_TRUE(TextAt(sight, line.row, 55, padded + line.value));
    EXPECT_TRUE(sight.Coloured(line.row, 55, 14 + line.value.size(), kEntryColours))
        << "row " << line.row;
  }
  // K Other: blanks on columns 68 and 69, the digits from 70.
  EXPECT_TRUE(TextAt(sight, 23, 55, "K Other" + std::string(6, ' ') + "  0.50"));
  EXPECT_TRUE(sight.Coloured(23, 68, 6, kEntryColours));
  // The editor starts at column 70, without the sign place, and is three columns wide; the cursor
  // waits behind the 2.
  EXPECT_TRUE(TextAt(sight, 7, 70, "2  "));
  EXPECT_TRUE(sight.Coloured(7, 70, 3, kHighlight));
  EXPECT_EQ(sight.cursor_row, 7);
  EXPECT_EQ(sight.cursor_column, 71);
}

TEST_F(ValvesAndFittingsWindowTest, MovementSkipsHeadingsAndWraps) {
  struct Case {
    std::string keys;
    int cursor_row, cursor_column;
  };
  // There are 15 fields, on rows 7 to 13, 15 to 20, 22 and 23, so 15 Enters come back to Gate.
  // Three Ups go 23, 22, 20, passing over row 21.
  const std::vector<Case> cases = {
      {"", 7, 70},
      {"Up", 23, 72},  // K Other: the cursor on its decimal point
      {"Up Down", 7, 70},
      {"Up Enter", 7, 70},
      {"Down Down Down Down Down Down", 13, 70},       // Swing Ck
      {"Down Down Down Down Down Down Down", 15, 70},  // Std 90
      {"Up Up Up", 20, 70},                            // Flush Ent
      {"Up Up Up Down", 22, 70},                       // # Other
      {"Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter "
       "Enter",
       7, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("keys \"" + c.keys + "\"");
    // Drops the picture of the case before, so that OnlySight finds just the one taken in this
    // round.
    sights.clear();
    Keys(c.keys).Look().Keys("Esc");
    Run();
    const Sight& sight = OnlySight();
    EXPECT_EQ(sight.cursor_row, c.cursor_row);
    EXPECT_EQ(sight.cursor_column, c.cursor_column);
  }
}

TEST_F(ValvesAndFittingsWindowTest, EscKeepsWhatWasTypedAndReopeningShowsItFromGate) {
  // Thirteen Downs in all lead from Gate to # Other, and one more to K Other. No movement key
  // follows the 1.5, so Esc itself has to store the field being edited.
  Type("2").Keys("Down").Repeat("Down", 12).Type("3").Keys("Down").Type("1.5").Keys("Esc");
  Run();
  EXPECT_EQ(record.GateValveCount, 2);
  EXPECT_EQ(record.OtherFittingCount, 3);
  EXPECT_DOUBLE_EQ(record.OtherFittingK, 1.5);
  for (auto count :
       {record.GlobeValveCount, record.Standard90ElbowCount, record.FlushEntranceCount}) {
    EXPECT_EQ(count, 0);
  }

  // The picture comes before the first Down, so it shows the reopened window on Gate although it
  // was closed on K Other; the 7 goes to Globe afterwards.
  Look().Keys("Down").Type("7").Keys("Esc");
  Run();
  const Sight& sight = OnlySight();
  EXPECT_EQ(sight.cursor_row, 7);
  EXPECT_TRUE(TextAt(sight, 22, 69, " 3"));
  EXPECT_TRUE(TextAt(sight, 23, 68, "  1.50"));
  EXPECT_EQ(record.GlobeValveCount, 7);
}

TEST_F(ValvesAndFittingsWindowTest, ClosingRestoresWhatWasBeneath) {
  // Taken at once, not queued like Look, because the picture is needed before the window opens.
  const Sight before = LookNow();
  Keys("Down Down Esc");
  Run();
  EXPECT_TRUE(SameCells(LookNow(), before));
  EXPECT_EQ(console.OpenWindowCount(), before.open_windows);
}

}  // namespace
}  // namespace zelvo::screens
