#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the keyboard walk on a virtual display of its own, with a private session bus and the
# accessibility bus on it. Xvfb picks a free display itself and says which, so two checks started
# at once never share one. Usage: keyboard_walk.sh BUS_LAUNCHER PYTHON WALK APP_BINARY
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
launcher=$1
shift
work=$(mktemp -d)
display_pid=
cleanup() {
    if [ -n "$display_pid" ]; then kill "$display_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 360x640x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
display_pid=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "FAIL: Xvfb did not start" >&2; exit 1; }
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY

dbus-run-session -- "$here/with-atspi-bus.sh" "$launcher" "$@"
