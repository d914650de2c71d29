/*
 * Scripted keys walk through the piping and fluid entry screen, and the tests compare recorded
 * sights and the record with what the keys should have led to. Thirteen fields form one ring
 * across two windows, field 1 being the pipe size and field 13 the flow units, and the help window
 * follows the field being edited. F2 opens the fittings window on top and has to return to the
 * same field. Esc ends the screen, so a queue without a closing Esc runs dry and throws. Texts are
 * kept in the record beside their numbers, and several tests turn on when one becomes the other.
 */
#include "screens/piping_and_fluid_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "errors/program_error.h"
#include "platform/console/key.h"
#include "screen_fixture.h"
#include "support/sample_cases.h"

namespace zelvo::screens {
namespace {

using testing::kBlinkingTitle;
using testing::kDefaults;
using testing::kEntryColours;
using testing::kHighlight;
using testing::kTitle;
using testing::SameCells;
using testing::ScreenTest;
using testing::Sight;
using testing::TextAt;

class PipingAndFluidScreenTest : public ScreenTest {
 public:
  void Run() { PipingAndFluidScreen(console, record); }

  // A case the way the pipe lookup leaves it: the typical case, defaults in.
  void FillLastCase() {
    record = zelvo::testing::DefaultWaterCase();
    // These three differ from the defaults of 6, 100 and 100, so a default shown in place of the
    // current value would fail the check.
    record.NominalPipeSize = 4;
    record.PipeLength = 500;
    record.FlowRate = 250;
  }

