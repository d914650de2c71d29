#!/usr/bin/env python3
"""Prints the reference rows of tests/hydraulics/exact_method_test.cpp:
the exact Colebrook root and full isothermal gas flow as the open
engineering library fluids (Debian package python3-fluids) computes them.

Run from the source tree: python3 tools/isothermal_reference_values.py
The rows are pasted into the test as literals; neither the build nor the
tests need this script or fluids.
"""

import math

from fluids import compressible, friction

# US customary to SI, exact.
INCH = 0.0254
FOOT = 0.3048
LB = 0.45359237
PSI = 4.4482216152605 / INCH**2
LB_PER_FT3 = LB / FOOT**3

AIR_DENSITY = 0.0764  # lb/ft3 at 14.7 psia and 60 F
CENTIPOISE_LB_PER_FT_S = 0.000671969  # 1 cP in lb/(ft s)

# Colebrook: Reynolds numbers and relative roughnesses.
COLEBROOK_GRID = [(re_, ed) for re_ in (2000, 4000, 1e4, 1e5, 1e6, 1e8, 1e10)
                  for ed in (0, 1e-6, 1e-4, 1e-2, 0.05)]

# Lines: inside diameter (in), roughness (ft), equivalent length (ft), inlet
# pressure (psia), inlet temperature (F), specific gravity, viscosity (cP).
# fluids finds no choked pressure beyond f L/D of about 700 (its exp(-f L/D)
# underflows), so the lines stay below that.
LINES = [
    (1.049, 0.00015, 10, 14.7, 60, 0.6, 0.011),
    (1.049, 0.00015, 1000, 100, 60, 0.6, 0.011),
    (1.049, 0.003, 100, 500, 100, 1.0, 0.018),
    (2.067, 0.003, 1000, 100, 60, 0.6, 0.011),
    (2.067, 0.00015, 3000, 500, 60, 0.6, 0.011),
    (2.067, 0.0002, 100, 14.7, 100, 1.0, 0.018),
    (4.026, 0.0002, 1000, 100, 60, 0.6, 0.011),
    (4.026, 0.00015, 10, 500, 60, 0.6, 0.011),
    (4.026, 0.00085, 3000, 14.7, 100, 1.0, 0.018),
    (10.02, 0.00015, 100, 14.7, 60, 0.6, 0.011),
    (10.02, 0.0002, 10000, 100, 100, 1.0, 0.018),
    (10.02, 0.003, 1000, 500, 60, 0.6, 0.011),
    (0.364, 0.000005, 100, 14.7, 60, 0.6, 0.011),
    (23.25, 0.00015, 50000, 1000, 60, 0.6, 0.011),
]
SHARES_OF_CHOKED_FLOW = (0.05, 0.5, 0.95)


def inlet_state(diameter_in, p1_psia, temperature_f, gravity, viscosity_cp):
    """Inlet density (lb/ft3), kinematic viscosity (ft2/s), in the program's
    way: air's density at the inlet times the gravity."""
    rho1 = AIR_DENSITY * gravity * (p1_psia / 14.7) * (520 / (temperature_f + 460))
    return rho1, viscosity_cp * CENTIPOISE_LB_PER_FT_S / rho1


def reynolds(mass_lb_min, diameter_in, rho1, nu):
    area = math.pi * (diameter_in / 12) ** 2 / 4
    return diameter_in / 12 * mass_lb_min / 60 / area / rho1 / nu


def darcy(re_, ed):
    return 64 / re_ if re_ < 2000 else friction.Colebrook(re_, ed)


def choked_mass_flow(line):
    """lb/min at which the outlet chokes, the friction factor taken at that
    flow itself (fixed point on fluids' critical pressure)."""
    d, e, length, p1, t, gravity, mu = line
    rho1, nu = inlet_state(d, p1, t, gravity, mu)
    mass = None
    for _ in range(200):
        fd = 0.02 if mass is None else darcy(reynolds(mass, d, rho1, nu), e / (d / 12))
        p_choke = compressible.P_isothermal_critical_flow(p1 * PSI, fd, d * INCH, length * FOOT)
        kg_s = compressible.isothermal_gas(rho1 * LB_PER_FT3, fd, P1=p1 * PSI, P2=p_choke,
                                           L=length * FOOT, D=d * INCH)
        new_mass = kg_s / LB * 60
        if mass is not None and abs(new_mass - mass) <= 1e-14 * new_mass:
            break
        mass = new_mass
    return new_mass


def outlet_pressure(line, mass):
    d, e, length, p1, t, gravity, mu = line
    rho1, nu = inlet_state(d, p1, t, gravity, mu)
    fd = darcy(reynolds(mass, d, rho1, nu), e / (d / 12))
    p2 = compressible.isothermal_gas(rho1 * LB_PER_FT3, fd, P1=p1 * PSI, L=length * FOOT,
                                     D=d * INCH, m=mass * LB / 60)
    return p2 / PSI


def main():
    print("// Colebrook: {Re, e/D, f}")
    for re_, ed in COLEBROOK_GRID:
        print(f"{{{re_!r}, {ed!r}, {friction.Colebrook(re_, ed)!r}}},")
    print("// Lines: {D in, e ft, L ft, P1 psia, T F, Sg, cP, choked lb/min,")
    print("//         {{lb/min, P2 psia} at 5, 50 and 95 % of the choked flow}}")
    for line in LINES:
        choked = choked_mass_flow(line)
        flows = ", ".join(f"{{{s * choked!r}, {outlet_pressure(line, s * choked)!r}}}"
                          for s in SHARES_OF_CHOKED_FLOW)
        print("{" + ", ".join(repr(v) for v in line) + f", {choked!r}, {{{flows}}}}},")


if __name__ == "__main__":
    main()
