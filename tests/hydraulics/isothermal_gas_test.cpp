#include "hydraulics/isothermal_gas.h"

#include <gtest/gtest.h>

#include "hydraulics/exact_colebrook.h"
#include "hydraulics_fixtures.h"
#include "relative_agreement.h"

namespace zelvo::hydraulics {
namespace {

using fixtures::GasCase;
using fixtures::RunCase;

// The gas of the worked cases at 100 psia and 60 F: air's density there
// times 0.6, 0.011 cP.
IsothermalGasLine WorkedGasLine() {
  IsothermalGasLine line;
  line.inlet_pressure = 100;
  line.inlet_temperature = 60;
  line.inlet_density = 0.0764 * 0.6 * 100 / 14.7;
  line.kinematic_viscosity = 0.011 * 0.000671969 / line.inlet_density;
  line.inside_diameter = 4.026;
  line.absolute_roughness = 0.0002;
  line.equivalent_length = 1000;
  return line;
}

// The mass flow in lb/min that moves at `velocity` ft/s at the inlet.
double MassFlowAtInletVelocity(const IsothermalGasLine& line, double velocity) {
  const double d = line.inside_diameter / 12;
  return velocity * 3.14159265358979 * d * d / 4 * line.inlet_density * 60;
}

TEST(IsothermalGasTest, SoundSpeedAndOutletMach) {
  const IsothermalGasLine line = WorkedGasLine();
  // sqrt(32.174 x 144 x 100 / 0.3118367), the same at any pressure
  EXPECT_WITHIN_SHARE(IsothermalSoundSpeed(line), 1218.9058, 1e-7);
  struct Case {
    double inlet_velocity;   // ft/s
    double outlet_pressure;  // psia
    double mach;             // V2 / sqrt(P/rho)
  };
  const Case cases[] = {
      {100, 100, 0.082040795},  // no drop: V2 = V1
      {100, 50, 0.16408159},    // half the pressure, twice the velocity
      {300, 30, 0.82040795},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.inlet_velocity << " ft/s, outlet " << c.outlet_pressure << " psia");
    EXPECT_WITHIN_SHARE(OutletIsothermalMach(line, MassFlowAtInletVelocity(line, c.inlet_velocity),
                                             c.outlet_pressure),
                        c.mach, 1e-7);
  }
}

// A line built from the case record's fields after the program's own chain
// gives the record's Reynolds number and its flow back in SCFM, so the choke
// check compares like with like.
TEST(IsothermalGasTest, LineFromTheCaseRecordMatchesTheProgramsFigures) {
  for (const double scfm : {5.0, 500.0, 2000.0}) {
    SCOPED_TRACE(::testing::Message() << scfm << " SCFM");
    model::CaseRecord record = GasCase(4, 0.0002, scfm);
    record.Density = 0;  // air's at the inlet times the specific gravity
    RunCase(record);
    IsothermalGasLine line;
    line.inlet_pressure = record.InletPressure;
    line.inlet_temperature = record.InletTemperature;
    line.inlet_density = record.Density;
    line.kinematic_viscosity = record.KinematicViscosity;
    line.inside_diameter = record.PipeInsideDiameter;
    line.absolute_roughness = record.AbsoluteRoughness;
    line.equivalent_length = record.EquivalentLength;
    // The program's pi is 3.141592.
    EXPECT_WITHIN_SHARE(GasReynoldsNumber(line, record.MassFlow), record.ReynoldsNumber, 1e-6);
    EXPECT_WITHIN_SHARE(StandardFlowOfMassFlow(line, record.MassFlow), scfm, 1e-12);
    EXPECT_WITHIN_SHARE(MassFlowOfStandardFlow(line, scfm), record.MassFlow, 1e-12);
  }
}

// A small drop keeps its digits: the drop of a very low flow is not the
// difference of two nearly equal pressures.
TEST(IsothermalGasTest, SmallDropKeepsItsDigits) {
  const IsothermalGasLine line = WorkedGasLine();
  const double mass_flow = MassFlowAtInletVelocity(line, 0.01);
  const IsothermalOutlet outlet =
      IsothermalOutletPressure(line, mass_flow, DarcyFrictionFactorExact);
  ASSERT_FALSE(outlet.Choked());
  // Laminar; f L/D rho1 V1^2 / 2 in psi, with the acceleration term negligible
  const double d = line.inside_diameter / 12;
  const double darcy_drop = outlet.friction_factor * line.equivalent_length / d *
                            line.inlet_density * 0.01 * 0.01 / 2 / 32.174 / 144;
  EXPECT_LT(outlet.reynolds_number, 2000);
  EXPECT_WITHIN_SHARE(*outlet.pressure_drop, darcy_drop, 1e-6);
  EXPECT_WITHIN_SHARE(*outlet.pressure_drop, line.inlet_pressure - *outlet.outlet_pressure, 1e-4);
}

TEST(IsothermalGasTest, NoLengthLosesNothing) {
  IsothermalGasLine line = WorkedGasLine();
  line.equivalent_length = 0;
  const IsothermalOutlet outlet =
      IsothermalOutletPressure(line, MassFlowAtInletVelocity(line, 100), DarcyFrictionFactorExact);
  ASSERT_FALSE(outlet.Choked());
  EXPECT_EQ(*outlet.pressure_drop, 0);
  EXPECT_EQ(*outlet.outlet_pressure, 100);
}

}  // namespace
}  // namespace zelvo::hydraulics
