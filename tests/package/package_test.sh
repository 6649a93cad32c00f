#!/usr/bin/env bash
# Makes the Debian package and checks it as a player's system gets it: its files and control
# fields, lintian's verdict, and, unpacked into a scratch root, a game played through its launcher
# that keeps the progress in the player's home and leaves the program folder as it was.
# Usage: package_test.sh SOURCE BUILD_FOLDER VERSION APP_ID GAME_DIR FRESH_SAVE SAVE_APART
set -u
source=$1 build=$2 version=$3 app=$4 game=$5 fresh=$6 save_apart=$7
fail() { echo "$*"; exit 1; }
for tool in dpkg-deb lintian; do
    command -v "$tool" >/dev/null || { echo "skipped: no $tool (scripts/setup --tests installs it)"; exit 77; }
done

deb=$("$source/install/debian/build_package.sh" "$source" "$build" | tail -n 1) ||
    fail "the package could not be made"
[ -f "$deb" ] || fail "no package: '$deb'"
echo "package: $deb"

# Every file, with its rights and owner, and nothing else.
expected() {
    local program=./usr/lib/games/sotsugyo share=./usr/share
    cat <<EOF
drwxr-xr-x root/root ./usr/
drwxr-xr-x root/root ./usr/games/
lrwxrwxrwx root/root ./usr/games/sotsugyo -> ../lib/games/sotsugyo/sotsugyo
lrwxrwxrwx root/root ./usr/games/sotsugyo-text -> ../lib/games/sotsugyo/sotsugyo-text
drwxr-xr-x root/root ./usr/lib/
drwxr-xr-x root/root ./usr/lib/games/
drwxr-xr-x root/root $program/
-rw-r--r-- root/root $program/1.mid
-rw-r--r-- root/root $program/1.wav
drwxr-xr-x root/root $program/cg/
$(for picture in "$game"/cg/*; do echo "-rw-r--r-- root/root $program/cg/${picture##*/}"; done)
-rw-r--r-- root/root $program/my.dat
-rwxr-xr-x root/root $program/sotsugyo
-rw-r--r-- root/root $program/sotsugyo-sound.so
-rwxr-xr-x root/root $program/sotsugyo-text
drwxr-xr-x root/root $share/
drwxr-xr-x root/root $share/applications/
-rw-r--r-- root/root $share/applications/$app.desktop
drwxr-xr-x root/root $share/doc/
drwxr-xr-x root/root $share/doc/sotsugyo/
-rw-r--r-- root/root $share/doc/sotsugyo/changelog.Debian.gz
-rw-r--r-- root/root $share/doc/sotsugyo/changelog.gz
-rw-r--r-- root/root $share/doc/sotsugyo/copyright
drwxr-xr-x root/root $share/icons/
drwxr-xr-x root/root $share/icons/hicolor/
$(for size in 128 32 64; do
    echo "drwxr-xr-x root/root $share/icons/hicolor/${size}x$size/"
    echo "drwxr-xr-x root/root $share/icons/hicolor/${size}x$size/apps/"
    echo "-rw-r--r-- root/root $share/icons/hicolor/${size}x$size/apps/$app.png"
done)
drwxr-xr-x root/root $share/lintian/
drwxr-xr-x root/root $share/lintian/overrides/
-rw-r--r-- root/root $share/lintian/overrides/sotsugyo
drwxr-xr-x root/root $share/man/
drwxr-xr-x root/root $share/man/man6/
-rw-r--r-- root/root $share/man/man6/sotsugyo-text.6.gz
-rw-r--r-- root/root $share/man/man6/sotsugyo.6.gz
drwxr-xr-x root/root $share/metainfo/
-rw-r--r-- root/root $share/metainfo/$app.metainfo.xml
EOF
}
listed=$(dpkg-deb -c "$deb" | awk '{ $3 = $4 = $5 = ""; print }' | sed 's/   */ /g') ||
    fail "dpkg-deb cannot list $deb"
[ "$listed" = "$(expected)" ] ||
    fail "the package's files differ:"$'\n'"$(diff <(expected) <(echo "$listed"))"

