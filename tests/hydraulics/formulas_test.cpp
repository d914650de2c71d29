// The formulas as pure functions of numbers, with the figures an engineer
// would check them by; no case record.

#include <gtest/gtest.h>

#include <functional>

#include "hydraulics/gas_flow_formulas.h"
#include "hydraulics/pipe_flow_formulas.h"
#include "hydraulics/unit_conversions.h"

namespace zelvo::hydraulics {
namespace {

// One row per formula call. The formula is stored as a std::function because some lambdas capture
// the inlet conditions by reference, which a plain function pointer could not hold; those
// conditions must outlive the table.
struct Case {
  const char* name;
  std::function<double()> formula;
  double want;
};

// Several rows feed on the results of others, such as area, velocity, Reynolds number and head of
// the 100 GPM case, but as literals, so one wrong formula fails only its own row. The SSU rows at
// 349.9 and 350 straddle a band edge where the result steps down from 76.56 to 75.52 cSt, which
// fixes the band that 350 belongs to.
TEST(Formulas, GiveTheFiguresOfTheWorkedCases) {
  const InletConditions water{.density = 62.37, .temperature = 60, .pressure = 14.7};
  const InletConditions gas{.density = 0.5, .temperature = 100, .pressure = 100};
  const Case cases[] = {
      {"6.065 in bore area, ft2", [] { return FlowArea(6.065 / 12); }, 0.20062678},
      {"100 GPM in 6.065 in, ft/s", [] { return MeanVelocity(0.22278661, 0.20062678); }, 1.1104530},
      {"water Reynolds number", [] { return ReynoldsNumber(6.065 / 12, 1.1104530, 1.0774215e-05); },
       52091.17},
      {"plug valve in 6 in pipe, ft",
       [] { return FittingsEquivalentLength(0.27, 6.065, 0.02203125); }, 6.1940426},
      {"Darcy head of the default case, ft",
       [] { return DarcyFrictionHead(0.02203125, 100, 6.065, 1.1104530); }, 0.083532388},
      {"pressure of that head, psi", [] { return PressureDropOfHead(62.37, 0.083532388); },
       0.036179966},
      {"horsepower of that head", [] { return HydraulicHorsepower(0.083532388, 833.71207); },
       0.0021103624},
      {"100 GPM, ft3/s", [&] { return GpmToCubicFeetPerSecond(100, water); }, 0.22278661},
      {"100 BPH, ft3/s", [&] { return BphToCubicFeetPerSecond(100, water); }, 0.15595063},
      {"100 SCFM at 100 F and 100 psia, ft3/s", [&] { return ScfmToCubicFeetPerSecond(100, gas); },
       0.26384615},
      {"back to SCFM", [&] { return *CubicFeetPerSecondToScfm(0.26384615, gas); }, 100},
      {"SSU 51, cSt", [] { return *SsuToCentistokes(51); }, 7.5005098},
      {"SSU 100, cSt", [] { return *SsuToCentistokes(100); }, 20.523},
      {"SSU 349.9, cSt", [] { return *SsuToCentistokes(349.9); }, 76.555879},
      {"SSU 350, cSt", [] { return *SsuToCentistokes(350); }, 75.516},
      {"1 cP of water, cSt", [] { return FromCentipoise(1, DensityRatio(62.37), 0).centistokes; },
       1.0009583},
      {"2 cSt of water, cP", [] { return FromCentistokes(2, DensityRatio(62.37), 0).centipoise; },
       1.9980853},
      // The terms take q'h at standard conditions: the figures of the flow at
      // inlet conditions times (100 / 14.7)^2.
      {"simplified term of 500 SCFM in 4.026 in, psi2",
       [] {
         // 1.225 ft3/s at 100 psia is 1.225 * 3600 * 100 / 14.7 = 30000 standard ft3 per hour, the
         // 500 SCFM of the row's name. The temperature is absolute, 520 for 60 F.
         const double q = StandardFlowPerHour(1.225, 100, 520);
         return SimplifiedFormulaTerm(q, 0.02515625, 1000.0 / 5280, 520, 0.6, 4.026);
       },
       2.0957655 * (100 / 14.7) * (100 / 14.7)},
      {"Weymouth term of 5000 SCFM in 2.067 in, psi2",
       [] {
         const double q = StandardFlowPerHour(12.25, 100, 520);
         return WeymouthFormulaTerm(q, 2.067, 520, 0.6, 1000.0 / 5280);
       },
       5870.6072 * (100 / 14.7) * (100 / 14.7)},
      // 94.556271 ft3/s at standard conditions, brought to 100 psia.
      {"Weymouth limit flow of 4.026 in at 100 psia, ft3/s",
       [] {
         // The limit comes out at standard conditions, so it shrinks by 14.7 / 100 at the inlet:
         // 94.556 becomes about 13.90 ft3/s.
         return InletFlowOfStandard(WeymouthLimitFlow(100, 4.026, 0.6, 1000.0 / 5280, 520), 100,
                                    520);
       },
       94.556271 * 14.7 / 100},
  };
  for (const Case& c : cases) {
    const double got = c.formula();
    // The tolerance is a share of the wanted figure, so a row wanting zero or a negative number
    // would need another check.
    EXPECT_NEAR(got, c.want, 1e-7 * c.want) << c.name << ": got " << got << ", want " << c.want;
  }
}

TEST(Formulas, SsuAtOrBelowFiftyHasNoBandAndKeepsThePreviousViscosity) {
  EXPECT_FALSE(SsuToCentistokes(50).has_value());
  // The last argument is the earlier viscosity, returned as it was.
  EXPECT_EQ(FromSsu(50, 1, 7.5).centistokes, 7.5);
}

TEST(Formulas, ScfmBackFromAnAbsoluteZeroHasNoAnswer) {
  // Pressure and density are ordinary here, leaving the temperature as the only cause of the empty
  // result.
  EXPECT_FALSE(CubicFeetPerSecondToScfm(1, {.density = 1, .temperature = -460, .pressure = 14.7})
                   .has_value());
}

}  // namespace
}  // namespace zelvo::hydraulics
