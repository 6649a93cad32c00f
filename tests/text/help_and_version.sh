#!/usr/bin/env bash
# --help and --version: status 0, their text on standard output, nothing on standard error.
# Usage: help_and_version.sh SOTSUGYO_TEXT VERSION
set -u
bin=$1 version=$2
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

expect() {  # expect WHAT ARGS...: runs the program, checks status and streams
    local what=$1
    shift
    "$bin" "$@" </dev/null >"$out" 2>"$err"
    local status=$?
    [ "$status" -eq 0 ] || { echo "$what: status $status, expected 0"; exit 1; }
    [ ! -s "$err" ] || { echo "$what: wrote to standard error:"; cat "$err"; exit 1; }
}

expect --version --version
[ "$(cat "$out")" = "sotsugyo-text (Sotsugyo) $version" ] || { echo "--version printed:"; cat "$out"; exit 1; }

expect --help --help
for word in --json --dir --seed --help --version my.dat XDG_DATA_HOME 卒業式すき？ Ctrl-C; do
    grep -qF -- "$word" "$out" || { echo "--help does not mention $word:"; cat "$out"; exit 1; }
done
grep -qE '^  q  終わる$' "$out" || { echo "--help does not list the key q:"; cat "$out"; exit 1; }

# Asking for help among other options still only prints it.
expect "--json --help" --json --seed 1 --help
grep -qF "Usage: sotsugyo-text" "$out" || { echo "--help after --json did not print the usage"; exit 1; }
echo "help and version: ok"
