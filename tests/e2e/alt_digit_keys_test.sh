#!/usr/bin/env bash
# Alt+1 .. Alt+0 act as F1 .. F10, for the desktop terminals that keep those
# keys for themselves: Alt+1 opens the help window over a field being
# edited, the edit goes on after it, Alt+0 asks to quit; another Alt key does
# nothing.
# Arguments: path of zelvo, the tests build directory.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tmux_lib.sh
source "$here/tmux_lib.sh"
zelvo=$1

tmux_start env TERM=xterm-256color LANG=C.UTF-8 "$zelvo"
tmux_title_to_project_screen
tmux_send_text a

tmux_send M-1
tmux_wait_text 7 29 " Main Menu Help Screen "
tmux_assert_text_at 8 12 "Use the [UP-ARROW], [DOWN-ARROW] and the [CR] keys to"
tmux_assert_text_at 15 14 "Press [F1] for help."
tmux_send z
# The field lay under the help window.
tmux_wait_text 7 20 "A$(printf '%24s' '')"

tmux_send M-x
tmux_send_text b
tmux_wait_text 7 20 "AB "

tmux_send M-0
tmux_wait_text 19 25 "Enter 'X' to EXIT program, or "
tmux_send X Enter
status=$(tmux_wait_exit)
[[ "$status" == 0 ]] || fail "exit status $status, want 0"
echo "alt_digit_keys_test: ok"
