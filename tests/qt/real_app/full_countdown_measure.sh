#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# By hand, not in the suite (it takes a quarter of an hour): the real program's splash screen
# and its full 900 s idle countdown, measured from outside on Qt's default render loop.
#   QT_QPA_PLATFORM=xcb WINDOW_PROBE=build/ci/tests/qt/real_app/window_probe \
#       bash tests/qt/real_app/full_countdown_measure.sh build/ci/app/wheelwright
# shellcheck source=tests/qt/real_app/real_app.sh
source "$(dirname "$0")/real_app.sh"

"$WINDOW_PROBE" name=Wheelwright watch 180 470 10 >"$work/probe" &
probe_pid=$!
# shellcheck disable=SC2119  # start_app takes extra environment words; none here
start_app
to_front
wait "$probe_pid" || fail "the splash screen could not be watched"
splash=$(awk 'NR > 1 { d = $1 - t; if (d > best) best = d } { t = $1 } END { printf "%.3f", best }' \
    "$work/probe")
echo "splash screen shown for $splash s (7.0 +- 0.1)"

leave_front
left_at=$(awk -v t="$(now)" 'BEGIN { printf "%.6f", t + 0.1 }')
for _ in 1 2; do
    sleep 300
    read -r at width < <(bar_width)
    echo "bar after $(since "$left_at" "$at") s: $width px (clock: $(awk -v t="$(since "$left_at" "$at")" 'BEGIN { printf "%.1f", 360 * (1 - t / 900) }'))"
done
wait_for_end 400
echo "ended $(since "$left_at" "$ended_at") s after leaving the front (900 +- 2)"
