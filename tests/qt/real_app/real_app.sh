# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# shellcheck disable=SC2034  # ended_at and the like are read by the checks that source this file
# Shared by the checks of the real program on a virtual display of their own: sourced, with
# the program as the first argument. The tools come from the environment the test sets (WINDOW_PROBE,
# BOOT_CLOCK_SHIFT). Times are wall-clock seconds as `date +%s.%N` prints them.
set -euo pipefail

app=$1
work=$(mktemp -d)
app_pid=
window=
display_pid=
cleanup_more=()
cleanup() {
    if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
    local step
    for step in "${cleanup_more[@]}"; do eval "$step" || true; done
    if [ -n "$display_pid" ]; then kill "$display_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=tests/lib/own_display.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../lib/own_display.sh"
start_own_display
display_pid=$own_display_pid

now() { date +%s.%N; }
# b - a, in seconds with milliseconds
since() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", b - a }'; }
# whether LOW <= VALUE <= HIGH
within() { awk -v v="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(v >= lo && v <= hi) }'; }
fail() { echo "FAIL: $*" >&2; exit 1; }

root_window=$(xwininfo -root | awk '/Window id:/ { print $4 }')

# Starts the program (with any VAR=value words first) and waits for its window to be mapped.
start_app() {
    env "$@" "$app" --adverts=never >"$work/app.log" 2>&1 &
    app_pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Wheelwright$' | head -n 1)
    [ -n "$window" ] || fail "no window appeared"
}

# With no window manager the pointer's window is not counted as focused; focus is set outright.
to_front() { xdotool windowfocus --sync "$window"; }
leave_front() { xdotool windowfocus "$root_window"; }

alive() { kill -0 "$app_pid" 2>/dev/null; }

# How long the program may take from deciding to end to being gone; longer when sanitized.
ending_takes=${ENDING_TAKES:-0.5}
plus_ending() { awk -v a="$1" -v b="$ending_takes" 'BEGIN { print a + b }'; }

# Waits up to SECONDS for the program to end and sets ended_at to the time it was seen gone;
# fails if it is still running then, or ended with a failure status.
ended_at=
wait_for_end() {
    local until status
    until=$(awk -v t="$(now)" -v s="$1" 'BEGIN { printf "%.3f", t + s }')
    while alive; do
        within "$(now)" 0 "$until" || fail "still running after $1 s"
        sleep 0.01
    done
    ended_at=$(now)
    status=0
    wait "$app_pid" || status=$?
    app_pid=
    [ "$status" -eq 0 ] || { cat "$work/app.log" >&2; fail "the program ended with status $status"; }
}

# The exit bar's width in pixels, and when it was read: "TIME WIDTH".
bar_width() { "$WINDOW_PROBE" "$window" bar 4; }
