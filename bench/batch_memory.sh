#!/usr/bin/env bash
# Peak resident memory of zelvo calc on a sweep of 1 000 000 cases, CSV in,
# CSV and JSON out, one worker thread and eight, under /usr/bin/time -v.
# Usage: bash bench/batch_memory.sh build/bench/zelvo
set -euo pipefail
zelvo=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work/sweep.csv" <<'PY'
import sys
sizes = ["1", "2", "3", "4", "6", "8", "10", "12"]
with open(sys.argv[1], "w") as f:
    f.write("pipe.nominal_size,pipe.schedule,pipe.length,fittings.gate,fittings.standard_elbow,"
            "fluid.type,fluid.inlet_pressure,fluid.viscosity,fluid.specific_gravity,"
            "fluid.flow_rate,fluid.flow_units\n")
    for i in range(1000000):
        gas = i % 2 == 1
        f.write(sizes[i % 8] + (",80," if i % 3 == 0 else ",40,") +
                f"{100 + (i % 50) * 20},{i % 3},{i % 5}," +
                ("gas,100,0.011,0.6," if gas else "liquid,,1,,") +
                f"{50 + (i % 97) * 10}" + (",SCFM\n" if gas else ",GPM\n"))
PY
echo "input: $(stat -c %s "$work/sweep.csv") bytes, 1 000 000 cases"
for format in csv json; do
  for jobs in 1 8; do
    /usr/bin/time -v "$zelvo" calc "--$format" -j "$jobs" "$work/sweep.csv" 2>"$work/time" |
      wc -c >"$work/bytes"
    printf '%-4s -j %d: %s KB peak resident, %s bytes out, %s s\n' "$format" "$jobs" \
      "$(sed -n 's/^\tMaximum resident set size (kbytes): //p' "$work/time")" "$(cat "$work/bytes")" \
      "$(sed -n 's/^\tElapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time")"
  done
done
