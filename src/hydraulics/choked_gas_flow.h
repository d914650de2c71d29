#pragma once
// The most a gas line can pass: the flow at which its outlet reaches the
// isothermal speed of sound sqrt(P/rho). A higher flow has no subsonic
// solution of the isothermal equation, whatever the outlet pressure.

#include "hydraulics/isothermal_gas.h"

namespace zelvo::hydraulics {

// Isothermal choking (Shapiro 1953, ch. 6): the ratio r = P1/P2 >= 1 of a
// line choked at its outlet, from f L/D = r^2 - 1 - 2 ln r.
double ChokedPressureRatio(double resistance);

struct ChokedFlow {
  double mass_flow = 0;        // lb/min
  double standard_flow = 0;    // SCFM, at standard conditions
  double outlet_pressure = 0;  // P2 at the choke, psia
  double friction_factor = 0;  // at the choked flow's own Reynolds number
  double reynolds_number = 0;
};

// The choked flow of the line, with the friction factor at that flow itself:
// mass flux G = P1 / (r sqrt(P1/rho1)) = rho1 c / r, r from f L/D.
ChokedFlow ChokedFlowOf(const IsothermalGasLine& line, FrictionLaw friction);

}  // namespace zelvo::hydraulics
