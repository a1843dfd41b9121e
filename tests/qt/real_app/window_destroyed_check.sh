#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A window destroyed by another client (as `xdotool windowclose` does) ends the program, as a
# normal exit, instead of leaving it running with nothing on screen.
# shellcheck source=tests/qt/real_app/real_app.sh
source "$(dirname "$0")/real_app.sh"

# shellcheck disable=SC2119  # start_app takes extra environment words; none here
start_app
to_front
sleep 1
closed_at=$(now)
xdotool windowclose "$window"
wait_for_end "$(plus_ending 2)"
echo "ended $(since "$closed_at" "$ended_at") s after its window was destroyed"
