#!/usr/bin/env bash
# A program's manual page as it is installed: it formats without a warning, carries the version the
# program prints, and describes every option the program's --help lists.
# Usage: manual_test.sh PROGRAM PAGE
set -u
program=$1 page=$2
fail() { echo "$*"; exit 1; }
command -v groff >/dev/null || { echo "skipped: no groff (Debian's groff-base)"; exit 77; }

# -k reads the page as UTF-8, as man does; -ww reports every warning.
warnings=$(LC_ALL=C.UTF-8 groff -k -man -ww -Tutf8 -z "$page" 2>&1) || fail "groff failed on $page: $warnings"
[ -z "$warnings" ] || fail "$page formats with warnings:"$'\n'"$warnings"

version=$("$program" --version) || fail "$program --version failed"
grep -qF "\"Sotsugyo ${version##* }\"" "$page" || fail "$page is not of version ${version##* }"

usage=$("$program" --help) || fail "$program --help failed"
options=$(grep -oE -- '--[a-z][a-z-]*' <<<"$usage" | sort -u)
[ -n "$options" ] || fail "$program --help lists no option"
for option in $options; do
    # In roff a hyphen that must stay one is written \-.
    grep -qF -- "${option//-/\\-}" "$page" || fail "$page does not describe $option"
done
echo "$page: ok ($(wc -w <<<"$options") options)"
