#!/usr/bin/env bash
# Bad case files and CSV sweeps: each is named with its file, line and
# column (or CSV line) and what is wrong; that case keeps its place in the
# output with the error and gives no files, the others go on; exit status 1
# when a case failed. Nothing on disk is overwritten.
# Argument: path of zelvo.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/cli_lib.sh"
cli_begin "$1"

# One case file per row: its text, then the message calc gives for it.
bad_case() {
  local name=$1 text=$2 message=$3
  printf '%b' "$text" >"$name.toml"
  CLI_BOTH_STREAMS=1 expect_run 1 stderr "zelvo: $name.toml:$message" calc "$name.toml"
}
#        file            text                                        message
bad_case malformed       '[pipe\nlength = 1\n'                       "1:6: Error while parsing table header"
bad_case redefined       '[pipe]\nlength = 1.0\nlength = 2.0\n'      "3:10: Error while parsing key-value pair: cannot redefine"
bad_case section         '[valves]\ngate = 1\n'                      "1:2: unknown section [valves]; a case file has [project], [pipe], [fittings] and [fluid]"
bad_case not_a_section   'pipe = 4\n'                                "1:8: pipe must be a section, not a number"
bad_case key             '[pipe]\nsize = 4\n'                        '2:1: unknown key "size" in [pipe]'
bad_case type_integer    '[pipe]\nschedule = "40"\n'                 "2:12: pipe.schedule must be a whole number, not a string"
bad_case type_whole      '[fittings]\ngate = 2.0\n'                  "2:8: fittings.gate must be a whole number, not a floating-point number"
bad_case type_text       '[pipe]\nroughness = true\n'                "2:13: pipe.roughness must be a string, not true or false"
bad_case type_bool       '[fluid]\nflow_rate = true\n'               "2:13: fluid.flow_rate must be a number, not true or false"
bad_case type_date       '[project]\ndate = 2026-03-07\n'            "2:8: project.date must be a string, not a date or time (quote it to make it text)"
bad_case too_long        "[project]\ncompany = \"$(printf 'X%.0s' {1..26})\"\n" "2:11: project.company has 26 characters; the field holds 25"
bad_case too_long_entry  '[fluid]\ndensity = "62.3700"\n'            "2:11: fluid.density has 7 characters; the field holds 6"
bad_case too_large       '[pipe]\nlength = 1000000.0\n'              "2:10: pipe.length is too large for its field (######.##)"
bad_case count_digits    '[fittings]\nstandard_elbow = 1000\n'       "2:18: fittings.standard_elbow has more digits than its field (at most 999)"
bad_case negative_count  '[fittings]\nother_count = -1\n'            "2:15: fittings.other_count is negative"
bad_case negative_real   '[fluid]\ninlet_pressure = -14.7\n'         "2:18: fluid.inlet_pressure is negative"
bad_case date_letters    '[project]\ndate = "MARCH 7"\n'             '2:8: project.date may hold only digits, "-" and "/"'
bad_case not_cp437       '[project]\ncompany = "\xe6\x97\xa5"\n'     '2:11: project.company holds "日", which the screens cannot show'
bad_case control         '[project]\ncompany = "A\\u001bB"\n'        "2:11: project.company holds a control character"
bad_case control_picture '[project]\ncompany = "A\xe2\x86\x90@B"\n'   "2:11: project.company holds a control character"
bad_case flow_units      '[fluid]\nflow_units = "GPH"\n'             '2:14: fluid.flow_units "GPH" is not one of "GPM", "BPH", "lb/hr", "SCFM", "ICFM"'
bad_case fluid_type      '[fluid]\ntype = "steam"\n'                 '2:8: fluid.type "steam" is not one of "liquid", "gas"'
bad_case not_in_table    '[pipe]\nnominal_size = 6\nschedule = 20\n' "2:16: pipe.nominal_size: pipe size 6 in schedule 20 is not in the pipe table; give two of pipe.outside_diameter"
bad_case manual_one      '[pipe]\nnominal_size = 30\noutside_diameter = "30"\n' "3:20: pipe.outside_diameter: pipe size 30 in schedule 40 is not in the pipe table"
bad_case manual_zero     '[pipe]\nnominal_size = 7\noutside_diameter = "4"\nwall_thickness = "2"\n' "4:18: pipe.wall_thickness: Pipe inside diameter 0 is not positive"
bad_case roughness       '[pipe]\nroughness = "-0.001"\n'            "2:13: pipe.roughness: Absolute roughness -0.001 is negative"
# What a message quotes from the file goes out as text: control characters
# and bytes that are not UTF-8 as \xNN, never as a command to the terminal.
bad_case quoted_escape   '[pipe]\n"a\\u001b[31m" = 1\n'              '2:1: unknown key "a\x1B[31m" in [pipe]'
bad_case quoted_line_end 'pA=i\nyA'                                 "1:5: Error while parsing floating-point: expected 'inf', saw 'i\\x0A'"
# Letters outside strings: the TOML library's test for other blanks is
# undefined for most of them in its sources; as installed it must still
# give the error.
bad_case stray_letter    '[pipe]\nlength = 5\xc3\xa9\n'               "2:11: Error while parsing decimal integer: expected digit, saw 'é'"
bad_case stray_first     '\xef\xb8\xbf[pipe]\n'                       "1:1: Error while parsing root table: expected keys, tables, whitespace or comments"
CLI_BOTH_STREAMS=1 expect_run 1 stderr "zelvo: missing.toml: cannot read: No such file or directory" calc missing.toml
mkdir folder.toml
CLI_BOTH_STREAMS=1 expect_run 1 stderr "zelvo: folder.toml: is a directory" calc folder.toml

