#!/usr/bin/env bash
# The window program answers --help and --version without a display, and refuses an unknown option.
# Usage: window_options.sh SOTSUGYO VERSION
set -u
bin=$1 version=$2
out=$(mktemp) err=$(mktemp) links=$(mktemp -d)
trap 'rm -rf "$out" "$err" "$links"' EXIT

run() {  # run EXPECTED_STATUS ARGS...
    local expected=$1
    shift
    timeout 20 "$bin" "$@" </dev/null >"$out" 2>"$err"
    local status=$?
    [ "$status" -eq "$expected" ] || { echo "$*: status $status, expected $expected"; cat "$err"; exit 1; }
}

# No display at all: a window would fail to start or hang.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
run 0 --version
[ "$(cat "$out")" = "sotsugyo $version" ] || { echo "--version printed:"; cat "$out"; exit 1; }
run 0 --help
for word in Usage --help --version my.dat sotsugyo-text "$(dirname "$(readlink -f "$bin")")"; do
    grep -qF -- "$word" "$out" || { echo "--help does not mention $word:"; cat "$out"; exit 1; }
done
[ ! -s "$err" ] || { echo "--help wrote to standard error:"; cat "$err"; exit 1; }

# Started through a chain of links from elsewhere, the save is still the one beside the program.
ln -s "$(readlink -f "$bin")" "$links/first" && ln -s first "$links/sotsugyo"
bin="$links/sotsugyo" run 0 --help
grep -qxF "  $(dirname "$(readlink -f "$bin")")" "$out" && ! grep -qF "$links" "$out" ||
    { echo "--help through links names the wrong folder:"; cat "$out"; exit 1; }

QT_QPA_PLATFORM=offscreen run 2 --bogus
[ ! -s "$out" ] && grep -qxF "sotsugyo: unknown option '--bogus' (see sotsugyo --help)" "$err" ||
    { echo "--bogus:"; cat "$out" "$err"; exit 1; }
echo "window options: ok"
