#!/usr/bin/env bash
# A terminal reply that reaches the program while a field is edited (here an
# APC string, ESC _ G i=31;OK ESC \) is swallowed whole, however its bytes are
# split between writes: the Company field stays empty, and typing goes on.
# Arguments: path of zelvo, the tests build directory.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tmux_lib.sh
source "$here/tmux_lib.sh"
zelvo=$1

company_blank=$(printf '%25s' '')
reply=(1b 5f 47 69 3d 33 31 3b 4f 4b 1b 5c)

tmux_start env TERM=xterm-256color LANG=C.UTF-8 "$zelvo"
tmux_wait_text 24 29 " Hit Any Key to Continue "
tmux_send Space
tmux_wait_text 5 16 " Project Information "
tmux_wait_cursor "7 20"

TMUX_CONTEXT="reply in one write"
tmux_send_bytes "${reply[@]}"
tmux_send Enter
tmux_wait_cursor "8 20"
tmux_assert_text_at 7 20 "$company_blank"

TMUX_CONTEXT="reply in three writes"
tmux_send Up
tmux_wait_cursor "7 20"
tmux_send_bytes "${reply[@]:0:2}"
tmux_send_bytes "${reply[@]:2:8}"
tmux_send_bytes "${reply[@]:10}"
tmux_send_text acme
tmux_wait_text 7 20 "ACME${company_blank:4}"

TMUX_CONTEXT=""
tmux_send F10
tmux_wait_text 19 25 "Enter 'X' to EXIT program, or "
tmux_send X Enter
status=$(tmux_wait_exit)
[[ "$status" == 0 ]] || fail "exit status $status, want 0"
echo "terminal_reply_test: ok"
