#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the app on the X display in $DISPLAY, walks through its four screens by real presses
# (xdotool) and writes a PNG of each into OUTPUT_DIR, with the house interstitial that covers the
# results when they first appear. Fails if the app stops, if a screen is
# blank, or if a press did not change the screen. Usage: walk-screens.sh APP_BINARY OUTPUT_DIR
# shellcheck source=scripts/lib/strict.sh
. "$(dirname "$0")/lib/strict.sh"

app=$1
out=$2
mkdir -p "$out"
rm -f "$out"/[1-5]-*.png

# The Quick software renderer needs no OpenGL on the virtual display.
export QT_QPA_PLATFORM=xcb
export QT_QUICK_BACKEND=${QT_QUICK_BACKEND:-software}

# The interstitial loads at once, so it is surely there when the results appear.
"$app" --adverts=0 &
app_pid=$!
trap 'kill "$app_pid" 2>/dev/null || true' EXIT

window=$(timeout 20 xdotool search --sync --name '^Wheelwright$' | head -n 1) || true
if [ -z "$window" ]; then
    echo "no window named Wheelwright appeared within 20 s" >&2
    exit 1
fi

alive() {
    kill -0 "$app_pid" 2>/dev/null || { echo "the app is no longer running ($1)" >&2; exit 1; }
}

# Positions on the 360 x 640 reference layout, the window's size.
press() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1
    sleep 0.2
    xdotool mouseup 1
    sleep 0.6
}

shot() {
    alive "$1"
    import -window "$window" "$out/$1.png"
    local colours
    colours=$(convert "$out/$1.png" -format %k info:)
    if [ "$colours" -lt 12 ]; then
        echo "$1: the screen is blank ($colours colours)" >&2
        exit 1
    fi
}

# compare exits 0 for identical pictures, 1 for different ones, 2 when it cannot compare.
differs() {
    local status=0
    compare -metric AE "$out/$1.png" "$out/$2.png" null: 2>/dev/null || status=$?
    case $status in
        0) echo "$2 looks exactly like $1: the press did nothing" >&2; exit 1 ;;
        1) ;;
        *) echo "$1 and $2 cannot be compared (status $status)" >&2; exit 1 ;;
    esac
}

sleep 1.5
shot 1-splash
sleep 6.5                  # the splash gives way to the title after 7 s
shot 2-title
differs 1-splash 2-title
press 180 489              # bp
press 304 282              # n_mas, twice: a pool of 9
press 304 282
shot 3-options
differs 2-title 3-options
press 180 562              # boton_play
shot 4-advert
differs 3-options 4-advert
press 320 40               # the advert's close control
shot 5-results
differs 4-advert 5-results

xdotool key --window "$window" Escape   # Back on the results: the splash again, not the end
sleep 0.6
alive "after Back on the results screen"
# Back on the splash ends the run, as a normal exit; the window is gone before a key-up.
xdotool keydown --window "$window" Escape
for _ in $(seq 50); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$app_pid" 2>/dev/null; then
    echo "Back on the splash screen did not end the app" >&2
    exit 1
fi
wait "$app_pid" || { echo "the app ended with status $?" >&2; exit 1; }
trap - EXIT
echo "wrote $out/1-splash.png $out/2-title.png $out/3-options.png $out/4-advert.png $out/5-results.png"
