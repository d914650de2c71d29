/*
 * Checks the step that derives flow area, velocity and Reynolds number from bore, volumetric flow
 * and kinematic viscosity. The bore is in inches and the results are in feet, so 6.065 in gives
 * 0.20062678 ft2, and 0.22278661 ft3/s through it gives 1.1104530 ft/s.
 */
#include "hydraulics/flow_geometry.h"

#include <gtest/gtest.h>

#include "errors/program_error.h"
#include "hydraulics_fixtures.h"

namespace zelvo::hydraulics {
namespace {

TEST(FlowGeometryTest, SixInchScheduleFortyWithWaterDefaults) {
  model::CaseRecord record;
  record.PipeInsideDiameter = 6.065;
  record.VolumetricFlow = 100 / 7.481 / 60;
  record.KinematicViscosity = 1.07639e-05 * (1 / (0.016018 * 62.37));
  FlowGeometry(record);
  EXPECT_FIGURE(record.FlowArea, 0.20062678);
  EXPECT_FIGURE(record.FlowVelocity, 1.1104530);
  EXPECT_FIGURE(record.ReynoldsNumber, 52091.17);
}

TEST(FlowGeometryTest, FailsInsteadOfYieldingAnInfiniteValue) {
  struct Case {
    const char* name;
    double inside_diameter;
    double flow;
    int type;
  };
  // A 1-inch bore has an area of about 0.005454 ft2, so 1e306 ft3/s would need about 1.83e308
  // ft/s, just above the largest double of about 1.80e308.
  const Case cases[] = {
      {"zero bore", 0, 0.2, error_type::kDivisionByZero},
      {"velocity past the largest double", 1, 1e306, error_type::kOverflow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::CaseRecord record;
    record.PipeInsideDiameter = c.inside_diameter;
    record.VolumetricFlow = c.flow;
    record.KinematicViscosity = 1e-5;
    try {
      FlowGeometry(record);
      ADD_FAILURE() << "no ProgramError";
    } catch (const ProgramError& error) {
      EXPECT_EQ(error.type(), c.type);
      // The message must start with the name of the step that failed, in addition to carrying the
      // type number.
      EXPECT_TRUE(std::string_view(error.what()).starts_with("FlowGeometry")) << error.what();
    }
  }
}

}  // namespace
}  // namespace zelvo::hydraulics
