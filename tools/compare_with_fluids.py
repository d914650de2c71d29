#!/usr/bin/python3
"""Measures ZELVO's results against the open engineering library fluids
(Debian package python3-fluids): the exact Colebrook equation, full
isothermal gas flow with its acceleration term and choking, the Crane 410
resistance coefficients and the ASME B36.10 pipe schedules.

Run from the source tree after a build:
    tools/compare_with_fluids.py [path to zelvo]
(build/release/zelvo by default). Each grid of cases goes to `zelvo calc
--csv` as a CSV sweep, by the program's method and by the exact one, and
what the program answers (Reynolds number, friction factor, outlet pressure,
formula, limit flow, choked flow, notes) is compared with fluids: the
figures measure the program, not a copy of its formulas. It prints the
figures the README's "Accuracy" section quotes. Neither the build nor the
tests need it.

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

def zelvo_calc(cases, method="program"):
    """Runs `zelvo calc --csv --method METHOD` on one CSV sweep of `cases`
    (dicts of case keys, all with the same keys) and returns the result row
    of each case, in order, or None for a case the program refused."""
    keys = list(cases[0])
    sweep = io.StringIO()
    writer = csv.writer(sweep, lineterminator="\n")
    writer.writerow(keys)
    for case in cases:
        writer.writerow([case[key] for key in keys])
    with tempfile.NamedTemporaryFile("w", suffix=".csv") as sweep_file:
        sweep_file.write(sweep.getvalue())
        sweep_file.flush()
        run = subprocess.run([str(ZELVO), "calc", "--csv", "--method", method, sweep_file.name],
                             capture_output=True, text=True, check=False)
    rows = [None] * len(cases)
    for row in csv.DictReader(io.StringIO(run.stdout)):
        line = int(row["source"].rsplit(":", 1)[1])  # the header is line 1
        rows[line - 2] = row
    return rows


def real(text):
    return float(text) if text else None


def notes_of(row):
    return row["notes"].split("; ") if row["notes"] else []


def has_note(row, lead):
    return any(note.startswith(lead) for note in notes_of(row))


CHOKED_NOTE = "Beyond choked flow"
HIGH_VELOCITY_NOTE = "High velocity"
TRANSITIONAL_NOTE = "Transitional flow"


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
    transitional, noted, wrongly_noted = 0, 0, 0
    for roughness, row in zip(grid, zelvo_calc(cases)):
        reynolds = real(row["reynolds_number"])
        in_band = 2000 <= reynolds < 4000
        transitional += in_band
        noted += in_band and has_note(row, TRANSITIONAL_NOTE)
        wrongly_noted += not in_band and has_note(row, TRANSITIONAL_NOTE)
        ed = roughness / (real(row["inside_diameter_in"]) / 12)
        deviation = abs(real(row["friction_factor"]) / friction.Colebrook(reynolds, ed) - 1)
        total += deviation
        count += 1
        if deviation > worst[0]:
            worst = (deviation, reynolds, ed)
    print("Friction factor against the exact Colebrook root, Re 2000 to 1e8, e/D 1e-6 to 0.05:")
    print(f"  largest deviation {100 * worst[0]:.2f} % (Re {worst[1]:.3g}, e/D {worst[2]:.3g}),"
          f" mean {100 * total / count:.2f} % over {count} cases")
    print(f"  transitional flow noted on {noted} of the {transitional} cases of Re 2000 to 4000,"
          f" on {wrongly_noted} others")


def exact_outlet_pressure(rho, fd, p1, p_choke, length, diameter, mass):
    """The outlet pressure (Pa) of the exact isothermal equation for a mass
    flow below the choked one, by bisection between the choke pressure and
    P1 on fluids' mass flow for a given outlet pressure (its own solver
    fails where the choke pressure underflows)."""
    low, high = p_choke, p1
    for _ in range(100):
        middle = (low + high) / 2
        if compressible.isothermal_gas(rho, fd, P1=p1, P2=middle, L=length, D=diameter) > mass:
            low = middle
        else:
            high = middle
    return (low + high) / 2


GAS_LINES = [(size, length, p1) for size in (1, 2, 4, 8, 12) for length in (100, 1000, 10000)
             for p1 in (14.7, 100, 500)]
GAS_SG, GAS_T, GAS_CP = 0.6, 520.0, 0.011
# Drawn tubing to new commercial steel, cast iron, riveted steel.
ROUGHNESSES_FT = (0.00015, 0.00085, 0.003)


def pipe_bore_in(size):
    return piping.nearest_pipe(NPS=size, schedule="40")[1] / INCH


def choke_pressure(p1, fd, diameter, length):
    """The outlet pressure (Pa) at which isothermal flow chokes. Beyond f L/D
    of about 700 fluids' closed form underflows (0 or NaN); there the ratio
    r = P1/P2 comes from f L/D = r^2 - 1 - 2 ln r by bisection."""
    p_choke = compressible.P_isothermal_critical_flow(p1, fd, diameter, length)
    if math.isfinite(p_choke) and p_choke > 1e-6 * p1:
        return p_choke
    resistance = fd * length / diameter
    low, high = 1.0, math.sqrt(2 * (resistance + 1)) + 1
    for _ in range(200):
        middle = (low + high) / 2
        if middle ** 2 - 1 - 2 * math.log(middle) < resistance:
            low = middle
        else:
            high = middle
    return p1 / ((low + high) / 2)


def exact_friction_factor(mass_kg_s, d_in, rho1, roughness_ft):
    """fluids' Darcy factor (64/Re below 2000, else the Colebrook root) at
    the Reynolds number of a mass flow (kg/s) of the gas lines' gas."""
    velocity = mass_kg_s / LB / rho1 / (math.pi * (d_in / 12) ** 2 / 4)  # ft/s
    nu = GAS_CP / (0.016018 * rho1) * CENTISTOKE
    reynolds = velocity * d_in / 12 / nu
    return 64 / reynolds if reynolds < 2000 else friction.Colebrook(reynolds, roughness_ft / (d_in / 12))


