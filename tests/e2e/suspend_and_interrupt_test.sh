#!/usr/bin/env bash
# The keyboard's signal keys under the real program:
# - Ctrl-C and Ctrl-\ do not end it (nor lose the case being typed);
# - Ctrl-Z under an interactive shell stops it with the terminal given back,
#   and fg brings it back with the whole screen redrawn and the keyboard
#   taken again;
# - Ctrl-Z where nobody could continue it (no job control) leaves it running.
# Arguments: path of zelvo, the tests build directory.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/tmux_lib.sh"
zelvo=$1

to_project_screen() {
  tmux_wait_text 24 29 " Hit Any Key to Continue "
  tmux_send Space
  tmux_wait_text 5 16 " Project Information "
}

# --- Ctrl-Z and fg under an interactive shell ------------------------------
tmux_start env TERM=xterm-256color LANG=C.UTF-8 PS1='$ ' bash --norc --noprofile -i
tmux_wait_text 1 1 '$ '
tmux_send_text "$(printf '%q' "$zelvo")"
tmux_send Enter
to_project_screen
tmux_send_text acme
tmux_wait_text 7 20 "ACME"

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
tmux_send F10
tmux_wait_contains "Enter 'X' to EXIT program, or "
tmux_send X Enter
tmux_wait_contains '$ '
tmux_send_text 'echo "ended $?"'
tmux_send Enter
tmux_wait_contains "ended 0"

# --- Ctrl-Z without job control -------------------------------------------
# The shell of the pane is the session leader: the program's process group
# is orphaned, and a stop would leave it stopped for good.
TMUX_CONTEXT="Ctrl-Z without job control"
tmux_start env TERM=xterm-256color LANG=C.UTF-8 "$zelvo"
to_project_screen
tmux_send C-z
tmux_send_text acme
tmux_wait_text 7 20 "ACME"
tmux_assert_text_at 5 16 " Project Information "

echo "suspend_and_interrupt_test: ok"