  // An unbound F2 comes back from ReadKey as a plain key. The queue has to be empty before the
  // call, as a key left over would be read first and make F2 look live.
  bool F2IsLive() {
    backend.Press("F2");
    return console.ReadKey() != platform::FunctionKey(2);
  }
};

std::string Blanks(size_t n) {
  return std::string(n, ' ');
}

TEST_F(PipingAndFluidScreenTest, FirstPassShowsLabelsDefaultsAndNoValues) {
  // Row 25 carries the key labels only while this line is on, and the label of F2 is checked at
  // the end.
  console.SetSoftKeyLineOn(true);
  Look().Keys("Esc");
  Run();
  const Sight& sight = OnlySight();

  EXPECT_TRUE(TextAt(sight, 5, 3, " Piping System Information "));
  EXPECT_TRUE(sight.Coloured(5, 3, 27, kTitle));
  const std::vector<std::string> piping = {"Nom. Pipe Size [in]", "Pipe Schedule",
                                           "Absolute Roughness", "Pipe Length [ft]"};
  const std::vector<std::string> piping_defaults = {"6", "40", "0.0002", "100"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(TextAt(sight, 6 + i, 3, piping[static_cast<size_t>(i)]));
    // 19 is the length of the longest label, "Nom. Pipe Size [in]", so after a shorter one the
    // blank cells must have the entry colours too.
    EXPECT_TRUE(sight.Coloured(6 + i, 3, 19, kEntryColours));
    EXPECT_TRUE(TextAt(sight, 6 + i, 37, piping_defaults[static_cast<size_t>(i)]));
    EXPECT_TRUE(sight.Coloured(6 + i, 36, 13, kDefaults));
  }
  EXPECT_TRUE(TextAt(sight, 5, 38, "Defaults"));
  EXPECT_TRUE(sight.Coloured(5, 38, 8, kDefaults));
  EXPECT_EQ(sight.screen.At(5, 35).code, 218);  // single frame

  EXPECT_TRUE(TextAt(sight, 11, 3, " Fluid Information "));
  EXPECT_TRUE(sight.Coloured(11, 3, 19, kTitle));
  EXPECT_TRUE(TextAt(sight, 24, 3, " Hit [ESC] to Continue "));
  EXPECT_TRUE(sight.Coloured(24, 3, 23, kBlinkingTitle));
  EXPECT_TRUE(TextAt(sight, 11, 37, " Defaults "));
  const std::vector<std::string> fluid = {
      "Type of Fluid",    "Inlet Temp [F]",  "Inlet Press [psia]", "Viscosity", "Viscosity Units",
      "Specific Gravity", "Density [#/ft3]", "Flow Rate",          "Flow Units"};
  const std::vector<std::string> fluid_defaults = {"1", "60",    "14.7", "1",      "1 {cp}",
                                                   "1", "62.37", "100",  "1 {GPM}"};
  for (int i = 0; i < 9; ++i) {
    EXPECT_TRUE(TextAt(sight, 12 + i, 3, fluid[static_cast<size_t>(i)]));
    EXPECT_TRUE(TextAt(sight, 12 + i, 37, fluid_defaults[static_cast<size_t>(i)]));
    EXPECT_TRUE(sight.Coloured(12 + i, 36, 13, kDefaults));
  }
  EXPECT_TRUE(TextAt(sight, 5, 61, "Help Window"));
  EXPECT_TRUE(sight.Coloured(5, 61, 11, kTitle));

  // No current values: the cells between the labels and the Defaults are
  // blank (row 6 holds the size field being edited).
  for (int row = 7; row <= 9; ++row) EXPECT_TRUE(TextAt(sight, row, 22, Blanks(12)));
  for (int row = 12; row <= 20; ++row) EXPECT_TRUE(TextAt(sight, row, 22, Blanks(12)));
  EXPECT_TRUE(TextAt(sight, 6, 25, "   .00"));
  EXPECT_TRUE(sight.Coloured(6, 25, 6, kHighlight));
  EXPECT_EQ(sight.cursor_row, 6);
  // An unset number shows its mask without digits, and the cursor waits on the decimal point: the
  // field starts at 25 and the point is its fourth cell.
  EXPECT_EQ(sight.cursor_column, 28);
  // F2 is labelled on the soft-key line while the screen runs.
  EXPECT_TRUE(TextAt(sight, 25, 9, "2FITTIN "));
}

TEST_F(PipingAndFluidScreenTest, SecondPassShowsTheCurrentValues) {
  FillLastCase();
  Look().Keys("Esc");
  Run();
  const Sight& sight = OnlySight();
  EXPECT_TRUE(TextAt(sight, 6, 25, "  4.00"));  // the field being edited
  struct Shown {
    int row, column;
    std::string text;
  };
  // Numbers are set right in masks of fixed width, such as "  60.00" in seven cells, while the
  // selector codes are plain text. The size on row 6 is missing here because it is being edited
  // and therefore highlighted, not in the entry colours checked below.
  const std::vector<Shown> shown = {
      {7, 24, " 40"},      {8, 25, "0.000200"}, {9, 25, " 500"},       {12, 25, "1"},
      {13, 25, "  60.00"}, {14, 25, "  14.70"}, {15, 25, "   1.000"},  {16, 25, "1"},
      {17, 24, "   1.00"}, {18, 24, "  62.37"}, {19, 25, "   250.00"}, {20, 25, "1"},
  };
  for (const Shown& s : shown) {
    EXPECT_TRUE(TextAt(sight, s.row, s.column, s.text));
    EXPECT_TRUE(sight.Coloured(s.row, s.column, s.text.size(), kEntryColours)) << "row " << s.row;
  }
}

// Current values too wide for their fields keep to the fields' cells: a
// plain number drops its sign blank, a masked one takes a shorter form that
// does not understate it; the cells after each field stay blank.
TEST_F(PipingAndFluidScreenTest, CurrentValuesTooWideKeepToTheirFields) {
  FillLastCase();
  record.PipeLength = 999999.99;
  record.Viscosity = 99999999;
  record.InletPressure = 99999;
  Look().Keys("Esc");
  Run();
  const Sight& sight = OnlySight();
  struct Shown {
    int row, column;
    std::string text;  // the value's cells and the cells up to the Defaults window
  };
  // The pressure has seven cells: "99999.00" with its overflow mark needs nine, so the decimals go
  // and "%99999" fits. The viscosity has eight, but "%99999999" needs nine, so it is rounded up to
  // 1E+008, above the true value and not below it. The length just fills its nine cells from
  // column 25 once the sign blank is gone.
  const std::vector<Shown> shown = {
      {9, 24, " 999999.99 "},
      {14, 25, "%99999    "},
      {15, 25, "%1E+008   "},
  };
  for (const Shown& s : shown) EXPECT_TRUE(TextAt(sight, s.row, s.column, s.text));
}

TEST_F(PipingAndFluidScreenTest, ValuesAreLeftOutWhileSizeOrFluidTypeIsUnset) {
  // After the lookup's re-enter choice size and schedule are 0 again, while
  // the rest of the last case stays; a fluid type never chosen hides the
  // fluid values.
  FillLastCase();
  // These resets have to follow FillLastCase, which replaces the whole record.
  record.NominalPipeSize = 0;
  record.PipeSchedule = 0;
  record.FluidType = std::nullopt;
  Look().Keys("Esc");
  Run();
  const Sight& sight = OnlySight();
  for (int row = 7; row <= 9; ++row) EXPECT_TRUE(TextAt(sight, row, 22, Blanks(12)));
  for (int row = 12; row <= 20; ++row) EXPECT_TRUE(TextAt(sight, row, 22, Blanks(12)));
}

// Fields 1 to 4 are on rows 6 to 9 and fields 5 to 13 on rows 12 to 20. Twelve times Up from field
// 1 therefore ends on field 2, row 7, and a thirteenth closes the ring. In an empty number field
// with a mask the cursor stands on the decimal point, as at 25 + 4 = 29 for the inlet temperature;
// in a text field it stands on the first cell.
TEST_F(PipingAndFluidScreenTest, FieldMovementWrapsAndCrossesBetweenTheWindows) {
  struct Case {
    std::string keys;
    int cursor_row, cursor_column;
  };
  const std::vector<Case> cases = {
      {"", 6, 28},
      {"Up", 20, 25},      // Flow Units
      {"Up Down", 6, 28},  // and back to the size
      {"Up Enter", 6, 28},
      {"Down Down Down", 9, 31},        // Pipe Length
      {"Down Down Down Down", 12, 25},  // Type of Fluid
      {"Down Down Down Down Up", 9, 31},
      {"Enter Enter Enter Enter Enter", 13, 29},       // Inlet Temp
      {"Down Down Down Down Down Down Down", 15, 25},  // Viscosity
      {"Up Up Up Up Up Up Up Up Up Up Up Up", 7, 25},  // Schedule
      {"Up Up Up Up Up Up Up Up Up Up Up Up Up", 6, 28},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("keys \"" + c.keys + "\"");
    sights.clear();
    Keys(c.keys).Look().Keys("Esc");
    Run();
    const Sight& sight = OnlySight();
    EXPECT_EQ(sight.cursor_row, c.cursor_row);
    EXPECT_EQ(sight.cursor_column, c.cursor_column);
  }
}

// The walk down to a field passes through the help of the fields before it, so the blank row shows
// that older help was wiped: at field 5, row 6 must no longer hold the heading of the pipe sizes.
// Viscosity has two helps, and an unset fluid type gets the one for gas.
TEST_F(PipingAndFluidScreenTest, EachFieldWritesItsOwnHelp) {
  struct Case {
    int field;  // 1 to 13
    std::string fluid_type;
    int row, column;
    std::string text;
    int blank_row;  // a help row the field's help leaves empty
  };
  const std::vector<Case> cases = {
      {1, "", 6, 56, "Available Pipe Sizes", 11},
      {1, "", 12, 55, "Other pipe sizes can be", 11},
      {1, "", 22, 53, "Hit [F2] to enter Valves", 11},
      {1, "", 23, 53, "and Fittings.", 11},
      {2, "", 6, 54, "Available Pipe Schedules", 11},
      {2, "", 13, 57, "for all pipe sizes.", 11},
      {3, "", 6, 52, "Typical Absolute Roughnesses", 14},
      {3, "", 7, 53, "Drawn Tubing... 0.000005", 14},
      {3, "", 11, 53, "Cast Iron..... 0.00085", 14},
      {3, "", 13, 53, "Riveted Steel . 0.003", 14},
      {4, "", 22, 53, "Hit [F2] to enter", 6},
      {4, "", 23, 53, "Valves and Fittings.", 6},
      {5, "", 11, 53, "Fluid Types:", 6},
      {5, "", 12, 55, "1 = Liquid", 6},
      {5, "", 13, 55, "2 = Gas", 6},
      {5, "", 20, 53, "See Crane 410, pg. 3-3", 6},
      {6, "", 22, 53, "Hit [F2] to enter", 11},
      {7, "", 23, 53, "Valves and Fittings.", 11},
      {8, "1", 7, 53, "Typical Liquid Viscosities", 18},
      {8, "1", 8, 53, "  Liquid       Visc [cs]", 18},
      {8, "1", 14, 53, "#6 Fuel Oil   600   @ 122F", 18},
      {8, "1", 16, 53, "Kerosene        2.7 @  68F", 18},
      {8, "2", 7, 53, "Typical Gas Viscosities", 18},
      {8, "2", 9, 53, "               @ 100F", 18},
      {8, "2", 16, 53, "Oxygen          0.021", 18},
      {8, "", 7, 53, "Typical Gas Viscosities", 18},
      {9, "", 16, 53, "Viscosity Units:", 7},
      {9, "", 19, 55, "3 = SSU", 7},
      {10, "", 17, 53, "Either Specific Gravity or", 16},
      {10, "", 19, 53, "Both are not required.", 16},
      {11, "", 22, 53, "Hit [F2] to enter", 17},
      {12, "", 23, 53, "Valves and Fittings.", 17},
      {13, "", 9, 53, "Hit [F2] to enter", 15},
      {13, "", 10, 53, "Valves and Fittings.", 15},
      {13, "", 18, 53, "Fluid Flow Units:", 15},
      {13, "", 21, 55, "3 = lb/hr", 15},
      {13, "", 23, 55, "5 = ICFM", 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("field " + std::to_string(c.field) + ", fluid type \"" + c.fluid_type + "\"");
    sights.clear();
    record = {};
    model::StoreSelectorCode(record, model::Selector::kFluidType, c.fluid_type);
    Repeat("Down", c.field - 1).Look().Keys("Esc");
    Run();
    const Sight& sight = OnlySight();
    EXPECT_TRUE(TextAt(sight, c.row, c.column, c.text));
    EXPECT_TRUE(sight.Coloured(c.row, c.column, c.text.size(), kEntryColours));
    // 28 cells from column 52 are a whole row inside the help window, the width that "Typical
    // Absolute Roughnesses" fills completely.
    EXPECT_TRUE(TextAt(sight, c.blank_row, 52, Blanks(28)));
  }
}

TEST_F(PipingAndFluidScreenTest, ViscosityHelpFollowsTheTypeJustChosen) {
  // Four steps lead to the fluid type and three more to the viscosity. The type was unset when the
  // screen started, which alone would bring the gas table, so the liquid one proves that the help
  // reads the code typed a moment ago.
  Repeat("Down", 4).Type("1").Repeat("Down", 3).Look().Keys("Esc");
  Run();
  EXPECT_TRUE(TextAt(OnlySight(), 7, 53, "Typical Liquid Viscosities"));
}

TEST_F(PipingAndFluidScreenTest, F2FromEveryFieldComesBackToTheSameField) {
  for (int field = 1; field <= 13; ++field) {
    SCOPED_TRACE("field " + std::to_string(field));
    sights.clear();
    record = {};
    // The 1 leaves the field half edited when F2 comes. The first Esc closes only the fittings
    // window and the second ends the screen, with a look before F2, inside the window and after
    // it.
    Repeat("Down", field - 1).Type("1").Look().Keys("F2").Look().Keys("Esc").Look().Keys("Esc");
    Run();
    ASSERT_EQ(sights.size(), 3u);
    const Sight& before = sights[0];
    const Sight& inside = sights[1];
    const Sight& after = sights[2];
    EXPECT_TRUE(TextAt(inside, 5, 57, "Valves and Fittings"));
    EXPECT_EQ(inside.cursor_row, 7);
    EXPECT_EQ(inside.cursor_column, 70);
    EXPECT_EQ(inside.open_windows, before.open_windows + 1);
    // Comparing all cells covers the typed 1, the highlight and the help as well as whatever the
    // fittings window had covered.
    EXPECT_TRUE(SameCells(after, before));
    EXPECT_EQ(after.cursor_row, before.cursor_row);
    EXPECT_EQ(after.cursor_column, before.cursor_column);
    EXPECT_EQ(after.open_windows, before.open_windows);
  }
  // The last field kept what was typed before F2.
  EXPECT_EQ(model::SelectorCode(record, model::Selector::kFlowUnits), "1");
}

TEST_F(PipingAndFluidScreenTest, FittingsTypedThroughF2ReachTheRecord) {
  // The code 3 is typed but not entered before F2, and the 7 is ended by Esc instead of Enter.
  // Both must still reach the record, so leaving a field in any of these ways has to store its
  // text.
  Repeat("Down", 12).Type("3").Keys("F2").Type("2").Keys("Enter").Type("7").Keys("Esc Esc");
  Run();
  EXPECT_EQ(record.GateValveCount, 2);
  EXPECT_EQ(record.GlobeValveCount, 7);
  EXPECT_EQ(model::SelectorCode(record, model::Selector::kFlowUnits), "3");
}

TEST_F(PipingAndFluidScreenTest, LeavingClosesTheWindowsAndUnbindsF2) {
  console.SetSoftKeyLineOn(true);
  // Taken by value before the screen runs, with the soft-key line already on, so the comparison
  // also covers row 25, where the label of F2 has to be gone again.
  const Sight before = LookNow();
  Keys("Esc");
  Run();
  EXPECT_EQ(console.OpenWindowCount(), before.open_windows);
  EXPECT_TRUE(SameCells(LookNow(), before));
  EXPECT_EQ(console.SoftKeyLabel(2), "");
  EXPECT_FALSE(F2IsLive());
}

// The exception leaves the screen by a path that no Esc ends, and the binding must be undone there
// too. Otherwise a later F2 would call a handler belonging to a screen that is no longer running.
TEST_F(PipingAndFluidScreenTest, F2IsUnboundWhenTheScreenIsAbandoned) {
  Keys("Down");  // and then the input ends while the screen waits
  EXPECT_THROW(Run(), platform::InputClosed);
  EXPECT_EQ(console.SoftKeyLabel(2), "");
  EXPECT_FALSE(F2IsLive());
}

TEST_F(PipingAndFluidScreenTest, AFailingFittingsWindowReachesTheErrorWindowAndTheFieldGoesOn) {
  std::vector<std::pair<int, int>> errors;
  // The error raised while F2 is handled has to arrive here and not escape from Run, which then
  // reads on to its Esc.
  console.SetErrorHandler([&](int type, int location) { errors.emplace_back(type, location); });
  // With 25 windows below, the screen's five fill the stack: the fittings
  // window finds no room.
  for (int i = 0; i < 25; ++i) console.OpenWindow({.top = 1, .left = 1, .height = 3, .width = 3});
  Keys("Down Down").Type("1").Look().Keys("F2").Look().Keys("Esc");
  Run();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], std::make_pair(error_type::kSubscriptOutOfRange, 2002));
  ASSERT_EQ(sights.size(), 2u);
  // The failed window may leave no cell changed, and the roughness field goes on with its 1, which
  // the closing Esc then stores.
  EXPECT_TRUE(SameCells(sights[1], sights[0]));
  EXPECT_EQ(sights[1].cursor_column, sights[0].cursor_column);
  EXPECT_EQ(record.RoughnessEntry, "1");
}

TEST_F(PipingAndFluidScreenTest, SsuMessageWhenTheUnitsFieldIsLeftBelow51) {
  struct Case {
    std::string preset_units;  // units kept from the last case
    std::string keys_from_viscosity;
    bool message;
    double viscosity;
  };
  // From the Viscosity field; "Left" dismisses a message and is ignored by
  // a field editor.
  const std::vector<Case> cases = {
      {"", "4 0 Enter 3 Enter F9 Left Esc", true, 51},
      {"", "5 0 . 5 Enter 3 Enter F9 Left Esc", true, 50.5},
      {"", "5 0 Enter 3 Enter F9 Left Esc", true, 51},
      {"", "5 1 Enter 3 Enter F9 Left Esc", false, 51},
      {"", "4 0 Enter 3 Up F9 Left Esc", true, 51},
      {"3", "1 0 F9 Left Esc", false, 51},
      {"", "4 0 Enter 1 Enter F9 Left Esc", false, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("units \"" + c.preset_units + "\", keys \"" + c.keys_from_viscosity + "\"");
    sights.clear();
    record = {};
    model::StoreSelectorCode(record, model::Selector::kViscosityUnits, c.preset_units);
    // Seven steps down from the size reach the viscosity. The digits in the keys stand apart
    // because Keys splits at blanks and presses one named key at a time.
    Repeat("Down", 7).Keys(c.keys_from_viscosity);
    Run();
    EXPECT_DOUBLE_EQ(record.Viscosity, c.viscosity);
    const Sight& sight = OnlySight();
    if (c.message) {
      EXPECT_EQ(sight.screen.At(8, 15).code, 201);
      EXPECT_EQ(sight.Attribute(8, 15), platform::TextAttribute(14, 1));
      EXPECT_TRUE(TextAt(sight, 9, 21, "Values of SSU less than 50 are invalid."));
      EXPECT_TRUE(TextAt(sight, 10, 21, "Please reenter data, or use other units"));
      EXPECT_TRUE(TextAt(sight, 11, 33, "for viscosity."));
      EXPECT_TRUE(sight.Coloured(9, 21, 39, kTitle));
      EXPECT_TRUE(TextAt(sight, 12, 27, "Strike Any Key to Continue"));
      EXPECT_TRUE(sight.Coloured(12, 27, 26, kTitle));
    } else {
      EXPECT_FALSE(TextAt(sight, 12, 27, "Strike Any Key to Continue"));
    }
  }
}

// The Enter that leaves the units field also decides where editing goes on, so after the message
// the next field is Specific Gravity. The Left that dismisses the message is used up by it and
// does not move on or edit anything.
TEST_F(PipingAndFluidScreenTest, AfterTheSsuMessageTheScreenGoesOnWhereTheKeyLeadsIt) {
  Repeat("Down", 7).Type("40").Keys("Enter").Type("3").Look().Keys("Enter").Look();
  Keys("Left").Look().Keys("Esc");
  Run();
  ASSERT_EQ(sights.size(), 3u);
  const Sight& before = sights[0];
  const Sight& message = sights[1];
  const Sight& after = sights[2];
  EXPECT_TRUE(TextAt(message, 12, 27, "Strike Any Key to Continue"));
  EXPECT_EQ(message.open_windows, before.open_windows + 1);
  // The message is gone without a trace; Specific Gravity is being edited.
  EXPECT_EQ(after.open_windows, before.open_windows);
  // Only the message's own area is compared, rows 8 to 12 and columns 15 to 64. The rest of the
  // screen rightly differs, since the highlight and the help have moved on to the next field.
  for (int row = 8; row <= 12; ++row) {
    EXPECT_TRUE(TextAt(after, row, 15, before.Text(row, 15, 50)));
    for (int column = 15; column <= 64; ++column) {
      EXPECT_EQ(after.Attribute(row, column), before.Attribute(row, column))
          << "row " << row << ", column " << column;
    }
  }
  EXPECT_TRUE(TextAt(after, 17, 53, "Either Specific Gravity or"));
  EXPECT_EQ(after.cursor_row, 17);
  EXPECT_EQ(after.cursor_column, 25);
}

// Esc on the first field is enough to convert all three texts, although their fields were never
// visited. The leading number counts, so "1E-4X" gives 0.0001, while "ABC" and an empty text give
// 0 and so wipe the numbers set before the run.
TEST_F(PipingAndFluidScreenTest, TextsBecomeNumbersWhenTheScreenEnds) {
  struct Case {
    std::string roughness, gravity, density;
    double want_roughness, want_gravity, want_density;
  };
  const std::vector<Case> cases = {
      {"0.00015", "", "", 0.00015, 0, 0},
      {"ABC", "0.8", "", 0, 0.8, 0},
      {"", "", "31.185", 0, 0, 31.185},
      {"1E-4X", "0.8", "49.9", 0.0001, 0.8, 49.9},
  };
  for (const Case& c : cases) {
    record = {};
    // What the lookup left as defaults lasts only until the screen ends.
    record.AbsoluteRoughness = 0.0002;
    record.SpecificGravity = 1;
    record.Density = 62.37;
    record.RoughnessEntry = c.roughness;
    record.SpecificGravityEntry = c.gravity;
    record.DensityEntry = c.density;
    Keys("Esc");
    Run();
    EXPECT_DOUBLE_EQ(record.AbsoluteRoughness, c.want_roughness) << "roughness " << c.roughness;
    EXPECT_DOUBLE_EQ(record.SpecificGravity, c.want_gravity) << "gravity " << c.gravity;
    EXPECT_DOUBLE_EQ(record.Density, c.want_density) << "density " << c.density;
  }
}

// Unlike the roughness, gravity and density, the viscosity is not converted when the screen ends.
// The first run never visits its field, so the number stays 1 beside the text "5"; the second run
// ends on that field, and leaving it by Esc reads the 5.
TEST_F(PipingAndFluidScreenTest, ViscosityIsReadOnlyWhenItsFieldIsLeft) {
  record.ViscosityEntry = "5";
  record.Viscosity = 1;  // a default of the last case
  Keys("Esc");
  Run();
  EXPECT_EQ(record.Viscosity, 1);
  Repeat("Down", 7).Keys("Esc");
  Run();
  EXPECT_EQ(record.Viscosity, 5);
}

}  // namespace
}  // namespace zelvo::screens