def true_maximum_flow(d_in, length_ft, p1, rho1, roughness_ft):
    """The choked mass flow (kg/s) of exact isothermal flow in a bore of d_in
    inches, at the exact friction factor of that flow."""
    d_m, length_m = d_in * INCH, length_ft * FOOT
    mass = 1.0
    for _ in range(40):
        f = exact_friction_factor(mass, d_in, rho1, roughness_ft)
        p_choke = choke_pressure(p1 * PSI, f, d_m, length_m)
        mass = compressible.isothermal_gas(rho1 * LB_PER_FT3, f, P1=p1 * PSI, P2=p_choke,
                                           L=length_m, D=d_m)
    return mass


def gas_case(size, length_ft, p1, scfm, roughness_ft):
    return {"pipe.nominal_size": size, "pipe.schedule": 40, "pipe.roughness": roughness_ft,
            "pipe.length": length_ft, "fluid.type": "gas", "fluid.inlet_temperature": 60,
            "fluid.inlet_pressure": p1, "fluid.viscosity": GAS_CP,
            "fluid.viscosity_units": "cp", "fluid.specific_gravity": GAS_SG,
            "fluid.flow_rate": repr(scfm), "fluid.flow_units": "SCFM"}


def inlet_density(p1):
    """lb/ft3: what the program takes for a gas without a density, air's at
    the inlet times the specific gravity."""
    return AIR_DENSITY * GAS_SG * p1 / 14.7 * 520 / GAS_T


def share_text(part, whole):
    return f"{part} of {whole} ({100 * part / whole:.0f} %)" if whole else f"{part} of 0"


