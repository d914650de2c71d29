#pragma once
// The compressible-flow formulas of a gas line (Crane 410, page 3-3), one
// pure function each. Flows q'h are ft3/h at standard conditions, pressures
// psia, temperatures R, diameters d in inches, lengths Lm in miles, Sg the
// specific gravity relative to air. A formula that cannot give a finite
// value raises ProgramError.

namespace zelvo::hydraulics {

// q'h from a flow at inlet conditions (ft3/s) by the ideal gas law.
double StandardFlowPerHour(double flow_ft3_per_s, double inlet_pressure, double temperature);

// The flow at inlet conditions, ft3/s, of a standard flow q'h.
double InletFlowOfStandard(double standard_flow, double inlet_pressure, double temperature);

// Simplified compressible flow: P1^2 - P2^2 = (q'h / 114.2)^2 f Lm T Sg / d^5.
// Returns the right-hand side, psi^2.
double SimplifiedFormulaTerm(double standard_flow, double friction_factor, double length_miles,
                             double temperature, double gravity, double diameter_in);

// Weymouth: P1^2 - P2^2 = (q'h / 28 / d^2.666)^2 T Sg Lm / 520. Returns the
// right-hand side, psi^2.
double WeymouthFormulaTerm(double standard_flow, double diameter_in, double temperature,
                           double gravity, double length_miles);

// Weymouth solved for the flow at P2 = 0:
// q'h = 28 d^2.666 sqrt(P1^2 x 520 / (Sg Lm T)).
double WeymouthLimitFlow(double inlet_pressure, double diameter_in, double gravity,
                         double length_miles, double temperature);

// P2 = sqrt(P1^2 - term), for a term below P1^2.
double OutletPressure(double inlet_pressure_squared, double term);

}  // namespace zelvo::hydraulics
