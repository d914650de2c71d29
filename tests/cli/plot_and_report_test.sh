#!/usr/bin/env bash
# zelvo calc --plot writes each case's chart as NAME.svg and NAME.png and
# the graphics screen's plot as NAME-screen.png; --report writes a two-page
# PDF on the paper PAPERSIZE names, titled after the project.
# Argument: path of zelvo.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/cli_lib.sh"
cli_begin "$1"

# A PNG's width and height from its header.
png_size() {
  local b
  read -ra b < <(od -An -tu1 -j16 -N8 "$1")
  echo "$(((b[0] << 24) + (b[1] << 16) + (b[2] << 8) + b[3]))x$(((b[4] << 24) + (b[5] << 16) + (b[6] << 8) + b[7]))"
}

printf '[project]\nproject_title = "TANK FARM"\npipeline_title = "LINE 4"\n[fluid]\nflow_rate = 37.5\n' >water.toml
printf '[fluid]\ntype = "gas"\ninlet_pressure = 100\nspecific_gravity = "0.6"\nflow_rate = 800\nflow_units = "SCFM"\n' >gas.toml

expect_run 0 stdout "LINE 4" calc --plot plots water.toml gas.toml
for name in water gas; do
  for file in "$name.svg" "$name.png" "$name-screen.png"; do
    [[ -s plots/$file ]] || cli_fail "no plots/$file"
  done
  [[ $(png_size "plots/$name.png") == 1600x1000 ]] || cli_fail "$name.png is $(png_size "plots/$name.png")"
  [[ $(png_size "plots/$name-screen.png") == 640x480 ]] || cli_fail "$name-screen.png is $(png_size "plots/$name-screen.png")"
done
# Text stays text; 37.5 GPM up to 150 % reads on round steps from 0.
grep -qF '>Flow Rate [GPM]</text>' plots/water.svg || cli_fail "no flow caption in water.svg"
grep -qF '>Friction Head [ft]</text>' plots/water.svg || cli_fail "no head caption in water.svg"
grep -qF '>Pressure Drop [psi]</text>' plots/gas.svg || cli_fail "no drop caption in gas.svg"
ticks=$(grep -o 'text-anchor="middle">[0-9.,]*</text>' plots/water.svg | sed 's/.*">//; s/<.*//' | tr '\n' ' ')
[[ $ticks == "0 10 20 30 40 50 60 " ]] || cli_fail "flow ticks of water.svg: '$ticks'"

for paper in a4 letter; do
  mkdir "$paper"
  (cd "$paper" && PAPERSIZE=$paper "$zelvo" calc --report ../water.toml >/dev/null 2>&1) ||
    cli_fail "calc --report on $paper failed"
  info=$(pdfinfo "$paper/zelvo-report-001.pdf")
  case $paper in
    a4) want="595.276 x 841.89 pts (A4)" ;;
    letter) want="612 x 792 pts (letter)" ;;
  esac
  grep -qF "Page size:       $want" <<<"$info" || cli_fail "$paper: $(grep 'Page size' <<<"$info")"
  grep -qF "Pages:           2" <<<"$info" || cli_fail "$paper: $(grep 'Pages' <<<"$info")"
  grep -qF "Title:           TANK FARM - LINE 4" <<<"$info" || cli_fail "$paper: $(grep 'Title' <<<"$info")"
  pdftotext -f 2 -l 2 "$paper/zelvo-report-001.pdf" - | grep -qF "Flow Rate [GPM]" ||
    cli_fail "$paper: no flow caption on page 2"
done
cli_finish plot_and_report_test
