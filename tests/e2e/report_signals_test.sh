#!/usr/bin/env bash
# Signals that end the real program while it prints, F7 on the project
# screen. Every report is then either whole or not there at all, and no file
# is left under a temporary name:
# - a report held open by its error window (a file size limit cuts its
#   .prn) when SIGTERM, SIGHUP, SIGINT or SIGSEGV comes: nothing is left,
#   and the summary on standard error says the .prn was not written and why;
# - a signal at any moment just after the report was asked for: the report
#   is all there, its four files whole and named in the summary, or none.
# Arguments: path of zelvo, the tests build directory.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/tmux_lib.sh"
zelvo=$1
tmux_work_in_scratch

# The inner shell runs the program with stderr in the file given first and
# the limits given second, then shows its exit status, and stays so that
# the screen can be read. The limits bind the program alone: a shell under a
# file-size limit may end itself with SIGXFSZ once its child has died.
# shellcheck disable=SC2016  # expanded by the inner shell
report='err=$1; limits=$2; shift 2; (eval "$limits"; exec "$@" 2>"$err"); echo "ended $?"
exec sleep 60'

start() {
  local limits=$1
  shift
  tmux_start env TERM=xterm-256color LANG=C.UTF-8 sh -c "$report" sh "$work/err" "$limits" "$@"
  tmux_title_to_project_screen
  tmux_send F7
  tmux_wait_contains "[ PRINT WINDOW ]"
}

# --- A report held open by its error window --------------------------------
for signal in TERM HUP INT SEGV; do
  TMUX_CONTEXT="SIG$signal while the report's error window waits"
  mkdir "$work/open-$signal" && cd "$work/open-$signal"
  # 2 KB: the header fits in the .prn, the body does not.
  start "ulimit -f 2; ulimit -c 0" "$zelvo"
  tmux_send Enter
  tmux_wait_contains "Program Error Window"
  [[ $(ls -A) == .zelvo-*.prn.part ]] || fail "no report under way: $(ls -A)"
  kill -s "$signal" "$(tmux_child_pid zelvo)"
  if [[ $signal == SEGV ]]; then
    # Whatever handled it before the program (a sanitizer's report and
    # exit, or the default) gives the status.
    tmux_wait_contains "ended "
  else
    tmux_wait_contains "ended $((128 + $(kill -l "$signal")))"
  fi
  [[ -z "$(ls -A)" ]] || fail "files left: $(ls -A)"
  if [[ $signal != SEGV ]]; then
    tmux_assert_file_lines "$work/err" "zelvo: zelvo-report-001.prn not written: File too large" \
      "zelvo: printer error 27: zelvo-report-001.prn: File too large"
  fi
  cd "$work"
done

# --- A signal at any moment of a report -------------------------------------
# The whole report, printed and left to the end: every report of the runs
# below prints the same case.
TMUX_CONTEXT="the whole report"
mkdir "$work/whole" && cd "$work/whole"
start "" "$zelvo"
tmux_send Enter
tmux_wait_text 5 16 " Project Information "
tmux_send F10
tmux_wait_contains "Enter 'X' to EXIT program, or "
tmux_send X Enter
tmux_wait_contains "ended 0"
cd "$work"
whole=(zelvo-report-001.pdf zelvo-report-001.prn zelvo-report-001.toml zelvo-report-001.txt)
[[ "$(ls -A whole)" == "$(printf '%s\n' "${whole[@]}")" ]] || fail "whole: $(ls -A whole)"

for signal in TERM HUP; do
  for delay in 0 0.002 0.005 0.01 0.02 0.05; do
    TMUX_CONTEXT="SIG$signal ${delay}s after the report was asked for"
    mkdir "$work/any-$signal-$delay" && cd "$work/any-$signal-$delay"
    start "" "$zelvo"
    pid=$(tmux_child_pid zelvo)
    tmux_send Enter
    sleep "$delay"
    kill -s "$signal" "$pid"
    tmux_wait_contains "ended $((128 + $(kill -l "$signal")))"
    mapfile -t files < <(ls -A)
    if ((${#files[@]} > 0)); then
      [[ "${files[*]}" == "${whole[*]}" ]] || fail "files: ${files[*]}"
      for name in zelvo-report-001.prn zelvo-report-001.txt zelvo-report-001.toml; do
        cmp -s "$name" "$work/whole/$name" || fail "$name is not whole"
      done
      pdfinfo zelvo-report-001.pdf >/dev/null 2>&1 || fail "the PDF is not whole"
      tmux_assert_file_lines "$work/err" "zelvo: wrote zelvo-report-001.prn" "zelvo: wrote zelvo-report-001.txt" \
        "zelvo: wrote zelvo-report-001.pdf" "zelvo: wrote zelvo-report-001.toml"
    else
      tmux_assert_file_lines "$work/err" ""
    fi
    cd "$work"
  done
done

cd /
rm -rf "$work"
echo "report_signals_test: ok"
