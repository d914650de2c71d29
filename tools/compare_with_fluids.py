#!/usr/bin/python3
"""Measures ZELVO's results against the open engineering library fluids
(Debian package python3-fluids): the exact Colebrook equation, full
isothermal gas flow with its acceleration term and choking, the Crane 410
resistance coefficients and the ASME B36.10 pipe schedules.

Run from the source tree after a build:
    tools/compare_with_fluids.py [path to zelvo]
(build/release/zelvo by default). Each grid of cases goes to `zelvo calc
--csv` as a CSV sweep, and what the program answers (Reynolds number,
friction factor, outlet pressure, formula, limit flow) is compared with
fluids: the figures measure the program, not a copy of its formulas. It
prints the figures the README's "Accuracy" section quotes. Neither the build
nor the tests need it.

The pipe and K tables are read from src/model/tables.cpp, the program's
data.
"""

import csv
import io
import math
import pathlib
import re
import subprocess
import sys
import tempfile

from fluids import compressible, fittings, friction, piping

# US customary to SI.
INCH = 0.0254
FOOT = 0.3048
PSI = 6894.757293168
LB_PER_FT3 = 16.01846337
LB = 0.45359237

AIR_DENSITY = 0.0764  # lb/ft3 at 14.7 psia and 60 F, as the program takes air
SOURCE = pathlib.Path(__file__).resolve().parent.parent
TABLES = SOURCE / "src" / "model" / "tables.cpp"
ZELVO = SOURCE / "build" / "release" / "zelvo"
LARGEST_FLOW = 999999.99  # the flow rate field's mask, ######.##


def table_rows(name):
    """The rows of one constexpr table in tables.cpp, as lists of floats."""
    text = TABLES.read_text()
    body = re.search(name + r"\[[^=]*=\s*\{(.*?)\n\};", text, re.S).group(1)
    return [[float(v) for v in row.split(",")] for row in re.findall(r"\{([^{}]*)\}", body)]


# --- The program -----------------------------------------------------------

def zelvo_calc(cases):
    """Runs `zelvo calc --csv` on one CSV sweep of `cases` (dicts of case
    keys, all with the same keys) and returns the result row of each case, in
    order, or None for a case the program refused."""
    keys = list(cases[0])
    sweep = io.StringIO()
    writer = csv.writer(sweep, lineterminator="\n")
    writer.writerow(keys)
    for case in cases:
        writer.writerow([case[key] for key in keys])
    with tempfile.NamedTemporaryFile("w", suffix=".csv") as sweep_file:
        sweep_file.write(sweep.getvalue())
        sweep_file.flush()
        run = subprocess.run([str(ZELVO), "calc", "--csv", sweep_file.name], capture_output=True,
                             text=True, check=False)
    rows = [None] * len(cases)
    for row in csv.DictReader(io.StringIO(run.stdout)):
        line = int(row["source"].rsplit(":", 1)[1])  # the header is line 1
        rows[line - 2] = row
    return rows


def real(text):
    return float(text) if text else None


# --- Comparisons -----------------------------------------------------------

CENTISTOKE = 1.07639e-05  # ft2/s, as the program converts


def friction_factor_comparison():
    """A 12 in schedule 40 line carrying a liquid of 1 cSt at the flows and
    with the roughnesses that give the grid's Reynolds numbers and relative
    roughnesses; the program's friction factor against fluids' exact
    Colebrook root at the Reynolds number the program reports."""
    bore_ft = 11.938 / 12
    cases, grid = [], []
    for i in range(81):
        reynolds = 10 ** (math.log10(2000) + i * (8 - math.log10(2000)) / 80) * (1 + 1e-9)
        for j in range(81):
            roughness = f"{10 ** (-6 + j * (math.log10(0.05) + 6) / 80) * bore_ft:.2e}"
            icfm = reynolds * CENTISTOKE / bore_ft * math.pi * bore_ft ** 2 / 4 * 60
            cases.append({"pipe.nominal_size": 12, "pipe.schedule": 40,
                          "pipe.roughness": roughness, "fluid.type": "liquid",
                          "fluid.viscosity": 1, "fluid.viscosity_units": "cs",
                          "fluid.flow_rate": repr(icfm), "fluid.flow_units": "ICFM"})
            grid.append(float(roughness))
    worst, total, count = (0.0, 0, 0), 0.0, 0
    for roughness, row in zip(grid, zelvo_calc(cases)):
        reynolds = real(row["reynolds_number"])
        ed = roughness / (real(row["inside_diameter_in"]) / 12)
        deviation = abs(real(row["friction_factor"]) / friction.Colebrook(reynolds, ed) - 1)
        total += deviation
        count += 1
        if deviation > worst[0]:
            worst = (deviation, reynolds, ed)
    print("Friction factor against the exact Colebrook root, Re 2000 to 1e8, e/D 1e-6 to 0.05:")
    print(f"  largest deviation {100 * worst[0]:.2f} % (Re {worst[1]:.3g}, e/D {worst[2]:.3g}),"
          f" mean {100 * total / count:.2f} % over {count} cases")


