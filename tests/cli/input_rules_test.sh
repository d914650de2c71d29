#!/usr/bin/env bash
# What calc takes from case files and CSV sweeps, one row per rule: the
# exit status and what standard error says, file, line and column (or CSV
# line) and key included. Refused: keys with more than one dot, numbers
# typed as text that do not read whole, files and rows without keys, inputs
# past their limits whatever the kind of file. Taken: explicit "not given"
# values (computed with their defaults, each named in a warning), TOML
# numbers for typed numbers, spreadsheet habits (a byte order mark, rows of
# empty cells, 40.0 for a whole number, a label column), standard input and
# names in capitals.
# Argument: path of zelvo.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/cli_lib.sh"
cli_begin "$1"

# One file per row: status, file name, its text (printf %b), the fragment
# standard error holds. Every case prints on standard output too, a refused
# one in its place with the same fault on its Error line.
refused_in_place() {
  local name=$1 message=$2 shown
  shown=$("$zelvo" calc "$name" 2>/dev/null) || true
  [[ $shown == *"  Error"*"${message#zelvo: }"* ]] ||
    cli_fail "zelvo calc $name: standard output lacks the Error line '${message#zelvo: }'; got '$shown'"
}
row() {
  local status=$1 name=$2 text=$3 message=$4
  printf '%b' "$text" >"$name"
  CLI_BOTH_STREAMS=1 expect_run "$status" stderr "$message" calc "$name"
  if ((status != 0)); then refused_in_place "$name" "$message"; fi
}
deep=$(python3 -c "print('[' + '.'.join(['a']*40000) + ']')")
dots='has more than one dot; a case file names a key as "key" in its section or as "section.key"'
not_given='is taken as not given; the default'
#   status file               text                                          standard error
row 1 crash.toml            "$deep\n"                                       "zelvo: crash.toml:1:2: the key a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.... $dots"
row 1 dotted_key.toml       'pipe.length.ft = 5.0\n'                        "zelvo: dotted_key.toml:1:1: the key pipe.length.ft... $dots"
row 1 dotted_inline.toml    'pipe = { "a".b.c = 1 }\n'                      'zelvo: dotted_inline.toml:1:10: the key "a".b.c'
row 0 dots_in_strings.toml  '# a.b.c\n[project]\ncompany = "A.B.C."\n'     ""
row 1 sg.toml               '[fluid]\nspecific_gravity = "0,85"\n'          'zelvo: sg.toml:2:20: fluid.specific_gravity "0,85" is not a number'
row 1 letter_o.toml         '[pipe]\nroughness = "O.0015"\n'                'zelvo: letter_o.toml:2:13: pipe.roughness "O.0015" is not a number'
row 1 trailing_text.toml    '[fluid]\ndensity = "62 lb"\n'                  'zelvo: trailing_text.toml:2:11: fluid.density "62 lb" is not a number'
row 1 bare_exponent.toml    '[fluid]\nviscosity = "1E"\n'                   'zelvo: bare_exponent.toml:2:13: fluid.viscosity "1E" is not a number'
row 1 manual_text.toml      '[pipe]\nnominal_size = 30\noutside_diameter = "30in"\nwall_thickness = "0.5"\n' 'zelvo: manual_text.toml:3:20: pipe.outside_diameter "30in" is not a number'
row 0 blanks_around.toml    '[fluid]\ndensity = " 62.4 "\n'                 ""
row 0 exponent_d.toml       '[pipe]\nroughness = "1.5D-4"\n'                ""
row 0 number_for_text.toml  '[pipe]\nroughness = 0.00015\n[fluid]\ndensity = 62\n' ""
row 1 number_too_long.toml  '[fluid]\ndensity = 62.12345\n'                 "zelvo: number_too_long.toml:2:11: fluid.density has 8 characters; the field holds 6"
row 1 empty.toml            ''                                              "zelvo: empty.toml: holds no keys; a case file gives at least one input"
row 1 comments.toml         '# nothing here\n\n'                            "zelvo: comments.toml: holds no keys"
row 1 empty_sections.toml   '[pipe]\n[fluid]\n'                             "zelvo: empty_sections.toml: holds no keys"
row 0 length_zero.toml      '[pipe]\nlength = 0.0\n'                        "zelvo: length_zero.toml:2:10: pipe.length 0 $not_given 100 is used"
row 0 flow_zero.toml        '[fluid]\nflow_rate = 0\nflow_units = "SCFM"\n' "zelvo: flow_zero.toml:2:13: fluid.flow_rate 0 $not_given 100 GPM is used"
row 0 temperature_zero.toml '[fluid]\ninlet_temperature = 0.0\n'            "zelvo: temperature_zero.toml:2:21: fluid.inlet_temperature 0 $not_given 60 is used"
row 0 size_zero.toml        '[pipe]\nnominal_size = 0\nschedule = 0\n'      "zelvo: size_zero.toml:2:16: pipe.nominal_size 0 $not_given 6 is used"
row 0 size_zero.toml        '[pipe]\nnominal_size = 0\nschedule = 0\n'      "zelvo: size_zero.toml:3:12: pipe.schedule 0 $not_given 40 is used"
row 0 empty_text.toml       '[pipe]\nroughness = ""\n'                      "zelvo: empty_text.toml:2:13: pipe.roughness \"\" $not_given 0.0002 is used"
row 0 zero_text.toml        '[fluid]\ntype = "gas"\nviscosity = "0"\n'      "zelvo: zero_text.toml:3:13: fluid.viscosity \"0\" $not_given 0.019 cp is used"
row 0 derived.toml          '[fluid]\nspecific_gravity = ""\ndensity = "31.185"\n' "zelvo: derived.toml:2:20: fluid.specific_gravity \"\" $not_given 0.5 is used"
# 5e-324 is 0.00 as the field holds it: not given.
row 0 tiny_flow.toml        '[fluid]\nflow_rate = 5e-324\n'                 "zelvo: tiny_flow.toml:2:13: fluid.flow_rate 0 $not_given 100 GPM is used"
# Refusals found after reading name the key at its place.
row 1 negative.toml         '[pipe]\nlength = 5.0\nroughness = "-0.001"\n' "zelvo: negative.toml:3:13: pipe.roughness: Absolute roughness -0.001 is negative"
row 1 too_large.toml        '[fluid]\ndensity = "1E999"\n'                  "zelvo: too_large.toml:2:11: fluid.density: Density is too large"
row 1 not_in_table.toml     '[pipe]\nnominal_size = 6\nschedule = 20\n'     "zelvo: not_in_table.toml:2:16: pipe.nominal_size: pipe size 6 in schedule 20 is not in the pipe table; give two of"
row 1 one_dimension.toml    '[pipe]\nnominal_size = 4\nwall_thickness = "0.2"\n' "zelvo: one_dimension.toml:3:18: pipe.wall_thickness: pipe size 4 in schedule 40 is in the pipe table, but one pipe dimension is given"
row 1 no_inside.toml        '[pipe]\nnominal_size = 7\noutside_diameter = "4"\nwall_thickness = "2"\n' "zelvo: no_inside.toml:4:18: pipe.wall_thickness: Pipe inside diameter 0 is not positive"
row 0 CAPITALS.TOML         '[pipe]\nnominal_size = 4\n'                    ""
# CSV sweeps.
row 0 bom.csv               '\xef\xbb\xbfpipe.nominal_size\n4\n'            ""
row 0 blank_rows.csv        'pipe.nominal_size,fluid.flow_rate\n4,100\n,\n , \n,,\n' ""
row 0 integral.csv          'pipe.schedule,fittings.gate\n40.0,2.0\n'       ""
row 1 fraction.csv          'pipe.schedule\n40.5\n'                         "zelvo: fraction.csv:2: pipe.schedule must be a whole number, not a floating-point number"
row 0 label.csv             'label,pipe.nominal_size\n"first, 4 in",4\n'   ""
row 1 label_twice.csv       'label,label\nA,B\n'                            "zelvo: label_twice.csv:1: column 2: label is named twice"
row 1 label_only.csv        'label,pipe.nominal_size\nA,\n'                 "zelvo: label_only.csv:2: gives no inputs; a row gives at least one case key"
row 1 cell_comma.csv        'fluid.specific_gravity\n"0,85"\n'              'zelvo: cell_comma.csv:2: fluid.specific_gravity "0,85" is not a number'
row 0 cell_zero.csv         'pipe.length\n0\n'                              "zelvo: cell_zero.csv:2: pipe.length 0 $not_given 100 is used"
row 1 cell_negative.csv     'pipe.nominal_size,pipe.roughness\n4,-1\n'      "zelvo: cell_negative.csv:2: pipe.roughness: Absolute roughness -1 is negative"
row 1 header_only.csv       'pipe.nominal_size\n'                           "zelvo: header_only.csv: holds no rows under its header"
row 1 header_dots.csv       'pipe.length.ft\n5\n'                           'zelvo: header_dots.csv:1: column 1: "pipe.length.ft" is not a case key'
row 0 CAPITALS.CSV          'pipe.nominal_size\n4\n'                        ""
head -c 100000 /dev/zero | tr '\0' 4 >long_row.csv
CLI_BOTH_STREAMS=1 expect_run 1 stderr "zelvo: long_row.csv: line 1 is longer than 64 KB; no case needs that much" calc long_row.csv
refused_in_place long_row.csv "zelvo: long_row.csv: line 1 is longer than 64 KB; no case needs that much"
{ echo pipe.nominal_size; head -c 100000 /dev/zero | tr '\0' ,; } >commas.csv
CLI_BOTH_STREAMS=1 expect_run 1 stderr "zelvo: commas.csv: line 2 is longer than 64 KB" calc commas.csv
refused_in_place commas.csv "zelvo: commas.csv: line 2 is longer than 64 KB"

