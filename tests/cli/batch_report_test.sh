#!/usr/bin/env bash
# zelvo calc --report and --plot besides the numbers: each case's report
# files are named on standard error, a case without a date is dated today
# as F7 dates it, and a picture that exists fails only itself, the numbers
# and the other files still there.
# Argument: path of zelvo.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/cli_lib.sh"
cli_begin "$1"

printf 'label,project.date,pipe.nominal_size,fluid.flow_rate\nfirst,,4,100\ndated,03-07-2026,6,200\n' >two.csv
mkdir plots
echo keep >plots/two-3.png
status=0
"$zelvo" calc --csv --report --plot plots two.csv >out.csv 2>err || status=$?
[[ $status == 1 ]] || cli_fail "exit status $status, want 1 for the picture that exists"
want="zelvo: two.csv:2: wrote zelvo-report-001.prn, zelvo-report-001.txt, zelvo-report-001.pdf, zelvo-report-001.toml
zelvo: two.csv:3: plots/two-3.png exists; not overwritten
zelvo: two.csv:3: wrote zelvo-report-002.prn, zelvo-report-002.txt, zelvo-report-002.pdf, zelvo-report-002.toml"
[[ $(cat err) == "$want" ]] || cli_fail "stderr:"$'\n'"$(cat err)"$'\n'"want:"$'\n'"$want"
# The chart's PNG that exists stays; its SVG and the F6 plot are written.
[[ $(cat plots/two-3.png) == keep && -s plots/two-3.svg && -s plots/two-3-screen.png ]] ||
  cli_fail "pictures of row 3: $(ls plots)"
for file in two-2.svg two-2.png two-2-screen.png; do
  [[ -s plots/$file ]] || cli_fail "no plots/$file: $(ls plots)"
done
# Both cases have their results.
[[ $(grep -c '^two.csv:[23],\(first\|dated\),,4\?6\?,' out.csv) == 2 ]] || cli_fail "results:"$'\n'"$(cat out.csv)"

today=$(date +%m-%d-%Y)
grep -q "DATE:  $today" zelvo-report-001.txt || cli_fail "report 1 is not dated $today: $(grep DATE zelvo-report-001.txt)"
grep -qx "date = \"$today\"" zelvo-report-001.toml || cli_fail "case file 1 is not dated $today"
grep -q "DATE:  03-07-2026" zelvo-report-002.txt || cli_fail "report 2 lost its date: $(grep DATE zelvo-report-002.txt)"
cli_finish batch_report_test
