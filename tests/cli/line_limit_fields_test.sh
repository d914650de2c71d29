#!/usr/bin/env bash
# The fields of a line at its limits in zelvo calc's JSON, CSV and table:
# the 2 in line of 1000 ft at 100 psia passes at most 699 SCFM, so 720 SCFM
# lies beyond choking (and takes the Weymouth formula); a liquid has no
# choked flow and no outlet Mach number.
# Argument: path of zelvo.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/cli_lib.sh"
cli_begin "$1"
printf '[pipe]\nnominal_size = 2\nschedule = 40\nroughness = "0.003"\nlength = 1000.0\n[fluid]\ntype = "gas"\ninlet_pressure = 100.0\nviscosity = "0.011"\nviscosity_units = "cp"\nspecific_gravity = "0.6"\nflow_rate = 720.0\nflow_units = "SCFM"\n' >choked.toml
printf '[fluid]\ntype = "liquid"\n' >water.toml
choked_note="Beyond choked flow: this line passes at most 699 [SCFM]"
weymouth_note="Weymouth formula: the simplified formula cannot pass this flow"

expect_run 0 stdout '"method": "program",
      "choked": true,
      "choked_flow": 699.03646'                                         calc --json choked.toml
expect_run 0 stdout '"outlet_mach": 0.0939831'                          calc --json choked.toml
expect_run 0 stdout "\"notes\": [
        \"$choked_note\",
        \"$weymouth_note\"
      ]"                                                                calc --json choked.toml
expect_run 0 stdout '"method": "program",
      "choked": null,
      "choked_flow": null,
      "outlet_mach": null,
      "notes": []'                                                      calc --json water.toml
expect_run 0 stdout "method,choked,choked_flow,outlet_mach,notes"       calc --csv choked.toml
expect_run 0 stdout ",program,true,699.03646"                           calc --csv choked.toml
expect_run 0 stdout ",$choked_note; $weymouth_note"                     calc --csv choked.toml
expect_run 0 stdout ",program,,,,"                                      calc --csv water.toml
# By the exact method the line has no outlet and no drop at that flow.
expect_run 0 stdout '"pressure_drop_psi": null'                         calc --json --method exact choked.toml
expect_run 0 stdout '"outlet_pressure_psia": null,
      "formula": "isothermal"'                                          calc --json --method exact choked.toml
expect_run 0 stdout ",exact,true,699.03646"                             calc --csv --method exact choked.toml
expect_run 0 stdout "  Pressure loss             none
  Pressure drop / 100 ft    none"                                       calc --method exact choked.toml
expect_run 0 stdout "  Note                      $choked_note
  Note                      $weymouth_note"                             calc choked.toml
cli_finish line_limit_fields_test
