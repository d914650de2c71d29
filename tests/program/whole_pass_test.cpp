// Whole passes through the real screens, calculations and handlers.

#include <gtest/gtest.h>

#include <string>

#include "support/program_fixture.h"

namespace zelvo::program {
namespace {

using testing::ProgramFixture;

// Esc through both entry screens computes the default case and waits on
// the results screen.
void ToTheResultsOfTheDefaultCase(ProgramFixture& f) {
  f.backend.Press({"Enter", "Esc", "Esc"});
}

TEST(WholePass, EscThroughTheScreensComputesTheDefaultCase) {
  ProgramFixture f;
  ToTheResultsOfTheDefaultCase(f);
  f.Run();
  const model::CaseRecord& record = f.program.state().record;
  EXPECT_EQ(record.NominalPipeSize, 6);
  EXPECT_EQ(record.PipeSchedule, 40);
  EXPECT_DOUBLE_EQ(record.PipeInsideDiameter, 6.065);
  EXPECT_NEAR(record.FrictionFactor, 0.02203125, 1e-12);
  EXPECT_NEAR(record.PressureDrop, 0.036179966, 1e-8);
  EXPECT_EQ(f.Text(8, 32, 49), " Analysis Results ");
  EXPECT_EQ(f.Text(9, 3, 29), "Nominal Pipe Size [in]:   6");
  EXPECT_EQ(f.Text(25, 41, 46), "6GRAPH");
}

TEST(WholePass, AReportAfterTheCurveShowsTheDesignPoint) {
  ProgramFixture f;
  ToTheResultsOfTheDefaultCase(f);
  f.backend.Press({"F6", "q", "F7", "Enter"});
  f.Run();
  // 100 GPM in 6-inch schedule 40: 1.11 ft/s; the curve's last point, at
  // 150 GPM, would be 1.67.
  EXPECT_NE(f.printed.bytes.find("    Flow Velocity [ft/sec] =        1.11"), std::string::npos)
      << f.printed.bytes;
  EXPECT_NE(f.printed.bytes.find("    Flow Rate =                100.00 [GPM]"), std::string::npos);
  EXPECT_EQ(f.Text(8, 32, 49), " Analysis Results ");  // back on the results, still waiting
}

TEST(WholePass, F7BeforeAnythingIsComputedPrintsTheEmptyCase) {
  ProgramFixture f;
  f.backend.Press({"Enter", "F7", "Enter"});
  f.Run();
  EXPECT_NE(f.printed.bytes.find("    Pipe Schedule:                     0"), std::string::npos)
      << f.printed.bytes;
  EXPECT_EQ(f.printed.bytes.back(), '\n');
  EXPECT_NE(f.printed.bytes.find('\f'), std::string::npos);
  EXPECT_EQ(f.Text(5, 16, 36), " Project Information ");  // the screen waits again
}

TEST(WholePass, TheNextPassStartsFromTheLastCase) {
  ProgramFixture f;
  ToTheResultsOfTheDefaultCase(f);
  f.backend.Press({"Space", "Esc"});  // leave the results, then the project screen
  f.Run();
  // The piping screen shows the values the lookup filled in.
  EXPECT_EQ(f.Text(6, 3, 21), "Nom. Pipe Size [in]");
  EXPECT_EQ(f.Text(7, 25, 26), "40");
  EXPECT_EQ(f.Text(9, 25, 28), " 100");
}

TEST(WholePass, RestartClearsTheCase) {
  ProgramFixture f;
  ToTheResultsOfTheDefaultCase(f);
  f.backend.Press({"F10", "N", "Enter", "Enter", "Esc"});
  f.Run();
  EXPECT_EQ(f.program.state().record.PipeSchedule, 0);
  EXPECT_EQ(f.Text(7, 25, 26), "  ");  // no current values on an empty case
}

// A manual pipe of outside diameter 999999 comes back as a nominal size the
// size field cannot hold: on the next pass the field shows its overflow form
// in its own six cells, Backspace by Backspace until the digits fit, and the
// label, the frame and the row below stay as they are.
TEST(WholePass, ASizeTooWideForItsFieldStaysInItsCells) {
  const std::string label = "\xBA Nom. Pipe Size [in]   ";
  const std::string after_field = "    \xB3";
  const std::string row_below = "\xBA Pipe Schedule         40        \xB3";
  const char* fields[] = {"%%%%%%", "%99999", "%9999 ", "999.00"};
  for (int backspaces = 0; backspaces <= 3; ++backspaces) {
    SCOPED_TRACE(::testing::Message() << backspaces << " Backspaces");
    ProgramFixture f;
    f.backend.Press({"Enter", "Esc"}).Type("7").Press("Esc");  // 7 in is not in the table
    f.backend.Type("M").Press("Enter").Type("999999").Press({"Enter", "Enter"});
    f.backend.Type("1").Press({"Esc", "Space", "Esc"});  // results, then the next pass
    for (int i = 0; i < backspaces; ++i) f.backend.Press("Backspace");
    f.Run();
    ASSERT_EQ(f.program.state().record.NominalPipeSize, 999999);
    EXPECT_EQ(f.Text(6, 1, 35), label + fields[backspaces] + after_field);
    EXPECT_EQ(f.Text(7, 1, 35), row_below);
    for (int column = 25; column <= 30; ++column) {
      EXPECT_EQ(f.Attribute(6, column), platform::TextAttribute(1, 7)) << "column " << column;
    }
    EXPECT_EQ(f.Attribute(6, 24), platform::TextAttribute(7, 1));
    EXPECT_EQ(f.Attribute(6, 31), platform::TextAttribute(7, 1));
  }
}

}  // namespace
}  // namespace zelvo::program
