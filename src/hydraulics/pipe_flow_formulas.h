#pragma once
// The formulas of incompressible flow in a pipe, one pure function each,
// with the units the program works in. A formula that cannot give a finite
// value raises ProgramError naming the step that called it.

namespace zelvo::hydraulics {

// A = pi D^2 / 4, ft2, D in ft.
double FlowArea(double diameter_ft);

// V = Q / A, ft/s.
double MeanVelocity(double flow_ft3_per_s, double area_ft2);

// Re = D V / nu, kinematic, D in ft, nu in ft2/s.
double ReynoldsNumber(double diameter_ft, double velocity_ft_per_s, double nu_ft2_per_s);

// Resistance-coefficient method (Crane 410, chapter 2): a fitting of
// resistance K counts as Le = K D / f feet of pipe, D in inches.
double FittingsEquivalentLength(double total_k, double diameter_in, double friction_factor);

// Darcy: hf = f (L/D) V^2 / 2g, ft of fluid, L in ft, D in inches.
double DarcyFrictionHead(double friction_factor, double length_ft, double diameter_in,
                         double velocity_ft_per_s);

// dP = rho hf / 144, psi, rho in lb/ft3, hf in ft.
double PressureDropOfHead(double density_lb_per_ft3, double head_ft);

// hp = hf m / 33000, hf in ft, m in lb/min.
double HydraulicHorsepower(double head_ft, double mass_flow_lb_per_min);

}  // namespace zelvo::hydraulics