def exact_outlet_pressure(rho, fd, p1, p_choke, length, diameter, mass):
    """The outlet pressure (Pa) of the exact isothermal equation for a mass
    flow below the choked one, by bisection between the choke pressure and
    P1 on fluids' mass flow for a given outlet pressure (its own solver
    fails where the choke pressure underflows)."""
    low, high = p_choke, p1
    for _ in range(200):
        middle = (low + high) / 2
        if compressible.isothermal_gas(rho, fd, P1=p1, P2=middle, L=length, D=diameter) > mass:
            low = middle
        else:
            high = middle
    return (low + high) / 2


GAS_LINES = [(size, length, p1) for size in (1, 2, 4, 8, 12) for length in (100, 1000, 10000)
             for p1 in (14.7, 100, 500)]
GAS_SG, GAS_T, GAS_CP, ROUGHNESS_FT = 0.6, 520.0, 0.011, 0.00015


def pipe_bore_in(size):
    return piping.nearest_pipe(NPS=size, schedule="40")[1] / INCH


def choke_pressure(p1, fd, diameter, length):
    """The outlet pressure (Pa) at which isothermal flow chokes. Long lines
    choke at one too small for fluids to resolve (0 or NaN): a billionth of
    P1 stands for it."""
    p_choke = compressible.P_isothermal_critical_flow(p1, fd, diameter, length)
    return p_choke if math.isfinite(p_choke) and p_choke > 1e-9 * p1 else 1e-9 * p1


def exact_friction_factor(mass_kg_s, d_in, rho1):
    """fluids' Colebrook root at the Reynolds number of a mass flow of the
    gas lines' gas."""
    velocity = mass_kg_s / LB / rho1 / (math.pi * (d_in / 12) ** 2 / 4)  # ft/s
    nu = GAS_CP / (0.016018 * rho1) * CENTISTOKE
    return friction.Colebrook(velocity * d_in / 12 / nu, ROUGHNESS_FT / (d_in / 12))


def true_maximum_flow(size, length_ft, p1, rho1):
    """The choked mass flow (kg/s) of exact isothermal flow, at the exact
    friction factor of that flow."""
    d_in = pipe_bore_in(size)
    d_m, length_m = d_in * INCH, length_ft * FOOT
    mass = 1.0
    for _ in range(20):
        f = exact_friction_factor(mass, d_in, rho1)
        p_choke = choke_pressure(p1 * PSI, f, d_m, length_m)
        mass = compressible.isothermal_gas(rho1 * LB_PER_FT3, f, P1=p1 * PSI, P2=p_choke,
                                           L=length_m, D=d_m)
    return mass


def gas_case(size, length_ft, p1, scfm, roughness_ft=ROUGHNESS_FT):
    return {"pipe.nominal_size": size, "pipe.schedule": 40, "pipe.roughness": roughness_ft,
            "pipe.length": length_ft, "fluid.type": "gas", "fluid.inlet_temperature": 60,
            "fluid.inlet_pressure": p1, "fluid.viscosity": GAS_CP,
            "fluid.viscosity_units": "cp", "fluid.specific_gravity": GAS_SG,
            "fluid.flow_rate": repr(scfm), "fluid.flow_units": "SCFM"}


def inlet_density(p1):
    """lb/ft3: what the program takes for a gas without a density, air's at
    the inlet times the specific gravity."""
    return AIR_DENSITY * GAS_SG * p1 / 14.7 * 520 / GAS_T


