#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command with the accessibility bus up on the current session bus, as a desktop session
# would have it, and ends the bus afterwards. Usage: with-atspi-bus.sh BUS_LAUNCHER COMMAND...
set -euo pipefail
launcher=$1
shift
"$launcher" --launch-immediately &
launcher_pid=$!
trap 'kill "$launcher_pid" 2>/dev/null || true' EXIT
# The launcher owns org.a11y.Bus on the session bus once the accessibility bus is up. Asked
# without activation, so that the bus does not start a second launcher of its own.
for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' &&
        break
    sleep 0.1
done
"$@"