# The program itself refuses a bad case file before it takes the terminal.
expect_run 1 stderr "zelvo: key.toml:2:1: unknown key \"size\" in [pipe]" key.toml

# CSV sweeps: a bad header fails the file, a bad row only its case.
printf 'pipe.nominal_size,pipe.size\n4,4\n' >header.csv
# (CSV output keeps its header line, even with no row under it.)
CLI_BOTH_STREAMS=1 expect_run 1 stderr 'zelvo: header.csv:1: column 2: "pipe.size" is not a case key' calc --csv header.csv
printf '\x8a,pipe.length\n1,2\n' >bytes.csv
CLI_BOTH_STREAMS=1 expect_run 1 stderr 'zelvo: bytes.csv:1: column 1: "\x8A" is not a case key' calc --csv bytes.csv
# A text cell in the shortest UTF-8 form only: \xC1\x81 is no "A".
CLI_BOTH_STREAMS=1
printf 'project.company\n\xc1\x81\n' >overlong.csv
expect_run 1 stderr 'zelvo: overlong.csv:2: project.company is not UTF-8 text' calc overlong.csv
printf 'pipe.nominal_size,pipe.nominal_size\n4,4\n' >twice.csv
expect_run 1 stderr "zelvo: twice.csv:1: column 2: pipe.nominal_size is named twice" calc twice.csv
: >empty.csv
expect_run 1 stderr "zelvo: empty.csv: holds no header line" calc empty.csv
printf 'pipe.nominal_size,fluid.flow_rate\n2,100\n3,abc\n4\n"5,100\n' >rows.csv
expect_run 1 stderr 'zelvo: rows.csv:3: fluid.flow_rate: "abc" is not a number' calc --csv rows.csv
expect_run 1 stderr "zelvo: rows.csv:4: has 1 cells; the header names 2" calc --csv rows.csv
expect_run 1 stderr "zelvo: rows.csv:5: a quote is left open" calc --csv rows.csv
expect_run 1 stdout "rows.csv:2,,,2,40,liquid,100,GPM,2.067," calc --csv rows.csv
expect_run 1 stdout 'rows.csv:3,,"rows.csv:3: fluid.flow_rate: ""abc"" is not a number",,' calc --csv rows.csv
rows=$("$zelvo" calc --csv rows.csv 2>/dev/null | wc -l) || true
[[ $rows == 5 ]] || cli_fail "rows.csv gave $rows lines, want the header and four rows"
# A good file after a bad one still runs.
printf '[pipe]\nnominal_size = 4\n' >good.toml
expect_run 1 stdout '"source": "good.toml"' calc --json key.toml good.toml
unset CLI_BOTH_STREAMS

# Nothing already on disk is overwritten: a picture that exists fails only
# itself and stays as it was; the numbers and the report are still there.
mkdir plots
echo keep >plots/good.png
CLI_BOTH_STREAMS=1 expect_run 1 stderr "zelvo: good.toml: plots/good.png exists; not overwritten" \
  calc --report --plot plots good.toml
CLI_BOTH_STREAMS=1 expect_run 1 stdout "  Pipe inside diameter      4.026 in" calc --plot plots good.toml
[[ $(cat plots/good.png) == keep ]] || cli_fail "plots/good.png was overwritten"
[[ -s plots/good.svg && -s plots/good-screen.png ]] ||
  cli_fail "the pictures beside plots/good.png: $(ls plots)"
[[ -e zelvo-report-001.prn ]] || cli_fail "a case whose picture failed wrote no report"
# A bad case in a CSV writes no picture; the good rows do.
CLI_BOTH_STREAMS=1 expect_run 1 stderr "zelvo: rows.csv:3:" calc --plot plots rows.csv
[[ -s plots/rows-2.svg && -s plots/rows-2.png && -s plots/rows-2-screen.png &&
   -z $(find plots -name 'rows-3*') ]] ||
  cli_fail "pictures of rows.csv: $(ls plots)"
cli_finish bad_input_test
