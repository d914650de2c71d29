/*
 * Checks the test that runs over roughness, viscosity, specific gravity and density and returns
 * either nothing or one message naming the offending value. Zero is accepted, since it stands for
 * a value not given.
 */
#include "hydraulics/input_validation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace zelvo::hydraulics {
namespace {

TEST(InputValidationTest, NegativeOrTooLargeValuesAreRefusedByName) {
  struct Case {
    const char* name;
    double roughness;
    double viscosity;
    double specific_gravity;
    double density;
    std::optional<std::string> refusal;
  };
  // Fields are examined in the order of the columns, so with all four negative only the roughness
  // is reported. The size check comes before the sign check: a density of -HUGE_VAL is called too
  // large, not negative.
  const Case cases[] = {
      {"nothing given", 0, 0, 0, 0, std::nullopt},
      {"ordinary values", 0.0002, 1, 0.8, 49.896, std::nullopt},
      {"negative roughness", -0.001, 1, 1, 62.37, "Absolute roughness -0.001 is negative"},
      {"negative viscosity", 0.0002, -2.5, 1, 62.37, "Viscosity -2.5 is negative"},
      {"negative specific gravity", 0.0002, 1, -1, 0, "Specific gravity -1 is negative"},
      {"negative density", 0.0002, 1, 0, -62.37, "Density -62.37 is negative"},
      {"the first of several is named", -0.5, -1, -1, -1, "Absolute roughness -0.5 is negative"},
      {"a roughness too large for a number", HUGE_VAL, 1, 1, 62.37,
       "Absolute roughness is too large"},
      {"a density too large for a number", 0.0002, 1, 0, -HUGE_VAL, "Density is too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::CaseRecord record;
    record.AbsoluteRoughness = c.roughness;
    record.Viscosity = c.viscosity;
    record.SpecificGravity = c.specific_gravity;
    record.Density = c.density;
    // Comparing optionals checks both whether there is a refusal and its exact wording, including
    // the way the number is printed.
    EXPECT_EQ(RefusedInput(record), c.refusal);
  }
}

}  // namespace
}  // namespace zelvo::hydraulics
