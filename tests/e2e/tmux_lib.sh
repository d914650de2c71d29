# shellcheck shell=bash
# Helpers for end-to-end tests that drive a program inside tmux. Source this
# file, then:
#
#   tmux_start env TERM=xterm-256color "$zelvo"    # 80x25, private server
#   tmux_wait_text 3 15 "ZELVO:"                    # poll until it shows
#   tmux_send F1                                    # tmux key names
#   tmux_assert_text_at 25 1 "1"                    # exact row and column
#   kill -TERM "$(tmux_program_pid)"                # signals to the program
#   status=$(tmux_wait_exit)                        # its exit status
#
# Rows and columns count from 1, as on the program's screen. Every wait polls
# with a timeout (TMUX_WAIT_SECONDS, 10 by default) and on failure prints the
# screen, after TMUX_CONTEXT when the test has set it (say, the key it was
# sending). The tmux server and the files kept here go when the script exits.
#
# With TMUX_PIPE_FILE set, tmux_start keeps every byte the program writes to
# the terminal in that file, from its first. tmux_view_start shows the pane
# in a second tmux, so that tmux_seen_screen reads every cell as a terminal
# shows it.

# Each tmux_start gets a server of its own, so that one being shut down
# cannot take the next session with it.
TMUX_STARTS=0
TMUX_SOCKET="zelvo-e2e-$$-${RANDOM}-0"
TMUX_TARGET="main"
TMUX_WAIT_SECONDS="${TMUX_WAIT_SECONDS:-10}"
TMUX_FILES=$(mktemp -d "${TMPDIR:-/tmp}/zelvo-e2e.XXXXXX")
TMUX_STATUS_FILE=""
TMUX_VIEW_SOCKET=""
TMUX_LIB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Character positions in captured lines count UTF-8 characters, not bytes.
export LC_ALL=C.UTF-8

# Works in a scratch folder, $work, that goes with the other files kept here.
tmux_work_in_scratch() {
  work="$TMUX_FILES/work"
  mkdir "$work"
  cd "$work" || exit 1
}

tmux_cmd() {
  tmux -L "$TMUX_SOCKET" -f /dev/null "$@"
}

tmux_kill() {
  if [[ -n "$TMUX_VIEW_SOCKET" ]]; then
    tmux -L "$TMUX_VIEW_SOCKET" -f /dev/null kill-server >/dev/null 2>&1 || true
    TMUX_VIEW_SOCKET=""
  fi
  tmux_cmd kill-server >/dev/null 2>&1 || true
}

tmux_cleanup() {
  tmux_kill
  rm -rf "$TMUX_FILES"
}

# Prints the screen and a message, then ends the test as failed.
fail() {
  echo "FAIL: ${TMUX_CONTEXT:+$TMUX_CONTEXT: }$*" >&2
  if tmux_cmd has-session -t "$TMUX_TARGET" >/dev/null 2>&1; then
    echo "--- screen ---" >&2
    tmux_capture | nl -ba -w2 -s'|' >&2
    echo "--------------" >&2
  fi
  exit 1
}

# Runs a command (and its arguments) in a new 80x25 session (or
# TMUX_COLUMNS x TMUX_ROWS), ending the one before. The pane stays after the
# program ends, so that its last screen can still be read. Give the
# environment with env: tmux_start env TERM=screen-256color prog.
#
# A small shell waits for the program and keeps its exit status in a file:
# tmux now and then marks a pane dead without ever reporting the status.
tmux_start() {
  local columns="${TMUX_COLUMNS:-80}" rows="${TMUX_ROWS:-25}"
  tmux_kill
  TMUX_STARTS=$((TMUX_STARTS + 1))
  TMUX_SOCKET="zelvo-e2e-$$-${RANDOM}-${TMUX_STARTS}"
  TMUX_STATUS_FILE="$TMUX_FILES/status.$TMUX_STARTS"
  trap tmux_cleanup EXIT
  # shellcheck disable=SC2016  # expanded by the inner shell
  # The pipe is set up before tmux reads anything from the new pane.
  local pipe=()
  if [[ -n "${TMUX_PIPE_FILE:-}" ]]; then
    pipe=(\; pipe-pane -O -t "$TMUX_TARGET" "cat >>'$TMUX_PIPE_FILE'")
  fi
  tmux_cmd start-server \; set-option -g remain-on-exit on \; \
    set-option -g default-size "${columns}x${rows}" \; \
    new-session -d -s "$TMUX_TARGET" -x "$columns" -y "$rows" \
    sh -c '"$@"; status=$?; echo "$status" >"$0.part" && mv "$0.part" "$0"' \
    "$TMUX_STATUS_FILE" "$@" "${pipe[@]}" ||
    fail "tmux could not start: $*"
}

