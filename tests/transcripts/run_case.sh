#!/usr/bin/env bash
# Plays one recorded transcript through sotsugyo-text --json and compares every frame,
# the exit status and, where recorded, the bytes of my.dat afterwards.
# Usage: run_case.sh SOTSUGYO_TEXT GAME_DIR CASE_PATH_WITHOUT_SUFFIX [--record]
set -euo pipefail
bin=$1 game=$2 record=${4:-}
case=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")

dir=$(mktemp -d)
trap 'chmod -R u+w "$dir"; rm -rf "$dir"' EXIT
cp -r "$game/cg" "$dir/cg"
[ -f "$case.my.dat" ] && cp "$case.my.dat" "$dir/my.dat"
[ -f "$case.setup" ] && (cd "$dir" && bash "$case.setup")

seed=$(cat "$case.seed")
status=0
"$bin" --json --dir "$dir" --seed "$seed" <"$case.cmds" >"$dir/frames.out" || status=$?
# Paths of the throw-away folder are written as @DIR@.
sed -i "s|$dir|@DIR@|g" "$dir/frames.out"
echo "$status" >"$dir/status.out"

if [ "$record" = "--record" ]; then
    cp "$dir/frames.out" "$case.frames"
    cp "$dir/status.out" "$case.status"
    if [ -f "$dir/my.dat" ] && [ -f "$case.saved" ]; then cp "$dir/my.dat" "$case.saved"; fi
    exit 0
fi

diff -u "$case.status" "$dir/status.out"
line=0
while IFS= read -r expected <&3 && IFS= read -r actual <&4; do
    line=$((line + 1))
    if [ "$expected" != "$actual" ]; then
        echo "frame $line differs"
        echo "expected: $expected"
        echo "actual:   $actual"
        exit 1
    fi
done 3<"$case.frames" 4<"$dir/frames.out"
[ "$(wc -l <"$case.frames")" -eq "$(wc -l <"$dir/frames.out")" ] ||
    { echo "expected $(wc -l <"$case.frames") frames, got $(wc -l <"$dir/frames.out")"; exit 1; }
if [ -f "$case.saved" ]; then
    cmp "$case.saved" "$dir/my.dat" || { echo "my.dat differs"; od -c "$dir/my.dat"; exit 1; }
fi
echo "$(basename "$case"): $line frames match"