# The control fields: the project's version with the Debian revision, the libraries dpkg-shlibdeps
# found in the programs, and the fonts and soundfont read at run time.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = sotsugyo ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version-1" ] || fail "Version: $(field Version), not $version-1"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = games ] && [ "$(field Priority)" = optional ] ||
    fail "Section and Priority: $(field Section), $(field Priority)"
[ -n "$(field Maintainer)" ] && [ -n "$(field Installed-Size)" ] || fail "no Maintainer or Installed-Size"
depends=$(field Depends)
for dependency in "fonts-ipafont-mincho" "fonts-ipafont-gothic" "fluid-soundfont-gm | timgm6mb-soundfont" \
    "libqt6widgets6 (>= " "libsdl2-mixer-2.0-0 (>= " "libfluidsynth3 (>= " "libc6 (>= "; do
    grep -qF -- "$dependency" <<<"$depends" || fail "Depends lacks '$dependency': $depends"
done

# lintian: no error and no warning that the package does not override with its reason.
lintian --fail-on error,warning "$deb" 2>/dev/null || fail "lintian finds the package at fault (above)"

tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
chmod 755 "$tmp"  # the player below must be able to reach the scratch root
root=$tmp/root
dpkg -x "$deb" "$root" || fail "dpkg -x failed"
program=$root/usr/lib/games/sotsugyo doc=$root/usr/share/doc/sotsugyo

# What the files hold: a fresh my.dat, the menu entry's commands by the launcher's full path, the
# changelog of this version, the licence in Debian's format, pages that decompress.
cmp -s "$fresh" "$program/my.dat" || fail "the package's my.dat is not a fresh one"
entry=$root/usr/share/applications/$app.desktop
grep -qxF 'Exec="/usr/games/sotsugyo"' "$entry" && grep -qxF 'Exec="/usr/games/sotsugyo" --no-sound' "$entry" ||
    fail "the menu entry does not start /usr/games/sotsugyo:"$'\n'"$(cat "$entry")"
zcat "$doc/changelog.Debian.gz" >"$tmp/changelog"
[ "$(dpkg-parsechangelog -l "$tmp/changelog" -S Version)" = "$version-1" ] ||
    fail "changelog.Debian.gz is not of $version-1"
zcat "$doc/changelog.gz" | cmp -s - "$source/CHANGELOG.md" || fail "changelog.gz is not CHANGELOG.md"
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright" &&
    grep -qx 'License: Expat' "$doc/copyright" &&
    grep -qxF ' furnished to do so, subject to the following conditions:' "$doc/copyright" ||
    fail "the copyright file is not the licence in Debian's format:"$'\n'"$(cat "$doc/copyright")"
for page in "$root"/usr/share/man/man6/*.gz; do gzip -t "$page" || fail "$page does not decompress"; done

# The game as a system install has it: played by an ordinary player, who may not write the
# program folder. The superuser plays as `nobody`; anybody else owns the unpacked files, so they
# are made read-only for them.
as_player=()
if [ "$(id -u)" -eq 0 ]; then
    as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups env TMPDIR="$tmp/player")
    mkdir "$tmp/player" && chown nobody:nogroup "$tmp/player"
else
    chmod -R a-w "$root"
fi
"${as_player[@]}" bash "$save_apart" "$root/usr/games/sotsugyo-text" "$program" || fail "played from the package"

# Both programs say where the progress goes: the player's data folder.
home=$tmp/home
mkdir "$home"
[ ${#as_player[@]} -eq 0 ] || chown nobody:nogroup "$home"
for launcher in sotsugyo sotsugyo-text; do
    usage=$("${as_player[@]}" env -u XDG_DATA_HOME HOME="$home" "$root/usr/games/$launcher" --help) ||
        fail "$launcher --help failed"
    grep -qxF "  $home/.local/share/sotsugyo" <<<"$usage" ||
        fail "$launcher --help does not name the save folder:"$'\n'"$usage"
done
echo "package: ok"
