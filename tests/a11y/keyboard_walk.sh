#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the keyboard walk on a virtual display of its own, with a private session bus and the
# accessibility bus on it. Xvfb picks a free display itself and says which, so two checks started
# at once never share one. Usage: keyboard_walk.sh BUS_LAUNCHER PYTHON WALK APP_BINARY
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
launcher=$1
shift
# The display of the real-program checks: Xvfb on a display it picks itself, ended on exit.
# shellcheck source=tests/qt/real_app/real_app.sh
. "$here/../qt/real_app/real_app.sh" "${*: -1}"

dbus-run-session -- "$here/with-atspi-bus.sh" "$launcher" "$@"
