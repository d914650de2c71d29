#!/usr/bin/env bash
# What the real program sends to the terminal:
# - a terminal it cannot draw on (TERM unset or empty, dumb, an entry
#   without cursor addressing) is refused with one line on stderr and exit
#   status 1, nothing sent to it; a type this machine has no entry for runs;
# - the start-up wait window reaches the terminal, short as its time is;
# - where terminfo gives back-colour erase, ECH and EL, blank runs go out
#   erased, and where it gives REP, runs of one cell go out repeated; every
#   screen looks exactly as on a terminal without them, where every cell is
#   drawn; so too without colour;
# - with NO_COLOR set no colour code is sent, and the field being edited,
#   the soft-key labels, the Defaults and help windows and the titles stay
#   apart by reverse video, bold and blinking.
# - without UTF-8, ASCII look-alikes: # for the logo's blocks, the lighter :
#   for the light shade of the shadows.
# Arguments: path of zelvo, the tests build directory.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/tmux_lib.sh"
zelvo=$1
# Kept with the tmux library's files, which go when the script ends.
work="$TMUX_FILES/output"
mkdir "$work"

# Terminal types of our own: xterm without its erase and repeat
# operations, without repeat alone, and without cursor addressing.
cat >"$work/types.src" <<'EOF'
zelvo-plain|xterm-256color without erasing or repeating,
	bce@, ech@, el@, rep@, use=xterm-256color,
zelvo-no-rep|xterm-256color without repeating,
	rep@, use=xterm-256color,
zelvo-no-cup|xterm-256color without cursor addressing,
	cup@, use=xterm-256color,
EOF
tic -x -o "$work/terminfo" "$work/types.src" || fail "tic could not build the test terminal types"
terminfo="$work/terminfo"

# Polls until the file $1 holds the text $2 (tmux pipes a pane's bytes on a
# little later).
wait_bytes() {
  local deadline=$((SECONDS + TMUX_WAIT_SECONDS))
  until grep -qaF -- "$2" "$1" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "'$2' never reached the terminal"
    sleep 0.05
  done
}

