#!/usr/bin/env bash
# A case typed in the real program, F7: zelvo-report-001.toml is written
# beside the report files; zelvo calc --json on it gives the figures the
# results screen shows (each value in the screen's mask reads exactly as on
# the screen); zelvo zelvo-report-001.toml opens with the case on the entry
# screens and the same results screen.
# Arguments: path of zelvo, the tests build directory.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/tmux_lib.sh"
zelvo=$(realpath "$1")
tmux_work_in_scratch

results_screen() {
  tmux_capture | sed -n '4,24p'
}

tmux_start env TERM=xterm-256color LANG=C.UTF-8 "$zelvo"
tmux_wait_text 11 19 "Pipeline Pressure Drop and Flow Calculations"
tmux_send Enter
tmux_wait_contains " Project Information "
tmux_send_text "ACME PIPING"
tmux_send Escape
tmux_type_typical_case
tmux_wait_text 8 32 " Analysis Results "
typed_results=$(results_screen)

tmux_send F7
tmux_wait_contains "[ PRINT WINDOW ]"
tmux_send Enter
deadline=$((SECONDS + 10))
until [[ -s zelvo-report-001.toml && -s zelvo-report-001.txt ]]; do
  ((SECONDS < deadline)) || fail "no zelvo-report-001.toml beside the report"
  sleep 0.05
done
tmux_wait_text 8 32 " Analysis Results "
tmux_send F10 X Enter
[[ $(tmux_wait_exit) == 0 ]] || fail "the program did not end with status 0"
grep -qx 'company = "ACME PIPING"' zelvo-report-001.toml || fail "no company in the case file"

json=$("$zelvo" calc --json zelvo-report-001.toml) || fail "calc failed: $json"
value() {
  sed -n "s/^ *\"$1\": \\([-0-9.e+]*\\),\$/\\1/p" <<<"$json"
}
# name, printf form of the screen's mask, row, column on the results screen
while read -r name form row column; do
  number=$(value "$name")
  [[ -n $number ]] || fail "no $name in the JSON: $json"
  # shellcheck disable=SC2059  # the form comes from the table
  want=$(printf "$form" "$number")
  line=$(sed -n "$((row - 3))p" <<<"$typed_results")
  [[ ${line:column-1:${#want}} == "$want" ]] ||
    fail "$name $number: the screen shows '${line:column-1:${#want}}', calc gives '$want'"
done <<'TABLE'
equivalent_length_ft    %9.1f 11 70
reynolds_number         %9.0f 14 65
friction_factor         %6.4f 15 66
friction_head_ft            %8.1f 20 29
friction_head_ft_per_100ft  %8.2f 20 68
pressure_drop_psi           %8.1f 21 29
pressure_drop_psi_per_100ft %8.2f 21 68
hydraulic_horsepower_hp     %8.1f 22 29
flow_velocity_ft_s      %8.2f 22 68
TABLE
[[ $(value inside_diameter_in) == 4.026 ]] || fail "inside diameter $(value inside_diameter_in)"

# Opened again: the case on the entry screens, then the same results.
tmux_start env TERM=xterm-256color LANG=C.UTF-8 "$zelvo" zelvo-report-001.toml
tmux_wait_text 11 19 "Pipeline Pressure Drop and Flow Calculations"
tmux_send Enter
tmux_wait_text 7 20 "ACME PIPING"
tmux_send Escape
tmux_wait_text 6 56 "Available Pipe Sizes"
tmux_assert_text_at 6 25 "  4.00"
tmux_assert_text_at 7 24 " 40"
tmux_assert_text_at 9 25 " 500"
tmux_assert_text_at 12 25 "1"
tmux_assert_text_at 19 25 "   250.00"
tmux_send Escape
tmux_wait_text 8 32 " Analysis Results "
[[ $(results_screen) == "$typed_results" ]] ||
  fail "the reopened case shows other results:
$(diff <(echo "$typed_results") <(results_screen))"
tmux_send F10 X Enter
[[ $(tmux_wait_exit) == 0 ]] || fail "the reopened program did not end with status 0"
cd /
rm -rf "$work"
echo "case_file_round_trip_test: ok"
