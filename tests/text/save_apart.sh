#!/usr/bin/env bash
# sotsugyo-text over a program folder the player may not write (an install for the whole system, a
# read-only copy): the picture loads, the close saves into the player's data folder, made private,
# the program folder stays as it was, and the next start reads the progress saved there.
# Usage: save_apart.sh LAUNCHER PROGRAM_FOLDER
#   LAUNCHER: sotsugyo-text or a link to it, which finds PROGRAM_FOLDER by itself. Run as the
#   player: PROGRAM_FOLDER must be one this user may not write.
set -u
launcher=$1 folder=$2
fail() { echo "$*"; exit 1; }

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# Names, rights, sizes and contents: what "unchanged" compares.
fingerprint() {
    (cd "$folder" && find . -printf '%M %s %p\n' | sort && find . -type f -exec md5sum {} + | sort)
}
before=$(fingerprint)
play() {  # play INPUT: the frames of one run in a home of the test's own
    printf '%s' "$1" | env -u XDG_DATA_HOME HOME="$home" "$launcher" --json --seed 1
}

frames=$(play $'close\nyes\n') || fail "the first run ended with status $?"
grep -qF '"cg":{"picture":"cg/bak2.bmp"}' <<<"${frames%%$'\n'*}" ||
    fail "the start picture did not load: ${frames%%$'\n'*}"
! grep -qF '"event":"error"' <<<"$frames" || fail "an error box:"$'\n'"$frames"
data=$home/.local/share/sotsugyo
[ -f "$data/my.dat" ] || fail "the close saved no $data/my.dat"
for made in "$home/.local" "$home/.local/share" "$data"; do
    [ "$(stat -c %a "$made")" = 700 ] || fail "$made was made with rights $(stat -c %a "$made")"
done
[ "$(fingerprint)" = "$before" ] || fail "the program folder changed:"$'\n'"$(diff <(echo "$before") <(fingerprint))"

# The next start reads the progress kept there: a level written into it comes back, and the
# start is counted on top of the first.
sed -i '3s/^[0-9]*/5/' "$data/my.dat"
frames=$(play $'close\nno\n') || fail "the second run ended with status $?"
start=${frames%%$'\n'*}
grep -qF '"lv":5,' <<<"$start" && grep -qF '"play_count":2,' <<<"$start" ||
    fail "the second start did not read $data/my.dat: $start"
[ "$(fingerprint)" = "$before" ] || fail "the program folder changed on the second run"
echo "save apart: ok ($data)"
