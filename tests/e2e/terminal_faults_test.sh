#!/usr/bin/env bash
# The terminal going wrong under the real program:
# - every signal whose default would end it (SIGTERM, SIGHUP, SIGUSR1,
#   SIGXCPU, a real-time signal ...) ends it with 128 + the signal, the
#   terminal given back: main screen, autowrap on, cursor shown, the modes
#   exactly as before; SIGPIPE and SIGXFSZ change nothing;
# - the terminal closed under it ends it, by SIGHUP or, with SIGHUP ignored
#   as under nohup, through end of input: not left running, and not as a
#   quit (status 1 and a line saying so on stderr);
# - standard input or output not a terminal: one line on stderr, status 1,
#   nothing written to the output and the terminal left alone.
# Arguments: path of zelvo, the tests build directory.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/tmux_lib.sh"
zelvo=$1
tmux_work_in_scratch

# The inner shell runs its arguments, then shows their exit status and
# whether the terminal modes are as before, and stays so that the screen can
# be read.
# shellcheck disable=SC2016  # expanded by the inner shell
report='before=$(stty -g); "$@"; status=$?
[ "$(stty -g)" = "$before" ] && modes=same || modes=changed
echo "ended $status modes $modes"; exec sleep 60'

restored() {
  [[ $(tmux_pane_format '#{alternate_on} #{wrap_flag} #{cursor_flag}') == "0 1 1" ]]
}

# --- Ending signals -------------------------------------------------------
for signal in TERM INT QUIT HUP XCPU USR1 USR2 ALRM IO TRAP VTALRM PROF SYS PWR RTMIN RTMAX; do
  TMUX_CONTEXT="SIG$signal"
  want=$((128 + $(kill -l "$signal")))
  tmux_start env TERM=xterm-256color LANG=C.UTF-8 sh -c "$report" sh "$zelvo"
  tmux_title_to_project_screen
  tmux_send_text acme
  tmux_wait_text 7 20 "ACME"
  shell_pid=$(tmux_program_pid)
  program_pid=$(pgrep -P "$shell_pid" -x zelvo) || fail "no program under the shell"
  if [[ "$signal" == TERM ]]; then
    # Ignored: the program goes on.
    kill -s PIPE "$program_pid"
    kill -s XFSZ "$program_pid"
    tmux_send_text b
    tmux_wait_text 7 20 "ACMEB"
  fi
  kill -s "$signal" "$program_pid"
  tmux_wait_contains "ended $want modes same"
  restored || fail "terminal not restored: $(tmux_pane_format '#{alternate_on} #{wrap_flag} #{cursor_flag}')"
done
TMUX_CONTEXT=""

# --- Crash signals --------------------------------------------------------
# The terminal is given back first, then the signal takes its own course:
# the program dies of it (128 + N), or a sanitizer reports it and aborts
# (134) or exits (1).
for signal in SEGV BUS FPE ILL ABRT; do
  TMUX_CONTEXT="SIG$signal"
  tmux_start env TERM=xterm-256color LANG=C.UTF-8 sh -c "ulimit -c 0; $report" sh "$zelvo"
  tmux_title_to_project_screen
  shell_pid=$(tmux_program_pid)
  program_pid=$(pgrep -P "$shell_pid" -x zelvo) || fail "no program under the shell"
  kill -s "$signal" "$program_pid"
  tmux_wait_contains " modes same"
  status=$(tmux_capture | sed -n 's/^ended \([0-9]*\) .*/\1/p')
  [[ "|$((128 + $(kill -l "$signal")))|134|1|" == *"|$status|"* ]] ||
    fail "exit status $status"
  restored || fail "terminal not restored: $(tmux_pane_format '#{alternate_on} #{wrap_flag} #{cursor_flag}')"
done
TMUX_CONTEXT=""

