#include "hydraulics/gas_pressure_drop.h"

#include <gtest/gtest.h>

#include "hydraulics/pressure_drop.h"
#include "hydraulics_fixtures.h"

namespace zelvo::hydraulics {
namespace {

using fixtures::GasCase;
using fixtures::RunCase;

// The simplified and Weymouth formulas take q'h at 14.7 psia and 60 F; at
// 100 psia that is 100/14.7 times the flow at inlet conditions.
TEST(GasPressureDropTest, SimplifiedFormulaOnTheStandardFlow) {
  model::CaseRecord record = GasCase(4, 0.0002, 500);
  RunCase(record);
  EXPECT_FIGURE(record.VolumetricFlow, 1.225);
  EXPECT_FIGURE(record.FrictionFactor, 0.02515625);
  // A = P1^2 - P2^2
  EXPECT_FIGURE(100 * 100 - record.OutletPressureSimplified * record.OutletPressureSimplified,
                96.985771);
  EXPECT_FIGURE(record.OutletPressureSimplified, 99.51389);
  EXPECT_FIGURE(record.PressureDrop, 0.48611037);
  EXPECT_FIGURE(record.FrictionHead, 1527.0483);
  EXPECT_FALSE(record.LineOverloaded);
}

TEST(GasPressureDropTest, OverloadRecalculatesAtTheLimitFlow) {
  model::CaseRecord record = GasCase(4, 0.0002, 50000);
  RunCase(record);
  EXPECT_TRUE(record.LineOverloaded);
  EXPECT_EQ(record.FlowRate, 50000);
  EXPECT_FIGURE(record.VolumetricFlow, 13.899772);
  EXPECT_FIGURE(record.FrictionFactor, 0.0187109375);
  EXPECT_FIGURE(record.OutletPressureSimplified, 26.69189);
  EXPECT_FIGURE(record.PressureDrop, 73.30811);
  EXPECT_FIGURE(record.FrictionHead, 230287.26);
}

TEST(GasPressureDropTest, WeymouthWhenTheSimplifiedFormulaFails) {
  model::CaseRecord record = GasCase(2, 0.003, 800);
  RunCase(record);
  EXPECT_FALSE(record.LineOverloaded);
  EXPECT_EQ(record.OutletPressureSimplified, 0) << "written although its formula failed";
  // B = P1^2 - P2^2
  EXPECT_FIGURE(100 * 100 - record.OutletPressureWeymouth * record.OutletPressureWeymouth,
                6954.8588);
  EXPECT_FIGURE(record.OutletPressureWeymouth, 55.182798);
  EXPECT_FIGURE(record.PressureDrop, 44.817202);
}

// Where the simplified formula cannot pass the flow, Weymouth's own friction
// factor ignores the roughness, so a higher flow can show a lower drop; the
// record says which formula gave the result. The gas of the worked cases
// with its density at the inlet's 100 psia, in 2 in schedule 40.
TEST(GasPressureDropTest, RecordSaysWhenTheWeymouthFormulaGaveTheResult) {
  struct Case {
    double scfm;
    bool weymouth;
    double pressure_drop;
  };
  const Case cases[] = {
      {700, false, 84.636927},
      {720, true, 33.920015},
      {800, true, 44.817202},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.scfm << " SCFM");
    model::CaseRecord record = GasCase(2, 0.003, c.scfm);
    record.Density = 0;
    RunCase(record);
    EXPECT_FALSE(record.LineOverloaded);
    EXPECT_EQ(record.WeymouthFormulaUsed, c.weymouth);
    EXPECT_FIGURE(record.PressureDrop, c.pressure_drop);
  }
  model::CaseRecord record = GasCase(2, 0.003, 800);
  RunCase(record);
  EXPECT_FIGURE(record.OutletPressureWeymouth, 55.182798);
  ASSERT_TRUE(record.WeymouthFormulaUsed);
  // Cleared by the next calculation, whatever its fluid or branch.
  record.FlowRate = 100;
  RunCase(record);
  EXPECT_FALSE(record.WeymouthFormulaUsed);
  record.FlowRate = 800;
  RunCase(record);
  ASSERT_TRUE(record.WeymouthFormulaUsed);
  record.FluidType = model::FluidType::kLiquid;
  RunCase(record);
  EXPECT_FALSE(record.WeymouthFormulaUsed);
}

// An outlet pressure an earlier case left in OutletPressureSimplified (here
// 99.5 psia, a drop far below 0.4 P1) must not turn a Weymouth case into an
// overload.
TEST(GasPressureDropTest, WeymouthGuardIgnoresEarlierCases) {
  model::CaseRecord record = GasCase(4, 0.0002, 500);
  RunCase(record);
  ASSERT_GT(record.OutletPressureSimplified, 99);
  const model::CaseRecord narrow = GasCase(2, 0.003, 800);
  record.NominalPipeSize = narrow.NominalPipeSize;
  record.AbsoluteRoughness = narrow.AbsoluteRoughness;
  record.FlowRate = narrow.FlowRate;
  RunCase(record);
  EXPECT_FALSE(record.LineOverloaded);
  EXPECT_FIGURE(record.OutletPressureWeymouth, 55.182798);
  EXPECT_FIGURE(record.PressureDrop, 44.817202);
}

// At the limit flow of a small rough line the re-entered pass overloads
// again; the case ends there instead of re-entering without end.
TEST(GasPressureDropTest, RepeatedOverloadEndsAtTheLimitFlow) {
  struct Case {
    const char* name;
    double scfm;
  };
  const Case cases[] = {{"5000 SCFM", 5000}, {"7000 SCFM", 7000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::CaseRecord record = GasCase(2, 0.003, c.scfm);
    RunCase(record);
    EXPECT_TRUE(record.LineOverloaded);
    EXPECT_FIGURE(record.VolumetricFlow, 2.3502384);
    EXPECT_FIGURE(record.FlowVelocity, 100.85645);
    EXPECT_EQ(record.PressureDrop, 100);
    EXPECT_FIGURE(record.FrictionHead, 314136.13);
  }
}

TEST(GasPressureDropTest, OverloadWithFittingsStaysBounded) {
  model::CaseRecord record = GasCase(2, 0.003, 7000);
  record.Standard90ElbowCount = 10;
  record.GlobeValveCount = 2;
  RunCase(record);
  EXPECT_TRUE(record.LineOverloaded);
  EXPECT_GT(record.EquivalentLength, 1000);
  EXPECT_GT(record.PressureDrop, 0);
  EXPECT_LE(record.PressureDrop, 100);
}

TEST(GasPressureDropTest, OverloadFlagIsClearedByTheNextCalculation) {
  model::CaseRecord record = GasCase(4, 0.0002, 50000);
  RunCase(record);
  ASSERT_TRUE(record.LineOverloaded);
  record.FlowRate = 500;
  RunCase(record);
  EXPECT_FALSE(record.LineOverloaded);
  EXPECT_FIGURE(record.PressureDrop, 0.48611037);
}

// The system curve calls the step alone, without the rest of the chain.
TEST(GasPressureDropTest, PressureDropStepRunsAloneOnACopy) {
  model::CaseRecord record = GasCase(4, 0.0002, 500);
  RunCase(record);
  model::CaseRecord copy = record;
  copy.PressureDrop = 0;
  copy.FrictionHead = 0;
  PressureDropStep(copy, fixtures::LoadedTables());
  EXPECT_EQ(copy.PressureDrop, record.PressureDrop);
  EXPECT_EQ(copy.FrictionHead, record.FrictionHead);
}

}  // namespace
}  // namespace zelvo::hydraulics
