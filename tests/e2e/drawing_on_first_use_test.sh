#!/usr/bin/env bash
# The drawing libraries come with the first report, not with the start:
# - at the title screen the real program maps no shared object beyond the C
#   and C++ runtimes and the terminfo library (no cairo, fontconfig,
#   FreeType, libpng, nor the drawing module);
# - F7 on the results loads the module and writes the PDF page, byte for
#   byte the one the page writer linked into a program draws from the same
#   printer bytes and case (the creation time aside), with its chart page;
# - a program copied away from its module still starts and prints: the
#   report's .prn and .txt are written, the PDF page gives error windows of
#   type 57, and standard error names the module it looked for.
# Arguments: path of zelvo, the tests build directory.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/tmux_lib.sh"
zelvo=$(realpath "$1")
tools=$2
tmux_work_in_scratch

# The shared objects the program has mapped now, by file name without the
# version (libc.so, zelvo-drawing.so).
mapped_objects() {
  grep -oE '/[^ ]+\.so[.0-9]*$' "/proc/$1/maps" | sed -E 's|.*/||; s/\.so[.0-9]*$/.so/' | sort -u
}

# The sanitizers' runtimes come with a sanitized build.
start_up_objects='^(ld-linux-x86-64|libc|libm|libstdc\+\+|libgcc_s|libtinfo|libasan|libubsan)\.so$'

to_title_screen() {
  tmux_start env TERM=xterm-256color LANG=C.UTF-8 sh -c 'exec "$@" 2>"$0"' "$work/err" "$@"
  tmux_wait_text 11 19 "Pipeline Pressure Drop and Flow Calculations"
}

# The default case's results, then F7.
print_on_results() {
  tmux_title_to_results
  tmux_send F7
  tmux_wait_contains "[ PRINT WINDOW ]"
  tmux_send Enter
}

quit() {
  tmux_send F10
  tmux_wait_contains "Enter 'X' to EXIT program, or "
  tmux_send X Enter
  status=$(tmux_wait_exit)
  [[ "$status" == 0 ]] || fail "exit status $status, want 0"
}

# Dates are the only bytes allowed to differ.
undated() {
  sed -E 's/\/(CreationDate|ModDate) \(D:[0-9]+[^)]*\)/\/\1 (D:)/' "$1"
}

TMUX_CONTEXT="start"
to_title_screen "$zelvo"
program=$(tmux_program_pid)
[[ $(basename "$(readlink "/proc/$program/exe")") == zelvo ]] || fail "$program is not the program"
extra=$(mapped_objects "$program" | grep -vE "$start_up_objects" || true)
[[ -z "$extra" ]] || fail "mapped at the title screen: $(echo $extra)"

TMUX_CONTEXT="the first report"
print_on_results
tmux_wait_text 8 32 " Analysis Results "
deadline=$((SECONDS + TMUX_WAIT_SECONDS))
until tail -c 8 zelvo-report-001.pdf 2>/dev/null | grep -q '%%EOF'; do
  ((SECONDS < deadline)) || fail "no whole zelvo-report-001.pdf"
  sleep 0.05
done
for object in zelvo-drawing.so libcairo.so libfontconfig.so libfreetype.so; do
  mapped_objects "$program" | grep -qxF "$object" || fail "$object not mapped after the report"
done
"$tools/pdf_page_tool" 1 zelvo-report-001.toml <zelvo-report-001.prn >linked-in.pdf
cmp -s <(undated zelvo-report-001.pdf) <(undated linked-in.pdf) ||
  fail "the module's PDF page differs from the linked-in writer's: $(cmp <(undated zelvo-report-001.pdf) <(undated linked-in.pdf) || true)"
pdfinfo zelvo-report-001.pdf | grep -qE '^Pages: +2$' || fail "want the printed page and the chart page"
quit

TMUX_CONTEXT="no module beside the program"
mkdir -p "$work/alone/bin" "$work/alone/run"
cp "$(realpath "$zelvo")" "$work/alone/bin/zelvo"
cd "$work/alone/run"
to_title_screen "$work/alone/bin/zelvo"
print_on_results
tmux_wait_contains "Program Error Window"
tmux_capture | grep -qF "An Error of Type  57" || fail "the error window is not of type 57"
tmux_send Enter
tmux_wait_text 8 32 " Analysis Results "
quit
grep -qxE "zelvo: printer error 57: zelvo-report-001\.pdf: cannot load the drawing module $work/alone/[^ ]+/zelvo-drawing\.so: cannot open shared object file: No such file or directory" "$work/err" ||
  fail "stderr: $(cat "$work/err")"
[[ -s zelvo-report-001.prn && -s zelvo-report-001.txt && ! -e zelvo-report-001.pdf ]] ||
  fail "want the .prn and the .txt without a .pdf: $(ls)"

cd /
rm -rf "$work"
echo "drawing_on_first_use_test: ok"
