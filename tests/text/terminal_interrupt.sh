#!/usr/bin/env bash
# Ctrl-C at the real program: SIGINT while it waits for a key asks the close
# question, saves and ends with status 0.
# Usage: terminal_interrupt.sh SOTSUGYO_TEXT GAME_DIR
set -u
bin=$1 game=$2
dir=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$dir"' EXIT
cp -r "$game/cg" "$dir/cg"
mkfifo "$dir/keys"

"$bin" --dir "$dir" --seed 1 <"$dir/keys" >"$dir/out" 2>&1 &
pid=$!
exec 3>"$dir/keys"  # the player's keyboard, kept open: no end of input

wait_for() {
    for _ in $(seq 100); do
        grep -qF -- "$1" "$dir/out" && return 0
        sleep 0.1
    done
    echo "no '$1' in the output:"
    cat "$dir/out"
    exit 1
}

wait_for "> "
kill -INT "$pid"
wait_for "卒業式すき？"
echo y >&3
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || { echo "status $status, expected 0"; cat "$dir/out"; exit 1; }
grep -qF "だよね" "$dir/out" || { echo "the answer yes was not taken"; exit 1; }
[ -f "$dir/my.dat" ] || { echo "my.dat was not saved"; exit 1; }
echo "Ctrl-C closes: ok"
