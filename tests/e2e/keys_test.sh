#!/usr/bin/env bash
# The keys a user presses in tmux reach the program as the right one- and
# two-byte codes, whatever TERM says the terminal is; the terminal is given
# back (main screen, cursor shown, autowrap on) when the program ends.
# Arguments: path of zelvo (unused here), the tests build directory.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tmux_lib.sh
source "$here/tmux_lib.sh"

tool="$2/key_echo_tool"
[[ -x "$tool" ]] || fail "no key echo tool at $tool"

# tmux key name (or "text:" / "hex:" for typed text or raw bytes), then the
# name the program must show.
cases=(
  F1 F1 F2 F2 F3 F3 F4 F4 F5 F5 F6 F6 F7 F7 F8 F8 F9 F9 F10 F10
  Up Up Down Down Left Left Right Right
  Home Home End End PPage PgUp NPage PgDn IC Ins DC Del
  Enter Enter Escape Esc BSpace Backspace Tab Tab
  Escape Esc Escape Esc
  "text:ä" Code132 "text:é" Code130
  # An unknown sequence is dropped whole: the next key is "x".
  "hex:1b 5b 39 39 7e" "" x x
  # Alt+1 .. Alt+0 are F1 .. F10; other Alt keys are dropped.
  M-1 F1 M-5 F5 M-0 F10 M-x "" x x
  # A terminal reply (an APC string) is dropped whole.
  "hex:1b 5f 47 69 3d 33 31 3b 4f 4b 1b 5c" "" y y
  C-m Enter C-h Backspace a a
)

# Runs the tool, then reports its exit status and whether the terminal
# modes are as before; stays alive so that the pane can be inspected.
# shellcheck disable=SC2016  # expanded by the inner shell
wrapper='before=$(stty -g); "$0"; status=$?; after=$(stty -g)
[ "$before" = "$after" ] && same=yes || same=no
echo "ended $status, terminal modes same: $same"; exec sleep 60'

for term in xterm-256color screen-256color; do
  TMUX_CONTEXT="TERM=$term"
  tmux_start env TERM="$term" LANG=C.UTF-8 sh -c "$wrapper" "$tool"
  tmux_wait_text 1 1 "Key echo"
  tmux_assert_text_at 25 73 "last row"
  [[ $(tmux_pane_format '#{alternate_on} #{wrap_flag}') == "1 0" ]] ||
    fail "not on the alternate screen with autowrap off"

  count=0
  for ((i = 0; i < ${#cases[@]}; i += 2)); do
    key=${cases[i]} want=${cases[i + 1]}
    TMUX_CONTEXT="TERM=$term, key $key"
    case "$key" in
      text:*) tmux_send_text "${key#text:}" ;;
      hex:*) read -ra bytes <<<"${key#hex:}"; tmux_send_bytes "${bytes[@]}" ;;
      *) tmux_send "$key" ;;
    esac
    [[ -z "$want" ]] && continue
    count=$((count + 1))
    # The padding after the name tells F1 from F10.
    tmux_wait_text 10 1 "Key $count: $want "
  done
  TMUX_CONTEXT="TERM=$term"

  tmux_send q
  tmux_wait_contains "ended 0, terminal modes same: yes"
  [[ $(tmux_pane_format '#{alternate_on} #{wrap_flag} #{cursor_flag}') == "0 1 1" ]] ||
    fail "screen modes not restored: $(tmux_pane_format '#{alternate_on} #{wrap_flag} #{cursor_flag}')"
  tmux_kill
done

# The exit status as the shared helper reports it.
TMUX_CONTEXT="exit status"
tmux_start env TERM=xterm-256color LANG=C.UTF-8 "$tool"
tmux_wait_text 1 1 "Key echo"
tmux_send q
status=$(tmux_wait_exit)
[[ "$status" == 0 ]] || fail "exit status $status, want 0"
echo "keys_test: ok"
