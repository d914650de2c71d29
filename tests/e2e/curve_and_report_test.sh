#!/usr/bin/env bash
# From the results screen of the default case in the real program: F6 shows
# the system curve with its captions and a key brings the results back; F7
# and a key write zelvo-report-001.prn, .txt and .pdf in the working
# directory, the text page with its box drawn and the PDF with its words
# and the chart on its second page, and a second F7 writes -002.
# Arguments: path of zelvo, the tests build directory.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/tmux_lib.sh"
zelvo=$1
tmux_work_in_scratch

tmux_start env TERM=xterm-256color LANG=C.UTF-8 "$zelvo"
tmux_wait_text 11 19 "Pipeline Pressure Drop and Flow Calculations"
tmux_title_to_results
tmux_assert_text_at 25 41 "6GRAPH"

tmux_send F6
tmux_wait_contains "Flow Rate [GPM]  (Scale x  100 )"
tmux_assert_text_at 4 1 "Head vs Flow"
tmux_assert_text_at 8 1 "Circle:"
tmux_send q
tmux_wait_text 8 32 " Analysis Results "
tmux_assert_text_at 9 3 "Nominal Pipe Size [in]:   6"

tmux_send F7
tmux_wait_contains "[ PRINT WINDOW ]"
tmux_send Enter
tmux_wait_text 8 32 " Analysis Results "
deadline=$((SECONDS + 10))
until [[ -s zelvo-report-001.txt && -s zelvo-report-001.pdf ]]; do
  ((SECONDS < deadline)) || fail "no zelvo-report-001.txt and .pdf"
  sleep 0.05
done
[[ -s zelvo-report-001.prn ]] || fail "no zelvo-report-001.prn"
[[ $(head -c 2 zelvo-report-001.prn | od -An -tx1 | tr -d ' ') == "1b40" ]] ||
  fail "the printer stream does not start with ESC @"
grep -qF "┌─────────────────────────" zelvo-report-001.txt || fail "no box drawn in the text page"
grep -qF "ZELVO:  Pipeline Flow and Pressure Drop Analysis" zelvo-report-001.txt ||
  fail "no title in the text page"

tmux_send F7
tmux_wait_contains "[ PRINT WINDOW ]"
tmux_send Enter
deadline=$((SECONDS + 10))
until [[ -s zelvo-report-002.txt && -s zelvo-report-002.prn ]]; do
  ((SECONDS < deadline)) || fail "no second report"
  sleep 0.05
done
cmp -s zelvo-report-001.prn zelvo-report-002.prn || fail "the same case printed differently"
# The first report is whole by now, its PDF too: the printed page, then the
# system curve's chart and table.
pdftotext -layout -f 1 -l 1 zelvo-report-001.pdf - |
  grep -qF "Pipeline Flow and Pressure Drop Analysis" || fail "no title in the PDF page"
pdfinfo zelvo-report-001.pdf | grep -q "^Pages: *2$" || fail "the PDF is not two pages"
page2=$(pdftotext -layout -f 2 -l 2 zelvo-report-001.pdf -)
for caption in "Flow Rate [GPM]" "Friction Head [ft]" "Design point: 100 GPM"; do
  grep -qF "$caption" <<<"$page2" || fail "no '$caption' on the PDF's second page"
done

tmux_send F10 X Enter
status=$(tmux_wait_exit)
[[ "$status" == 0 ]] || fail "exit status $status, want 0"
cd /
rm -rf "$work"
echo "curve_and_report_test: ok"
