#include "hydraulics/choked_gas_flow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "hydraulics/exact_colebrook.h"
#include "hydraulics/isothermal_gas.h"
#include "relative_agreement.h"

namespace zelvo::hydraulics {
namespace {

using fixtures::WithinShare;

// An independent solution of the same physics: the isothermal momentum
// balance dp/dx = -(f / 2D) G^2 a^2 p / (p^2 - G^2 a^2), a = sqrt(P/rho),
// integrated numerically over the pressure (Simpson's rule) for the length at
// which the outlet reaches Mach 1 (p = G a), and the largest flux whose
// choking length still covers the line found by halving. The friction factor
// is Colebrook by plain fixed-point iteration, at each trial flux's own
// Reynolds number.
struct IndependentChoke {
  double mass_flow;        // lb/min
  double outlet_pressure;  // psia
};

double FixedPointColebrook(double reynolds, double relative_roughness) {
  if (reynolds < 2000) return 64 / reynolds;
  double x = 8;  // 1/sqrt(f)
  for (int pass = 0; pass < 200; ++pass) {
    x = -2 * std::log10(relative_roughness / 3.7 + 2.51 / reynolds * x);
  }
  return 1 / (x * x);
}

IndependentChoke IntegratedChoke(const IsothermalGasLine& line) {
  const double gc = 32.174;
  const double p1 = 144 * gc * line.inlet_pressure;  // poundals per ft2
  const double a = std::sqrt(p1 / line.inlet_density);
  const double d = line.inside_diameter / 12;
  const double area = 3.14159265358979 * d * d / 4;
  const double mu = line.kinematic_viscosity * line.inlet_density;
  const auto choking_length = [&](double g) {
    const double f = FixedPointColebrook(g * d / mu, line.absolute_roughness / d);
    const double p_choke = g * a;
    // dx/dp = -(2D / f) (p^2 - G^2 a^2) / (G^2 a^2 p)
    const auto dx_dp = [&](double p) {
      return 2 * d / f * (p * p - g * g * a * a) / (g * g * a * a * p);
    };
    const int intervals = 4000;
    const double h = (p1 - p_choke) / intervals;
    double sum = dx_dp(p_choke) + dx_dp(p1);
    for (int i = 1; i < intervals; ++i) sum += (i % 2 ? 4 : 2) * dx_dp(p_choke + i * h);
    return sum * h / 3;
  };
  // Choked at the inlet (Mach 1 there) at g = p1 / a, with no length left.
  double high = p1 / a;
  double low = high;
  while (choking_length(low) < line.equivalent_length) low /= 2;
  for (int pass = 0; pass < 100; ++pass) {
    const double middle = (low + high) / 2;
    (choking_length(middle) >= line.equivalent_length ? low : high) = middle;
  }
  return {low * area * 60, low * a / (144 * gc)};
}

IsothermalGasLine NaturalGasLine(double inside_diameter_in, double roughness_ft, double length_ft,
                                 double inlet_pressure_psia) {
  IsothermalGasLine line;
  line.inlet_pressure = inlet_pressure_psia;
  line.inlet_temperature = 60;
  // specific gravity 0.6: air's 0.0764 lb/ft3 at 14.7 psia and 60 F
  line.inlet_density = 0.0764 * 0.6 * inlet_pressure_psia / 14.7;
  line.kinematic_viscosity = 0.011 * 0.000671969 / line.inlet_density;  // 0.011 cP
  line.inside_diameter = inside_diameter_in;
  line.absolute_roughness = roughness_ft;
  line.equivalent_length = length_ft;
  return line;
}

TEST(ChokedGasFlowTest, AgreesWithIntegratedIsothermalFlowAcrossLines) {
  // Schedule 40 bores from 1/2 to 24 in, 10 ft of station piping to 20 miles,
  // atmospheric vent to 1000 psia, new steel and rough pipe.
  for (const double diameter : {0.622, 2.067, 6.065, 11.938, 22.626}) {
    for (const double length : {10.0, 100.0, 1000.0, 10000.0, 100000.0}) {
      for (const double pressure : {14.7, 100.0, 1000.0}) {
        for (const double roughness : {0.00015, 0.003}) {
          SCOPED_TRACE(::testing::Message() << diameter << " in, " << length << " ft, " << pressure
                                            << " psia, e " << roughness << " ft");
          const IsothermalGasLine line = NaturalGasLine(diameter, roughness, length, pressure);
          const ChokedFlow choked = ChokedFlowOf(line, DarcyFrictionFactorExact);
          const IndependentChoke want = IntegratedChoke(line);
          EXPECT_WITHIN_SHARE(choked.mass_flow, want.mass_flow, 0.01);
          EXPECT_WITHIN_SHARE(choked.outlet_pressure, want.outlet_pressure, 0.01);
        }
      }
    }
  }
}

// Capillary lines choke in laminar flow, where f = 64/Re rises steeply as the
// flow falls; some choke right at Re 2000, where the friction factor jumps:
// below it the line passes the flow, above it the turbulent factor chokes it.
TEST(ChokedGasFlowTest, LaminarLinesAndTheJumpAtReynolds2000) {
  struct Case {
    double inside_diameter_in;
    double length_ft;
    bool at_the_jump;
  };
  const Case cases[] = {{0.02, 100, false}, {0.1, 200, true}, {0.1, 300, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.inside_diameter_in << " in, " << c.length_ft << " ft");
    const IsothermalGasLine line =
        NaturalGasLine(c.inside_diameter_in, 0.000005, c.length_ft, 14.7);
    const ChokedFlow choked = ChokedFlowOf(line, DarcyFrictionFactorExact);
    EXPECT_LE(choked.reynolds_number, 2000);
    EXPECT_EQ(std::abs(choked.reynolds_number - 2000) < 1e-9, c.at_the_jump)
        << "Re " << choked.reynolds_number;
    EXPECT_WITHIN_SHARE(choked.mass_flow, IntegratedChoke(line).mass_flow, 0.01);
    EXPECT_FALSE(IsothermalOutletPressure(line, 0.999 * choked.mass_flow, DarcyFrictionFactorExact)
                     .Choked());
    EXPECT_TRUE(IsothermalOutletPressure(line, 1.001 * choked.mass_flow, DarcyFrictionFactorExact)
                    .Choked());
  }
}

// The line of the README's Weymouth example: 2 in schedule 40, 0.003 ft,
// 1000 ft, 100 psia, specific gravity 0.6, 0.011 cP. Its 700 SCFM is already
// past what it can pass.
TEST(ChokedGasFlowTest, ReadmeWeymouthExampleIsBeyondItsChokedFlow) {
  const IsothermalGasLine line = NaturalGasLine(2.067, 0.003, 1000, 100);
  const ChokedFlow choked = ChokedFlowOf(line, DarcyFrictionFactorExact);
  EXPECT_WITHIN_SHARE(choked.standard_flow, 699.04, 0.0001);
  EXPECT_WITHIN_SHARE(choked.mass_flow, MassFlowOfStandardFlow(line, choked.standard_flow), 1e-12);
  EXPECT_LT(choked.standard_flow, 700);
}

// At the choked flow the outlet moves at the isothermal speed of sound, and
// the ratio satisfies its own equation.
TEST(ChokedGasFlowTest, OutletAtMachOneAndRatioOnItsEquation) {
  for (const double length : {1.0, 100.0, 10000.0}) {
    SCOPED_TRACE(::testing::Message() << length << " ft");
    const IsothermalGasLine line = NaturalGasLine(4.026, 0.0002, length, 100);
    const ChokedFlow choked = ChokedFlowOf(line, DarcyFrictionFactorExact);
    EXPECT_WITHIN_SHARE(OutletIsothermalMach(line, choked.mass_flow, choked.outlet_pressure), 1.0,
                        1e-9);
    EXPECT_DOUBLE_EQ(choked.friction_factor,
                     DarcyFrictionFactorExact(choked.reynolds_number, 0.0002 / (4.026 / 12)));
  }
  struct Case {
    double resistance;  // f L/D
  };
  for (const Case c : std::vector<Case>{{1e-6}, {0.01}, {1}, {50}, {1e4}, {1e7}}) {
    SCOPED_TRACE(::testing::Message() << "f L/D " << c.resistance);
    const double r = ChokedPressureRatio(c.resistance);
    // r^2 - 1 - 2 ln r, written in r - 1 so that it stays exact near 1
    const double s = r - 1;
    EXPECT_WITHIN_SHARE(s * (2 + s) - 2 * std::log1p(s), c.resistance, 1e-9);
  }
  EXPECT_EQ(ChokedPressureRatio(0), 1);
}

}  // namespace
}  // namespace zelvo::hydraulics