def gas_comparison(roughness_ft):
    """At one roughness: the program's simplified drop against the exact
    isothermal drop at the program's Darcy friction factor, by inlet Mach
    number; which flows lie beyond choking and whether the notes say so; the
    program's Weymouth limit flow against the true maximum (choked) flow;
    the exact method against fluids. Each line's limit flow is what the
    program shows for the largest flow its field takes; a line that passes
    even that is left out."""
    at_largest = zelvo_calc([gas_case(*line, LARGEST_FLOW, roughness_ft) for line in GAS_LINES])
    # Each line with its bore as the program has it (fluids keeps B36.10 in
    # millimetres: 26.64 mm for 1.049 in), since near choking the drop turns
    # on the last digits of the bore.
    lines = [(line, real(row["limit_flow"]), real(row["inside_diameter_in"]))
             for line, row in zip(GAS_LINES, at_largest)
             if row and row["line_overloaded"] == "true"]
    bins = {"below 0.1": [], "0.1 to 0.2": [], "0.2 to 0.3": [], "above 0.3": []}
    limit_ratios = []
    points, cases = [], []
    for (size, length_ft, p1), limit_scfm, d_in in lines:
        rho1 = inlet_density(p1)
        true_max = true_maximum_flow(d_in, length_ft, p1, rho1, roughness_ft)
        limit_ratios.append(limit_scfm * 60 / 3600 * AIR_DENSITY * GAS_SG * LB / true_max - 1)
        for fraction in [k / 40 for k in range(1, 60)]:
            scfm = fraction * limit_scfm
            if scfm <= LARGEST_FLOW:
                points.append((d_in, length_ft, p1, scfm, true_max))
                cases.append(gas_case(size, length_ft, p1, scfm, roughness_ft))
    beyond, beyond_noted, beyond_answered, beyond_answered_noted, noted_but_passes = 0, 0, 0, 0, 0
    weymouth, weymouth_beyond = 0, 0
    off_5, off_5_noted, fast_noted_within_5 = 0, 0, 0
    exact_deviations, exact_beyond_without_drop = [], 0
    for (d_in, length_ft, p1, scfm, true_max), row, exact_row in zip(
            points, zelvo_calc(cases), zelvo_calc(cases, "exact")):
        d_m, length_m = d_in * INCH, length_ft * FOOT
        rho1 = inlet_density(p1)
        sound = math.sqrt(p1 * 144 / rho1 * 32.174)  # isothermal, ft/s
        mass = scfm * AIR_DENSITY * GAS_SG * LB / 60  # kg/s of the flow asked
        overloaded = row["line_overloaded"] == "true"
        choked_note = has_note(row, CHOKED_NOTE)
        if row["formula"] == "weymouth" and not overloaded:
            weymouth += 1
            weymouth_beyond += mass > true_max
        if mass > true_max:
            beyond += 1
            beyond_noted += choked_note
            beyond_answered += not overloaded
            beyond_answered_noted += not overloaded and choked_note
            exact_beyond_without_drop += (exact_row["pressure_drop_psi"] == "" and
                                          exact_row["choked"] == "true")
            continue
        noted_but_passes += choked_note
        fd = exact_friction_factor(mass, d_in, rho1, roughness_ft)
        exact_p2 = exact_outlet_pressure(rho1 * LB_PER_FT3, fd, p1 * PSI,
                                         choke_pressure(p1 * PSI, fd, d_m, length_m), length_m,
                                         d_m, mass) / PSI
        if exact_row["pressure_drop_psi"] and p1 - exact_p2 > 1e-9 * p1:
            exact_deviations.append(real(exact_row["pressure_drop_psi"]) / (p1 - exact_p2) - 1)
        if overloaded or row["formula"] != "simplified":
            continue
        f = real(row["friction_factor"])
        p_choke = choke_pressure(p1 * PSI, f, d_m, length_m)
        m_max = compressible.isothermal_gas(rho1 * LB_PER_FT3, f, P1=p1 * PSI, P2=p_choke,
                                            L=length_m, D=d_m)
        if mass > m_max:
            continue  # chokes at the program's friction factor
        p2 = real(row["outlet_pressure_psia"])
        same_f_p2 = exact_outlet_pressure(rho1 * LB_PER_FT3, f, p1 * PSI, p_choke, length_m,
                                          d_m, mass) / PSI
        if p1 - same_f_p2 < 1e-9 * p1:
            continue  # no drop to speak of
        deviation = (p1 - p2) / (p1 - same_f_p2) - 1
        fast_note = has_note(row, HIGH_VELOCITY_NOTE)
        if deviation < -0.05:
            off_5 += 1
            off_5_noted += fast_note
        else:
            fast_noted_within_5 += fast_note
        mach = real(row["flow_velocity_ft_s"]) / sound
        key = ("below 0.1" if mach < 0.1 else "0.1 to 0.2" if mach < 0.2 else
               "0.2 to 0.3" if mach < 0.3 else "above 0.3")
        bins[key].append(deviation)
    print(f"Gas at roughness {roughness_ft} ft, {len(lines)} of {len(GAS_LINES)} lines of 1 to 12"
          f" in, 100 to 10000 ft, 14.7 to 500 psia ({len(GAS_LINES) - len(lines)} pass more than"
          f" the flow field takes), {len(cases)} flows:")
    print("  simplified formula against exact isothermal flow (same friction factor):")
    for key, values in bins.items():
        if values:
            print(f"    inlet Mach {key}: drop {100 * sum(values) / len(values):+.1f} % on average"
                  f" ({100 * min(values):+.1f} to {100 * max(values):+.1f} %),"
                  f" {len(values)} points")
    print(f"  flows beyond the true maximum (choked) flow: {beyond}, noted"
          f" {share_text(beyond_noted, beyond)}; answered with an outlet pressure"
          f" {share_text(beyond_answered, beyond)}, of those noted"
          f" {share_text(beyond_answered_noted, beyond_answered)}; the note on flows the line"
          f" passes: {noted_but_passes}")
    print(f"  Weymouth answers beyond the choked flow: {share_text(weymouth_beyond, weymouth)}")
    print(f"  simplified answers more than 5 % low: {off_5}, with the high-velocity note"
          f" {off_5_noted}; the note on answers within 5 %: {fast_noted_within_5}")
    print(f"  Weymouth limit flow against the true maximum flow: {100 * min(limit_ratios):+.0f} to"
          f" {100 * max(limit_ratios):+.0f} %")
    if exact_deviations:
        print(f"  exact method against fluids (Colebrook at the flow, isothermal_gas):"
              f" {100 * min(exact_deviations):+.4f} to {100 * max(exact_deviations):+.4f} % in the"
              f" drop over {len(exact_deviations)} flows it can pass; no drop and choked on"
              f" {share_text(exact_beyond_without_drop, beyond)} flows beyond choking")


def weymouth_switch_example():
    """2 in schedule 40, 0.003 ft, 1000 ft, 100 psia, 60 F, gravity 0.6,
    density at the inlet: a higher flow shows a lower drop."""
    print("Weymouth switch, 2 in schedule 40, roughness 0.003 ft, 1000 ft, 100 psia:")
    flows = (700, 720)
    rows = zelvo_calc([gas_case(2, 1000, 100, scfm, 0.003) for scfm in flows])
    for scfm, row in zip(flows, rows):
        formula = "Weymouth" if row["formula"] == "weymouth" else row["formula"]
        print(f"  {scfm} SCFM: drop {real(row['pressure_drop_psi']):.1f} psi by the {formula}"
              f" formula; choked flow {real(row['choked_flow']):.1f} SCFM; notes: {row['notes']}")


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
    for roughness_ft in ROUGHNESSES_FT:
        gas_comparison(roughness_ft)
    weymouth_switch_example()
    k_comparison()
    pipe_table_comparison()


if __name__ == "__main__":
    main()