# Starts a second tmux whose one pane is a client attached to the program's
# session. That client draws the pane as on a terminal without back-colour
# erase, every erased cell again as a blank in its colours, so capturing the
# second pane reads every cell, where tmux's own capture leaves out what was
# erased at a row's end. Call after tmux_start.
tmux_view_start() {
  local columns="${TMUX_COLUMNS:-80}" rows="${TMUX_ROWS:-25}"
  TMUX_VIEW_SOCKET="${TMUX_SOCKET}-view"
  # No status line on either, so that the program's pane keeps its size.
  tmux_cmd set-option -g status off
  tmux -L "$TMUX_VIEW_SOCKET" -f /dev/null start-server \; set-option -g status off \; \
    new-session -d -s view -x "$columns" -y "$rows" \
    env TERM=screen-256color tmux -u -L "$TMUX_SOCKET" -f /dev/null attach-session -t "$TMUX_TARGET" ||
    fail "tmux could not start the view"
}

# The screen as the view shows it, as screen_cells.pl writes it, and the
# cursor where it shows: what a person sees. Polls until the view has caught
# up with the program's pane and holds still.
tmux_seen_screen() {
  local view=(tmux -L "$TMUX_VIEW_SOCKET" -f /dev/null) width before="" now text deadline cursor
  width=$(tmux_pane_format '#{pane_width}')
  deadline=$((SECONDS + TMUX_WAIT_SECONDS))
  while :; do
    now=$("${view[@]}" capture-pane -p -e -N -t view | perl "$TMUX_LIB_DIR/screen_cells.pl" seen "$width")
    cursor=$("${view[@]}" display-message -p -t view '#{cursor_flag} #{cursor_y} #{cursor_x}')
    if [[ "$cursor" == "1 "* ]]; then
      now+=$'\n'"cursor ${cursor#1 }"
    else
      now+=$'\n'"cursor hidden"
    fi
    text=$("${view[@]}" capture-pane -p -N -t view | sed 's/ *$//')
    if [[ "$now" == "$before" && "$text" == "$(tmux_capture | sed 's/ *$//')" ]]; then
      printf '%s\n' "$now"
      return 0
    fi
    ((SECONDS < deadline)) || fail "the view did not catch up with the program's pane"
    before=$now
    sleep 0.05
  done
}

# The look of the cell at row, column of the program's pane, as
# "fg=37 bg=44 bold=0 dim=0 reverse=0 blink=0".
tmux_look_at() {
  tmux_cmd capture-pane -p -e -N -t "$TMUX_TARGET" | perl "$TMUX_LIB_DIR/screen_cells.pl" at "$1" "$2"
}

