#pragma once
// Isothermal flow of an ideal gas in a line of constant bore, with the
// acceleration term the simplified formula leaves out: the exact method's gas
// relations. Velocities count against the isothermal speed of sound
// sqrt(P/rho), which is the same all along the line.

#include <optional>

namespace zelvo::hydraulics {

// The line and the gas at its inlet, in the units of the case record.
struct IsothermalGasLine {
  double inlet_pressure = 0;       // P1, psia
  double inlet_temperature = 0;    // F; used only for flows at standard conditions
  double inlet_density = 0;        // rho1, lb/ft3 at inlet conditions
  double kinematic_viscosity = 0;  // nu at the inlet, ft2/s
  double inside_diameter = 0;      // D, in
  double absolute_roughness = 0;   // e, ft
  double equivalent_length = 0;    // L, ft: straight pipe and fittings together
};

// A Darcy friction factor of the Reynolds number and e/D: for example
// DarcyFrictionFactorExact.
using FrictionLaw = double (*)(double reynolds, double relative_roughness);

// sqrt(P/rho) = sqrt(RT) in ft/s, P in lbf/ft2 brought to poundals by g_c.
double IsothermalSoundSpeed(const IsothermalGasLine& line);

// Re = G D / mu = V1 D / nu1 for a mass flow in lb/min; the same at every
// point of the line, since G and the viscosity are.
double GasReynoldsNumber(const IsothermalGasLine& line, double mass_flow_lb_min);

// A mass flow in lb/min as SCFM, at standard conditions (physical_constants.h) by the ideal
// gas law from the inlet's density, pressure and temperature, and back.
double StandardFlowOfMassFlow(const IsothermalGasLine& line, double mass_flow_lb_min);
double MassFlowOfStandardFlow(const IsothermalGasLine& line, double standard_flow_scfm);

// Outlet velocity over the isothermal speed of sound, V2 / sqrt(P/rho), for a
// mass flow in lb/min leaving at outlet_pressure psia.
double OutletIsothermalMach(const IsothermalGasLine& line, double mass_flow_lb_min,
                            double outlet_pressure_psia);

// The outlet of a line carrying a given mass flow. No outlet pressure and no
// drop beyond the line's choked flow, where the equation has no subsonic
// solution.
struct IsothermalOutlet {
  std::optional<double> outlet_pressure;  // P2, psia
  std::optional<double> pressure_drop;    // P1 - P2, psi
  double friction_factor = 0;             // at the flow's Reynolds number
  double reynolds_number = 0;

  bool Choked() const { return !outlet_pressure.has_value(); }
};

// Isothermal flow (Crane 410, chapter 1; as fluids.isothermal_gas):
// P1^2 - P2^2 = G^2 R T [ f L/D + 2 ln(P1/P2) ], solved for P2 on its
// subsonic branch (outlet Mach below 1), f = friction(Re, e/D).
IsothermalOutlet IsothermalOutletPressure(const IsothermalGasLine& line, double mass_flow_lb_min,
                                          FrictionLaw friction);

}  // namespace zelvo::hydraulics
