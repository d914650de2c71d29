/*
 * Drives ViscosityConversion through a CaseRecord: units, viscosity and density go in, and the
 * call writes the absolute viscosity, the centistokes and the square feet per second back into the
 * same record. A table covers the three units, and single tests take the water figures, a zero
 * viscosity and a zero density, which ends in a ProgramError.
 */
#include "hydraulics/viscosity_conversion.h"

#include <gtest/gtest.h>

#include <string>

#include "errors/program_error.h"
#include "hydraulics_fixtures.h"

namespace zelvo::hydraulics {
namespace {

struct ViscosityCase {
  const char* name;
  std::string units;
  double viscosity;
  double density;
  double absolute_cp;
  double kinematic_cst;
};

TEST(ViscosityConversionTest, EachUnitAndEverySsuBand) {
  const ViscosityCase cases[] = {
      {"water 1 cp", "1", 1, 62.37, 1, 1.0009583},
      {"2 cs", "2", 2, 62.37, 1.9980853, 2},
      {"gas 0.011 cp", "1", 0.011, 0.04584, 0.011, 14.980965},
      {"SSU 51, lowest band", "3", 51, 62.37, 7.4933287, 7.5005098},
      {"SSU 99.99, top of lowest band", "3", 99.99, 62.37, 20.524867, 20.544535},
      {"SSU 100, middle band", "3", 100, 62.37, 20.503353, 20.523},
      {"SSU 349.9, top of middle band", "3", 349.9, 62.37, 76.482592, 76.555879},
      {"SSU 350, highest band", "3", 350, 62.37, 75.443706, 75.516},
      {"SSU 1000", "3", 1000, 62.37, 215.55344, 215.76},
  };
  for (const ViscosityCase& c : cases) {
    SCOPED_TRACE(c.name);
    model::CaseRecord record;
    model::StoreSelectorCode(record, model::Selector::kViscosityUnits, c.units);
    record.Viscosity = c.viscosity;
    record.Density = c.density;
    ViscosityConversion(record);
    EXPECT_FIGURE(record.AbsoluteViscosityCp, c.absolute_cp);
    EXPECT_FIGURE(record.KinematicViscosityCst, c.kinematic_cst);
    EXPECT_FIGURE(record.KinematicViscosity, 1.07639e-05 * c.kinematic_cst);
  }
}

TEST(ViscosityConversionTest, WaterDefaultsInFeetSquaredPerSecond) {
  model::CaseRecord record;
  record.ViscosityUnits = model::ViscosityUnits::kCentipoise;
  record.Viscosity = 1;
  record.Density = 62.37;
  ViscosityConversion(record);
  // 1 cp at this density is 1.0009583 cSt, times 1.07639e-05.
  EXPECT_FIGURE(record.KinematicViscosity, 1.0774215e-05);
}

TEST(ViscosityConversionTest, ZeroKinematicViscosityBecomesOne) {
  model::CaseRecord record;
  record.ViscosityUnits = model::ViscosityUnits::kCentistokes;
  record.Viscosity = 0;
  record.Density = 62.37;
  ViscosityConversion(record);
  EXPECT_EQ(record.KinematicViscosity, 1);
}

// Getting from centipoise to centistokes divides by the density, so a zero there must surface as a
// typed error, not as an infinity in the record.
TEST(ViscosityConversionTest, CentipoiseAtZeroDensityIsADivisionByZero) {
  model::CaseRecord record;
  record.ViscosityUnits = model::ViscosityUnits::kCentipoise;
  record.Viscosity = 1;
  record.Density = 0;
  try {
    ViscosityConversion(record);
    FAIL() << "no ProgramError";
  } catch (const ProgramError& error) {
    EXPECT_EQ(error.type(), error_type::kDivisionByZero);
    EXPECT_TRUE(std::string_view(error.what()).starts_with("ViscosityConversion")) << error.what();
  }
}

}  // namespace
}  // namespace zelvo::hydraulics
