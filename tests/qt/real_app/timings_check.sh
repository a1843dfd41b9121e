#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The splash screen's 7 s and the idle countdown follow the clock on Qt's default render loop,
# measured from outside. The full 900 s countdown is too long for the suite: this runs a 20 s
# one (WHEELWRIGHT_IDLE_EXIT_SECONDS) and measures both its end and the bar's width on the way
# against the clock. Animations driven by assumed frame times ran 4 % fast here: the splash in
# 6.8 s, the countdown's end at 19.2 s, the bar 11 px short after 15 s.
# shellcheck source=tests/qt/real_app/real_app.sh
source "$(dirname "$0")/real_app.sh"

countdown=20
# A point the title's first button covers and the splash leaves as background: the splash's
# time is the longest-held colour there, from its first appearance to the next change. The
# watch starts before the program, so it sees the first frame.
"$WINDOW_PROBE" name=Wheelwright watch 180 470 10 >"$work/probe" &
probe_pid=$!
start_app WHEELWRIGHT_IDLE_EXIT_SECONDS=$countdown
to_front
wait "$probe_pid" || fail "the splash screen could not be watched"
splash=$(awk 'NR > 1 { d = $1 - t; if (d > best) best = d } { t = $1 } END { printf "%.3f", best }' \
    "$work/probe")
echo "splash screen shown for $splash s"
# The screen shows the title a frame's drawing after the program asks for it: later, never
# earlier, so only the upper bound allows for a slower (sanitized) build.
latest=${SPLASH_LATEST:-7.1}
within "$splash" 6.9 "$latest" || fail "the splash screen lasted $splash s, not 7.0 (6.9 to $latest)"

leave_front
# Qt reports the focus gone 100 ms after it left, in case another of its windows takes it.
left_at=$(awk -v t="$(now)" 'BEGIN { printf "%.6f", t + 0.1 }')
sleep 5
read -r at5 width5 < <(bar_width)
sleep 10
read -r at15 width15 < <(bar_width)
expected_width() { awk -v t="$(since "$left_at" "$1")" -v c="$countdown" \
    'BEGIN { printf "%.1f", 360 * (1 - t / c) }'; }
echo "bar after $(since "$left_at" "$at5") s: $width5 px (clock: $(expected_width "$at5"))"
echo "bar after $(since "$left_at" "$at15") s: $width15 px (clock: $(expected_width "$at15"))"
for sample in "$at5 $width5" "$at15 $width15"; do
    read -r at width <<<"$sample"
    expected=$(expected_width "$at")
    within "$width" "$(awk -v e="$expected" 'BEGIN { print e - 4 }')" \
        "$(awk -v e="$expected" 'BEGIN { print e + 4 }')" ||
        fail "the bar is $width px wide where the clock puts it at $expected"
done

wait_for_end 30
took=$(since "$left_at" "$ended_at")
echo "ended $took s after leaving the front (countdown $countdown s)"
within "$took" 19.8 "$(plus_ending 20.1)" || fail "ended $took s after leaving the front, not $countdown s"
