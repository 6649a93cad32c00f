#!/usr/bin/env bash
# A bad option: status 2, one line of reason on standard error, nothing on standard output.
# Usage: expect_refused.sh SOTSUGYO_TEXT ARGS...
set -u
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
"$@" <<<"next" >"$out" 2>"$err"
status=$?
[ "$status" -eq 2 ] || { echo "status $status, expected 2"; exit 1; }
[ ! -s "$out" ] || { echo "wrote to standard output"; exit 1; }
[ "$(wc -l <"$err")" -eq 1 ] || { echo "reason is not one line:"; cat "$err"; exit 1; }
echo "refused: $(cat "$err")"
