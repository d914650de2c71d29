#!/usr/bin/env bash
# Esc and a digit are Alt+digit (a soft key) only when they come in one
# write, as a terminal sends Alt; Esc pressed and a digit typed 20 ms later
# are the two keys. The writes go to the program's own terminal, past tmux,
# which would join the two keys for its escape-time.
# Arguments: path of zelvo, the tests build directory.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tmux_lib.sh
source "$here/tmux_lib.sh"
zelvo=$1

control="$TMUX_FILES/writes"
mkfifo "$control"
# Steps for pty_writes.py, each on a line of its own.
writes() {
  printf '%s\n' "$@" >"$control"
}

tmux_start env TERM=xterm-256color LANG=C.UTF-8 python3 "$here/pty_writes.py" "$control" "$zelvo"
tmux_wait_text 24 29 " Hit Any Key to Continue "
writes "write 20"
tmux_wait_text 5 16 " Project Information "

TMUX_CONTEXT="Esc4 in one write"
writes "write 1b34"
tmux_wait_text 5 31 " QUON ENGINEERING "
writes "write 20"
tmux_wait_text 5 16 " Project Information "

TMUX_CONTEXT="Esc, 20 ms, 4"
writes "write 1b" "pause 20" "write 34"
tmux_wait_text 5 3 " Piping System Information "
tmux_wait_text 6 25 "  4.00"
[[ $(tmux_text_at 5 31 18) != " QUON ENGINEERING " ]] || fail "the maker window opened"

TMUX_CONTEXT="quit"
writes "write 1b5b32317e"
tmux_wait_text 19 25 "Enter 'X' to EXIT program, or "
writes "write 580d"
status=$(tmux_wait_exit)
[[ "$status" == 0 ]] || fail "exit status $status, want 0"
echo "esc_then_digit_test: ok"
