#include "hydraulics/calculation_chain.h"

#include <gtest/gtest.h>

#include <cstdint>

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
  EXPECT_EQ(record.PipeInsideDiameter, 6.065);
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

// 3 in schedule 160 has a 0.438 in wall and 24 in schedule 120 a 1.812 in
// wall (ASME B36.10): 100 ft of water at 60 F.
TEST(CalculationChainTest, CorrectedPipeWallsGiveTheirDrops) {
  struct Case {
    double size;
    std::int16_t schedule;
    double gpm;
    double inside_diameter;
    double pressure_drop;
  };
  const Case cases[] = {
      {3, 160, 200, 2.624, 8.869828},
      {24, 120, 20000, 20.376, 1.9724423},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.size << " in schedule " << c.schedule);
    model::CaseRecord record;
    record.NominalPipeSize = c.size;
    record.PipeSchedule = c.schedule;
    record.FlowRate = c.gpm;
    RunCase(record);
    EXPECT_EQ(record.PipeInsideDiameter, c.inside_diameter);
    EXPECT_FIGURE(record.PressureDrop, c.pressure_drop);
  }
}

// A gas without a density takes that of its specific gravity at the inlet's
// 100 psia, not at 14.7 psia, for the Reynolds number and for a flow in
// lb/hr alike: the same line at 500 SCFM and at 1375.2 lb/hr.
TEST(CalculationChainTest, GasDensityDefaultsAtFlowingConditions) {
  struct Case {
    const char* name;
    double flow;
    const char* units;
  };
  const Case cases[] = {{"500 SCFM", 500, "4"}, {"1375.2 lb/hr", 1375.2, "3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::CaseRecord record = fixtures::GasCase(4, 0.00015, c.flow);
    record.Density = 0;
    model::StoreSelectorCode(record, model::Selector::kFlowUnits, c.units);
    RunCase(record);
    EXPECT_FIGURE(record.Density, 0.31183673);
    EXPECT_FIGURE(record.VolumetricFlow, 1.225);
    EXPECT_FIGURE(record.ReynoldsNumber, 196122.31);
    EXPECT_EQ(record.FrictionFactor, 0.0184765625);
    EXPECT_FIGURE(record.PressureDrop, 0.35680323);
    EXPECT_FIGURE(record.FrictionHead, 164.76463);
  }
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
         r.ViscosityUnits = model::ViscosityUnits::kCentistokes;
         r.FlowUnits = model::FlowUnits::kPoundsPerHour;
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
         r.FluidType = model::FluidType::kGas;
         r.ViscosityUnits = model::ViscosityUnits::kCentistokes;
         r.Viscosity = 15;
         r.SpecificGravity = 0.6;
         r.Density = 0;
         r.FlowUnits = model::FlowUnits::kScfm;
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
