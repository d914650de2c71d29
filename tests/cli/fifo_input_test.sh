#!/usr/bin/env bash
# Input through FIFOs, under a memory limit far below what comes through:
# calc reads in bounded pieces, so a sweep of any number of rows is computed
# whole, and input past a limit (a case file over 1 MB, a line no case
# needs) is an error naming the file, never a shorter input with exit 0.
# Argument: path of zelvo.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/cli_lib.sh"
cli_begin "$1"
# Writers still feeding a FIFO are stopped before the scratch folder goes.
writers=()
cleanup() {
  for pid in "${writers[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
# Far less than the 400 MB that go through below.
memory_kb=150000

# Starts `command` writing into the new FIFO `name`.
feed() {
  local name=$1
  shift
  rm -f "$name"
  mkfifo "$name"
  ("$@" >"$name" 2>/dev/null || true) &
  writers+=($!)
}

# The limit is on address space, and glibc reserves 64 MB of it for the
# heap of each thread that allocates; the worker threads, which read
# the rows, share one heap so that what is limited is the memory used.
limited() {
  (ulimit -v "$memory_kb" && MALLOC_ARENA_MAX=1 "$@")
}
# AddressSanitizer reserves terabytes of address space up front: a build
# with it runs without the limit, the bounds still tested.
if ! limited "$zelvo" --version >/dev/null 2>&1; then
  limited() { "$@"; }
fi

# 400 MB without a line end, as a case file and as a sweep.
endless() { head -c 400000000 /dev/zero | tr '\0' 4; }
feed big.toml endless
status=0
message=$(limited "$zelvo" calc big.toml 2>&1 >/dev/null) || status=$?
[[ $status == 1 && $message == "zelvo: big.toml: is larger than 1 MB" ]] ||
  cli_fail "big.toml: status $status, '$message'"

feed big.csv endless
status=0
message=$(limited "$zelvo" calc --csv big.csv 2>&1 >/dev/null) || status=$?
[[ $status == 1 && $message == "zelvo: big.csv: line 1 is longer than 64 KB; no case needs that much" ]] ||
  cli_fail "big.csv: status $status, '$message'"

# 300,000 rows (some 3 MB of input, 60 MB of results): every row comes
# out, the last one whole.
sweep() {
  echo pipe.nominal_size,fluid.flow_rate
  for ((i = 0; i < 300000; ++i)); do echo "4,$((100 + i % 2000))"; done
}
feed sweep.csv sweep
status=0
limited "$zelvo" calc --csv sweep.csv >results.csv 2>errors.txt || status=$?
rows=$(($(wc -l <results.csv) - 1))
last=$(tail -n 1 results.csv)
[[ $status == 0 && $rows == 300000 && $last == sweep.csv:300001,,,4,40,liquid,2099,GPM,* && ! -s errors.txt ]] ||
  cli_fail "sweep.csv: status $status, $rows rows, last '$last', $(cat errors.txt)"

cli_finish fifo_input_test