# The whole screen, one line per row, every row as wide as the pane: tmux
# leaves out what was erased at a row's end.
tmux_capture() {
  local width line row padded=""
  {
    read -r width
    while IFS= read -r line; do
      printf -v row '%s%*s\n' "$line" $((width > ${#line} ? width - ${#line} : 0)) ''
      padded+=$row
    done
  } < <(tmux_cmd display-message -p -t "$TMUX_TARGET" '#{pane_width}' \; \
    capture-pane -p -N -t "$TMUX_TARGET")
  # One write, smaller than a pipe holds: a reader that stops early (grep -q)
  # cannot make it fail, which under pipefail would fail the test.
  printf '%s' "$padded"
}

# The text of `length` characters at row, column.
tmux_text_at() {
  local row=$1 column=$2 length=$3 line
  line=$(tmux_capture | sed -n "${row}p")
  printf '%s' "${line:column-1:length}"
}

# A tmux format of the pane, e.g. tmux_pane_format '#{alternate_on}'.
tmux_pane_format() {
  tmux_cmd display-message -p -t "$TMUX_TARGET" "$1"
}

# The cursor as "row column".
tmux_cursor() {
  local x y
  read -r x y < <(tmux_pane_format '#{cursor_x} #{cursor_y}')
  echo "$((y + 1)) $((x + 1))"
}

# Polls until the cursor stands at "row column".
tmux_wait_cursor() {
  local want=$1 deadline
  deadline=$((SECONDS + TMUX_WAIT_SECONDS))
  until [[ $(tmux_cursor) == "$want" ]]; do
    ((SECONDS < deadline)) || fail "waited for the cursor at $want; it is at $(tmux_cursor)"
    sleep 0.05
  done
}

# The process id of the program (for signals), once it runs.
tmux_program_pid() {
  local shell_pid pid deadline
  shell_pid=$(tmux_pane_format '#{pane_pid}')
  deadline=$((SECONDS + TMUX_WAIT_SECONDS))
  until pid=$(pgrep -P "$shell_pid" -o); do
    ((SECONDS < deadline)) || fail "the program did not start"
    sleep 0.05
  done
  echo "$pid"
}

# The process id of the program NAME that the pane's program (a shell) started.
tmux_child_pid() {
  pgrep -P "$(tmux_program_pid)" -x "$1" || fail "no $1 under the shell"
}

# Fails unless `text` stands exactly at row, column now.
# Fails unless FILE (the program's stderr, say) holds exactly the lines given.
tmux_assert_file_lines() {
  local file=$1 want
  shift
  want=$(printf '%s\n' "$@")
  [[ "$(cat "$file")" == "$want" ]] || fail "$file: got '$(cat "$file")', want '$want'"
}

tmux_assert_text_at() {
  local row=$1 column=$2 text=$3 got
  got=$(tmux_text_at "$row" "$column" "${#text}")
  [[ "$got" == "$text" ]] || fail "at row $row column $column: got '$got', want '$text'"
}

# Polls until `text` stands exactly at row, column.
tmux_wait_text() {
  local row=$1 column=$2 text=$3 got deadline
  deadline=$((SECONDS + TMUX_WAIT_SECONDS))
  while :; do
    got=$(tmux_text_at "$row" "$column" "${#text}")
    [[ "$got" == "$text" ]] && return 0
    ((SECONDS < deadline)) || fail "waited for '$text' at row $row column $column; got '$got'"
    sleep 0.05
  done
}

# Polls until `text` shows anywhere on the screen.
tmux_wait_contains() {
  local text=$1 deadline
  deadline=$((SECONDS + TMUX_WAIT_SECONDS))
  until tmux_capture | grep -qF -- "$text"; do
    ((SECONDS < deadline)) || fail "waited for '$text' on the screen"
    sleep 0.05
  done
}

# Keys by tmux name (F1, Up, Enter, Escape, BSpace, C-c, a ...).
tmux_send() {
  tmux_cmd send-keys -t "$TMUX_TARGET" "$@"
}

# Text typed as it stands, character by character.
tmux_send_text() {
  tmux_cmd send-keys -t "$TMUX_TARGET" -l -- "$1"
}

# Raw bytes given in hex, e.g. tmux_send_bytes 1b 5b 41.
tmux_send_bytes() {
  tmux_cmd send-keys -t "$TMUX_TARGET" -H "$@"
}

tmux_resize() {
  tmux_cmd resize-window -t "$TMUX_TARGET" -x "$1" -y "$2"
}

# Polls until the program has ended and prints its exit status (128 + N for
# a program ended by signal N).
tmux_wait_exit() {
  local deadline
  deadline=$((SECONDS + TMUX_WAIT_SECONDS))
  until [[ -s "$TMUX_STATUS_FILE" ]]; do
    ((SECONDS < deadline)) || fail "the program did not end"
    sleep 0.05
  done
  cat "$TMUX_STATUS_FILE"
}

# From the title screen, with its caption shown, on with a key to the
# project screen.
tmux_title_to_project_screen() {
  tmux_wait_text 24 29 " Hit Any Key to Continue "
  tmux_send Space
  tmux_wait_text 5 16 " Project Information "
}

# From the title screen on through the project and piping screens as they
# stand (the case a program starts with) to its results.
tmux_title_to_results() {
  tmux_send Enter
  tmux_wait_contains " Project Information "
  tmux_send Escape
  tmux_wait_contains " Piping System Information "
  tmux_send Escape
  tmux_wait_text 8 32 " Analysis Results "
}

# On the piping and fluid screen of a first case, types the typical case key
# by key: 4-inch schedule 40, 500 ft, two gate valves and four standard
# elbows (F2), liquid, 250 GPM; leaves with Esc, so the results follow.
tmux_type_typical_case() {
  tmux_wait_text 6 56 "Available Pipe Sizes"
  tmux_send_text 4
  tmux_send Enter
  tmux_wait_text 6 54 "Available Pipe Schedules"
  tmux_send_text 40
  tmux_send Enter
  tmux_wait_text 6 52 "Typical Absolute Roughnesses"
  tmux_send Enter
  tmux_send_text 500
  tmux_send Enter
  tmux_wait_text 11 53 "Fluid Types:"
  tmux_send F2
  tmux_wait_text 5 57 "Valves and Fittings"
  tmux_send_text 2
  for _ in 1 2 3 4 5 6 7; do tmux_send Enter; done
  tmux_send_text 4
  tmux_wait_text 15 70 "4"
  tmux_send Escape
  tmux_wait_text 11 53 "Fluid Types:"
  tmux_send_text 1
  for _ in 1 2 3 4 5 6 7; do tmux_send Enter; done
  tmux_wait_text 19 28 "   .00"
  tmux_send_text 250
  tmux_send Enter
  tmux_wait_text 18 53 "Fluid Flow Units:"
  tmux_send_text 1
  tmux_send Escape
}
