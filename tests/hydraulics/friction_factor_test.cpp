/*
 * Checks the interval-halving friction factor against fixed figures, against its failure types and
 * against an independent Newton solution of Colebrook over a wide grid. The halving stops at a
 * finite step, so its results are compared exactly with known stopping points but only within two
 * percent of the true solution.
 */
#include "hydraulics/friction_factor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "errors/program_error.h"
#include "hydraulics/colebrook.h"
#include "hydraulics_fixtures.h"

namespace zelvo::hydraulics {
namespace {

// The formula alone, no case record.
double FrictionFactorFor(double reynolds, double inside_diameter_in, double roughness_ft) {
  // The formula takes roughness before bore, the reverse of this helper. Both are doubles, so the
  // compiler would not notice a swap.
  return DarcyFrictionFactor(reynolds, roughness_ft, inside_diameter_in);
}

// The figures are stopping points of the halving, not exact roots. The pinned ones lie one last
// step inside the range: 0.1 - 0.08 / 512 = 0.09984375 and 0.005 + 0.015 / 128 = 0.0051171875.
TEST(FrictionFactorTest, LaminarAndIntervalHalvingResults) {
  struct Case {
    const char* name;
    double reynolds;
    double inside_diameter_in;
    double roughness_ft;
    double friction_factor;
  };
  const Case cases[] = {
      // 0.02, 0.06, 0.04, 0.03, 0.025, 0.0225, 0.02125, 0.021875, 0.0221875, 0.02203125
      {"6 in schedule 40 water default", 52091.17, 6.065, 0.0002, 0.02203125},
      {"laminar just below 2000", 1999.9, 6.065, 0.0002, 0.0320016},
      {"2000 is not laminar", 2000, 6.065, 0.0002, 0.04984375},
      {"drawn tubing at Re 1e8", 1e8, 6.065, 0.000005, 0.0081640625},
      {"rough small pipe pinned below 0.1", 10000, 0.5, 0.1, 0.09984375},
      {"smooth pipe at Re 1e10 pinned above 0.005", 1e10, 24, 0, 0.0051171875},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FIGURE(FrictionFactorFor(c.reynolds, c.inside_diameter_in, c.roughness_ft),
                  c.friction_factor);
  }
}

TEST(FrictionFactorTest, FailuresCarryTheirTypeNumber) {
  struct Case {
    const char* name;
    double reynolds;
    double inside_diameter_in;
    double roughness_ft;
    int type;
  };
  const Case cases[] = {
      {"no flow", 0, 6.065, 0.0002, error_type::kDivisionByZero},
      {"zero bore in turbulent flow", 50000, 0, 0.0002, error_type::kDivisionByZero},
      {"logarithm of a negative number", 50000, 6.065, -1, error_type::kInvalidArgument},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      // The result is dropped because only the exception matters; returning normally is recorded
      // as a failure and the next case still runs.
      FrictionFactorFor(c.reynolds, c.inside_diameter_in, c.roughness_ft);
      ADD_FAILURE() << "no ProgramError";
    } catch (const ProgramError& error) {
      EXPECT_EQ(error.type(), c.type);
      EXPECT_TRUE(std::string_view(error.what()).starts_with("FrictionFactorStep")) << error.what();
    }
  }
}

// Colebrook solved for x = 1/sqrt(f) by Newton's method to 1e-12.
double ExactColebrook(double reynolds, double relative_roughness) {
  const double ln10 = std::log(10.0);
  double x = 7;
  for (int pass = 0; pass < 100; ++pass) {
    const double inner = relative_roughness / 3.7 + 2.51 * x / reynolds;
    const double residual = x + 2 * std::log10(inner);
    // Derivative of the residual, with ln 10 from differentiating log10. It stays above 1 while
    // the logarithm's argument is positive, so the division below is sound.
    const double slope = 1 + 2 / ln10 * (2.51 / reynolds) / inner;
    const double next = x - residual / slope;
    if (std::abs(next - x) < 1e-12) return 1 / (next * next);
    x = next;
  }
  ADD_FAILURE() << "Newton did not converge at Re " << reynolds << ", e/D " << relative_roughness;
  return 1 / (x * x);
}

TEST(FrictionFactorTest, IntervalHalvingStaysWithinTwoPercentOfColebrook) {
  const double inside_diameter_in = 6.065;
  double worst = 0;
  double worst_reynolds = 0;
  double worst_roughness = 0;
  const int steps = 80;
  for (int i = 0; i <= steps; ++i) {
    // Spaced evenly in the logarithm: i = 0 gives 2000, i = 40 about 447000 and i = 80 gives 1e8.
    // Starting at 2000 keeps the laminar law out of the comparison.
    const double reynolds = 2000 * std::pow(1e8 / 2000, double(i) / steps);
    for (int j = 0; j <= steps; ++j) {
      const double relative_roughness = 1e-6 * std::pow(0.05 / 1e-6, double(j) / steps);
      // Turns e/D back into feet for the inch bore; 0.05 becomes 0.05 * 6.065 / 12 = 0.0253 ft.
      const double f = FrictionFactorFor(reynolds, inside_diameter_in,
                                         relative_roughness * inside_diameter_in / 12);
      const double exact = ExactColebrook(reynolds, relative_roughness);
      ASSERT_GT(f, 0.005);
      ASSERT_LT(f, 0.1);
      const double deviation = std::abs(f - exact) / exact;
      if (deviation > worst) {
        worst = deviation;
        worst_reynolds = reynolds;
        worst_roughness = relative_roughness;
      }
    }
  }
  // One check on the worst of the 81 by 81 points, so a failure names where the deviation peaks.
  EXPECT_LT(worst, 0.02) << "at Re " << worst_reynolds << ", e/D " << worst_roughness;
  RecordProperty("worst_deviation_percent", std::to_string(100 * worst));
  std::cout << "largest deviation from Colebrook: " << 100 * worst << " % at Re " << worst_reynolds
            << ", e/D " << worst_roughness << "\n";
}

}  // namespace
}  // namespace zelvo::hydraulics