# --- The terminal closed under the program --------------------------------
# The shell ignores SIGHUP to outlive the terminal and keep the status; the
# program gets SIGHUP back at its default unless the case says it ignores it.
# With SIGHUP at its default the program may see end of input before the
# signal comes: either way ends it. Its stderr goes to a file, to be read.
# shellcheck disable=SC2016  # expanded by the inner shell
outliving='trap "" HUP; ( [ "$2" = ignored ] || trap - HUP; exec "$0" 2>"$1.err" )
echo $? >"$1.part"; mv "$1.part" "$1"'
for case in "default kill-pane 129|1" "ignored kill-pane 1" "ignored kill-server 1"; do
  read -r hup close want <<<"$case"
  TMUX_CONTEXT="SIGHUP $hup, $close"
  status_file="$work/closed.$hup.$close"
  tmux_start env TERM=xterm-256color LANG=C.UTF-8 sh -c "$outliving" "$zelvo" "$status_file" "$hup"
  tmux_title_to_project_screen
  shell_pid=$(tmux_program_pid)
  program_pid=$(pgrep -P "$shell_pid" -x zelvo) || fail "no program under the shell"
  if [[ "$close" == kill-pane ]]; then
    tmux_cmd kill-pane -t "$TMUX_TARGET"
  else
    tmux_cmd kill-server
  fi
  deadline=$((SECONDS + TMUX_WAIT_SECONDS))
  until [[ -s "$status_file" ]]; do
    if ((SECONDS >= deadline)); then
      read -r -a stat <"/proc/$program_pid/stat" || fail "the program is gone but no status came"
      sleep 1
      read -r -a later <"/proc/$program_pid/stat" || true
      kill -KILL "$program_pid" 2>/dev/null || true
      fail "still running (state ${stat[2]}) after the terminal closed, using" \
        "$((later[13] + later[14] - stat[13] - stat[14])) clock ticks of CPU a second"
    fi
    sleep 0.05
  done
  got=$(cat "$status_file")
  [[ "|$want|" == *"|$got|"* ]] || fail "exit status $got, want $want"
  if [[ "$got" == 1 ]]; then
    grep -qxF "zelvo: the terminal was lost (hung up or unreadable)" "$status_file.err" ||
      fail "stderr: $(cat "$status_file.err")"
  fi
done
TMUX_CONTEXT=""

# --- Not a terminal -------------------------------------------------------
# Checks the status, that stderr holds one line that says what is wrong and
# that nothing went to standard output.
check_refused() {
  local what=$1 status=$2 out=$3 err=$4
  [[ "$status" == 1 ]] || fail "$what: exit status $status, want 1"
  [[ $(wc -l <"$err") == 1 ]] || fail "$what: stderr is not one line: $(cat "$err")"
  grep -q "terminal" "$err" || fail "$what: stderr does not mention the terminal: $(cat "$err")"
  [[ ! -s "$out" ]] || fail "$what: wrote to standard output: $(cat -v "$out")"
}

status=0
timeout 10 "$zelvo" </dev/null >out.null 2>err.null || status=$?
check_refused "input from /dev/null" "$status" out.null err.null

status=0
echo | timeout 10 "$zelvo" >out.pipe 2>err.pipe || status=$?
check_refused "input from a pipe" "$status" out.pipe err.pipe

# Input is the terminal here, output a file.
# shellcheck disable=SC2016  # expanded by the inner shell
tmux_start env TERM=xterm-256color LANG=C.UTF-8 sh -c "$report" sh \
  sh -c '"$0" >"$1" 2>"$2"' "$zelvo" "$work/out.file" "$work/err.file"
tmux_wait_contains "ended "
tmux_wait_contains "modes same"
restored || fail "output to a file: the terminal was changed"
status=$(tmux_capture | sed -n 's/^ended \([0-9]*\) .*/\1/p')
check_refused "output to a file" "$status" out.file err.file

cd /
rm -rf "$work"
echo "terminal_faults_test: ok"
