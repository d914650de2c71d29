#!/usr/bin/env bash
# The keyboard's signal keys under the real program:
# - Ctrl-C and Ctrl-\ do not end it (nor lose the case being typed);
# - Ctrl-Z under an interactive shell stops it with the terminal given back,
#   and fg brings it back with the whole screen redrawn and the keyboard
#   taken again;
# - kill %1 while it is stopped ends it (143), not stopping it again;
# - bg lets it run without taking the terminal; reading the keyboard from
#   the background stops it (SIGTTIN), and fg brings it back;
# - SIGTTOU stops it with the terminal given back, as Ctrl-Z does;
# - Ctrl-Z where nobody could continue it (no job control) leaves it running.
# Arguments: path of zelvo, the tests build directory.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/tmux_lib.sh"
zelvo=$1

# Starts the program from a fresh interactive shell, on the project screen
# with ACME typed; its process id in program_pid.
start_under_shell() {
  tmux_start env TERM=xterm-256color LANG=C.UTF-8 PS1='$ ' bash --norc --noprofile -i
  tmux_wait_text 1 1 '$ '
  tmux_send_text "$(printf '%q' "$zelvo")"
  tmux_send Enter
  tmux_title_to_project_screen
  tmux_send_text acme
  tmux_wait_text 7 20 "ACME"
  program_pid=$(tmux_child_pid zelvo)
}

# Quits with F10 and X; the shell has the prompt back and says the program
# ended with status 0.
quit_to_the_shell() {
  tmux_send F10
  tmux_wait_contains "Enter 'X' to EXIT program, or "
  tmux_send X Enter
  tmux_wait_contains '$ '
  tmux_send_text 'echo "ended $?"'
  tmux_send Enter
  tmux_wait_contains "ended 0"
}

# --- Ctrl-Z and fg under an interactive shell ------------------------------
start_under_shell

TMUX_CONTEXT="Ctrl-C and Ctrl-\\"
tmux_send C-c "C-\\"
tmux_send_text b
tmux_wait_text 7 20 "ACMEB"

TMUX_CONTEXT="Ctrl-Z"
tmux_send C-z
tmux_wait_contains "Stopped"
tmux_wait_contains '$ '
[[ $(tmux_pane_format '#{alternate_on} #{wrap_flag} #{cursor_flag}') == "0 1 1" ]] ||
  fail "terminal not given back: $(tmux_pane_format '#{alternate_on} #{wrap_flag} #{cursor_flag}')"

TMUX_CONTEXT="fg"
tmux_send_text fg
tmux_send Enter
# The alternate screen starts blank: all of this is drawn again.
tmux_wait_text 7 20 "ACMEB"
tmux_assert_text_at 2 33 "QUON ENGINEERING"
tmux_assert_text_at 5 16 " Project Information "
tmux_assert_text_at 25 1 "1HELP"
tmux_send_text c
tmux_wait_text 7 20 "ACMEBC"

TMUX_CONTEXT="quit after fg"
quit_to_the_shell

# --- kill %1, bg and SIGTTOU under an interactive shell ---------------------
given_back() {
  [[ $(tmux_pane_format '#{alternate_on} #{wrap_flag} #{cursor_flag}') == "0 1 1" ]] ||
    fail "terminal not given back: $(tmux_pane_format '#{alternate_on} #{wrap_flag} #{cursor_flag}')"
}

# Polls until the program is stopped (bash says "Stopped" whatever the
# signal).
wait_stopped() {
  local deadline=$((SECONDS + TMUX_WAIT_SECONDS))
  until [[ $(ps -o stat= -p "$program_pid") == T* ]]; do
    ((SECONDS < deadline)) || fail "the program is not stopped: $(ps -o stat= -p "$program_pid")"
    sleep 0.05
  done
}

# bash does not always tell at its next prompt how a job it killed while
# stopped ended, so the job is a shell that says so itself: kill %1 ends the
# program (143) and leaves the shell, whose handler takes the SIGTERM, to
# tell. bash sees that shell stop, maybe before the program has given the
# terminal back and cleared the screen, so the program's own state is
# waited for.
TMUX_CONTEXT="kill %1 while stopped"
tmux_start env TERM=xterm-256color LANG=C.UTF-8 PS1='$ ' bash --norc --noprofile -i
tmux_wait_text 1 1 '$ '
# shellcheck disable=SC2016  # expanded by the inner shell
tmux_send_text "sh -c 'trap : TERM; \"\$0\"; echo \"ended \$?\"' $(printf '%q' "$zelvo")"
tmux_send Enter
tmux_title_to_project_screen
program_pid=$(pgrep -P "$(tmux_child_pid sh)" -x zelvo) || fail "no zelvo under sh"
tmux_send C-z
wait_stopped
given_back
tmux_send_text 'kill %1'
tmux_send Enter
tmux_wait_contains "ended 143"
given_back

TMUX_CONTEXT="bg"
start_under_shell
tmux_send C-z
tmux_wait_contains "Stopped"
tmux_send_text 'bg'
tmux_send Enter
tmux_wait_contains "$(printf '%q' "$zelvo") &"
# Typed at the shell, not taken by the program. The program stops if it
# reads before the shell does and waits on otherwise: which comes first is
# the kernel's choice, so only the terminal is checked.
# shellcheck disable=SC2016  # expanded by the inner shell
tmux_send_text 'echo "shell has $((40 + 2))"'
tmux_send Enter
tmux_wait_contains "shell has 42"
given_back
tmux_send_text fg
tmux_send Enter
tmux_wait_text 7 20 "ACME"
tmux_send_text b
tmux_wait_text 7 20 "ACMEB"

TMUX_CONTEXT="SIGTTOU"
kill -s TTOU "$program_pid"
wait_stopped
given_back
tmux_send_text fg
tmux_send Enter
tmux_wait_text 7 20 "ACMEB"
tmux_assert_text_at 5 16 " Project Information "
tmux_send_text c
tmux_wait_text 7 20 "ACMEBC"
quit_to_the_shell

# --- Ctrl-Z without job control -------------------------------------------
# The shell of the pane is the session leader: the program's process group
# is orphaned, and a stop would leave it stopped for good.
TMUX_CONTEXT="Ctrl-Z without job control"
tmux_start env TERM=xterm-256color LANG=C.UTF-8 "$zelvo"
tmux_title_to_project_screen
tmux_send C-z
tmux_send_text acme
tmux_wait_text 7 20 "ACME"
tmux_assert_text_at 5 16 " Project Information "

echo "suspend_and_interrupt_test: ok"
