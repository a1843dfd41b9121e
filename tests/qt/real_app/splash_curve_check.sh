#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The splash logo's shrink, read from the frames of the real program: from the first frame that
# shows the logo, at the start and when Menu brings the splash screen back, its width follows
# easeInExpo over 7.0 s, and the title comes at the curve's end. The logo's width is read on a
# row through its middle; the title's coming at a point it covers.
# shellcheck source=tests/qt/real_app/real_app.sh
# shellcheck disable=SC2119  # start_app takes extra environment words; none here
source "$(dirname "$0")/real_app.sh"
fit=$(dirname "$0")/splash_curve_fit.py
row=281

watch_splash() {
    "$WINDOW_PROBE" "$1" span "$row" 9 >"$work/span.$2" &
    span_pid=$!
    "$WINDOW_PROBE" "$1" watch 180 470 9 >"$work/watch.$2" &
    watch_pid=$!
}
fitted() {
    wait "$span_pid" || fail "the splash screen could not be watched"
    wait "$watch_pid" || fail "the splash screen could not be watched"
    "$PYTHON" "$fit" "$work/span.$2" "$work/watch.$2" "$1" "$3" || fail "see above"
}

# Both watches start before the program, so that they see its first frame.
started=$(now)
watch_splash name=Wheelwright start
start_app
to_front
fitted "$started" start "at the start"

leave_front
to_front
asked=$(now)
watch_splash "$window" menu
sleep 0.3
xdotool key Menu
fitted "$asked" menu "shown anew by Menu"
