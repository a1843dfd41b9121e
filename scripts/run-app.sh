#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the app and opens it in a window. With no display, runs it on a virtual one (Xvfb)
# instead, walks through the four screens by real presses and writes a PNG of each into
# build/screens (or the folder given as the first argument).
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset dev >/dev/null
cmake --build --preset dev --target wheelwright --parallel 6
app=build/dev/app/wheelwright

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$app"
fi

out=${1:-build/screens}
xvfb-run --auto-servernum --server-args='-screen 0 360x640x24' \
    scripts/walk-screens.sh "$app" "$out"