# --- Terminals that cannot run it ------------------------------------------
# What the environment holds, then what stderr must say.
refused=(
  "TERM=dumb|zelvo: the terminal type 'dumb' cannot place the cursor"
  "-u TERM|zelvo: TERM is not set"
  "TERM=|zelvo: TERM is not set"
  "TERMINFO=$terminfo TERM=zelvo-no-cup|zelvo: the terminal type 'zelvo-no-cup' cannot place the cursor"
)
for case in "${refused[@]}"; do
  environment=${case%%|*}
  message=${case#*|}
  TMUX_CONTEXT="env $environment"
  TMUX_PIPE_FILE="$work/refused.bytes"
  rm -f "$TMUX_PIPE_FILE"
  # shellcheck disable=SC2086  # the environment is words
  tmux_start env $environment LANG=C.UTF-8 "$zelvo"
  status=$(tmux_wait_exit)
  [[ "$status" == 1 ]] || fail "exit status $status, want 1"
  wait_bytes "$TMUX_PIPE_FILE" "$message"
  [[ $(tmux_pane_format '#{alternate_on}') == 0 ]] || fail "the alternate screen was taken"
  [[ $(grep -c . "$TMUX_PIPE_FILE") == 1 ]] || fail "more than the one line: $(cat -v "$TMUX_PIPE_FILE")"
  ! grep -q $'\e' "$TMUX_PIPE_FILE" || fail "escape sequences were sent: $(cat -v "$TMUX_PIPE_FILE")"
done
unset TMUX_PIPE_FILE

# A type without an entry here: the ANSI sequences, and the title screen.
TMUX_CONTEXT="TERM=zelvo-unknown"
tmux_start env TERM=zelvo-unknown LANG=C.UTF-8 "$zelvo"
tmux_wait_text 24 29 " Hit Any Key to Continue "
tmux_send F10
tmux_wait_text 5 16 " Project Information "
TMUX_CONTEXT=""

# --- The same screens, erased, repeated or drawn ------------------------------
# Runs a session on the terminal type $1 with NO_COLOR=$2, keeping what the
# terminal shows at each stop in $3 and the bytes sent in $3.bytes.
session() {
  local term=$1 no_color=$2 seen=$3
  : >"$seen"
  TMUX_PIPE_FILE="$seen.bytes"
  rm -f "$TMUX_PIPE_FILE"
  tmux_start env TERMINFO="$terminfo" TERM="$term" NO_COLOR="$no_color" LANG=C.UTF-8 "$zelvo"
  unset TMUX_PIPE_FILE
  tmux_view_start
  stop() {
    echo "--- $1" >>"$seen"
    tmux_seen_screen >>"$seen"
  }
  tmux_wait_text 24 29 " Hit Any Key to Continue "
  stop "title screen"
  tmux_send Space
  tmux_wait_text 5 16 " Project Information "
  stop "project screen"
  tmux_send_text acme
  tmux_wait_text 7 20 "ACME"
  stop "typed into Company"
  tmux_send Escape
  tmux_wait_text 5 3 " Piping System Information "
  stop "piping and fluid screen"
  tmux_send F2
  tmux_wait_text 5 57 "Valves and Fittings"
  stop "valves and fittings"
  tmux_send Escape
  tmux_wait_text 6 56 "Available Pipe Sizes"
  tmux_send F1
  tmux_wait_contains " Main Menu Help Screen "
  stop "help"
  tmux_send Space
  tmux_wait_text 6 56 "Available Pipe Sizes"
  stop "help closed"
  tmux_send Escape
  tmux_wait_text 8 32 " Analysis Results "
  stop "results"
  tmux_send F6
  tmux_wait_contains "Flow Rate [GPM]  (Scale x  100 )"
  stop "system curve"
  tmux_send q
  tmux_wait_text 8 32 " Analysis Results "
  stop "results again"
  tmux_send F10 X Enter
  status=$(tmux_wait_exit)
  [[ "$status" == 0 ]] || fail "exit status $status, want 0"
}

# Whether the bytes in $1 hold ECH or EL.
erases() {
  grep -qaE $'\e\\[[0-9]*[XK]' "$1"
}

# Whether the bytes in $1 hold REP.
repeats() {
  grep -qaE $'\e\\[[0-9]+b' "$1"
}

for no_color in "" 1; do
  TMUX_CONTEXT="NO_COLOR='$no_color'"
  session xterm-256color "$no_color" "$work/erased"
  session zelvo-no-rep "$no_color" "$work/unrepeated"
  session zelvo-plain "$no_color" "$work/drawn"
  erases "$work/erased.bytes" || fail "xterm-256color: no blank run was erased"
  repeats "$work/erased.bytes" || fail "xterm-256color: no run was repeated"
  erases "$work/unrepeated.bytes" || fail "zelvo-no-rep: no blank run was erased"
  ! repeats "$work/unrepeated.bytes" || fail "zelvo-no-rep has no REP, but it was sent"
  ! erases "$work/drawn.bytes" || fail "zelvo-plain has neither ECH nor EL, but they were sent"
  ! repeats "$work/drawn.bytes" || fail "zelvo-plain has no REP, but it was sent"
  diff "$work/drawn" "$work/erased" >&2 ||
    fail "erased and repeated screens differ from drawn ones (diff: < drawn, > erased)"
  diff "$work/unrepeated" "$work/erased" >&2 ||
    fail "repeated screens differ from those without REP (diff: < without, > repeated)"
done
TMUX_CONTEXT=""

# --- The wait window -------------------------------------------------------
# Up only while the tables load: looked for in the bytes, not on the pane.
for bytes in "$work/erased.bytes" "$work/unrepeated.bytes" "$work/drawn.bytes"; do
  wait_bytes "$bytes" "PLEASE WAIT, INITIALIZING DATABASE"
done

# --- No colour -------------------------------------------------------------
# The last session ran with NO_COLOR=1: not one colour code in its bytes.
while IFS= read -r sequence; do
  parameters=${sequence:2:${#sequence}-3}
  IFS=';' read -r -a codes <<<"$parameters"
  for code in "${codes[@]}"; do
    code=$((10#${code:-0}))
    if ((code == 38 || code == 48 || (code >= 30 && code <= 49) || (code >= 90 && code <= 107))); then
      fail "NO_COLOR: colour code $code sent in $(printf '%s' "$sequence" | cat -v)"
    fi
  done
done < <(grep -aoE $'\e\\[[0-9;]*m' "$work/erased.bytes")

# Row, column, what is there and how it must look.
looks=(
  "7|20|field being edited|reverse=1"
  "25|2|soft-key label|reverse=1"
  "25|1|soft-key number|bold=0 dim=0 reverse=0 blink=0"
  "5|17|window title|bold=1 dim=0 reverse=0"
  "14|17|Esc caption|bold=1 dim=0 reverse=0 blink=1"
  "7|3|entry window|bold=0 dim=0 reverse=0 blink=0"
)
TMUX_CONTEXT="NO_COLOR=1"
tmux_start env TERM=xterm-256color NO_COLOR=1 LANG=C.UTF-8 "$zelvo"
tmux_wait_text 24 29 " Hit Any Key to Continue "
[[ $(tmux_look_at 24 30) == *"blink=1"* ]] || fail "title caption: $(tmux_look_at 24 30), want blinking"
tmux_send Space
tmux_wait_text 5 16 " Project Information "
tmux_send_text acme
tmux_wait_text 7 20 "ACME"
for case in "${looks[@]}"; do
  IFS='|' read -r row column what want <<<"$case"
  got=$(tmux_look_at "$row" "$column")
  for part in $want; do
    [[ " $got " == *" $part "* ]] || fail "$what at $row,$column: $got; want $want"
  done
done
tmux_send Escape
tmux_wait_text 5 3 " Piping System Information "
[[ $(tmux_look_at 6 37) == *"reverse=1"* ]] || fail "Defaults window: $(tmux_look_at 6 37)"
[[ $(tmux_look_at 6 25) == *"reverse=1"* ]] || fail "field being edited: $(tmux_look_at 6 25)"
[[ $(tmux_look_at 6 3) == *"reverse=0"* ]] || fail "piping window: $(tmux_look_at 6 3)"
tmux_send F1
tmux_wait_contains " Main Menu Help Screen "
[[ $(tmux_look_at 8 12) == *"reverse=1"* ]] || fail "help window: $(tmux_look_at 8 12)"
tmux_send Space
tmux_send F10 X Enter
status=$(tmux_wait_exit)
[[ "$status" == 0 ]] || fail "exit status $status, want 0"

# --- Without UTF-8 ------------------------------------------------------------
# ASCII look-alikes: the logo's full blocks as #, the light shade of a shadow
# as the lighter :.
TMUX_CONTEXT="LANG=C"
tmux_start env TERM=xterm-256color LANG=C LC_ALL= LC_CTYPE= "$zelvo"
tmux_wait_text 3 15 "#########  #########  #"
tmux_send Space
tmux_wait_text 5 16 " Project Information "
tmux_send F1
tmux_wait_text 7 29 " Main Menu Help Screen "
# The help window's shadow: two columns left of it, and the row below it.
tmux_assert_text_at 22 8 "$(printf ':%.0s' {1..60})"
for row in 8 15; do tmux_assert_text_at "$row" 8 "::|"; done
tmux_assert_text_at 21 8 "::+"
tmux_send Space
tmux_send F10 X Enter
status=$(tmux_wait_exit)
[[ "$status" == 0 ]] || fail "exit status $status, want 0"

echo "terminal_output_test: ok"
