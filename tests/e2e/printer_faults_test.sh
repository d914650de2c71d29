#!/usr/bin/env bash
# The printer going wrong under the real program, F7 on the project screen:
# - under a file size limit the report cannot be written: error windows of
#   type 27, no file is left, the program goes on and quits normally;
# - through lp: an lp that is not there, or that exits 0 having read only
#   part of the report, gives error windows (24, 57); an lp still running
#   when an ending signal comes is ended and reaped before the program ends,
#   and so is one running when a crash signal comes;
# - once the program has ended and the terminal is back, standard error
#   lists the report files written and each printer fault's cause.
# Arguments: path of zelvo, the tests build directory.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/tmux_lib.sh"
zelvo=$1
tmux_work_in_scratch

# The inner shell runs its arguments with stderr in the file given first,
# then shows their exit status and whether the terminal modes are as
# before, and stays so that the screen can be read.
# shellcheck disable=SC2016  # expanded by the inner shell
report='err=$1; shift; before=$(stty -g); "$@" 2>"$err"; status=$?
[ "$(stty -g)" = "$before" ] && modes=same || modes=changed
echo "ended $status modes $modes"; exec sleep 60'

start() {
  rm -f "$work/err"
  tmux_start env TERM=xterm-256color LANG=C.UTF-8 sh -c "$report" sh "$work/err" "$@"
  tmux_title_to_project_screen
}

print() {
  tmux_send F7
  tmux_wait_contains "[ PRINT WINDOW ]"
  tmux_send Enter
}

# Dismisses the error windows one after the other, each of type $1 (each
# comes from another step of the report, so its address differs from the
# one before), until the project screen is back.
dismiss_errors() {
  local want=$1 address now deadline
  tmux_wait_contains "Program Error Window"
  while address=$(tmux_capture | grep -o "has occurred at address *[0-9]*"); do
    # Read the type from a screen that shows the window whole: under load a
    # capture can land while the window is still being drawn.
    deadline=$((SECONDS + TMUX_WAIT_SECONDS))
    until tmux_capture | grep -qF "An Error of Type  $want"; do
      ((SECONDS < deadline)) || fail "error window not of type $want ($address)"
      sleep 0.05
    done
    tmux_send Enter
    deadline=$((SECONDS + TMUX_WAIT_SECONDS))
    while now=$(tmux_capture | grep -o "has occurred at address *[0-9]*") &&
      [[ "$now" == "$address" ]]; do
      ((SECONDS < deadline)) || fail "the error window stays"
      sleep 0.05
    done
  done
  tmux_wait_text 5 16 " Project Information "
}

quit() {
  tmux_send F10
  tmux_wait_contains "Enter 'X' to EXIT program, or "
  tmux_send X Enter
  tmux_wait_contains "ended 0 modes same"
  [[ $(tmux_pane_format '#{alternate_on} #{wrap_flag} #{cursor_flag}') == "0 1 1" ]] ||
    fail "terminal not restored"
}

# Ends the program by signal $1 and checks the status and the terminal.
end_by() {
  kill -s "$1" "$(tmux_child_pid zelvo)" || fail "no program under the shell"
  tmux_wait_contains "ended $((128 + $(kill -l "$1"))) modes same"
  [[ $(tmux_pane_format '#{alternate_on}') == 0 ]] || fail "still on the alternate screen"
}

# --- The summary after a report --------------------------------------------
for ending in quit TERM HUP; do
  TMUX_CONTEXT="report files, then $ending"
  mkdir "$work/files-$ending" && cd "$work/files-$ending"
  start "$zelvo"
  print
  tmux_wait_text 5 16 " Project Information "
  if [[ "$ending" == quit ]]; then quit; else end_by "$ending"; fi
  tmux_assert_file_lines "$work/err" "zelvo: wrote zelvo-report-001.prn" "zelvo: wrote zelvo-report-001.txt" \
    "zelvo: wrote zelvo-report-001.pdf" "zelvo: wrote zelvo-report-001.toml"
  cd "$work"
done

