#!/usr/bin/env bash
# A terminal reply that reaches the program while a field is edited (here an
# APC string, ESC _ G i=31;OK ESC \) is swallowed whole, however its bytes are
# split between writes: the Company field stays empty, and typing goes on. So
# are mouse and mode reports, 8-bit replies and replies of any length.
# Arguments: path of zelvo, the tests build directory.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tmux_lib.sh
source "$here/tmux_lib.sh"
zelvo=$1

company_blank=$(printf '%25s' '')
reply=(1b 5f 47 69 3d 33 31 3b 4f 4b 1b 5c)

tmux_start env TERM=xterm-256color LANG=C.UTF-8 "$zelvo"
tmux_title_to_project_screen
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

# X10 mouse reports, a mode report, 8-bit replies (as bytes and in UTF-8)
# and a reply far longer than one read: each dropped whole.
TMUX_CONTEXT="other replies"
others=(
  "1b 5b 4d 20 21 21"
  "1b 5b 4d 23 39 c3"
  "1b 5b 3f 32 30 30 34 3b 32 24 79"
  "9b 3f 36 32 3b 32 32 63"
  "c2 9b 3f 31 3b 32 63"
  "90 31 24 72 30 6d 9c"
)
# 6000 bytes of text in an operating system command, sent in pieces.
others+=("1b 5d")
for _ in 1 2 3 4 5 6; do others+=("$(printf '61 %.0s' {1..1000})"); done
others+=("07")
tmux_send BSpace BSpace BSpace BSpace
tmux_wait_cursor "7 20"
for bytes in "${others[@]}"; do
  # shellcheck disable=SC2086  # one hex byte a word
  tmux_send_bytes $bytes
done
tmux_send_text pipe
tmux_wait_text 7 20 "PIPE${company_blank:4}"

TMUX_CONTEXT=""
tmux_send F10
tmux_wait_text 19 25 "Enter 'X' to EXIT program, or "
tmux_send X Enter
status=$(tmux_wait_exit)
[[ "$status" == 0 ]] || fail "exit status $status, want 0"
echo "terminal_reply_test: ok"
