// The exact method against the open engineering library fluids 1.0.22
// (Debian python3-fluids): fluids.friction.Colebrook for the friction factor,
// and for gas lines fluids.isothermal_gas solved for the outlet pressure at
// the Darcy factor of the flow's Reynolds number, with the choked flow found
// by fluids.P_isothermal_critical_flow at the friction factor of the choked
// flow itself. The rows were computed once by
// tools/isothermal_reference_values.py, in SI with exact unit conversions,
// and are kept here as literals.

#include <gtest/gtest.h>

#include "hydraulics/choked_gas_flow.h"
#include "hydraulics/exact_colebrook.h"
#include "hydraulics/isothermal_gas.h"
#include "relative_agreement.h"

namespace zelvo::hydraulics {
namespace {

// The grid crosses seven Reynolds numbers with five relative roughnesses. It begins at 2000
// itself, where 64/Re would give 0.032 while the smooth-pipe row wants 0.0495, so those rows also
// hold the turbulent side of the boundary. Zero roughness is included because the roughness part
// of the Colebrook logarithm then vanishes and the Reynolds part alone has to carry the result.
TEST(ExactMethodTest, ColebrookAgreesWithFluidsToTheLastDigits) {
  struct Case {
    double reynolds;
    double relative_roughness;
    double friction_factor;
  };
  // fluids.friction.Colebrook(Re, eD), its exact (Lambert W) solution.
  const Case cases[] = {
      {2000, 0, 0.04945108126343295},
      {2000, 1e-06, 0.04945184801014846},
      {2000, 0.0001, 0.04952771658565019},
      {2000, 0.01, 0.05676826878966441},
      {2000, 0.05, 0.0818970168386119},
      {4000, 0, 0.0399070140556349},
      {4000, 1e-06, 0.03990802944617066},
      {4000, 0.0001, 0.040008431233555505},
      {4000, 0.01, 0.049082269447899715},
      {4000, 0.05, 0.07698683488922502},
      {10000.0, 0, 0.03088295035348769},
      {10000.0, 1e-06, 0.03088449809142111},
      {10000.0, 0.0001, 0.03103721220099863},
      {10000.0, 0.01, 0.04312658470681172},
      {10000.0, 0.05, 0.07380127563853858},
      {100000.0, 0, 0.01798977308427384},
      {100000.0, 1e-06, 0.017995193193347175},
      {100000.0, 0.0001, 0.018513866077471648},
      {100000.0, 0.01, 0.03850354352733519},
      {100000.0, 0.05, 0.07178092944114033},
      {1000000.0, 0, 0.011645040997991622},
      {1000000.0, 1e-06, 0.011668155513485805},
      {1000000.0, 0.0001, 0.013441437692508489},
      {1000000.0, 0.01, 0.03796474187616006},
      {1000000.0, 0.05, 0.07157375385985786},
      {100000000.0, 0, 0.005940466351636761},
      {100000000.0, 1e-06, 0.00643255651969228},
      {100000000.0, 0.0001, 0.011999050555369485},
      {100000000.0, 0.01, 0.03790432338735433},
      {100000000.0, 0.05, 0.07155090409108325},
      {10000000000.0, 0, 0.0035632071967789166},
      {10000000000.0, 1e-06, 0.005804210885210393},
      {10000000000.0, 0.0001, 0.011979990347955598},
      {10000000000.0, 0.01, 0.03790371800746088},
      {10000000000.0, 0.05, 0.07155067553252188},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Re " << c.reynolds << ", e/D " << c.relative_roughness);
    // Both entry points are held to the same figure, since no row lies below 2000 and the Darcy
    // function therefore must pass the Colebrook solution through unchanged. The share 1e-13
    // leaves a few hundred rounding units of a double, so an iteration stopped early fails here
    // even when its result looks right to ten digits.
    EXPECT_WITHIN_SHARE(ColebrookExact(c.reynolds, c.relative_roughness), c.friction_factor, 1e-13);
    EXPECT_WITHIN_SHARE(DarcyFrictionFactorExact(c.reynolds, c.relative_roughness),
                        c.friction_factor, 1e-13);
  }
}

// The switch between the two laws is a jump, not a blend: at 1999.9 the factor is 64 / 1999.9 =
// 0.0320, and at exactly 2000 it is already the Colebrook value. A comparison changed from "below"
// to "at or below" 2000 breaks the last expectation.
TEST(ExactMethodTest, LaminarBelowReynolds2000) {
  EXPECT_DOUBLE_EQ(DarcyFrictionFactorExact(1999.9, 0.001), 64 / 1999.9);
  // Laminar flow takes no account of roughness, and a roughness of zero must not disturb it: 64 /
  // 100 = 0.64.
  EXPECT_DOUBLE_EQ(DarcyFrictionFactorExact(100, 0), 0.64);
  EXPECT_DOUBLE_EQ(DarcyFrictionFactorExact(2000, 0.001), ColebrookExact(2000, 0.001));
}

// A gas line as the program describes it: air's density at the inlet times
// the specific gravity, the viscosity in cP brought to ft2/s at that density.
struct GasLineCase {
  double inside_diameter_in;
  // In feet although the bore is in inches, so a relative roughness needs the bore divided by 12:
  // 0.0002 ft in 4.026 in is 0.0002 / 0.3355, about 0.0006.
  double roughness_ft;
  double equivalent_length_ft;
  double inlet_pressure_psia;
  double inlet_temperature_f;
  double specific_gravity;
  double viscosity_cp;
  // The three flows of a row are fixed shares of this figure. In the first row 8.718 lb/min gives
  // 0.436, 4.359 and 8.282 lb/min, so a row whose choked flow is recomputed needs new flows and
  // outlet pressures too.
  double choked_mass_flow;  // lb/min
  struct Flow {
    double mass_flow;        // lb/min
    double outlet_pressure;  // psia
  } flows[3];                // at 5, 50 and 95 % of the choked flow

