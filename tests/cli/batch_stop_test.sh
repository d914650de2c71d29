#!/usr/bin/env bash
# zelvo calc stopped before its end: by SIGINT, SIGTERM or SIGHUP its CSV or
# JSON output ends at a case boundary (the JSON document closed), standard
# error says how many cases were written, and those are the first cases of
# the input, in order; the same signal again ends a run whose output nobody
# reads. A failed write of the output stops the run instead of computing the
# remaining cases.
# Argument: path of zelvo.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/cli_lib.sh"
cli_begin "$1"

# Long enough that every signal below comes before the end.
cases=400000
{
  echo "pipe.nominal_size,pipe.length,fluid.type,fluid.flow_rate"
  for ((i = 0; i < cases; i += 4)); do
    printf '2,%d,liquid,100\n3,500,gas,200\n4,%d,liquid,300\n6,1000,gas,900\n' $((100 + i % 500)) $((200 + i % 300))
  done
} >sweep.csv

# The output's cases, the source of the last one, and whether the document
# is whole: JSON parsed, or CSV rows all as wide as the header.
read_output() {
  local format=$1 file=$2
  if [[ $format == json ]]; then
    python3 -c '
import json, sys
cases = json.load(open(sys.argv[1]))["cases"]
print(len(cases), cases[-1]["source"] if cases else "-")' "$file" 2>/dev/null || echo "invalid -"
  else
    python3 -c '
import csv, sys
rows = list(csv.reader(open(sys.argv[1], newline="")))
whole = rows and all(len(row) == len(rows[0]) for row in rows)
print(len(rows) - 1 if whole else "invalid", rows[-1][0] if len(rows) > 1 else "-")' "$file"
  fi
}

# With job control on, a job in the background takes SIGINT as one in the
# foreground does, instead of ignoring it.
set -m
for signal in INT TERM HUP; do
  for format in json csv; do
    out="out-$signal.$format"
    "$zelvo" calc "--$format" -j 2 sweep.csv >"$out" 2>err &
    pid=$!
    # Some cases out, so that the stop falls in the middle.
    for _ in $(seq 200); do [[ $(stat -c %s "$out") -gt 100000 ]] && break; sleep 0.02; done
    kill -s "$signal" "$pid"
    status=0
    wait "$pid" 2>/dev/null || status=$?
    [[ $status == $((128 + $(kill -l "$signal"))) ]] || cli_fail "SIG$signal, $format: exit status $status"
    read -r count last < <(read_output "$format" "$out")
    told=$(sed -n "s/^zelvo: stopped by SIG$signal; \([0-9]*\) cases written$/\1/p" err)
    [[ $count != invalid ]] || cli_fail "SIG$signal, $format: the output is not whole: $(tail -c 200 "$out")"
    [[ -n $told && $told == "$count" ]] || cli_fail "SIG$signal, $format: $count cases, stderr: $(cat err)"
    ((count > 0 && count < cases)) || cli_fail "SIG$signal, $format: $count cases of $cases"
    [[ $last == "sweep.csv:$((count + 1))" ]] || cli_fail "SIG$signal, $format: the last case is $last"
  done
done

# An output nobody reads: the run waits to write and never reaches the next
# boundary; the signal again ends it at once.
mkfifo unread
exec 3<>unread
"$zelvo" calc --csv sweep.csv >unread 2>err &
pid=$!
sleep 0.5
kill -s TERM "$pid"
sleep 0.2
kill -s TERM "$pid"
status=0
wait "$pid" 2>/dev/null || status=$?
exec 3>&-
[[ $status == 143 ]] || cli_fail "SIGTERM twice with the output unread: exit status $status"

# A full disk stops the run at the first failed write: the reports of the
# cases after it are not written, and the failure is told once.
head -201 sweep.csv >reports.csv
mkdir reports && cd reports
status=0
"$zelvo" calc --report ../reports.csv >/dev/full 2>../err || status=$?
cd ..
[[ $status == 1 ]] || cli_fail "to /dev/full: exit status $status"
[[ $(grep -c "cannot write the results: No space left on device" err) == 1 ]] ||
  cli_fail "to /dev/full: stderr $(grep -v wrote err)"
reports=$(find reports -name '*.prn' | wc -l)
((reports < 20)) || cli_fail "to /dev/full: $reports of 200 reports written after the output failed"
cli_finish batch_stop_test
