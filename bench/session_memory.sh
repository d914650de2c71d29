#!/usr/bin/env bash
# Peak resident memory of a whole session of the real program in tmux,
# measured by /usr/bin/time -v: the title screen, then passes that each type
# into the project screen and open help there, compute a case, draw its
# system curve and print its report (into files in a scratch directory).
# The first pass enters the typical case (4-inch schedule 40, 500 ft, two
# gate valves, four elbows, 250 GPM of water), the later ones compute it
# again; then a restart from the quit dialog, a pass of the default case and
# the end with F10 and X. With "no-report" as the third argument no pass
# prints its report, so the drawing module is never loaded.
# Arguments: path of zelvo, the number of passes (6 unless given), "report"
# (unless given) or "no-report".
# Prints the figure as "peak_resident_kb=N".
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/e2e/tmux_lib.sh"

zelvo=$(realpath "${1:?usage: session_memory.sh path-of-zelvo [passes]}")
passes=${2:-6}
report=${3:-report}
[[ "$report" == report || "$report" == no-report ]] || fail "want report or no-report, not $report"
[[ -x "$zelvo" ]] || fail "no program at $zelvo"
[[ -x /usr/bin/time ]] || fail "no /usr/bin/time"
work=$(mktemp -d)
cd "$work"

project_screen() {
  tmux_wait_contains " Project Information "
  tmux_send_text "QUON ENGINEERING PIPE CO."
  tmux_send F1
  tmux_wait_contains " Main Menu Help Screen "
  tmux_send Space
  tmux_wait_contains " Project Information "
  tmux_send Escape
}


# Curve, report, then a key for the next pass.
results_screen() {
  tmux_wait_text 8 32 " Analysis Results "
  tmux_send F6
  tmux_wait_contains "Head vs Flow"
  tmux_send q
  tmux_wait_text 8 32 " Analysis Results "
  if [[ "$report" == report ]]; then
    tmux_send F7
    tmux_wait_contains "[ PRINT WINDOW ]"
    tmux_send Enter
    tmux_wait_text 8 32 " Analysis Results "
  fi
  tmux_send Space
}

# Fields keep their text from pass to pass and typing adds to it, so the
# typical case is typed into a fresh record only.
one_pass() {
  project_screen
  if [[ $1 == typical ]]; then
    tmux_type_typical_case
  else
    tmux_wait_contains " Piping System Information "
    tmux_send Escape
  fi
  results_screen
}

title_screen() {
  tmux_wait_text 11 19 "Pipeline Pressure Drop and Flow Calculations"
  tmux_send Space
}

tmux_start env TERM=xterm-256color LANG=C.UTF-8 /usr/bin/time -v -o "$work/time.txt" "$zelvo"
title_screen
one_pass typical
for ((pass = 1; pass < passes; ++pass)); do one_pass again; done

tmux_wait_contains " Project Information "
tmux_send F10
tmux_wait_text 19 25 "Enter 'X' to EXIT program, or "
tmux_send_text n
tmux_send Enter
title_screen
one_pass default

tmux_wait_contains " Project Information "
tmux_send F10
tmux_wait_text 19 25 "Enter 'X' to EXIT program, or "
tmux_send X Enter
status=$(tmux_wait_exit)
[[ "$status" == 0 ]] || fail "exit status $status, want 0"

reports=$(find . -name 'zelvo-report-*.txt' | wc -l)
want_reports=$((passes + 1))
[[ "$report" == report ]] || want_reports=0
((reports == want_reports)) || fail "$reports reports printed, want $want_reports"
peak=$(sed -n 's/^\tMaximum resident set size (kbytes): //p' time.txt)
[[ -n "$peak" ]] || fail "no peak resident size in the output of /usr/bin/time"
cd /
rm -rf "$work"
echo "session_memory: $((passes + 1)) passes, one restart, $report"
echo "peak_resident_kb=$peak"
