#!/usr/bin/env bash
# zelvo calc --report stopped where it stands: by SIGINT, SIGTERM or SIGHUP
# at any moment of a long sweep, and by a file size limit. Every report is
# then either whole (its .prn, .txt, .pdf and .toml all there and complete)
# or not there at all, and no file is left under a temporary name.
# Argument: path of zelvo.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/cli_lib.sh"
cli_begin "$1"

# A sweep long enough that no signal below comes after its end.
{
  echo "pipe.nominal_size,fluid.flow_rate"
  for flow in $(seq 101 2100); do echo "4,$flow"; done
} >sweep.csv

# What whole files look like: those of one case run to its end.
mkdir whole && (cd whole && printf 'pipe.nominal_size,fluid.flow_rate\n4,100\n' >one.csv &&
  "$zelvo" calc --report one.csv >/dev/null)
lines_of() { wc -l <"whole/zelvo-report-001.$1"; }
txt_lines=$(lines_of txt) toml_lines=$(lines_of toml)

# Each number in the folder $1 has all four files, each whole, or none;
# nothing else is there but $2 (the sweep). Sets reports to their count.
check_reports() {
  local folder=$1 keep=$2 name stem
  reports=0
  for name in $(ls -A "$folder"); do
    case "$name" in
      "$keep") ;;
      zelvo-report-[0-9][0-9][0-9].prn) ;;
      zelvo-report-[0-9][0-9][0-9].txt | zelvo-report-[0-9][0-9][0-9].pdf | \
        zelvo-report-[0-9][0-9][0-9].toml)
        [[ -e "$folder/${name%.*}.prn" ]] || cli_fail "$folder/$name without its .prn"
        ;;
      *) cli_fail "$folder/$name left behind" ;;
    esac
  done
  for stem in "$folder"/zelvo-report-*.prn; do
    [[ -e "$stem" ]] || continue
    stem=${stem%.prn}
    reports=$((reports + 1))
    [[ "$(tail -c 3 "$stem.prn" | od -An -tx1 | tr -d ' \n')" == 0c0d0a ]] ||
      cli_fail "$stem.prn does not end with the form feed"
    [[ -e "$stem.txt" && $(wc -l <"$stem.txt") == "$txt_lines" ]] || cli_fail "$stem.txt not whole"
    [[ -e "$stem.toml" && $(wc -l <"$stem.toml") == "$toml_lines" ]] ||
      cli_fail "$stem.toml not whole"
    [[ -e "$stem.pdf" ]] && tail -c 8 "$stem.pdf" | grep -q '%%EOF' || cli_fail "$stem.pdf not whole"
  done
}

# --- Ending signals at many moments --------------------------------------
# With job control on, a job in the background takes SIGINT as one in the
# foreground does, instead of ignoring it.
set -m
run=0
for signal in INT TERM HUP; do
  for delay in 0.02 0.1 0.25 0.4 0.55; do
    run=$((run + 1))
    mkdir "run-$run" && cp sweep.csv "run-$run/"
    (cd "run-$run" && exec "$zelvo" calc --report sweep.csv >/dev/null 2>&1) &
    pid=$!
    sleep "$delay"
    kill -s "$signal" "$pid"
    status=0
    { wait "$pid"; } 2>/dev/null || status=$?
    [[ $status == $((128 + $(kill -l "$signal"))) ]] ||
      cli_fail "SIG$signal after ${delay}s: exit status $status"
    check_reports "run-$run" sweep.csv
    # The reports written are the first ones of the sweep, in order.
    [[ $reports == 0 || -e "run-$run/zelvo-report-$(printf %03d "$reports").prn" ]] ||
      cli_fail "SIG$signal after ${delay}s: the reports are not numbered 1 to $reports"
    # A whole report opens again as the case it came from.
    if ((reports > 0)); then
      "$zelvo" calc "run-$run/zelvo-report-$(printf %03d "$reports").toml" >/dev/null ||
        cli_fail "SIG$signal after ${delay}s: the last case file does not open"
    fi
  done
done

# --- A file size limit -----------------------------------------------------
# 8 KB (bash counts in KB): the .prn, .txt and .toml fit, the PDF does not. The
# case names the files written and the one that failed, with the error number
# the screens show for it; nothing is left half written.
mkdir limited && cd limited
printf 'pipe.nominal_size,fluid.flow_rate\n4,100\n' >one.csv
status=0
(ulimit -f 8 && exec "$zelvo" calc --report one.csv >/dev/null 2>err) || status=$?
[[ $status == 1 ]] || cli_fail "under ulimit -f 8: exit status $status"
grep -qxF "zelvo: one.csv:2: wrote zelvo-report-001.prn, zelvo-report-001.txt, zelvo-report-001.toml" err ||
  cli_fail "under ulimit -f 8: stderr $(cat err)"
grep -qxF "zelvo: one.csv:2: zelvo-report-001.pdf not written: File too large (printer error 27)" err ||
  cli_fail "under ulimit -f 8: stderr $(cat err)"
rm err
[[ "$(ls -A)" == "$(printf 'one.csv\nzelvo-report-001.prn\nzelvo-report-001.toml\nzelvo-report-001.txt')" ]] ||
  cli_fail "under ulimit -f 8: files $(ls -A | tr '\n' ' ')"
# 1 KB: not even the .prn fits, and the report is not there at all.
rm -f zelvo-report-*
status=0
(ulimit -f 1 && exec "$zelvo" calc --report one.csv >/dev/null 2>err) || status=$?
[[ $status == 1 ]] || cli_fail "under ulimit -f 1: exit status $status"
grep -qxF "zelvo: one.csv:2: zelvo-report-001.prn not written: File too large (printer error 27)" err ||
  cli_fail "under ulimit -f 1: stderr $(cat err)"
rm err
[[ "$(ls -A)" == one.csv ]] || cli_fail "under ulimit -f 1: files $(ls -A | tr '\n' ' ')"
cd ..

cli_finish report_signals_test
