#!/usr/bin/env bash
# JSON mode stops with a non-zero status when its frames cannot be written:
# a full disk, and a pipe whose reader is gone, with SIGPIPE in place or ignored.
# Usage: json_output_fails.sh SOTSUGYO_TEXT GAME_DIR
set -u
bin=$1 game=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp -r "$game/cg" "$dir/cg"
# Far more frames than a pipe holds, so that writing must go on after the reader left.
for _ in $(seq 500); do echo "tick"; done >"$dir/cmds"

play() { "$bin" --json --dir "$dir" --seed 1 <"$dir/cmds"; }

play >/dev/full 2>"$dir/err"
status=$?
[ "$status" -eq 1 ] || { echo "/dev/full: status $status, expected 1"; exit 1; }
[ "$(wc -l <"$dir/err")" -eq 1 ] || { echo "/dev/full: no one-line reason:"; cat "$dir/err"; exit 1; }

play 2>/dev/null | head -c 0
status=${PIPESTATUS[0]}
[ "$status" -ne 0 ] || { echo "closed pipe: status 0"; exit 1; }

(
    trap '' PIPE
    play 2>/dev/null | head -c 0
    exit "${PIPESTATUS[0]}"
)
status=$?
[ "$status" -eq 1 ] || { echo "closed pipe, SIGPIPE ignored: status $status, expected 1"; exit 1; }
echo "unwritable frames: ok"
