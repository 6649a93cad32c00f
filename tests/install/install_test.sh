#!/usr/bin/env bash
# Installs the build below a temporary root and checks what a player gets: the layout, a menu entry
# and description the validators accept, the text program started through its launcher from
# another folder, a reinstall that keeps a changed my.dat, and an uninstall that keeps it unless
# the player says otherwise.
# Usage: install_test.sh CMAKE BUILD_DIR APP_ID BINDIR DATAROOTDIR PROGRAM_FOLDER FRESH_SAVE UNINSTALL
set -u
cmake=$1 build=$2 app=$3 bindir=$4 dataroot=$5 folder=$6 fresh=$7 uninstall=$8

for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "skipped: no $tool (scripts/setup installs it)"; exit 77; }
done

tmp=$(mktemp -d)
root=$tmp/root elsewhere=$tmp/elsewhere
mkdir -p "$root" "$elsewhere"
# The build's own manifest belongs to the player's real install: put it back afterwards.
manifest=$build/install_manifest.txt
[ -f "$manifest" ] && cp "$manifest" "$tmp/manifest"
restore() {
    if [ -f "$tmp/manifest" ]; then cp "$tmp/manifest" "$manifest"; else rm -f "$manifest"; fi
    rm -rf "$tmp"
}
trap restore EXIT
fail() { echo "$*"; exit 1; }

# The prefix is staged under DESTDIR, so that folders configured as absolute paths (a data folder
# from XDG_DATA_HOME) land below the temporary root too.
prefix=/prefix
final() { case $1 in /*) echo "$1" ;; *) echo "$prefix/$1" ;; esac; }
under_root() { echo "$root$(final "$1")"; }
bin=$(under_root "$bindir") data=$(under_root "$dataroot") game=$(under_root "$folder")
install() {
    DESTDIR=$root "$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 ||
        { cat "$tmp/install.log"; fail "cmake --install failed"; }
}

install

# The program folder, with the fresh my.dat of a new install.
for file in sotsugyo sotsugyo-text; do
    [ -x "$game/$file" ] || fail "no program $game/$file"
done
for file in 1.wav 1.mid; do
    cmp -s "$build/game/$file" "$game/$file" || fail "$game/$file is not the built one"
done
diff <(ls "$build/game/cg") <(ls "$game/cg") || fail "cg/ differs from the build's"
cmp -s "$fresh" "$game/my.dat" || fail "a new install has no fresh my.dat"

# Launchers on the PATH that lead to the programs in that folder.
for program in sotsugyo sotsugyo-text; do
    [ -L "$bin/$program" ] || fail "no launcher $bin/$program"
    [ "$(readlink -f "$bin/$program")" = "$(readlink -f "$game/$program")" ] ||
        fail "$bin/$program leads to $(readlink -f "$bin/$program")"
done

# The menu entry, its icons and the description, as the validators and the desktop read them.
entry=$data/applications/$app.desktop
metainfo=$data/metainfo/$app.metainfo.xml
desktop-file-validate "$entry" || fail "desktop-file-validate refused $entry"
appstreamcli validate --no-net "$metainfo" >"$tmp/validate.log" 2>&1 ||
    { cat "$tmp/validate.log"; fail "appstreamcli refused $metainfo"; }
for line in "Exec=\"$(final "$bindir")/sotsugyo\"" "Icon=$app" "Categories=Game;RolePlaying;"; do
    grep -qxF "$line" "$entry" || fail "$entry has no line $line"
done
for key in Name Comment; do
    for lang in "" "[ja]"; do
        grep -qE "^$key\\$lang=.+" "$entry" || fail "$entry has no $key$lang"
    done
done
for size in 32 64 128; do
    icon=$data/icons/hicolor/${size}x${size}/apps/$app.png
    # A PNG's width and height are the two big-endian words after its IHDR tag.
    read -r width height < <(od -An -tu1 -j16 -N8 "$icon" 2>/dev/null |
        awk '{ print ($1 * 2^24 + $2 * 2^16 + $3 * 2^8 + $4), ($5 * 2^24 + $6 * 2^16 + $7 * 2^8 + $8) }')
    [ "${width:-}x${height:-}" = "${size}x${size}" ] || fail "$icon is ${width:-?}x${height:-?}"
done

# Started through its launcher from another folder, the game plays from the installed folder:
# its pictures, its my.dat, and the save goes back there.
printf 'sotsugyo\r\n41\r\n77\r\n0\r\n1\r\nme\r\n\r\n\r\n' >"$game/my.dat"
(cd "$elsewhere" && printf 'close\nyes\n' | "$bin/sotsugyo-text" --json --seed 1) >"$tmp/frames" 2>&1 ||
    { cat "$tmp/frames"; fail "sotsugyo-text through the launcher failed"; }
head -n 1 "$tmp/frames" | grep -qF '"cg":{"picture":"cg/bak2.bmp"}' ||
    fail "the start found no title picture: $(head -n 1 "$tmp/frames")"
head -n 1 "$tmp/frames" | grep -qF '"save_lv":77' ||
    fail "the start did not read the installed my.dat: $(head -n 1 "$tmp/frames")"
# One more start counted; the close copies this run's names, none typed.
printf 'sotsugyo\r\n42\r\n77\r\n0\r\n1\r\n\r\n\r\n\r\n' >"$tmp/played"
cmp -s "$tmp/played" "$game/my.dat" || fail "the close did not save into the installed my.dat"
[ -z "$(ls -A "$elsewhere")" ] || fail "the game wrote into the working folder: $(ls -A "$elsewhere")"

# A reinstall keeps the progress.
install
cmp -s "$tmp/played" "$game/my.dat" || fail "the reinstall replaced a changed my.dat"
grep -qF "Keeping: $game/my.dat" "$tmp/install.log" || fail "the reinstall did not say it kept my.dat"

# Uninstalling removes the rest and keeps my.dat unless the player answers yes.
echo n | bash "$uninstall" "$game" >"$tmp/uninstall.log" 2>&1 ||
    { cat "$tmp/uninstall.log"; fail "uninstall failed"; }
[ "$(find "$root" ! -type d)" = "$game/my.dat" ] || fail "uninstall left: $(find "$root" ! -type d)"
cmp -s "$tmp/played" "$game/my.dat" || fail "uninstall changed my.dat"
install
echo y | bash "$uninstall" "$game" >"$tmp/uninstall.log" 2>&1 ||
    { cat "$tmp/uninstall.log"; fail "uninstall failed"; }
[ ! -e "$game" ] || fail "uninstall answered yes left $(ls -A "$game")"
echo "install: ok"
