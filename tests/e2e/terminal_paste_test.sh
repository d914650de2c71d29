#!/usr/bin/env bash
# Text pasted into the project screen arrives as one burst of bytes, far
# more than one read takes: each field keeps exactly its first 25
# characters, upper-cased (é as É), the rest is refused without spilling into
# the next field, an Enter inside the burst moves on as typed, nothing after
# the refused run is lost, and the program still answers afterwards. A burst
# of refused characters rings the bell once, however long it is.
# Arguments: path of zelvo, the tests build directory.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/tmux_lib.sh"
zelvo=$1

# Every byte the program writes, to count the bells.
export TMUX_PIPE_FILE="$TMUX_FILES/output"
tmux_start env TERM=xterm-256color LANG=C.UTF-8 "$zelvo"
tmux_title_to_project_screen

company="acme pipe & valve co., of springfield -- est. 1952"
# 18000 bytes: more than the terminal's input queue holds at once.
engineer=$(printf 'café-%.0s' {1..3000})
printf '%s\r%s\r%s' "$company" "$engineer" 12311999 >"$TMUX_FILES/paste"
tmux_cmd load-buffer -b burst "$TMUX_FILES/paste" \; paste-buffer -d -r -b burst -t "$TMUX_TARGET"

tmux_wait_text 9 20 "12311999"
tmux_assert_text_at 7 20 "ACME PIPE & VALVE CO., OF     ║"
tmux_assert_text_at 8 20 "CAFÉ-CAFÉ-CAFÉ-CAFÉ-CAFÉ-     ║"
tmux_assert_text_at 6 53 "Enter date in one of the"

bells() {
  tr -cd '\a' <"$TMUX_PIPE_FILE" | wc -c
}
[[ $(bells) == 1 ]] || fail "$(bells) bells for the first paste, want 1"

# 100 KB into the full engineer field: every character refused.
tmux_send Up
tmux_wait_cursor "8 45"
head -c 102400 /dev/zero | tr '\0' 'z' >"$TMUX_FILES/refused"
# Apart from the keys before it, as a person's paste is.
sleep 0.2
tmux_cmd load-buffer -b refused "$TMUX_FILES/refused" \; paste-buffer -d -r -b refused -t "$TMUX_TARGET"
# Past the paste, the field takes keys again (each of the refused keys is
# read and shown, which takes a while in a sanitizer build).
tmux_send Down
TMUX_WAIT_SECONDS=90 tmux_wait_cursor "9 28"
[[ $(bells) == 2 ]] || fail "$(($(bells) - 1)) bells for a paste of 102400 refused characters, want 1"

tmux_send Escape
tmux_wait_text 5 3 " Piping System Information "
tmux_send F10 X Enter
status=$(tmux_wait_exit)
[[ "$status" == 0 ]] || fail "exit status $status, want 0"
echo "terminal_paste_test: ok"
