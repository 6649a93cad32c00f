#!/usr/bin/env bash
# The window program answers --help and --version without a display, and refuses an unknown option
# and a bad --scale.
# Usage: window_options.sh SOTSUGYO VERSION
set -u
bin=$1 version=$2
out=$(mktemp) err=$(mktemp) links=$(mktemp -d)
# A remembered scale goes here, never into the user's own folder.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$out" "$err" "$links" "$XDG_CONFIG_HOME"' EXIT

run() {  # run EXPECTED_STATUS ARGS...
    local expected=$1
    shift
    timeout 20 "$bin" "$@" </dev/null >"$out" 2>"$err"
    local status=$?
    [ "$status" -eq "$expected" ] || { echo "$*: status $status, expected $expected"; cat "$err"; exit 1; }
}

# No display at all: a window would fail to start or hang.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
run 0 --version
[ "$(cat "$out")" = "Sotsugyo $version" ] || { echo "--version printed:"; cat "$out"; exit 1; }
run 0 --help
for word in Usage --help --version --no-sound --scale QT_SCALE_FACTOR my.dat my.dat.bak XDG_DATA_HOME sotsugyo-text "$(dirname "$(readlink -f "$bin")")"; do
    grep -qF -- "$word" "$out" || { echo "--help does not mention $word:"; cat "$out"; exit 1; }
done
[ ! -s "$err" ] || { echo "--help wrote to standard error:"; cat "$err"; exit 1; }

refused() {  # refused MESSAGE ARGS...
    local message=$1
    shift
    run 2 "$@"
    [ ! -s "$out" ] && grep -qxF "sotsugyo: $message (see sotsugyo --help)" "$err" ||
        { echo "$*:"; cat "$out" "$err"; exit 1; }
}
QT_QPA_PLATFORM=offscreen refused "unknown option '--bogus'" --bogus

# A bad scale is refused before Qt starts: no display is needed to be told.
for bad in 0 5 -1 2.5 x ""; do
    refused "--scale takes a whole number from 1 to 4, not '$bad'" --scale "$bad"
done
refused "--scale takes a whole number from 1 to 4, not '7'" --scale=7
refused "--scale needs a whole number from 1 to 4" --scale

# A good scale is taken, so the option after it is the one refused; a program that did not start
# remembers nothing.
for good in "--scale 1" "--scale 2" "--scale=4"; do
    # shellcheck disable=SC2086  # the option and its value are two words
    QT_QPA_PLATFORM=offscreen refused "unknown option '--bogus'" $good --bogus
done
[ -z "$(ls -A "$XDG_CONFIG_HOME")" ] || { echo "remembered a scale:"; ls -R "$XDG_CONFIG_HOME"; exit 1; }

# Started through a chain of links from elsewhere, the save is still the one beside the program.
ln -s "$(readlink -f "$bin")" "$links/first" && ln -s first "$links/sotsugyo"
bin="$links/sotsugyo" run 0 --help
grep -qxF "  $(dirname "$(readlink -f "$bin")")" "$out" && ! grep -qF "$links" "$out" ||
    { echo "--help through links names the wrong folder:"; cat "$out"; exit 1; }
# No sound output: stderr names the command that plays without sound, by the program's real path
# (the box says the same and waits for its OK). With that option the window starts and waits for
# the player. A copy in a folder of its own: the build's my.dat stays out of it.
game=$(mktemp -d)
trap 'rm -rf "$out" "$err" "$links" "$XDG_CONFIG_HOME" "$game"' EXIT
cp "$(readlink -f "$1")" "$game/sotsugyo"
cp -r "$(dirname "$(readlink -f "$1")")/cg" "$game/cg"
printf 'sotsugyo\r\n0\r\n1\r\n0\r\n1\r\n\r\n\r\n\r\n' >"$game/my.dat"
without_sound() {  # without_sound ARGS...: the window on a machine with no sound output, for 5 s
    SDL_AUDIODRIVER=nonexistent QT_QPA_PLATFORM=offscreen timeout 5 "$game/sotsugyo" "$@" \
        </dev/null >"$out" 2>"$err"
    local status=$?
    [ "$status" -eq 124 ] || { echo "$*: ended with status $status:"; cat "$err"; exit 1; }
}
# Without its sound module beside it, the program says the same, naming the missing file.
without_sound --no-sound
grep -qF "sotsugyo-sound.so" "$err" && grep -qF "The sound output could not be opened" "$err" ||
    { echo "no sound module, and stderr did not say so:"; cat "$err"; exit 1; }
cp "$(dirname "$(readlink -f "$1")")/sotsugyo-sound.so" "$game/"
without_sound
grep -qxF "    $game/sotsugyo --no-sound" "$err" && grep -qF "The sound output could not be opened" "$err" ||
    { echo "no sound output, and stderr did not name the command:"; cat "$err"; exit 1; }
without_sound --no-sound
! grep -qF "サウンド出力" "$err" || { echo "--no-sound still asked for a sound output:"; cat "$err"; exit 1; }
# The window's program links none of the sound's libraries: it loads them with the module.
! ldd "$game/sotsugyo" | grep -qE "SDL|fluidsynth" ||
    { echo "the window's program links the sound's libraries:"; ldd "$game/sotsugyo"; exit 1; }
# A scale too large for the screen is lowered to the largest that fits, and said so; the one asked
# for is still the one remembered. The offscreen screen is 1200 x 1000 here.
screen=$game/screen.json
echo '{"screens": [{"name": "s", "x": 0, "y": 0, "width": 1200, "height": 1000}]}' >"$screen"
for case in "1:" "2:" "3:scale 2" "4:scale 2"; do
    scale=${case%%:*} told=${case#*:}
    QT_QPA_PLATFORM=offscreen:configfile=$screen timeout 5 "$game/sotsugyo" --no-sound --scale "$scale" \
        </dev/null >"$out" 2>"$err"
    lowered=$(grep -F "would be larger than the screen" "$err")
    if [ -n "$told" ]; then
        [ "$lowered" = "sotsugyo: at scale $scale the window would be larger than the screen: $told is used" ] ||
            { echo "--scale $scale on 1200 x 1000:"; cat "$err"; exit 1; }
    else
        [ -z "$lowered" ] || { echo "--scale $scale was lowered on 1200 x 1000:"; cat "$err"; exit 1; }
    fi
    grep -qx "scale=$scale" "$XDG_CONFIG_HOME/sotsugyo/sotsugyo.ini" 2>/dev/null || [ "$scale" = 1 ] ||
        { echo "--scale $scale was not remembered"; exit 1; }
done
echo "window options: ok"
