#!/usr/bin/env bash
# The program installed under any prefix finds its drawing module where the
# install put it, and only there: installed into a scratch prefix, zelvo
# calc writes a case's report PDF and its curve picture; with the installed
# module taken away it writes neither and names the installed place, never
# falling back on the build tree's module.
# Arguments: the build directory.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
zelvo=$(find "$work/prefix" -type f -name zelvo -perm -u+x)
module=$(find "$work/prefix" -name zelvo-drawing.so)
[[ -x "$zelvo" && -f "$module" ]] || fail "installed: $(cd "$work/prefix" && find . -type f)"

cat >"$work/line.toml" <<'CASE'
[pipe]
nominal_size = 4.0
schedule = 40
length = 500.0

[fluid]
type = "liquid"
flow_rate = 250.0
flow_units = "GPM"
CASE

mkdir "$work/with" "$work/with/plots"
cd "$work/with"
"$zelvo" calc --report --plot plots "$work/line.toml" >/dev/null 2>"$work/err" ||
  fail "installed zelvo calc failed: $(cat "$work/err")"
[[ $(head -c 5 zelvo-report-001.pdf) == "%PDF-" ]] || fail "no PDF page from the installed program"
[[ $(head -c 4 plots/line.png | tail -c 3) == "PNG" ]] || fail "no picture from the installed program"

rm "$module"
mkdir "$work/without" "$work/without/plots"
cd "$work/without"
status=0
"$zelvo" calc --report --plot plots "$work/line.toml" >/dev/null 2>"$work/err" || status=$?
[[ $status != 0 ]] || fail "zelvo calc succeeded without its module"
grep -qF "cannot load the drawing module $module: cannot open shared object file" "$work/err" ||
  fail "stderr does not name the installed module $module: $(cat "$work/err")"
[[ ! -e plots/line.png && ! -e zelvo-report-001.pdf ]] || fail "files drawn without the module: $(ls -R)"
echo "installed_program_test: ok"