# The program takes a case file by the same rules, and its name in capitals,
# before it takes the terminal.
printf '[pipe]\nroughness = "O.0015"\n' >LETTER_O.TOML
expect_run 1 stderr 'zelvo: LETTER_O.TOML:2:13: pipe.roughness "O.0015" is not a number' LETTER_O.TOML
expect_run 1 stderr "zelvo: crash.toml:1:2: the key a.a.a.a" crash.toml

# Files whose size the file system does not tell: read up to the limit.
CLI_BOTH_STREAMS=1 expect_run 1 stderr "zelvo: /dev/zero: is larger than 1 MB" calc /dev/zero
refused_in_place /dev/zero "zelvo: /dev/zero: is larger than 1 MB"
CLI_BOTH_STREAMS=1 expect_run 1 stderr "zelvo: /dev/null: holds no keys" calc /dev/null
refused_in_place /dev/null "zelvo: /dev/null: holds no keys"
CLI_BOTH_STREAMS=1 expect_run 1 stderr "zelvo: /proc/self/status:1:5: Error while parsing key-value pair" calc /proc/self/status
refused_in_place /proc/self/status "zelvo: /proc/self/status:1:5: Error while parsing key-value pair"
CLI_BOTH_STREAMS=1 expect_run 1 stderr "zelvo: /proc/self/mem: cannot read: Input/output error" calc /proc/self/mem
refused_in_place /proc/self/mem "zelvo: /proc/self/mem: cannot read: Input/output error"

