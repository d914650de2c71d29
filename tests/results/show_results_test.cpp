/*
 * Drives the results screen with queued key presses and compares the drawn cells with the text a
 * user should see. Keys are queued before the screen is shown, because its wait throws once input
 * runs out; F9 takes the snapshot that the checks read and Enter ends the wait. Showing a record
 * also changes it, capping the friction factor and storing losses per 100 ft, so some tests check
 * the record too. Later tests run the real calculation first, so their expected texts also depend
 * on the pipe tables and formulas. The last test checks the note text alone.
 */
#include "results/show_results.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "errors/program_error.h"
#include "hydraulics/case_calculation.h"
#include "hydraulics/flow_conversion.h"
#include "hydraulics/input_defaults.h"
#include "hydraulics/pipe_table_lookup.h"
#include "results_fixture.h"

namespace zelvo::results {
namespace {

using platform::TextAttribute;
using platform::TextScreen;
using testing::ResultsFixture;
using testing::Text;

// Values chosen so that each shows one rule of the masks and plain texts.
model::CaseRecord ShowcaseCase(const std::string& fluid_type) {
  model::CaseRecord record;
  record.CompanyName = "ACME PIPE";
  record.EngineerName = "J. DOE";
  record.ProjectDate = "03-07-2026";
  record.ProjectTitle = "PLANT 4";
  record.PipelineTitle = "COOLING LOOP";
  record.FluidTitle = "BRINE";
  // Below one, the plain texts drop the leading zero: this shows as .75 and the bore of 0.824 as
  // .824.
  record.NominalPipeSize = 0.75;
  record.PipeSchedule = 40;
  record.PipeInsideDiameter = 0.824;
  record.AbsoluteRoughness = 0.0002;
  record.PipeLength = 100;
  // With 100 ft of straight pipe this leaves 23.45 ft for the fittings, shown as 23.5, and makes
  // the total 123.5. It is also the divisor of both losses per 100 ft.
  record.EquivalentLength = 123.45;
  record.FlowRate = 5000;
  record.FlowUnits = model::FlowUnits::kPoundsPerHour;
  record.Density = 62.37;
  record.Viscosity = 0.019;
  record.ViscosityUnits = model::ViscosityUnits::kCentipoise;
  // Too long for its place: the screen shows 1234.5, cut after six characters, where rounding to
  // one decimal would give 1234.6.
  record.InletTemperature = 1234.56789;
  record.InletPressure = 14.7;
  // The code decides which lines appear: 1 gives the liquid screen with head and horsepower, 2 the
  // gas screen without them.
  model::StoreSelectorCode(record, model::Selector::kFluidType, fluid_type);
  record.ReynoldsNumber = 1234567890;
  record.FrictionFactor = 12.3;
  record.FrictionHead = 12.5;
  record.PressureDrop = 5.4;
  record.HydraulicHorsepower = 0.75;
  record.FlowVelocity = 3.21;
  // A marker, not a result: for a liquid it must be overwritten with 12.5 / 123.45 * 100 =
  // 10.1256, and for a gas it must still be 777 afterwards.
  record.FrictionHeadPer100Ft = 777;
  return record;
}

// Columns 2 to 79 of a row, with texts placed at their screen columns.
struct Piece {
  int column;
  std::string text;
};
std::string WindowRow(const std::vector<Piece>& pieces) {
  std::string row(78, ' ');
  for (const Piece& piece : pieces) {
    // Column 3 becomes index 1. Replacing as many characters as the text has keeps the row at 78,
    // provided the text ends by column 79; a longer one would lengthen the row and the comparison
    // would fail. A column below 2 wraps to a huge index, and replace throws.
    row.replace(static_cast<size_t>(piece.column - 2), piece.text.size(), piece.text);
  }
  return row;
}

struct RowWant {
  int row;
  std::vector<Piece> pieces;
};

// Compares whole rows between the frames, so leftover text fails as surely as missing text, and an
// entry with no pieces demands a blank row. Rows not listed are not looked at.
void ExpectRows(const TextScreen& screen, const std::vector<RowWant>& wants) {
  for (const RowWant& want : wants) {
    EXPECT_EQ(Text(screen, want.row, 2, 78), WindowRow(want.pieces)) << "screen row " << want.row;
  }
}

TEST(ShowResults, LiquidCaseShowsEveryLine) {
  ResultsFixture f;
  model::CaseRecord record = ShowcaseCase("1");
  f.backend.Press({"F9", "Enter"});
  f.Show(record);
  ASSERT_EQ(f.snapshots.size(), 1u);
  const TextScreen& screen = f.snapshots[0];
  // Right-hand numbers are padded on the left to the mask's width: 100.0 takes nine cells from
  // column 70, so its last digit stands in column 78 and column 79 stays blank.
  ExpectRows(
      screen,
      {
          {5, {{3, "Company:   ACME PIPE"}, {43, "Project:  PLANT 4"}}},
          {6, {{3, "Engineer:  J. DOE"}, {43, "Pipeline: COOLING LOOP"}}},
          {7, {{3, "Date:      03-07-2026"}, {43, "Fluid:    BRINE"}}},
          {9,
           {{3, "Nominal Pipe Size [in]:   .75"}, {43, "Straight Pipe [ft]:"}, {70, "    100.0"}}},
          {10,
           {{3, "Pipe Schedule:            40"},
            {43, "Eq. Length Fittings [ft]:"},
            {70, "     23.5"}}},
          {11,
           {{3, "Pipe Inside Diam [in]:    .824"},
            {43, "Total Equiv. Length [ft]:"},
            {70, "    123.5"}}},
          {12, {{3, "Absolute Roughness [FT]"}, {29, "0.000200"}}},
          {13, {}},
          {14,
           {{3, "Flow Rate :           5000 [lb/hr]"},
            {43, "Reynolds Number :"},
            {65, "%1234567890"}}},
          {15,
           {{3, "Density [lb/ft^3] :"},
            {24, " 62.37000"},
            {43, "Friction Factor :"},
            {66, "9.9990"}}},
          {16, {{3, "Viscosity :           1.9E-002 [cp]"}}},
          {17, {{3, "Inlet Temp [F] :      1234.5"}}},
          {18, {{3, "Inlet Press [psia] :  14.7"}}},
          {19, {}},
          {20,
           {{3, "Friction Head, Hf [ft] :"},
            {29, "    12.5"},
            {43, "Friction Head / 100 ft:"},
            {68, "   10.13"}}},
          {21,
           {{3, "Pressure Loss [psi] :"},
            {29, "     5.4"},
            {43, "Delta PSI / 100 ft :"},
            {68, "    4.37"}}},
          {22,
           {{3, "Hydraulic Horsepower :"},
            {29, "     0.8"},
            {43, "Flow Velocity [f/s] :"},
            {68, "    3.21"}}},
          {23, {}},
      });
  EXPECT_EQ(Text(screen, 8, 32, 18), " Analysis Results ");
  EXPECT_EQ(Text(screen, 24, 29, 25), " Hit Any Key to Continue ");
  EXPECT_EQ(Text(screen, 25, 41, 7), "6GRAPH ");
  EXPECT_EQ(screen.At(9, 77).attribute, TextAttribute(15, 1)) << "values in the window's colour";
  EXPECT_EQ(screen.At(8, 40).attribute, TextAttribute(15, 1)) << "title";
  EXPECT_EQ(screen.At(24, 40).attribute, TextAttribute(31, 1)) << "blinking caption";
  EXPECT_EQ(screen.At(8, 1).code, 218) << "results frame on the header's bottom line";
  EXPECT_EQ(screen.At(4, 1).attribute, TextAttribute(7, 4)) << "header frame";
  EXPECT_EQ(Text(screen, 1, 1, 80), std::string(80, ' ')) << "rows 1 to 3 untouched";

  EXPECT_DOUBLE_EQ(record.FrictionFactor, 9.999);
  EXPECT_DOUBLE_EQ(record.FrictionHeadPer100Ft, 12.5 / 123.45 * 100);
  EXPECT_DOUBLE_EQ(record.PressureDropPer100Ft, 5.4 / 123.45 * 100);
}

TEST(ShowResults, GasCaseLeavesTheLiquidOnlyLinesBlank) {
  ResultsFixture f;
  model::CaseRecord record = ShowcaseCase("2");
  f.backend.Press({"F9", "Enter"});
  f.Show(record);
  ASSERT_EQ(f.snapshots.size(), 1u);
  // A blank row 20 shows that the head is left out, and row 22 starts at column 43 because
  // horsepower is left out too. The pressure loss per 100 ft is still worked out, as 5.4 / 123.45
  // * 100 = 4.37.
  ExpectRows(f.snapshots[0], {
                                 {20, {}},
                                 {21,
                                  {{3, "Pressure Loss [psi] :"},
                                   {29, "     5.4"},
                                   {43, "Delta PSI / 100 ft :"},
                                   {68, "    4.37"}}},
                                 {22, {{43, "Flow Velocity [f/s] :"}, {68, "    3.21"}}},
                             });
  EXPECT_DOUBLE_EQ(record.FrictionHeadPer100Ft, 777) << "written for liquids only";
  EXPECT_DOUBLE_EQ(record.PressureDropPer100Ft, 5.4 / 123.45 * 100);
}

TEST(ShowResults, FrictionFactorAboveLimitIsCappedInTheRecord) {
  struct Case {
    double factor;
    std::string shown;
    double stored;
  };
  // The cap is not the mask's overflow: 9.995 would fit #.#### as 9.9950, yet it becomes 9.999,
  // while 9.99 is kept. The limit therefore lies somewhere from 9.99 up to 9.995, and moving it
  // out of that range would change a stored value.
  const Case cases[] = {
      {12.3, "9.9990", 9.999},
      {9.995, "9.9990", 9.999},
      {9.99, "9.9900", 9.99},
      {0.0185, "0.0185", 0.0185},
  };
  for (const Case& c : cases) {
    ResultsFixture f;
    model::CaseRecord record = ShowcaseCase("1");
    record.FrictionFactor = c.factor;
    f.backend.Press({"F9", "Enter"});
    f.Show(record);
    ASSERT_EQ(f.snapshots.size(), 1u);
    EXPECT_EQ(Text(f.snapshots[0], 15, 66, 6), c.shown) << "factor " << c.factor;
    EXPECT_DOUBLE_EQ(record.FrictionFactor, c.stored) << "factor " << c.factor;
  }
}

TEST(ShowResults, UnitCaptionsFollowTheirCodes) {
  struct Case {
    std::string flow_units;
    std::string viscosity_units;
    std::string flow_line;
    std::string viscosity_line;
  };
  // Flow code 3, [lb/hr], is covered by the liquid test above, so it has no row here. The blank at
  // the end of each text catches remains of a longer caption.
  const Case cases[] = {
      {"1", "2", "Flow Rate :           5000 [GPM] ", "Viscosity :           1.9E-002 [cs] "},
      {"2", "3", "Flow Rate :           5000 [BPH] ", "Viscosity :           1.9E-002 [SSU] "},
      {"4", "1", "Flow Rate :           5000 [SCFM] ", "Viscosity :           1.9E-002 [cp] "},
      {"5", "1", "Flow Rate :           5000 [ICFM] ", "Viscosity :           1.9E-002 [cp] "},
  };
  for (const Case& c : cases) {
    ResultsFixture f;
    model::CaseRecord record = ShowcaseCase("1");
    model::StoreSelectorCode(record, model::Selector::kFlowUnits, c.flow_units);
    model::StoreSelectorCode(record, model::Selector::kViscosityUnits, c.viscosity_units);
    f.backend.Press({"F9", "Enter"});
    f.Show(record);
    ASSERT_EQ(f.snapshots.size(), 1u);
    EXPECT_EQ(Text(f.snapshots[0], 14, 3, c.flow_line.size()), c.flow_line);
    EXPECT_EQ(Text(f.snapshots[0], 16, 3, c.viscosity_line.size()), c.viscosity_line);
  }
}

TEST(ShowResults, LeavesTheScreenAndSoftKeysAsItFoundThem) {
  ResultsFixture f;
  const TextScreen before = f.console.Screen();
  model::CaseRecord record = ShowcaseCase("1");
  f.backend.Press("Enter");
  f.Show(record);
  EXPECT_TRUE(testing::SameCells(f.console.Screen(), before));
  EXPECT_EQ(f.console.SoftKeyLabel(6), "");
  EXPECT_EQ(f.console.OpenWindowCount(), 0);
  EXPECT_EQ(f.console.CurrentAttribute(), TextAttribute(7, 1));

  // F6 is an ordinary key again: it ends the next wait.
  f.backend.Press("F6");
  // Were F6 still trapped, the wait would run the curve instead of returning, then throw
  // InputClosed for want of another key. The count alone would not tell, as both ways use up the
  // key.
  f.console.WaitForKey();
  EXPECT_EQ(f.backend.KeysLeft(), 0u);
  EXPECT_FALSE(f.backend.graphics_presented());
}

TEST(ShowResults, F6IsSwitchedOffWhenTheWaitIsCutShort) {
  ResultsFixture f;
  model::CaseRecord record = ShowcaseCase("1");
  // No key is queued, so the wait throws from inside the results screen. The label and the trap of
  // F6 must be undone while the exception passes through, not by code after the wait.
  EXPECT_THROW(f.Show(record), platform::InputClosed);
  EXPECT_EQ(f.console.SoftKeyLabel(6), "");
  f.backend.Press("F6");
  f.console.WaitForKey();
  EXPECT_EQ(f.backend.KeysLeft(), 0u) << "F6 arrived as a key";
}

TEST(ShowResults, GasOverloadNotesTheLimitFlowOnTheLastRow) {
  ResultsFixture f;
  model::CaseRecord record = ShowcaseCase("2");
  record.FlowRate = 1000;
  record.FlowUnits = model::FlowUnits::kScfm;
  record.InletTemperature = 60;
  record.InletPressure = 14.7;
  // 1000 SCFM at 60 F and 14.7 psia is 1000 / 60 ft3/s; half of it passed.
  record.VolumetricFlow = 1000.0 / 60 / 2;
  // Overload makes the note report the flow that passed, 1000 * (1000 / 60 / 2) / (1000 / 60) =
  // 500, in place of the 1000 that was entered.
  record.LineOverloaded = true;
  f.backend.Press({"F9", "Enter"});
  f.Show(record);
  ASSERT_EQ(f.snapshots.size(), 1u);
  const std::string note = "Line overloaded: results are for the limit flow of 500 [SCFM]";
  EXPECT_EQ(Text(f.snapshots[0], 23, 3, note.size() + 1), note + " ");
  EXPECT_EQ(f.snapshots[0].At(23, 3).attribute, TextAttribute(15, 1));
}

// The case as a pass leaves it: table lookup, defaults and the chain.
model::CaseRecord Computed(const ResultsFixture& f, model::CaseRecord record) {
  // Fills in the inside diameter that the chain needs, so it comes first. EXPECT rather than
  // ASSERT, which cannot be used in a function that returns a value; a failed lookup is reported
  // and the pass still goes on.
  EXPECT_EQ(hydraulics::LookUpPipeInTable(record, f.tables), hydraulics::PipeTableOutcome::Found);
  hydraulics::ApplyInputDefaults(record);
  hydraulics::RunCalculationChain(record, f.tables);
  return record;
}

// When the simplified formula cannot pass the flow the last row says so,
// unless the line is overloaded, whose note takes the row.
TEST(ShowResults, WeymouthResultIsNotedOnTheLastRow) {
  struct Case {
    const char* name;
    double scfm;
    bool overloaded;
    std::string row_23;
  };
  const std::string weymouth = "Weymouth formula: the simplified formula cannot pass this flow";
  // 700 and 800 SCFM lie on either side of the flow at which the simplified formula gives out in
  // this 2 in line. The overload flag of the third case is set by hand after the pass, so the
  // whole flow still counts as passed and the limit reads 800.
  const Case cases[] = {
      {"800 SCFM by Weymouth", 800, false, weymouth},
      {"700 SCFM by the simplified formula", 700, false, ""},
      {"Weymouth but overloaded", 800, true,
       "Line overloaded: results are for the limit flow of 800 [SCFM]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResultsFixture f;
    model::CaseRecord record = zelvo::testing::NaturalGasCase(2, 0.003, c.scfm);
    record.Density = 0;
    record = Computed(f, record);
    record.LineOverloaded = c.overloaded;
    f.backend.Press({"F9", "Enter"});
    f.Show(record);
    ASSERT_EQ(f.snapshots.size(), 1u);
    ExpectRows(f.snapshots[0], {{23, {{3, c.row_23}}}});
    EXPECT_EQ(f.snapshots[0].At(23, 3).attribute, TextAttribute(15, 1));
  }
}

// The one note row shows the first note in precedence of a case as the
// calculation gives it: beyond choked flow before the overload and Weymouth
// notes, high velocity before transitional flow.
TEST(ShowResults, NoteRowShowsTheFirstNoteInPrecedence) {
  struct Case {
    const char* name;
    model::CaseRecord record;
    std::string row_23;
  };
  auto gas = [](double size, double roughness, double scfm) {
    model::CaseRecord record = zelvo::testing::NaturalGasCase(size, roughness, scfm);
    record.Density = 0;
    return record;
  };
  auto water = [](double gpm) {
    model::CaseRecord record = zelvo::testing::DefaultWaterCase();
    record.FlowRate = gpm;
    return record;
  };
  // The 2 in line chokes at 699 SCFM, so 690 and 700 stand just either side: 690 gives the
  // velocity warning, 700 the choked note in its place. At 720 and 50000 the choked note also has
  // to win over the Weymouth and overload notes.
  const Case cases[] = {
      {"choked and fast", gas(2, 0.003, 700),
       "Beyond choked flow: this line passes at most 699 [SCFM]"},
      {"choked, by Weymouth", gas(2, 0.003, 720),
       "Beyond choked flow: this line passes at most 699 [SCFM]"},
      {"choked and overloaded", gas(4, 0.0002, 50000),
       "Beyond choked flow: this line passes at most 5803 [SCFM]"},
      {"fast, short of choking", gas(2, 0.003, 690),
       "High velocity (outlet Mach 0.26): this drop may read low"},
      {"transitional water", water(5),
       "Transitional flow (Re 2000 to 4000): friction factor uncertain"},
      {"ordinary water", water(100), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResultsFixture f;
    model::CaseRecord record = c.record;
    // Runs the full case calculation and hands its outcome to ShowResults, which the tests built
    // on Computed do not: the same 2 in line at 700 SCFM leaves the row blank in the Weymouth test
    // above.
    const auto outcome = hydraulics::CalculateCase(
        record, f.tables, hydraulics::PipeSource::kLookUp, model::CalculationMethod::kProgram);
    ASSERT_TRUE(outcome);
    f.backend.Press({"F9", "Enter"});
    ShowResults(f.console, record, f.tables, *outcome);
    ASSERT_EQ(f.snapshots.size(), 1u);
    ExpectRows(f.snapshots[0], {{23, {{3, c.row_23}}}});
    EXPECT_EQ(f.snapshots[0].At(23, 3).attribute, TextAttribute(15, 1));
    EXPECT_EQ(f.snapshots[0].At(23, 80).code, 179);
  }
}

// The 2 in line at 800 SCFM: Weymouth outlet 55.182798 psia, 44.8 psi lost.
TEST(ShowResults, WeymouthLineAt800ScfmShowsItsDrop) {
  ResultsFixture f;
  model::CaseRecord record = zelvo::testing::NaturalGasCase(2, 0.003, 800);
  record.Density = 0;
  record = Computed(f, record);
  EXPECT_NEAR(record.OutletPressureWeymouth, 55.182798, 1e-6);
  f.backend.Press({"F9", "Enter"});
  f.Show(record);
  ASSERT_EQ(f.snapshots.size(), 1u);
  ExpectRows(f.snapshots[0], {{21,
                               {{3, "Pressure Loss [psi] :"},
                                {29, "    44.8"},
                                {43, "Delta PSI / 100 ft :"},
                                {68, "    4.48"}}}});
}

// Inside diameters from the table are whole millionths of an inch: no float
// noise after them, for the sizes whose outside diameter less two walls is
// not exact in binary.
TEST(ShowResults, InsideDiameterWithoutFloatNoise) {
  struct Case {
    double size;
    std::int16_t schedule;
    std::string shown;
  };
  const Case cases[] = {
      {0.75, 40, ".824"}, {0.75, 160, ".614"}, {1, 160, ".815"},
      {6, 120, "5.501"},  {8, 140, "7.001"},
  };
  for (const Case& c : cases) {
    ResultsFixture f;
    model::CaseRecord record = zelvo::testing::DefaultWaterCase();
    record.NominalPipeSize = c.size;
    record.PipeSchedule = c.schedule;
    record = Computed(f, record);
    f.backend.Press({"F9", "Enter"});
    f.Show(record);
    ASSERT_EQ(f.snapshots.size(), 1u);
    const std::string want = "Pipe Inside Diam [in]:    " + c.shown;
    // Forty cells from column 3 reach column 42, just before the right-hand label, so noise digits
    // after the value would fail the match. The padding needs a text of at most 40 characters, as
    // the subtraction is unsigned.
    EXPECT_EQ(Text(f.snapshots[0], 11, 3, 40), want + std::string(40 - want.size(), ' '))
        << c.size << " in schedule " << c.schedule;
  }
}

// Values too wide for their masks keep to their half of the row, a blank
// before the frame: the frame, the right-hand labels and the rows below stay
// as they are.
TEST(ShowResults, ValuesTooWideForTheirMasksStayInTheirCells) {
  ResultsFixture f;
  model::CaseRecord record = zelvo::testing::DefaultWaterCase();
  record.NominalPipeSize = 0.5;
  record.PipeLength = 999999.99;
  record.FlowRate = 999999.99;
  record = Computed(f, record);
  f.backend.Press({"F9", "Enter"});
  f.Show(record);
  ASSERT_EQ(f.snapshots.size(), 1u);
  const TextScreen& screen = f.snapshots[0];
  // The exponent form is 11 characters long, so from column 68 it ends at column 78 and leaves 79
  // blank. A value that ran on would wipe out the frame in column 80.
  for (int row = 9; row <= 23; ++row) {
    SCOPED_TRACE(::testing::Message() << "screen row " << row);
    EXPECT_EQ(screen.At(row, 1).code, 179) << Text(screen, row, 1, 80);
    EXPECT_EQ(screen.At(row, 80).code, 179);
    EXPECT_EQ(screen.At(row, 80).attribute, TextAttribute(7, 4));
  }
  EXPECT_EQ(Text(screen, 24, 1, 28), "\xC0" + std::string(27, '\xC4'));
  EXPECT_EQ(Text(screen, 25, 41, 7), "6GRAPH ");
  // The Reynolds number stays whole; cut values take the exponent form with
  // the same four digits on every row, never losing leading digits.
  ExpectRows(screen, {
                         {14,
                          {{3, "Flow Rate :           999999.99 [GPM]"},
                           {43, "Reynolds Number :"},
                           {65, "%5079307900"}}},
                         {20,
                          {{3, "Friction Head, Hf [ft] :"},
                           {29, "%9.347E+015"},
                           {43, "Friction Head / 100 ft:"},
                           {68, "%9.347E+011"}}},
                         {21,
                          {{3, "Pressure Loss [psi] :"},
                           {29, "%4.049E+015"},
                           {43, "Delta PSI / 100 ft :"},
                           {68, "%4.049E+011"}}},
                         {22,
                          {{3, "Hydraulic Horsepower :"},
                           {29, "%2.362E+018"},
                           {43, "Flow Velocity [f/s] :"},
                           {68, "%1.056E+006"}}},
                         {23, {}},
                     });
}

TEST(NoteLine, LimitFlowWithTheSignificantDigitsItNeedsInTheUsersUnits) {
  struct Case {
    std::string units;
    double flow_rate;
    double passed_fraction;
    std::string flow_text;
  };
  // Each expected flow is flow_rate times passed_fraction: 1000 * 2.0506 = 2050.6 rounds to 2051,
  // while 1000 * 0.0000022 = 0.0022 keeps its small digits instead of turning into 0. The fraction
  // above 1 only serves the rounding and is no real overload.
  const Case cases[] = {
      {"4", 1000, 2.0506, "2051 [SCFM]"},      {"4", 1000, 0.0003, "0.3 [SCFM]"},
      {"4", 1000, 0.0000022, "0.0022 [SCFM]"}, {"5", 250, 0.5, "125 [ICFM]"},
      {"3", 5000, 0.25, "1250 [lb/hr]"},
  };
  for (const Case& c : cases) {
    model::CaseRecord record;
    model::StoreSelectorCode(record, model::Selector::kFlowUnits, c.units);
    record.FlowRate = c.flow_rate;
    record.InletTemperature = 100;
    record.InletPressure = 50;
    record.Density = 0.25;
    // Converts a copy to get the whole design flow in the record's volumetric units, then takes
    // the passed share of it. Temperature, pressure and density affect both alike, so they drop
    // out of the expected texts.
    model::CaseRecord design = record;
    hydraulics::FlowConversion(design);
    record.VolumetricFlow = design.VolumetricFlow * c.passed_fraction;
    record.LineOverloaded = true;
    EXPECT_EQ(NoteLine(hydraulics::NotesOf(record).front(), record),
              "Line overloaded: results are for the limit flow of " + c.flow_text)
        << "units " << c.units;
  }
}

}  // namespace
}  // namespace zelvo::results
