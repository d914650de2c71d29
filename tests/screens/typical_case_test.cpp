// The typical case typed key by key: project screen, piping and fluid screen
// with the fittings window, pipe lookup and the calculation chain.

#include <gtest/gtest.h>

#include <cmath>

#include "hydraulics/case_calculation.h"
#include "screen_fixture.h"
#include "screens/pipe_size_lookup.h"
#include "screens/piping_and_fluid_screen.h"
#include "screens/project_screen.h"

namespace zelvo::screens {
namespace {

using testing::ScreenTest;
using testing::Sight;
using testing::TextAt;

// TypeTheCase scripts the keys before any screen runs, and RunThePass then calls the screens in
// the order that uses them up. Both tests start from this pair and read the shared record
// afterwards.
class TypicalCaseTest : public ScreenTest {
 public:
  void TypeTheCase() {
    Keys("Esc");                                                    // project screen
    Type("4").Keys("Enter").Type("40").Keys("Enter");               // size, schedule
    Keys("Enter").Type("500").Keys("Enter");                        // roughness left empty, length
    // The first of the seven Enters confirms the gate count and the other six step over counts
    // left empty; Esc leaves the window.
    Keys("F2").Type("2").Repeat("Enter", 7).Type("4").Keys("Esc");  // 2 gate, 4 std 90
    // The first Enter confirms the fluid type, the next six pass temperature to density (rows 13
    // to 18) without a value, so 250 lands in the flow rate.
    Type("1").Repeat("Enter", 7).Type("250").Keys("Enter").Type("1").Keys("Esc");
  }

  // The lookup must come before the calculation, which needs the pipe dimensions it finds. A
  // failed ASSERT returns from this helper only, not from the test that called it.
  void RunThePass() {
    ProjectInformationScreen(console, record);
    PipingAndFluidScreen(console, record);
    ASSERT_EQ(PipeSizeLookup(console, record, tables), LookupOutcome::kContinue);
    ASSERT_TRUE(hydraulics::CalculateCase(record, tables, hydraulics::PipeSource::kAsDefined,
                                          model::CalculationMethod::kProgram));
  }
};

// Relative tolerance for the figures, worked out by hand from the formulas.
::testing::AssertionResult Near(double got, double want) {
  // The margin scales with `want`: 4.5 allows 4.5e-7 either way, a `want` of 0 only an exact
  // match. A NaN result fails, as the comparison is then false.
  if (std::abs(got - want) <= 1e-7 * std::abs(want)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << got << ", want " << want;
}

TEST_F(TypicalCaseTest, ReachesTheFiguresOfTheCase) {
  backend.SetToday({2026, 3, 7});
  TypeTheCase();
  RunThePass();
  // A key left over would mean the script and the screens had fallen out of step.
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_EQ(record.ProjectDate, "03-07-2026");
  EXPECT_EQ(record.GateValveCount, 2);
  EXPECT_EQ(record.Standard90ElbowCount, 4);
  EXPECT_EQ(model::SelectorCode(record, model::Selector::kFluidType), "1");
  EXPECT_EQ(model::SelectorCode(record, model::Selector::kFlowUnits), "1");
  EXPECT_TRUE(Near(record.PipeOutsideDiameter, 4.5));
  EXPECT_TRUE(Near(record.PipeWallThickness, 0.237));
  // Outside diameter less two walls: 4.5 - 2 * 0.237 = 4.026.
  EXPECT_TRUE(Near(record.PipeInsideDiameter, 4.026));
  EXPECT_TRUE(Near(record.AbsoluteRoughness, 0.0002));
  EXPECT_TRUE(Near(record.Density, 62.37));
  EXPECT_TRUE(Near(record.VolumetricFlow, 0.55696653745043));
  EXPECT_TRUE(Near(record.FlowVelocity, 6.3001989433302));
  EXPECT_TRUE(Near(record.ReynoldsNumber, 196182.90767270));
  EXPECT_TRUE(Near(record.FrictionFactor, 0.0194140625));
  // The 500 typed plus about 40.09 for the fittings.
  EXPECT_TRUE(Near(record.EquivalentLength, 540.09258752515));
  EXPECT_TRUE(Near(record.FrictionHead, 19.278160412154));
  // Head times density over 144: 19.27816 * 62.37 / 144 = 8.34985.
  EXPECT_TRUE(Near(record.PressureDrop, 8.3498532285142));
  EXPECT_TRUE(Near(record.HydraulicHorsepower, 1.2176087147096));
  EXPECT_EQ(console.OpenWindowCount(), 0);
}

TEST_F(TypicalCaseTest, TheNextPassShowsTheCaseWithItsDefaults) {
  TypeTheCase();
  RunThePass();
  // The second run of the screen needs its own Esc to return, the first script being used up.
  Look().Keys("Esc");
  PipingAndFluidScreen(console, record);
  const Sight& sight = OnlySight();
  EXPECT_TRUE(TextAt(sight, 6, 25, "  4.00"));
  EXPECT_TRUE(TextAt(sight, 7, 24, " 40"));
  // Never typed: the default went into the record during the first pass.
  EXPECT_TRUE(TextAt(sight, 8, 25, "0.000200"));
  EXPECT_TRUE(TextAt(sight, 9, 25, " 500"));
  EXPECT_TRUE(TextAt(sight, 12, 25, "1"));
  EXPECT_TRUE(TextAt(sight, 13, 25, "  60.00"));
  EXPECT_TRUE(TextAt(sight, 14, 25, "  14.70"));
  EXPECT_TRUE(TextAt(sight, 15, 25, "   1.000"));
  EXPECT_TRUE(TextAt(sight, 16, 25, "1"));
  EXPECT_TRUE(TextAt(sight, 17, 24, "   1.00"));
  EXPECT_TRUE(TextAt(sight, 18, 24, "  62.37"));
  EXPECT_TRUE(TextAt(sight, 19, 25, "   250.00"));
  EXPECT_TRUE(TextAt(sight, 20, 25, "1"));
}

}  // namespace
}  // namespace zelvo::screens
