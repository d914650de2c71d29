#!/usr/bin/env bash
# zelvo calc --json writes one case at a time: the peak resident memory of
# 300 000 cases is that of 30 000 (the document alone would be some 600 MB),
# and the document is whole.
# Argument: path of zelvo.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/cli_lib.sh"
cli_begin "$1"

sweep() {
  echo "label,pipe.nominal_size,pipe.length,fluid.type,fluid.flow_rate"
  for ((i = 0; i < $1; i += 3)); do
    printf 'a%d,2,%d,liquid,100\nb,3,500,gas,200\nc,6,%d,liquid,900\n' "$i" $((100 + i % 500)) $((200 + i % 300))
  done
}
sweep 30000 >small.csv
sweep 300000 >large.csv

# Peak resident set in KB of zelvo alone, its output counted as it streams.
# Under AddressSanitizer freed memory is held back for a while, which would
# count as growth: it is given back at once here.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=0:thread_local_quarantine_size_kb=0"
peak_kb() {
  local file=$1 cases
  cases=$(/usr/bin/time -f %M -o rss "$zelvo" calc --json -j 4 "$file" | grep -c '^      "source": ')
  echo "$cases $(cat rss)"
}
read -r small_cases small_kb < <(peak_kb small.csv)
read -r large_cases large_kb < <(peak_kb large.csv)
echo "peak resident memory: 30 000 cases $small_kb KB, 300 000 cases $large_kb KB"
[[ $small_cases == 30000 && $large_cases == 300000 ]] ||
  cli_fail "$small_cases and $large_cases cases in the output"
# The input is read whole for now (about 7 MB more for the larger sweep); the
# output adds nothing.
((large_kb - small_kb < 16384)) ||
  cli_fail "300 000 cases took $((large_kb - small_kb)) KB more than 30 000"
"$zelvo" calc --json small.csv | python3 -c 'import json, sys; assert len(json.load(sys.stdin)["cases"]) == 30000' ||
  cli_fail "the document does not parse"
cli_finish batch_memory_test
