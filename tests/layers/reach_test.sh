#!/bin/bash
# A source compiled with a library's include roots reaches the headers of
# the libraries it links, and no others: the probe includes one header it
# may reach and one it may not, and must fail on the second alone.
# Arguments: compiler, language standard, file of include roots (one a line), header reached,
# header out of reach.
set -u
compiler=$1 standard=$2 roots_file=$3 reached=$4 out_of_reach=$5
flags=()
while IFS= read -r root; do [[ -n $root ]] && flags+=("-I$root"); done <"$roots_file"

probe() {
  printf '#include "%s"\n' "$@" | "$compiler" -std=c++$standard -fsyntax-only "${flags[@]}" -x c++ - 2>&1
}

if ! output=$(probe "$reached"); then
  echo "FAIL: $reached should be reachable:"; echo "$output"; exit 1
fi
output=$(probe "$reached" "$out_of_reach")
if [[ $output != *"$out_of_reach: No such file or directory"* ]]; then
  echo "FAIL: $out_of_reach should be out of reach; got:"; echo "$output"; exit 1
fi
echo "ok: $reached reached, $out_of_reach out of reach"
