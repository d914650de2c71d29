#!/usr/bin/env bash
# The typical case typed into the real program: leave the project screen,
# enter a 4-inch schedule 40 line of 500 ft with two gate valves and four
# standard elbows carrying 250 GPM of water, and read the results.
# Arguments: path of zelvo, the tests build directory.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/tmux_lib.sh"

zelvo="$1"
[[ -x "$zelvo" ]] || fail "no program at $zelvo"

tmux_start env TERM=xterm-256color LANG=C.UTF-8 "$zelvo"
tmux_wait_text 24 29 " Hit Any Key to Continue "
tmux_send Space

tmux_wait_text 5 16 " Project Information "
tmux_assert_text_at 7 3 "Company          "
tmux_send Escape

tmux_wait_text 5 3 " Piping System Information "
tmux_type_typical_case

# Results: 4.026 in bore, 540.1 ft of equivalent length, friction factor
# 0.0194, 19.3 ft of head and 8.3 psi over the line.
tmux_wait_text 8 32 " Analysis Results "
tmux_assert_text_at 9 3 "Nominal Pipe Size [in]:   4"
tmux_assert_text_at 11 3 "Pipe Inside Diam [in]:    4.026"
tmux_assert_text_at 9 70 "    500.0"
tmux_assert_text_at 10 70 "     40.1"
tmux_assert_text_at 11 70 "    540.1"
tmux_assert_text_at 14 3 "Flow Rate :           250 [GPM]"
tmux_assert_text_at 14 65 "   196183"
tmux_assert_text_at 15 66 "0.0194"
tmux_assert_text_at 20 29 "    19.3"
tmux_assert_text_at 21 29 "     8.3"
tmux_assert_text_at 22 29 "     1.2"
tmux_assert_text_at 22 68 "    6.30"

# Any key starts the next case, which shows the values of this one.
tmux_send Space
tmux_wait_text 5 16 " Project Information "
tmux_send Escape
tmux_wait_text 5 3 " Piping System Information "
tmux_assert_text_at 7 24 " 40"
tmux_assert_text_at 9 25 " 500"
tmux_assert_text_at 19 25 "   250.00"

tmux_send F10
tmux_wait_contains "Enter 'X' to EXIT program"
tmux_send_text X
tmux_send Enter
status=$(tmux_wait_exit)
[[ "$status" == 0 ]] || fail "exit status $status, want 0"
echo "typical_case_test: ok"
