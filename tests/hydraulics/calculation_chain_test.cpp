#include "hydraulics/calculation_chain.h"

#include <gtest/gtest.h>

#include "errors/program_error.h"
#include "hydraulics_fixtures.h"

namespace zelvo::hydraulics {
namespace {

using fixtures::LoadedTables;
using fixtures::RunCase;

// A first pass with every input left empty: 100 GPM of water in 100 ft of
// 6-inch schedule 40.
TEST(CalculationChainTest, WaterDefaultsThroughTheWholeChain) {
  model::CaseRecord record;
  RunCase(record);
  EXPECT_EQ(record.PipeInsideDiameter, 6.625 - 2 * 0.280);
  EXPECT_FIGURE(record.AbsoluteViscosityCp, 1);
  EXPECT_FIGURE(record.KinematicViscosityCst, 1.0009583);
  EXPECT_FIGURE(record.KinematicViscosity, 1.0774215e-05);
  EXPECT_FIGURE(record.VolumetricFlow, 0.22278661);
  EXPECT_FIGURE(record.MassFlow, 833.71207);
  EXPECT_FIGURE(record.FlowArea, 0.20062678);
  EXPECT_FIGURE(record.FlowVelocity, 1.1104530);
  EXPECT_FIGURE(record.ReynoldsNumber, 52091.17);
  EXPECT_EQ(record.FrictionFactor, 0.02203125);
  EXPECT_EQ(record.FittingSizeIndex, 11);
  EXPECT_EQ(record.EquivalentLength, 100);
  EXPECT_FIGURE(record.FrictionHead, 0.083532388);
  EXPECT_FIGURE(record.PressureDrop, 0.036179966);
  EXPECT_FIGURE(record.HydraulicHorsepower, 0.0021103624);
  EXPECT_FALSE(record.LineOverloaded);
}

TEST(CalculationChainTest, FittingsLengthenTheLiquidLine) {
  model::CaseRecord record;
  record.GateValveCount = 2;
  record.Standard90ElbowCount = 3;
  RunCase(record);
  EXPECT_FIGURE(record.EquivalentLength, 136.47603);
  // Friction head grows with the equivalent length at the same friction factor.
  EXPECT_FIGURE(record.FrictionHead, 0.083532388 * 1.3647603);
  EXPECT_FIGURE(record.PressureDrop, 0.036179966 * 1.3647603);
}

// A step that would yield an infinity or NaN stops the chain with the error
// type the error window shows, and the step's name.
TEST(CalculationChainTest, NonFiniteResultsAreFailures) {
  struct Case {
    const char* name;
    void (*prepare)(model::CaseRecord&);
    int type;
    const char* step;
  };
  const Case cases[] = {
      {"centipoise of a fluid of density 0", [](model::CaseRecord& r) { r.Density = 0; },
       error_type::kDivisionByZero, "ViscosityConversion"},
      {"lb/hr of a fluid of density 0",
       [](model::CaseRecord& r) {
         r.ViscosityUnits = "2";
         r.FlowUnits = "3";
         r.Density = 0;
       },
       error_type::kDivisionByZero, "FlowConversion"},
      {"zero bore", [](model::CaseRecord& r) { r.PipeInsideDiameter = 0; },
       error_type::kDivisionByZero, "FlowGeometry"},
      {"negative roughness inside the logarithm",
       [](model::CaseRecord& r) { r.AbsoluteRoughness = -1; }, error_type::kInvalidArgument,
       "FrictionFactorStep"},
      {"flow past the largest double", [](model::CaseRecord& r) { r.FlowRate = 1e306; },
       error_type::kOverflow, "FlowGeometry"},
      {"head of a gas of density 0",
       [](model::CaseRecord& r) {
         r.FluidType = "2";
         r.ViscosityUnits = "2";
         r.Viscosity = 15;
         r.SpecificGravity = 0.6;
         r.Density = 0;
         r.FlowUnits = "4";
       },
       error_type::kDivisionByZero, "PressureDropStep"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::CaseRecord record;
    ASSERT_EQ(LookUpPipeInTable(record, LoadedTables()), PipeTableOutcome::Found);
    ApplyInputDefaults(record);
    c.prepare(record);
    try {
      RunCalculationChain(record, LoadedTables());
      ADD_FAILURE() << "no ProgramError";
    } catch (const ProgramError& error) {
      EXPECT_EQ(error.type(), c.type);
      EXPECT_TRUE(std::string_view(error.what()).starts_with(c.step)) << error.what();
    }
  }
}

}  // namespace
}  // namespace zelvo::hydraulics
