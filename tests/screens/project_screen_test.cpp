/*
 * Runs ProjectInformationScreen on the scripted console and checks its six text fields, their help
 * and the texts left in the record. Keys are queued before Run(), an F9 among them stores a Sight
 * of the screen, and Esc ends the run. The date needs care when a record is used again: left
 * empty, it is filled with the backend's current date as the screen ends, so the next run would
 * start with a date in place.
 */
#include "screens/project_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_fixture.h"

namespace zelvo::screens {
namespace {

using testing::kBlinkingTitle;
using testing::kEntryColours;
using testing::kHighlight;
using testing::kTitle;
using testing::SameCells;
using testing::ScreenTest;
using testing::TextAt;

class ProjectScreenTest : public ScreenTest {
 protected:
  void Run() { ProjectInformationScreen(console, record); }
};

TEST_F(ProjectScreenTest, FirstPassShowsWindowsLabelsAndTheCompanyField) {
  Look().Keys("Esc");
  Run();
  const auto& sight = OnlySight();
  EXPECT_EQ(sight.screen.At(5, 1).code, 201);  // double frame
  EXPECT_TRUE(TextAt(sight, 5, 16, " Project Information "));
  EXPECT_TRUE(sight.Coloured(5, 16, 21, kTitle));
  EXPECT_TRUE(TextAt(sight, 14, 15, " Hit [ESC] to Continue "));
  EXPECT_TRUE(sight.Coloured(14, 15, 23, kBlinkingTitle));
  EXPECT_TRUE(TextAt(sight, 5, 60, " Help Window "));
  EXPECT_TRUE(sight.Coloured(5, 60, 13, kTitle));
  const std::vector<std::string> labels = {"Company          ", "Engineer         ",
                                           "Date             ", "Project Title    ",
                                           "Pipeline Title   ", "Fluid Title      "};
  // The labels are padded to 17 characters, so the text of each field starts in column 3 + 17 =
  // 20. The 25 blanks after the label show that an empty record leaves the field's cells empty.
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(TextAt(sight, 7 + i, 3, labels[static_cast<size_t>(i)] + std::string(25, ' ')));
    EXPECT_TRUE(sight.Coloured(7 + i, 3, 17, kEntryColours));
  }
  // The company field is up, highlighted, with the cursor at its start.
  EXPECT_TRUE(sight.Coloured(7, 20, 25, kHighlight));
  EXPECT_EQ(sight.cursor_row, 7);
  EXPECT_EQ(sight.cursor_column, 20);
  EXPECT_TRUE(TextAt(sight, 7, 53, "This information is not"));
  EXPECT_TRUE(TextAt(sight, 8, 53, "required"));
}

TEST_F(ProjectScreenTest, SecondPassShowsTheTextsOfTheLastCase) {
  record.CompanyName = "ACME PIPING";
  record.EngineerName = "J. SMITH";
  record.ProjectDate = "03-07-26";
  record.ProjectTitle = "PLANT 2";
  record.PipelineTitle = "COOLING WATER";
  record.FluidTitle = "WATER";
  // Down leaves the company field, so the look can show that it loses its highlight when it is no
  // longer edited.
  Keys("Down").Look().Keys("Esc");
  Run();
  const auto& sight = OnlySight();
  // The blank at the end of each text checks that nothing follows the stored value.
  EXPECT_TRUE(TextAt(sight, 7, 3, "Company          ACME PIPING "));
  EXPECT_TRUE(TextAt(sight, 8, 3, "Engineer         J. SMITH "));
  EXPECT_TRUE(TextAt(sight, 9, 3, "Date             03-07-26 "));
  EXPECT_TRUE(TextAt(sight, 10, 3, "Project Title    PLANT 2 "));
  EXPECT_TRUE(TextAt(sight, 11, 3, "Pipeline Title   COOLING WATER "));
  EXPECT_TRUE(TextAt(sight, 12, 3, "Fluid Title      WATER "));
  // The engineer field is edited; the company went back to entry colours.
  EXPECT_TRUE(sight.Coloured(7, 20, 25, kEntryColours));
  EXPECT_TRUE(sight.Coloured(8, 20, 25, kHighlight));
  // The cursor waits behind the existing text: the engineer's text has eight characters, and 20 +
  // 8 = 28.
  EXPECT_EQ(sight.cursor_column, 28);
}

TEST_F(ProjectScreenTest, FieldMovementWrapsAndShowsEachFieldsHelp) {
  struct Case {
    std::string keys;
    int cursor_row;
    int help_row;
    std::string help;
  };
  // The six fields take rows 7 to 12, so seven Ups go once round and one further, to row 12. The
  // general help starts in the row of the field itself; the date's help starts in row 6 whatever
  // its field's row.
  const std::vector<Case> cases = {
      {"", 7, 7, "This information is not"},
      {"Up", 12, 12, "This information is not"},
      {"Up Down", 7, 7, "This information is not"},
      {"Down", 8, 8, "This information is not"},
      {"Enter Enter", 9, 6, "Enter date in one of the"},
      {"Down Down Down", 10, 10, "This information is not"},
      {"Down Down Down Down", 11, 11, "This information is not"},
      {"Enter Enter Enter Enter Enter Enter", 7, 7, "This information is not"},
      {"Up Up Up Up Up Up Up", 12, 12, "This information is not"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("keys \"" + c.keys + "\"");
    sights.clear();
    // The previous run has filled in the empty date. Kept, it would move the cursor of the date
    // case away from column 20.
    record = {};
    Keys(c.keys).Look().Keys("Esc");
    Run();
    const auto& sight = OnlySight();
    EXPECT_EQ(sight.cursor_row, c.cursor_row);
    EXPECT_EQ(sight.cursor_column, 20);
    EXPECT_TRUE(TextAt(sight, c.help_row, 53, c.help));
    // A help row of 6 occurs for the date alone, so it also selects which second line to expect.
    EXPECT_TRUE(
        TextAt(sight, c.help_row + 1, 53, c.help_row == 6 ? "following formats:" : "required"));
  }
}

TEST_F(ProjectScreenTest, DateHelpListsTheFormsAndTheDefault) {
  Keys("Down Down").Look().Keys("Esc");
  Run();
  const auto& sight = OnlySight();
  const std::vector<std::string> lines = {"Enter date in one of the",
                                          "following formats:",
                                          "MM-DD-YY",
                                          "MM/DD/YY",
                                          "MM-DD-YYYY",
                                          "MM/DD/YYYY",
                                          ""};
  // Each line is padded to 27 cells, columns 53 to 79, so leftovers to its right are caught; a
  // line may not be longer than that, or the unsigned subtraction would wrap. The empty last entry
  // checks that row 12 is blank.
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_TRUE(TextAt(sight, 6 + static_cast<int>(i), 53,
                       lines[i] + std::string(27 - lines[i].size(), ' ')));
  }
  EXPECT_TRUE(TextAt(sight, 13, 53, "Default = Computer Date"));
  // The date field is 10 cells wide, against 25 for the company and engineer fields, which is just
  // enough for MM-DD-YYYY.
  EXPECT_TRUE(sight.Coloured(9, 20, 10, kHighlight));
}

TEST_F(ProjectScreenTest, EscKeepsTypedTextAndAnEmptyDateBecomesToday) {
  backend.SetToday({1999, 12, 31});
  // Letters are stored as capitals, and Esc keeps "bob" although no Enter followed it. The date
  // field is never visited, so its default must come from ending the screen.
  Type("acme").Keys("Enter").Type("bob").Keys("Esc");
  Run();
  EXPECT_EQ(record.CompanyName, "ACME");
  EXPECT_EQ(record.EngineerName, "BOB");
  EXPECT_EQ(record.ProjectDate, "12-31-1999");
}

TEST_F(ProjectScreenTest, DateTakesHyphensAndSlashesAndAnyTextStays) {
  struct Case {
    std::string stored;
    std::string typed;
    std::string want;
  };
  // The text is not checked for being a date: mixed separators and plain words stay as they are.
  // In the second case the eleventh character, x, finds no room and is dropped. Today's month and
  // day are written with two digits, as in 01-01-2000.
  const std::vector<Case> cases = {
      {"", "03/07-26", "03/07-26"},
      {"", "12-31-1999x", "12-31-1999"},  // ten characters at most
      {"NOT A DATE", "", "NOT A DATE"},
      {"", "", "01-01-2000"},
  };
  backend.SetToday({2000, 1, 1});
  for (const Case& c : cases) {
    // The stored date is set anew for each case because the run before it has left its own date in
    // the record.
    record.ProjectDate = c.stored;
    Keys("Down Down").Type(c.typed).Keys("Esc");
    Run();
    EXPECT_EQ(record.ProjectDate, c.want)
        << "stored \"" << c.stored << "\", typed \"" << c.typed << "\"";
  }
}

TEST_F(ProjectScreenTest, LeavingRestoresTheScreenBeneath) {
  const auto before = LookNow();
  // Down first, so that the screen is left from a field other than the one it opened on.
  Keys("Down Esc");
  Run();
  const auto after = LookNow();
  EXPECT_EQ(after.open_windows, before.open_windows);
  EXPECT_TRUE(SameCells(after, before));
  EXPECT_EQ(after.cursor_row, before.cursor_row);
  EXPECT_EQ(after.cursor_column, before.cursor_column);
}

TEST_F(ProjectScreenTest, F2DoesNothingHere) {
  // F2 must neither end the screen nor move off the company field: the "a" typed after it still
  // has to arrive there.
  Keys("F2").Type("a").Keys("Esc");
  Run();
  EXPECT_EQ(record.CompanyName, "A");
}

}  // namespace
}  // namespace zelvo::screens