# --- A file size limit -----------------------------------------------------
# 2 KB (bash counts in KB): the header fits, the body does not, and the form feed step fails too.
TMUX_CONTEXT="ulimit -f 2"
mkdir "$work/limited" && cd "$work/limited"
# shellcheck disable=SC2016  # expanded by the inner shell
start bash -c 'ulimit -f 2; exec "$0"' "$zelvo"
print
dismiss_errors 27
# Half a report is no report: nothing is left, under its name or another.
[[ -z "$(ls -A)" ]] || fail "files left: $(ls -A)"
tmux_send_text acme
tmux_wait_text 7 20 "ACME"
quit
tmux_assert_file_lines "$work/err" "zelvo: zelvo-report-001.prn not written: File too large" \
  "zelvo: printer error 27: zelvo-report-001.prn: File too large (2 times)"
cd "$work"

# --- lp --------------------------------------------------------------------
# A stand-in for lp that records its process id and then, by LP_MODE,
# sleeps without reading, does so ignoring SIGTERM, or reads 100 bytes and
# exits with success.
mkdir "$work/bin"
cat >"$work/bin/lp" <<'EOF'
#!/bin/sh
echo $$ >"$LP_PID_FILE.part" && mv "$LP_PID_FILE.part" "$LP_PID_FILE"
case "$LP_MODE" in
  sleep) exec sleep 60 ;;
  stubborn) trap '' TERM; while :; do sleep 0.05; done ;;
  early) exec dd bs=1 count=100 of=/dev/null 2>/dev/null ;;
esac
EOF
chmod +x "$work/bin/lp"

TMUX_CONTEXT="lp not on PATH"
start env ZELVO_PRINTER=lp PATH=/nonexistent "$zelvo"
print
dismiss_errors 24
quit
grep -qxE "zelvo: printer error 24: lp: command not found( \([0-9]+ times\))?" "$work/err" ||
  fail "stderr: $(cat "$work/err")"

TMUX_CONTEXT="lp that exits 0 early"
start env ZELVO_PRINTER=lp PATH="$work/bin:$PATH" LP_MODE=early LP_PID_FILE="$work/lp.pid" "$zelvo"
print
dismiss_errors 57
quit
grep -qE "^zelvo: printer error 57: lp: exited with status 0 " "$work/err" ||
  fail "stderr: $(cat "$work/err")"

# Prints with lp in LP_MODE $1 (under the command given after it), and
# returns once lp holds the report: its process id in lp_pid.
print_with_lp() {
  local mode=$1 deadline
  shift
  rm -f "$work/lp.pid"
  start "$@" env ZELVO_PRINTER=lp PATH="$work/bin:$PATH" LP_MODE="$mode" \
    LP_PID_FILE="$work/lp.pid" "$zelvo"
  print
  tmux_wait_contains "PRINTING..."
  deadline=$((SECONDS + TMUX_WAIT_SECONDS))
  until [[ -s "$work/lp.pid" ]]; do
    ((SECONDS < deadline)) || fail "lp did not start"
    sleep 0.05
  done
  lp_pid=$(cat "$work/lp.pid")
}

# The report fits in the pipe: the program waits for lp to read it.
for case in "TERM sleep" "HUP sleep" "INT sleep" "TERM stubborn"; do
  read -r signal mode <<<"$case"
  TMUX_CONTEXT="SIG$signal with lp running ($mode)"
  print_with_lp "$mode"
  end_by "$signal"
  # Ended and reaped by the program itself, not left to whoever adopts it.
  ! kill -0 "$lp_pid" 2>/dev/null || fail "lp ($lp_pid) outlived the program"
done

# A crash cannot unwind: its handler ends lp before the program dies of the
# signal (128 + N), or a sanitizer reports it and aborts (134) or exits (1).
for case in "SEGV sleep" "BUS sleep" "FPE sleep" "ILL stubborn" "ABRT stubborn"; do
  read -r signal mode <<<"$case"
  TMUX_CONTEXT="SIG$signal with lp running ($mode)"
  # shellcheck disable=SC2016  # expanded by the inner shell
  print_with_lp "$mode" sh -c 'ulimit -c 0; exec "$@"' sh
  kill -s "$signal" "$(tmux_child_pid zelvo)" || fail "no program under the shell"
  tmux_wait_contains " modes same"
  status=$(tmux_capture | sed -n 's/^ended \([0-9]*\) .*/\1/p')
  [[ "|$((128 + $(kill -l "$signal")))|134|1|" == *"|$status|"* ]] || fail "exit status $status"
  ! kill -0 "$lp_pid" 2>/dev/null || fail "lp ($lp_pid) outlived the program"
done

cd /
rm -rf "$work"
echo "printer_faults_test: ok"