  // Builds the input that the outlet pressure and choked flow functions share, so both are tested
  // on the same line. Units stay mixed as the fields are: inches for the bore, feet for roughness
  // and length, absolute psi for pressure.
  IsothermalGasLine Line() const {
    IsothermalGasLine line;
    line.inlet_pressure = inlet_pressure_psia;
    line.inlet_temperature = inlet_temperature_f;
    // Ideal gas scaling from 14.7 psia and 60 F, with 460 added to reach an absolute temperature.
    // Specific gravity 0.6 at 100 psia and 60 F gives 0.0764 * 0.6 * 6.803 * 1 = 0.3118 lb/ft3; at
    // 100 F the last factor would be 520 / 560.
    line.inlet_density = 0.0764 * specific_gravity * (inlet_pressure_psia / 14.7) *
                         (520 / (inlet_temperature_f + 460));
    // Has to follow the density assignment, because it divides by it. With 0.011 cP and 0.3118
    // lb/ft3 the result is about 2.37e-5 ft2/s; the same gas at a higher pressure gets a
    // proportionally smaller kinematic viscosity.
    line.kinematic_viscosity = viscosity_cp * 0.000671969 / line.inlet_density;
    line.inside_diameter = inside_diameter_in;
    line.absolute_roughness = roughness_ft;
    line.equivalent_length = equivalent_length_ft;
    return line;
  }
};

// fluids.isothermal_gas(rho, fd, P1, L, D, m) and the choked flow, as above:
// 1 to 23.25 in, 10 to 50000 ft, 14.7 to 1000 psia, two gases; the smallest
// line's lowest flow is laminar.
const GasLineCase kFluidsLines[] = {
    {1.049,
     0.00015,
     10,
     14.7,
     60,
     0.6,
     0.011,
     8.718368855642252,
     {{0.4359184427821126, 14.687723422420373},
      {4.359184427821126, 13.673530993307219},
      {8.28245041286014, 9.182952696378242}}},
    {1.049,
     0.00015,
     1000,
     100,
     60,
     0.6,
     0.011,
     8.293920179537375,
     {{0.41469600897686876, 99.83512493144107},
      {4.146960089768688, 86.53265505841262},
      {7.879224170560506, 33.27319350192556}}},
    {1.049,
     0.003,
     100,
     500,
     100,
     1.0,
     0.018,
     98.61021578171436,
     {{4.9305107890857185, 499.4165649538018},
      {49.30510789085718, 437.8548685178393},
      {93.67970499262864, 185.6061476357285}}},
    {2.067,
     0.003,
     1000,
     100,
     60,
     0.6,
     0.011,
     32.04385633366462,
     {{1.602192816683231, 99.87406156723942},
      {16.02192816683231, 86.9102447525564},
      {30.44166351698139, 33.45838889017465}}},
    {2.067,
     0.00015,
     3000,
     500,
     60,
     0.6,
     0.011,
     144.08720814464195,
     {{7.204360407232098, 499.3162253803279},
      {72.04360407232097, 433.8811605352798},
      {136.88284773740983, 165.38158593800608}}},
    {2.067,
     0.0002,
     100,
     14.7,
     100,
     1.0,
     0.018,
     24.12885389603392,
     {{1.2064426948016962, 14.6794918753239},
      {12.06442694801696, 13.121461919310658},
      {22.922411201232222, 6.942230844110791}}},
    {4.026,
     0.0002,
     1000,
     100,
     60,
     0.6,
     0.011,
     265.99560829805597,
     {{13.299780414902798, 99.86762846741308},
      {132.99780414902798, 87.6539736641968},
      {252.69582788315316, 38.2293151438703}}},
    {4.026,
     0.00015,
     10,
     500,
     60,
     0.6,
     0.011,
     6600.0495980290725,
     {{330.0024799014536, 499.8681586299181},
      {3300.0247990145363, 485.1398348641607},
      {6270.047118127619, 399.5362448383649}}},
    {4.026,
     0.00085,
     3000,
     14.7,
     100,
     1.0,
     0.018,
     23.78254327320121,
     {{1.1891271636600604, 14.673905898092677},
      {11.891271636600605, 12.702651969183831},
      {22.59341610954115, 4.91198696504319}}},
    {10.02,
     0.00015,
     100,
     14.7,
     60,
     0.6,
     0.011,
     912.0684378103974,
     {{45.603421890519876, 14.690443622284649},
      {456.0342189051987, 13.854925521096972},
      {866.4650159198775, 9.937535240981003}}},
    {10.02,
     0.0002,
     10000,
     100,
     100,
     1.0,
     0.018,
     1153.792205947535,
     {{57.68961029737675, 99.8461730315799},
      {576.8961029737675, 86.75132731299719},
      {1096.1025956501583, 34.140016041977646}}},
    {10.02,
     0.003,
     1000,
     500,
     60,
     0.6,
     0.011,
     10180.964365960353,
     {{509.0482182980177, 499.45021485768274},
      {5090.482182980177, 441.3236756786218},
      {9671.916147662336, 203.30741296442818}}},
    {0.364,
     5e-06,
     100,
     14.7,
     60,
     0.6,
     0.011,
     0.25815331678047404,
     {{0.012907665839023703, 14.66392131031718},
      {0.12907665839023702, 12.492547067806926},
      {0.24524565094145032, 5.1364358614108685}}},
    {23.25,
     0.00015,
     50000,
     1000,
     60,
     0.6,
     0.011,
     38665.06664166348,
     {{1933.253332083174, 998.7050404016334},
      {19332.53332083174, 868.5922229717424},
      {36731.8133095803, 332.8649642654422}}},
};

::testing::Message Named(const GasLineCase& c) {
  // Labels a failure with the line it came from. Temperature and viscosity are left out, and
  // callers append the flow or the share with further << operators.
  return ::testing::Message() << c.inside_diameter_in << " in, e " << c.roughness_ft << " ft, "
                              << c.equivalent_length_ft << " ft, " << c.inlet_pressure_psia
                              << " psia, Sg " << c.specific_gravity;
}

// Covers the flow range from nearly incompressible, at 5 % of the choked flow, to strongly
// expanding, at 95 %, where the outlet pressure falls to about a third of the inlet's on the
// longer lines.
TEST(ExactMethodTest, OutletPressureAndDropAgreeWithFluidsIsothermalGas) {
  for (const GasLineCase& c : kFluidsLines) {
    for (const GasLineCase::Flow& flow : c.flows) {
      SCOPED_TRACE(Named(c) << ", " << flow.mass_flow << " lb/min");
      const IsothermalOutlet outlet =
          IsothermalOutletPressure(c.Line(), flow.mass_flow, DarcyFrictionFactorExact);
      // Must come before the two dereferences, which need a value to be present. Being an ASSERT,
      // it ends the whole test at the first choked result, so later rows are then not reported.
      ASSERT_FALSE(outlet.Choked());
      EXPECT_WITHIN_SHARE(*outlet.outlet_pressure, flow.outlet_pressure, 0.001);
      // The outlet pressure alone would hide errors at small flows. In the first row the drop is
      // 14.7 - 14.6877 = 0.0123 psi, less than the 0.0147 psi that 0.1 % of the outlet pressure
      // allows; 0.1 % of the drop itself allows only about 0.00001 psi.
      EXPECT_WITHIN_SHARE(*outlet.pressure_drop, c.inlet_pressure_psia - flow.outlet_pressure,
                          0.001);
    }
  }
}

// The friction factor function is passed in, so the choking search can evaluate it at its own
// trial flows; the reference also uses the factor belonging to the choked flow.
TEST(ExactMethodTest, ChokedFlowAgreesWithFluids) {
  for (const GasLineCase& c : kFluidsLines) {
    SCOPED_TRACE(Named(c));
    EXPECT_WITHIN_SHARE(ChokedFlowOf(c.Line(), DarcyFrictionFactorExact).mass_flow,
                        c.choked_mass_flow, 0.001);
  }
}

// Just past the choked flow the isothermal equation has no subsonic
// solution: no outlet pressure and no drop, whatever the method would show.
TEST(ExactMethodTest, NoOutletPressureBeyondTheChokedFlow) {
  for (const GasLineCase& c : kFluidsLines) {
    // The first two shares bracket the limit closely: the method's own choking point must lie
    // within 0.1 % of the reference on either side. The larger ones make sure that flows far
    // beyond it do not come back with an apparent solution.
    for (const double share : {0.999, 1.001, 1.5, 10.0}) {
      SCOPED_TRACE(Named(c) << ", " << share << " x choked flow");
      const IsothermalOutlet outlet =
          IsothermalOutletPressure(c.Line(), share * c.choked_mass_flow, DarcyFrictionFactorExact);
      // No share equals 1, so the two conditions are exact opposites and each result is either
      // choked or has a drop.
      EXPECT_EQ(outlet.Choked(), share > 1);
      EXPECT_EQ(outlet.pressure_drop.has_value(), share < 1);
    }
  }
}

}  // namespace
}  // namespace zelvo::hydraulics
