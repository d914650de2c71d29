# shellcheck shell=bash
# Runs the built program without a terminal and checks what it says:
#
#   expect_run STATUS STREAM FRAGMENT ARGS...
#
# STREAM is stdout or stderr; FRAGMENT must stand in it (fixed text, "" for
# anything), and the other stream must be empty unless CLI_BOTH_STREAMS is
# set. CLI_STDOUT names a file to take standard output instead (/dev/full).
# Failures are counted (cli_fail for a script's own checks); cli_finish
# reports them and sets the exit.

CLI_FAILURES=0

# Takes the program's path (the script's argument) as $zelvo and works in a
# scratch folder, $work, removed when the script exits.
cli_begin() {
  zelvo=$(realpath "$1")
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cd "$work" || exit 1
}

cli_fail() {
  CLI_FAILURES=$((CLI_FAILURES + 1))
  echo "FAIL: $*" >&2
}

expect_run() {
  local want_status=$1 stream=$2 fragment=$3
  shift 3
  local out err status=0
  out=$(mktemp) err=$(mktemp)
  "$zelvo" "$@" >"${CLI_STDOUT:-$out}" 2>"$err" </dev/null || status=$?
  local got_text other_text
  if [[ $stream == stdout ]]; then got_text=$(cat "$out") other_text=$(cat "$err"); else got_text=$(cat "$err") other_text=$(cat "$out"); fi
  local problem=""
  [[ $status == "$want_status" ]] || problem+=" exit status $status, want $want_status;"
  [[ $got_text == *"$fragment"* ]] || problem+=" $stream lacks '$fragment';"
  [[ -n ${CLI_BOTH_STREAMS:-} || -z $other_text ]] || problem+=" unexpected output on the other stream;"
  if [[ -n $problem ]]; then
    CLI_FAILURES=$((CLI_FAILURES + 1))
    {
      echo "FAIL: zelvo $*:$problem"
      echo "--- stdout ---"; cat "$out"
      echo "--- stderr ---"; cat "$err"
    } >&2
  fi
  rm -f "$out" "$err"
}

cli_finish() {
  if ((CLI_FAILURES > 0)); then
    echo "$1: $CLI_FAILURES failed" >&2
    exit 1
  fi
  echo "$1: ok"
}
