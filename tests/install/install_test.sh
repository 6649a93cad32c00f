#!/usr/bin/env bash
# Installs the build below a temporary root and checks what a player gets: the layout, a menu entry
# with its action and a description the validators accept, the manual pages, the text program
# started through its launcher from another folder, a reinstall that keeps a changed my.dat, and
# an uninstall that leaves nothing behind but the progress, unless the player says otherwise.
# Usage: install_test.sh CMAKE BUILD_DIR APP_ID BINDIR DATAROOTDIR MANDIR PROGRAM_FOLDER FRESH_SAVE
#                        UNINSTALL
set -u
cmake=$1 build=$2 app=$3 bindir=$4 dataroot=$5 mandir=$6 folder=$7 fresh=$8 uninstall=$9

for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "skipped: no $tool (scripts/setup installs it)"; exit 77; }
done

tmp=$(mktemp -d)
root=$tmp/root elsewhere=$tmp/elsewhere
# The settings the uninstall removes, and any home a program looks into, are the test's own.
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/config
mkdir -p "$root" "$elsewhere" "$HOME" "$XDG_CONFIG_HOME"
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
# from XDG_DATA_HOME) land below the temporary root too. Its blank is one the menu entry's
# commands must quote.
prefix="/pre fix"
final() { case $1 in /*) echo "$1" ;; *) echo "$prefix/$1" ;; esac; }
under_root() { echo "$root$(final "$1")"; }
bin=$(under_root "$bindir") data=$(under_root "$dataroot") man=$(under_root "$mandir")
game=$(under_root "$folder")
install() {
    DESTDIR=$root "$cmake" --install "$build" --prefix "$prefix" </dev/null >"$tmp/install.log" 2>&1 ||
        { cat "$tmp/install.log"; fail "cmake --install failed"; }
}
# What a player's home holds before the first install: the prefix and its data folder. Every
# other folder the install makes, the uninstall takes away again.
mkdir -p "$root$prefix" "$data"
find "$root" | sort >"$tmp/before"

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

# installed-files names every file the install made, for the uninstall; the lines that end in a
# slash are folders.
while IFS= read -r line; do
    case $line in */) ;; *) realpath -m -s -- "$game/$line" ;; esac
done <"$game/installed-files" | sort >"$tmp/listed"
find "$root" ! -type d | sort | diff - "$tmp/listed" >"$tmp/unlisted" ||
    { cat "$tmp/unlisted"; fail "installed-files does not list exactly the installed files"; }

# The manual pages, with the version filled in.
for page in sotsugyo.6 sotsugyo-text.6; do
    [ -s "$man/man6/$page" ] || fail "no manual page $man/man6/$page"
    ! grep -qF @ "$man/man6/$page" || fail "$man/man6/$page has a placeholder left"
done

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
grep -qxF "  <project_license>MIT</project_license>" "$metainfo" || fail "$metainfo names no licence"
# The lines of one group: from its heading to the next.
group() { sed -n "/^\[$1\]\$/,/^\[/p" "$entry"; }
launcher=\"$(final "$bindir")/sotsugyo\"
for line in "Exec=$launcher" "Icon=$app" "Categories=Game;RolePlaying;" "Name=Sotsugyo" \
    "Actions=play-without-sound;"; do
    group "Desktop Entry" | grep -qxF "$line" || fail "$entry has no line $line"
done
for line in "Name=音なしで遊ぶ / Play without sound" "Exec=$launcher --no-sound"; do
    group "Desktop Action play-without-sound" | grep -qxF "$line" ||
        fail "$entry's action has no line $line"
done
# One name in every language; the descriptions are translated.
! grep -q '^Name\[' "$entry" || fail "$entry names the game otherwise: $(grep '^Name\[' "$entry")"
[ "$(grep -c '<name[ >]' "$metainfo")" = 1 ] || fail "$metainfo names the game otherwise"
for key in GenericName Comment; do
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

