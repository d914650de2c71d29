#!/usr/bin/env bash
# The real program in tmux as a person uses it: the title screen, dismissed
# with a function key; the banner and the soft-key line; help opened with F1
# and closed with any key; F10 and X end the program with status 0 and the
# terminal given back.
# Arguments: path of zelvo, the tests build directory.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/tmux_lib.sh"
zelvo=$1
tmux_work_in_scratch

wrapper='"$0"; status=$?; echo "ended $status"; exec sleep 60'
tmux_start env TERM=xterm-256color LANG=C.UTF-8 sh -c "$wrapper" "$zelvo"
tmux_wait_text 11 19 "Pipeline Pressure Drop and Flow Calculations"
tmux_assert_text_at 3 15 "█████████  █████████  █"
[[ $(tmux_pane_format '#{alternate_on} #{wrap_flag}') == "1 0" ]] ||
  fail "not on the alternate screen with autowrap off"

# No soft key is live on the title screen: F5 just dismisses it.
tmux_send F5
tmux_wait_text 3 15 "ZELVO:  Pipeline Pressure Drop and Flow Calculations"
tmux_assert_text_at 2 33 "QUON ENGINEERING"
tmux_assert_text_at 25 1 "1HELP   2       3       4QUON   5       6       7PRINT  8       9       0QUIT"

tmux_send F1
tmux_wait_text 7 29 " Main Menu Help Screen "
tmux_assert_text_at 8 12 "Use the [UP-ARROW], [DOWN-ARROW] and the [CR] keys to"
tmux_send z
tmux_wait_text 3 15 "ZELVO:  Pipeline Pressure Drop and Flow Calculations"
[[ $(tmux_text_at 7 29 23) != " Main Menu Help Screen " ]] || fail "help still shown"

tmux_send F10
tmux_wait_text 19 25 "Enter 'X' to EXIT program, or "
tmux_send X Enter
tmux_wait_contains "ended 0"
[[ $(tmux_pane_format '#{alternate_on} #{wrap_flag} #{cursor_flag}') == "0 1 1" ]] ||
  fail "terminal not restored: $(tmux_pane_format '#{alternate_on} #{wrap_flag} #{cursor_flag}')"

# Run directly, the program's own exit status is the pane's.
tmux_start env TERM=screen-256color LANG=C.UTF-8 "$zelvo"
tmux_wait_text 11 19 "Pipeline Pressure Drop and Flow Calculations"
tmux_send Enter
tmux_wait_text 3 15 "ZELVO:"
tmux_send F10 x Enter
status=$(tmux_wait_exit)
[[ "$status" == 0 ]] || fail "exit status $status, want 0"
rm -rf "$work"
echo "soft_keys_test: ok"