# A number with more decimals than its field is rounded as the field holds
# it: 0.056 psia computes as 0.06.
gas() { printf '[fluid]\ntype = "gas"\ninlet_pressure = %s\nflow_rate = 1.0\nflow_units = "SCFM"\n' "$1"; }
gas 0.056 >rounded.toml
gas 0.06 >as_held.toml
[[ $("$zelvo" calc --json rounded.toml | grep -v '"source"') == "$("$zelvo" calc --json as_held.toml | grep -v '"source"')" ]] ||
  cli_fail "inlet_pressure 0.056 does not compute as 0.06"

# Standard input: "-", a case file or a CSV sweep by its first line.
stdin_run() {
  local input=$1 want=$2 got
  got=$(printf '%b' "$input" | "$zelvo" calc --csv - 2>&1) || true
  [[ $got == *"$want"* ]] || cli_fail "calc - with '$input': got '$got', want '$want'"
}
stdin_run '[pipe]\nnominal_size = 4\n' $'\nstdin,,,4,40,'
stdin_run '\xef\xbb\xbfpipe.nominal_size\n\n4\n2\n' $'\nstdin:3,,,4,40,'
stdin_run 'pipe.nominal_size\n4\n2\n' $'\nstdin:3,,,2,40,'
stdin_run '[fluid]\ndensity = "x"\n' 'zelvo: stdin:2:11: fluid.density "x" is not a number'
stdin_run '' 'zelvo: stdin: holds no keys'

# The warnings and errors of a sweep computed on worker threads come in the
# order of its rows, as on one.
{
  echo pipe.nominal_size,pipe.length
  for ((i = 0; i < 600; ++i)); do echo "4,$((i % 3 == 0 ? 0 : i % 7 == 0 ? -1 : 500))"; done
} >warned.csv
"$zelvo" calc --csv -j 1 warned.csv 2>one.txt >/dev/null || true
"$zelvo" calc --csv -j 8 warned.csv 2>eight.txt >/dev/null || true
[[ $(sed -n 1p one.txt) == "zelvo: warned.csv:2: pipe.length 0 $not_given 100 is used" &&
   $(grep -c "$not_given" one.txt) == 200 && $(grep -c "is negative" one.txt) == 57 ]] ||
  cli_fail "warned.csv: $(head -3 one.txt)"
cmp -s one.txt eight.txt ||
  cli_fail "warned.csv on 8 threads: $(diff one.txt eight.txt | head -5)"

cli_finish input_rules_test
