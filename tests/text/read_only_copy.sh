#!/usr/bin/env bash
# A read-only copy of the build's program folder, started through a link from elsewhere, keeps the
# progress in the player's data folder (save_apart.sh checks how).
# Usage: read_only_copy.sh PROGRAM_FOLDER FRESH_SAVE
set -u
game=$1 fresh=$2
here=$(dirname "$0")
tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
copy=$tmp/copy
mkdir "$copy" "$tmp/bin"
cp -r "$game/cg" "$game/1.wav" "$game/1.mid" "$game/sotsugyo" "$game/sotsugyo-text" "$copy/"
cp "$fresh" "$copy/my.dat"
chmod -R a-w "$copy"
ln -s "$copy/sotsugyo-text" "$tmp/bin/sotsugyo-text"
bash "$here/save_apart.sh" "$tmp/bin/sotsugyo-text" "$copy"
