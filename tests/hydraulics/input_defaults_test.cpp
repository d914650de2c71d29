/*
 * Checks what ApplyInputDefaults leaves in a case record when inputs are absent, out of range or
 * given. Each test fills a fresh record, makes that one call without the pipe lookup or the
 * calculation chain, and reads the same record back. In the tables a zero number or an empty
 * selector code stands for an input not given. The fluid type selects the reference density and
 * the default viscosity, so the table tests store it before the call.
 */
#include "hydraulics/input_defaults.h"

#include <gtest/gtest.h>

#include <string>

#include "hydraulics_fixtures.h"

namespace zelvo::hydraulics {
namespace {

TEST(InputDefaultsTest, EmptyRecordBecomesTheWaterCase) {
  model::CaseRecord record;
  ApplyInputDefaults(record);
  EXPECT_EQ(record.AbsoluteRoughness, 0.0002);
  EXPECT_EQ(record.PipeLength, 100);
  EXPECT_EQ(model::SelectorCode(record, model::Selector::kFluidType), "1");
  EXPECT_EQ(record.InletTemperature, 60);
  EXPECT_EQ(record.InletPressure, 14.7);
  EXPECT_EQ(record.Viscosity, 1);
  EXPECT_EQ(model::SelectorCode(record, model::Selector::kViscosityUnits), "1");
  EXPECT_EQ(record.SpecificGravity, 1);
  EXPECT_EQ(record.Density, 62.37);
  EXPECT_EQ(record.FlowRate, 100);
  EXPECT_EQ(model::SelectorCode(record, model::Selector::kFlowUnits), "1");
}

// Each given value differs from its default (0.00015 against 0.0002 for the roughness, 500 against
// 100 for the length), so an overwrite would show.
TEST(InputDefaultsTest, GivenValuesAreKept) {
  model::CaseRecord record;
  record.AbsoluteRoughness = 0.00015;
  record.OtherFittingK = 2.5;
  record.PipeLength = 500;
  record.InletTemperature = 120;
  record.InletPressure = 65;
  ApplyInputDefaults(record);
  EXPECT_EQ(record.AbsoluteRoughness, 0.00015);
  EXPECT_EQ(record.OtherFittingK, 2.5);
  EXPECT_EQ(record.PipeLength, 500);
  EXPECT_EQ(record.InletTemperature, 120);
  EXPECT_EQ(record.InletPressure, 65);
}

// A negative inlet pressure ends at the same 14.7 as a missing one; a negative fitting K falls
// back to 0, which adds no loss.
TEST(InputDefaultsTest, OutOfRangeValuesAreReplaced) {
  model::CaseRecord record;
  record.OtherFittingK = -3;
  record.InletPressure = -5;
  ApplyInputDefaults(record);
  EXPECT_EQ(record.OtherFittingK, 0);
  EXPECT_EQ(record.InletPressure, 14.7);
}

TEST(InputDefaultsTest, SpecificGravityAndDensity) {
  struct Case {
    const char* name;
    std::string fluid;
    double specific_gravity;
    double density;
    double specific_gravity_after;
    double density_after;
  };
  // Whichever of the two is missing follows from the other through the reference density: 31.185 /
  // 62.37 = 0.5 for a liquid, 0.6 x 0.0764 = 0.04584 for a gas. When both are given neither is
  // corrected, even where they disagree: 0.8 would mean 49.896, yet 60 stays. The inlet is left
  // unset, so the gas rows work at 14.7 psia and 60 F, where the reference is 0.0764 itself.
  const Case cases[] = {
      {"liquid, neither", "1", 0, 0, 1, 62.37},
      {"liquid, density only", "1", 0, 31.185, 0.5, 31.185},
      {"liquid, specific gravity only", "1", 0.8, 0, 0.8, 49.896},
      {"liquid, both kept unchecked", "1", 0.8, 60, 0.8, 60},
      {"gas, neither", "2", 0, 0, 1, 0.0764},
      {"gas, twice the reference density", "2", 0, 0.1528, 2, 0.1528},
      {"gas, specific gravity only", "2", 0.6, 0, 0.6, 0.04584},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::CaseRecord record;
    model::StoreSelectorCode(record, model::Selector::kFluidType, c.fluid);
    record.SpecificGravity = c.specific_gravity;
    record.Density = c.density;
    ApplyInputDefaults(record);
    EXPECT_FIGURE(record.SpecificGravity, c.specific_gravity_after);
    EXPECT_FIGURE(record.Density, c.density_after);
  }
}

// The gas reference is air at the inlet: 0.0764 lb/ft3 x P1/14.7 x 520/T,
// after the pressure and temperature defaults. Liquids keep 62.37.
TEST(InputDefaultsTest, GasReferenceDensityAtTheInlet) {
  struct Case {
    const char* name;
    std::string fluid;
    double pressure;
    double temperature;
    double specific_gravity;
    double density;
    double specific_gravity_after;
    double density_after;
  };
  // At 100 psia the reference is 0.0764 x 100/14.7 = 0.5197, and 0.6 of that is 0.3118; at 200 F
  // the absolute temperature is 660, so 520/660 brings it down to 0.2457. The row with zero
  // pressure and temperature fixes the order: the density has to be worked out after those two are
  // filled in, or the zeros would enter the formula. In the row with both given, 0.04584 stays
  // although the inlet would give 0.3118.
  const Case cases[] = {
      {"neither, 100 psia", "2", 100, 60, 0, 0, 1, 0.51972789},
      {"specific gravity only, 100 psia", "2", 100, 60, 0.6, 0, 0.6, 0.31183673},
      {"density only, 100 psia", "2", 100, 60, 0, 0.31183673, 0.6, 0.31183673},
      {"specific gravity only, 100 psia and 200 F", "2", 100, 200, 0.6, 0, 0.6, 0.24568955},
      {"pressure and temperature defaults first", "2", 0, 0, 0.6, 0, 0.6, 0.04584},
      {"both given are kept", "2", 100, 60, 0.6, 0.04584, 0.6, 0.04584},
      {"a liquid ignores the inlet", "1", 100, 200, 0.8, 0, 0.8, 49.896},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::CaseRecord record;
    model::StoreSelectorCode(record, model::Selector::kFluidType, c.fluid);
    record.InletPressure = c.pressure;
    record.InletTemperature = c.temperature;
    record.SpecificGravity = c.specific_gravity;
    record.Density = c.density;
    ApplyInputDefaults(record);
    EXPECT_FIGURE(record.SpecificGravity, c.specific_gravity_after);
    EXPECT_FIGURE(record.Density, c.density_after);
  }
}

TEST(InputDefaultsTest, ViscosityAndFlowUnits) {
  struct Case {
    const char* name;
    std::string fluid;
    double viscosity;
    std::string viscosity_units;
    double flow;
    std::string flow_units;
    double viscosity_after;
    std::string viscosity_units_after;
    double flow_after;
    std::string flow_units_after;
  };
  // A default number brings its own unit with it: a missing viscosity stored under code 3 becomes
  // 1 under code 1, since 1 cp read in another unit would be a different viscosity. A missing flow
  // likewise resets the flow units to GPM. In the other direction, a given number without units
  // keeps its value and only gains code 1.
  const Case cases[] = {
      {"liquid without viscosity", "1", 0, "3", 250, "2", 1, "1", 250, "2"},
      {"gas without viscosity", "2", 0, "2", 500, "4", 0.019, "1", 500, "4"},
      {"viscosity without units is in cp", "1", 2.5, "", 100, "1", 2.5, "1", 100, "1"},
      {"gas viscosity without units is in cp", "2", 0.012, "", 100, "4", 0.012, "1", 100, "4"},
      {"given units kept", "1", 150, "3", 100, "1", 150, "3", 100, "1"},
      {"no flow is 100 GPM even for a gas in SCFM", "2", 0.011, "1", 0, "4", 0.011, "1", 100, "1"},
      {"flow without units is in GPM", "1", 1, "1", 40, "", 1, "1", 40, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::CaseRecord record;
    model::StoreSelectorCode(record, model::Selector::kFluidType, c.fluid);
    record.Viscosity = c.viscosity;
    model::StoreSelectorCode(record, model::Selector::kViscosityUnits, c.viscosity_units);
    record.FlowRate = c.flow;
    model::StoreSelectorCode(record, model::Selector::kFlowUnits, c.flow_units);
    ApplyInputDefaults(record);
    // Exact comparison holds here because these values are either kept or set outright, unlike the
    // densities above, which come from a multiplication or division.
    EXPECT_EQ(record.Viscosity, c.viscosity_after);
    EXPECT_EQ(model::SelectorCode(record, model::Selector::kViscosityUnits),
              c.viscosity_units_after);
    EXPECT_EQ(record.FlowRate, c.flow_after);
    EXPECT_EQ(model::SelectorCode(record, model::Selector::kFlowUnits), c.flow_units_after);
  }
}

}  // namespace
}  // namespace zelvo::hydraulics