def gas_comparison():
    """The program's simplified drop against the exact isothermal drop at the
    program's Darcy friction factor, by inlet Mach number; choking; the
    program's Weymouth limit flow against the true maximum (choked) flow.
    Each line's limit flow is what the program shows for the largest flow
    its field takes; a line that passes even that is left out."""
    at_largest = zelvo_calc([gas_case(*line, LARGEST_FLOW) for line in GAS_LINES])
    lines = [(line, real(row["limit_flow"])) for line, row in zip(GAS_LINES, at_largest)
             if row and row["line_overloaded"] == "true"]
    bins = {"below 0.1": [], "0.1 to 0.2": [], "0.2 to 0.3": [], "above 0.3": []}
    choked_but_answered = 0
    limit_ratios = []
    points, cases = [], []
    for (size, length_ft, p1), limit_scfm in lines:
        rho1 = inlet_density(p1)
        limit_ratios.append(limit_scfm * 60 / 3600 * AIR_DENSITY * GAS_SG * LB /
                            true_maximum_flow(size, length_ft, p1, rho1) - 1)
        for fraction in [k / 40 for k in range(1, 60)]:
            if fraction * limit_scfm <= LARGEST_FLOW:
                points.append((size, length_ft, p1))
                cases.append(gas_case(size, length_ft, p1, fraction * limit_scfm))
    for (size, length_ft, p1), row in zip(points, zelvo_calc(cases)):
        d_in = pipe_bore_in(size)
        d_m, length_m = d_in * INCH, length_ft * FOOT
        rho1 = inlet_density(p1)
        sound = math.sqrt(p1 * 144 / rho1 * 32.174)  # isothermal, ft/s
        f = real(row["friction_factor"])
        velocity = real(row["flow_velocity_ft_s"])
        mass = rho1 * velocity * math.pi * (d_in / 12) ** 2 / 4 * LB  # kg/s
        p_choke = choke_pressure(p1 * PSI, f, d_m, length_m)
        m_max = compressible.isothermal_gas(rho1 * LB_PER_FT3, f, P1=p1 * PSI, P2=p_choke,
                                            L=length_m, D=d_m)
        overloaded = row["line_overloaded"] == "true"
        if mass > m_max:
            if not overloaded:
                choked_but_answered += 1
            continue
        if overloaded or row["formula"] != "simplified":
            continue
        p2 = real(row["outlet_pressure_psia"])
        exact_p2 = exact_outlet_pressure(rho1 * LB_PER_FT3, f, p1 * PSI, p_choke, length_m,
                                         d_m, mass) / PSI
        if p1 - exact_p2 < 1e-9 * p1:
            continue  # no drop to speak of
        mach = velocity / sound
        key = ("below 0.1" if mach < 0.1 else "0.1 to 0.2" if mach < 0.2 else
               "0.2 to 0.3" if mach < 0.3 else "above 0.3")
        bins[key].append((p1 - p2) / (p1 - exact_p2) - 1)
    print("Gas, simplified formula against exact isothermal flow (same friction factor),"
          f" {len(lines)} of {len(GAS_LINES)} lines of 1 to 12 in, 100 to 10000 ft, 14.7 to"
          f" 500 psia ({len(GAS_LINES) - len(lines)} pass more than the flow field takes),"
          f" {len(cases)} flows:")
    for key, values in bins.items():
        if values:
            print(f"  inlet Mach {key}: drop {100 * sum(values) / len(values):+.1f} % on average"
                  f" ({100 * min(values):+.1f} to {100 * max(values):+.1f} %), {len(values)} points")
    print(f"  flows beyond choking that still got an outlet pressure: {choked_but_answered}")
    print(f"  Weymouth limit flow against the true maximum flow: {100 * min(limit_ratios):+.0f} to"
          f" {100 * max(limit_ratios):+.0f} %")