# Uninstalling removes every file and folder the install made, and the window's settings. The
# progress, my.dat and the save it replaced, stays unless the player answers yes or says so at
# the start; so do other programs' files in the shared folders, and the folders that hold them.
settings=$XDG_CONFIG_HOME/sotsugyo
others=("$bin/other-game" "$data/applications/other-game.desktop" "$man/man6/other-game.6")
while read -r -u 3 option answer stays; do
    [ "$option" = - ] && option=
    case=" (uninstall $option answered $answer)"
    install
    [ -e "$game/my.dat.bak" ] || cp "$fresh" "$game/my.dat.bak"  # as every save keeps one
    cp "$game/my.dat" "$tmp/progress" && cp "$game/my.dat.bak" "$tmp/backup"
    mkdir -p "$settings" && printf '[window]\nscale=2\n' >"$settings/sotsugyo.ini"
    if [ "$stays" = progress ]; then
        touch "${others[@]}"
    else
        touch "$game/my.dat.new"  # a save cut short
    fi
    echo "$answer" | bash "$uninstall" ${option:+"$option"} "$game" >"$tmp/uninstall.log" 2>&1 ||
        { cat "$tmp/uninstall.log"; fail "uninstall failed$case"; }
    [ ! -e "$settings" ] || fail "uninstall left the settings: $(find "$settings")$case"
    [ -d "$XDG_CONFIG_HOME" ] || fail "uninstall removed the configuration folder itself$case"
    if [ "$stays" = progress ]; then
        printf '%s\n' "$game/my.dat" "$game/my.dat.bak" "${others[@]}" | sort >"$tmp/expected"
        find "$root" ! -type d | sort | diff "$tmp/expected" - >"$tmp/left" ||
            { cat "$tmp/left"; fail "uninstall left other than the progress and others' files$case"; }
        cmp -s "$tmp/progress" "$game/my.dat" || fail "uninstall changed my.dat$case"
        cmp -s "$tmp/backup" "$game/my.dat.bak" || fail "uninstall changed my.dat.bak$case"
        rm -- "${others[@]}"
    else
        find "$root" | sort | diff "$tmp/before" - >"$tmp/left" ||
            { cat "$tmp/left"; fail "uninstall left what the install made$case"; }
    fi
done 3<<'CASES'
--keep-progress   -  progress
-                 n  progress
--remove-progress -  nothing
-                 y  nothing
CASES

# The list can be changed by anyone who can write the program folder: the uninstall then removes
# nothing outside the install, keeps the progress when told to, never deletes through a link, and
# refuses a list the install did not write.
victim=$tmp/victim.txt linked=$tmp/linked
reset_root() {  # back to the folders that stood before any install
    rm -rf "$root" && mkdir -p "$root"
    grep -v '^$' "$tmp/before" | while IFS= read -r dir; do [ -d "$dir" ] || mkdir -p "$dir"; done
}
while read -r -u 3 attack; do
    case=" (a list with $attack)"
    install
    echo "someone else's" >"$victim"
    mkdir -p "$linked" && echo "someone else's" >"$linked/bak.bmp"
    refused=0
    case "$attack" in
        escape) echo "../../../../../../../../../../../..$victim" >>"$game/installed-files" ;;
        dot-my.dat) printf './my.dat\n./my.dat.bak\n' >>"$game/installed-files" ;;
        linked-cg) rm -rf "$game/cg" && ln -s "$linked" "$game/cg" ;;
        crlf) sed -i 's/$/\r/' "$game/installed-files" && refused=1 ;;
    esac
    [ -e "$game/my.dat.bak" ] || cp "$fresh" "$game/my.dat.bak"
    status=0
    bash "$uninstall" --keep-progress "$game" >"$tmp/uninstall.log" 2>&1 || status=$?
    if [ "$refused" = 1 ]; then
        [ "$status" -ne 0 ] || fail "uninstall reported success$case"
        [ -x "$game/sotsugyo" ] || fail "uninstall removed files$case"
    else
        [ "$status" -eq 0 ] || { cat "$tmp/uninstall.log"; fail "uninstall failed$case"; }
        [ ! -e "$game/sotsugyo" ] || fail "uninstall left the program$case"
    fi
    [ -f "$victim" ] || fail "uninstall removed a file outside the install$case"
    [ -f "$linked/bak.bmp" ] || fail "uninstall removed a file through a link$case"
    [ -f "$game/my.dat" ] && [ -f "$game/my.dat.bak" ] || fail "uninstall removed the progress$case"
    reset_root
done 3<<'ATTACKS'
escape
dot-my.dat
linked-cg
crlf
ATTACKS

# With nothing installed there, the uninstall says so and fails.
if bash "$uninstall" --remove-progress "$tmp/nowhere" >"$tmp/uninstall.log" 2>&1; then
    fail "uninstall of nothing succeeded: $(cat "$tmp/uninstall.log")"
fi
echo "install: ok"
