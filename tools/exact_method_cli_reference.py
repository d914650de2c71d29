#!/usr/bin/python3
"""Prints the case rows of tests/cli/exact_method_test.sh: gas lines given as
a user gives them to zelvo calc, each with its outlet pressure and drop as
the open engineering library fluids (Debian package python3-fluids) computes
them: fluids.isothermal_gas at the Darcy factor of fluids.friction.Colebrook
for the flow's Reynolds number. Flows are shares of the line's choked flow;
those beyond it have no outlet pressure.

Run from the source tree: tools/exact_method_cli_reference.py
The rows are pasted into the test; neither the build nor the tests need
this script or fluids.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from isothermal_reference_values import (  # noqa: E402
    AIR_DENSITY, choked_mass_flow, outlet_pressure)

# Nominal size (schedule 40) and its inside diameter, in.
PIPES = [(1, 1.049), (2, 2.067), (4, 4.026), (10, 10.02)]
# Roughness ft, equivalent length ft, inlet psia, inlet F, gravity, cP.
LINES = [
    (0.00015, 10, 14.7, 60, 0.6, 0.011),
    (0.003, 1000, 100, 60, 0.6, 0.011),
    (0.0002, 100, 500, 100, 1.0, 0.018),
]
SHARES_OF_CHOKED_FLOW = (0.1, 0.5, 0.9)
BEYOND_CHOKED_FLOW = 1.2


def main():
    print("# size,roughness,length,P1,T,Sg,cP,SCFM,P2 psia,drop psi")
    for size, diameter in PIPES:
        for roughness, length, p1, t, gravity, mu in LINES:
            line = (diameter, roughness, length, p1, t, gravity, mu)
            choked = choked_mass_flow(line)
            # SCFM = lb/min over the density at 14.7 psia and 60 F
            standard_density = AIR_DENSITY * gravity
            for share in SHARES_OF_CHOKED_FLOW + (BEYOND_CHOKED_FLOW,):
                mass = share * choked
                scfm = float(f"{mass / standard_density:.6g}")
                mass = scfm * standard_density
                head = f"{size},{roughness},{length},{p1},{t},{gravity},{mu},{scfm!r}"
                if share > 1:
                    print(head + ",,")
                    continue
                p2 = outlet_pressure(line, mass)
                print(head + f",{p2!r},{p1 - p2!r}")


if __name__ == "__main__":
    main()
