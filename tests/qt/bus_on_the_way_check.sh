#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program ends at once, and cleanly, while its first connection to the session bus is still
# on its way: a private bus is stopped (SIGSTOP: it takes the connection and never answers)
# before the program starts, and the program quits right after its first frame, as the start-up
# benchmark runs it. Left to itself, QtDBus would wait at exit for that answer for ever, or
# crash when the connecting thread outlived main().
# Usage: bus_on_the_way_check.sh PROGRAM
# shellcheck source=scripts/lib/strict.sh
. "$(dirname "$0")/../../scripts/lib/strict.sh"
app=$1
work=$(mktemp -d)
bus_pid=
cleanup() {
    if [ -n "$bus_pid" ]; then
        kill -CONT "$bus_pid" 2>/dev/null || true
        kill "$bus_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>/dev/null &
bus_pid=$!
for _ in $(seq 100); do [ -s "$work/bus" ] && break; sleep 0.05; done
address=$(head -n 1 "$work/bus")
[ -n "$address" ] || fail "the private bus did not start"
kill -STOP "$bus_pid"

# Three runs: without the bus the first frame comes in a tenth of a second, so ten seconds
# each is only a bound on a program that would otherwise never end.
for run in 1 2 3; do
    status=0
    DBUS_SESSION_BUS_ADDRESS="$address" QT_QPA_PLATFORM=offscreen \
        timeout 10 "$app" --quit-after-first-frame --adverts=never >"$work/out" 2>"$work/err" ||
        status=$?
    [ "$status" -ne 124 ] || fail "run $run: the program was still running 10 s after starting"
    [ "$status" -eq 0 ] || { cat "$work/err" >&2; fail "run $run: it ended with status $status"; }
    grep -q '^first frame ' "$work/out" || fail "run $run: no first frame"
done
echo "three runs ended at once with the session bus's answer still on its way"
