#!/usr/bin/env bash
# A long answer in the quit dialog: the echo stops at the window's inner
# edge with the cursor on its last cell, the frame stays whole through typing
# and Backspace, and the answer is read as typed, past what is shown.
# Arguments: path of zelvo, the tests build directory.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tmux_lib.sh
source "$here/tmux_lib.sh"
zelvo=$1

top="╒$(printf '═%.0s' {1..48})╕"
bottom="╘$(printf '═%.0s' {1..48})╛"
# The dialog's rows 18 to 21, columns 15 to 64, the answer from column 57.
expect_dialog() {
  local answer_cells=$1 cursor=$2
  tmux_wait_text 20 55 "? $answer_cells│"
  tmux_wait_cursor "20 $cursor"
  tmux_assert_text_at 18 15 "$top"
  tmux_assert_text_at 19 15 "│"
  tmux_assert_text_at 19 64 "│"
  tmux_assert_text_at 20 15 "│"
  tmux_assert_text_at 21 15 "$bottom"
  tmux_assert_text_at 20 65 "$(printf '%16s' '')"
}

tmux_start env TERM=xterm-256color LANG=C.UTF-8 "$zelvo"
tmux_title_to_project_screen
tmux_send F10
tmux_wait_text 19 25 "Enter 'X' to EXIT program, or "

TMUX_CONTEXT="45 characters typed"
tmux_send_text "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHI"
expect_dialog "abcdefg" 63

TMUX_CONTEXT="38 Backspaces: only characters past the edge go"
for _ in $(seq 38); do tmux_send BSpace; done
tmux_send_text "-"
tmux_send BSpace
expect_dialog "abcdefg" 63

TMUX_CONTEXT="Backspace inside the edge"
tmux_send BSpace
expect_dialog "abcdef " 63
for _ in 1 2 3 4 5 6; do tmux_send BSpace; done
expect_dialog "       " 57

TMUX_CONTEXT="answer after editing"
tmux_send_text " x,$(printf 'y%.0s' {1..40})"
expect_dialog " x,yyyy" 63
tmux_send Enter
status=$(tmux_wait_exit)
[[ "$status" == 0 ]] || fail "exit status $status, want 0"
echo "quit_dialog_answer_test: ok"
