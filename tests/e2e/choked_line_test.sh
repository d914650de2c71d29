#!/usr/bin/env bash
# A gas line pushed past its choked flow in the real program: the 2 in
# schedule 40 line of 1000 ft at 100 psia passes at most 699 SCFM, so at
# 700 SCFM the results screen shows the program's figures with the note that
# the line chokes first, and F7's report lists every note that applies.
# Arguments: path of zelvo, the tests build directory.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/tmux_lib.sh"
zelvo=$(realpath "$1")
tmux_work_in_scratch
printf '[pipe]\nnominal_size = 2\nschedule = 40\nroughness = "0.003"\nlength = 1000.0\n[fluid]\ntype = "gas"\ninlet_pressure = 100.0\nviscosity = "0.011"\nviscosity_units = "cp"\nspecific_gravity = "0.6"\nflow_rate = 700.0\nflow_units = "SCFM"\n' >header.toml

tmux_start env TERM=xterm-256color LANG=C.UTF-8 "$zelvo" header.toml
tmux_wait_text 11 19 "Pipeline Pressure Drop and Flow Calculations"
tmux_send Enter
tmux_wait_contains " Project Information "
tmux_send Escape
tmux_wait_text 6 56 "Available Pipe Sizes"
tmux_send Escape
tmux_wait_text 8 32 " Analysis Results "
tmux_assert_text_at 14 3 "Flow Rate :           700 [SCFM]"
# The figures stay as the simplified formula gives them.
tmux_assert_text_at 21 3 "Pressure Loss [psi] :         84.6"
tmux_assert_text_at 23 1 "│ Beyond choked flow: this line passes at most 699 [SCFM]"
tmux_assert_text_at 23 58 "                      │"

tmux_send F7
tmux_wait_contains "[ PRINT WINDOW ]"
tmux_send Enter
deadline=$((SECONDS + 10))
until [[ -s zelvo-report-001.txt ]]; do
  ((SECONDS < deadline)) || fail "no zelvo-report-001.txt"
  sleep 0.05
done
tmux_wait_text 8 32 " Analysis Results "
report=$(cat zelvo-report-001.txt)
notes=$(grep -A2 "Pressure Drop / 100 ELF" <<<"$report" | tail -2 | sed "s/^ *│//; s/ *│$//")
want="    Beyond choked flow: this line passes at most 699 [SCFM]
    High velocity (outlet Mach 0.39): this drop may read low"
[[ $notes == "$want" ]] || fail "report notes:
$notes
want:
$want"
tmux_send F10 X Enter
[[ $(tmux_wait_exit) == 0 ]] || fail "the program did not end with status 0"
cd /
rm -rf "$work"
echo "choked_line_test: ok"
