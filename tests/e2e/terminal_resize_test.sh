#!/usr/bin/env bash
# The terminal made smaller than 80x25 under the program: one column short,
# one row short and much smaller each show the notice with the size and
# nothing of the screen; back at 80x25 the screen is exactly as it was,
# colours and cursor included. Keys typed while the notice shows do
# nothing, soft keys included.
# Arguments: path of zelvo, the tests build directory.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/tmux_lib.sh"
zelvo=$1

# Text, colours and the cursor: all that makes the screen as it was, as a
# terminal shows it (the program may erase a blank run one time and draw it
# the next).
styled_screen() {
  tmux_seen_screen
}

# Polls until the screen is `want` again; on failure shows what differs.
wait_screen() {
  local want=$1 got deadline
  deadline=$((SECONDS + TMUX_WAIT_SECONDS))
  until got=$(styled_screen) && [[ "$got" == "$want" ]]; do
    if ((SECONDS >= deadline)); then
      diff <(echo "$want") <(echo "$got") | cat -v >&2 || true
      fail "the screen did not come back as it was (diff: < want, > got)"
    fi
    sleep 0.05
  done
}

tmux_start env TERM=xterm-256color LANG=C.UTF-8 "$zelvo"
tmux_view_start
tmux_title_to_project_screen
tmux_send_text acme
tmux_wait_text 7 20 "ACME"
[[ $(tmux_cursor) == "7 24" ]] || fail "cursor at $(tmux_cursor), want 7 24"
before=$(styled_screen)

for size in "79 25" "80 24" "30 10"; do
  read -r columns rows <<<"$size"
  TMUX_CONTEXT="at ${columns}x${rows}"
  tmux_resize "$columns" "$rows"
  tmux_wait_contains "this one is $columns x $rows."
  tmux_capture | grep -qF "Project Information" && fail "the screen shows through the notice"
  TMUX_CONTEXT=""
done

tmux_resize 80 25
wait_screen "$before"

# The bytes the program has read from the terminal so far.
bytes_read() {
  sed -n 's/^rchar: //p' "/proc/$program_pid/io"
}

# Typed while too small, the quit key among them: nothing happens, once the
# program has read them.
program_pid=$(tmux_program_pid)
tmux_resize 60 20
tmux_wait_contains "this one is 60 x 20."
TMUX_CONTEXT="typed at the notice"
read_before=$(bytes_read)
tmux_send_text " co"
tmux_send F10
deadline=$((SECONDS + TMUX_WAIT_SECONDS))
# " co" and F10 (ESC [ 2 1 ~).
until (($(bytes_read) >= read_before + 8)); do
  ((SECONDS < deadline)) || fail "the program did not read the keys"
  sleep 0.05
done
tmux_resize 80 25
wait_screen "$before"
tmux_send_text d
tmux_wait_text 7 20 "ACMED"
tmux_assert_text_at 5 16 " Project Information "
TMUX_CONTEXT=""

tmux_send Escape
tmux_wait_text 5 3 " Piping System Information "
tmux_send F10 X Enter
status=$(tmux_wait_exit)
[[ "$status" == 0 ]] || fail "exit status $status, want 0"
echo "terminal_resize_test: ok"
