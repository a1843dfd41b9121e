#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# With the session bus stopped (SIGSTOP: it takes calls and never answers), coming to the front
# does not wait for it: the program answers Back on the splash screen at once. A call that
# waited for the bus would hold it up for libdbus's 25 s.
# shellcheck source=tests/qt/real_app/real_app.sh
source "$(dirname "$0")/real_app.sh"

dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>/dev/null &
bus_pid=$!
cleanup_more+=("kill -CONT $bus_pid; kill $bus_pid")
for _ in $(seq 100); do [ -s "$work/bus" ] && break; sleep 0.05; done
address=$(head -n 1 "$work/bus")
[ -n "$address" ] || fail "the private bus did not start"

start_app DBUS_SESSION_BUS_ADDRESS="$address"
to_front
sleep 1                      # the first activation connects and asks, with the bus answering
kill -STOP "$bus_pid"
leave_front
sleep 0.3
to_front
asked_at=$(now)
xdotool key Escape           # Back on the splash screen ends the run
wait_for_end 10
took=$(since "$asked_at" "$ended_at")
echo "Back answered and the program ended $took s after coming to the front"
within "$took" 0 "$(plus_ending 1.5)" || fail "the program waited for the stopped bus ($took s)"