def weymouth_switch_example():
    """2 in schedule 40, 0.003 ft, 1000 ft, 100 psia, 60 F, gravity 0.6,
    density at the inlet: a higher flow shows a lower drop."""
    print("Weymouth switch, 2 in schedule 40, roughness 0.003 ft, 1000 ft, 100 psia:")
    flows = (700, 720)
    rows = zelvo_calc([gas_case(2, 1000, 100, scfm, 0.003) for scfm in flows])
    for scfm, row in zip(flows, rows):
        formula = "Weymouth" if row["formula"] == "weymouth" else row["formula"]
        print(f"  {scfm} SCFM: drop {real(row['pressure_drop_psi']):.1f} psi by the {formula}"
              " formula")


def k_comparison():
    """The K tables against Crane 410 as fluids gives it (K = multiple of the
    fully turbulent friction factor of clean steel of the sch 40 bore)."""
    valves = table_rows("kValveRows")
    fitting_rows = table_rows("kFittingRows")
    crane = {
        "gate": lambda d: fittings.K_gate_valve_Crane(d, d, 0),
        "globe": lambda d: fittings.K_globe_valve_Crane(d, d),
        "angle": lambda d: fittings.K_angle_valve_Crane(d, d),
        "ball": lambda d: fittings.K_ball_valve_Crane(d, d, 0),
        "butterfly": lambda d: fittings.K_butterfly_valve_Crane(d),
        "plug": lambda d: fittings.K_plug_valve_Crane(d, d, 0),
        "swing check": lambda d: fittings.K_swing_check_valve_Crane(d),
        "standard 90 elbow": lambda d: 30 * friction.ft_Crane(d),
        "long-radius 90 elbow": lambda d: fittings.bend_rounded_Crane(d, 90, bend_diameters=1.5),
        "tee through run": lambda d: 20 * friction.ft_Crane(d),
        "tee through branch": lambda d: 60 * friction.ft_Crane(d),
        "close return bend": lambda d: 50 * friction.ft_Crane(d),
    }
    columns = {name: ("valve", i + 1) for i, name in enumerate(list(crane)[:7])}
    columns.update({name: ("fitting", i + 1) for i, name in enumerate(list(crane)[7:])})
    print("Resistance coefficients against Crane 410 (table K / Crane K - 1, by size):")
    for name, k_of in crane.items():
        table, column = columns[name]
        rows = valves if table == "valve" else fitting_rows
        parts = []
        for row in rows:
            size, k = row[0], row[column]
            if k == 0:
                continue
            parts.append((size, k / k_of(pipe_bore_in(size) * INCH) - 1))
        low = min(parts, key=lambda p: p[1])
        high = max(parts, key=lambda p: p[1])
        print(f"  {name}: {100 * low[1]:+.0f} % ({low[0]:g} in) to {100 * high[1]:+.0f} %"
              f" ({high[0]:g} in)")
        if name == "swing check":
            from_8 = [r for s, r in parts if s >= 8]
            print(f"    from 8 in up: {100 * min(from_8):+.0f} to {100 * max(from_8):+.0f} %")


def pipe_table_comparison():
    """Every wall (and outside diameter) against ASME B36.10 as fluids holds
    it; fluids keeps millimetres, so 0.002 in (0.02 in for the outside
    diameter, 273 mm being 10.748 in) is the same value."""
    differences = []
    for size, schedule, od, wall in table_rows("kPipeRows"):
        try:
            _, _, do, t = piping.nearest_pipe(NPS=size, schedule=str(int(schedule)))
        except Exception:  # a schedule fluids does not list for the size
            continue
        if abs(do / INCH - od) > 0.02 or abs(t / INCH - wall) > 0.002:
            differences.append(f"{size:g} in sch {int(schedule)}: od {od} wall {wall},"
                               f" B36.10 {do / INCH:.3f} {t / INCH:.3f}")
    print(f"Pipe table against ASME B36.10: {len(differences)} rows differ")
    for line in differences:
        print("  " + line)


def main():
    global ZELVO
    if len(sys.argv) > 1:
        ZELVO = pathlib.Path(sys.argv[1])
    if not TABLES.exists():
        sys.exit("run from a ZELVO source tree: src/model/tables.cpp not found")
    if not ZELVO.exists():
        sys.exit(f"{ZELVO} not found: build the program first, or name it")
    friction_factor_comparison()
    gas_comparison()
    weymouth_switch_example()
    k_comparison()
    pipe_table_comparison()


if __name__ == "__main__":
    main()
