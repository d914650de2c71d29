#!/usr/bin/env bash
# The command lines of the built program: options are read before the
# terminal is taken, so none of these needs one.
# Argument: path of zelvo.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/cli_lib.sh"
cli_begin "$1"
printf '[pipe]\nnominal_size = 4\nschedule = 40\nlength = 500.0\n[fluid]\nflow_rate = 250.0\n' >line.toml
printf 'pipe.nominal_size,fluid.flow_rate\n2,100\n3,100\n' >sweep.csv

#          status stream  fragment                                   arguments
expect_run 0      stdout  "Usage: zelvo [CASE.toml]"                 --help
expect_run 0      stdout  "zelvo calc [--json | --csv]"              -h
expect_run 0      stdout  "Usage: zelvo calc [--json | --csv]"       calc --help
expect_run 0      stdout  "  -j, --jobs N"                           calc -h line.toml
expect_run 2      stderr  "-j takes a number of worker threads from 1 to 1024, not '0'" calc -j 0 line.toml
expect_run 2      stderr  "-j takes a number of worker threads from 1 to 1024, not 'x'" calc --jobs x line.toml
expect_run 0      stdout  '"inside_diameter_in": 3.068'              calc -j 3 --json sweep.csv
expect_run 0      stdout  "zelvo 1.1"                                --version
expect_run 0      stdout  "zelvo 1.1"                                -V
expect_run 2      stderr  "zelvo: unknown option '--bogus'"          --bogus
expect_run 2      stderr  "Usage: zelvo [CASE.toml]"                 -x
expect_run 2      stderr  "zelvo: stray argument 'notes.txt'"        notes.txt
expect_run 2      stderr  "zelvo: stray argument 'b.toml'"           a.toml b.toml
expect_run 2      stderr  "zelvo: calc needs at least one case file" calc
expect_run 2      stderr  "--json and --csv exclude each other"      calc --json --csv line.toml
expect_run 2      stderr  "option '--plot' needs a value"            calc line.toml --plot
expect_run 2      stderr  "unknown option '--pdf'"                   calc --pdf line.toml
expect_run 1      stderr  "zelvo: missing.toml: cannot read: No such file or directory" missing.toml
expect_run 0      stdout  "  Total equivalent length   500.0 ft"     calc line.toml
expect_run 0      stdout  '"inside_diameter_in": 4.026'              calc --json line.toml
expect_run 0      stdout  '"friction_head_ft": '                      calc line.toml --json --curve
expect_run 0      stdout  "sweep.csv:3,,,3,40,liquid,100,GPM,3.068," calc --csv sweep.csv
expect_run 0      stdout  "curve_flow_6,curve_friction_head_ft_6"    calc --csv --curve sweep.csv
expect_run 0      stdout  "line.toml"$'\n'"  Nominal pipe size"      calc -- line.toml
CLI_BOTH_STREAMS=1 expect_run 1 stderr "zelvo: missing.csv: cannot read" calc line.toml missing.csv

# Output that cannot be written is a failure, not a success.
full="zelvo: cannot write the results: No space left on device"
CLI_STDOUT=/dev/full expect_run 1 stderr "$full"                     calc line.toml
CLI_STDOUT=/dev/full expect_run 1 stderr "$full"                     calc --json line.toml
CLI_STDOUT=/dev/full expect_run 1 stderr "$full"                     calc --csv sweep.csv
CLI_STDOUT=/dev/full expect_run 1 stderr "$full"                     calc --csv --curve sweep.csv line.toml
CLI_STDOUT=/dev/full expect_run 1 stderr "zelvo: cannot write the output: No space left on device" --help
CLI_STDOUT=/dev/full expect_run 1 stderr "zelvo: cannot write the output: No space left on device" --version
cli_finish command_line_test
