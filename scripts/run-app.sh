#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the app and opens it in a window. With no display, runs it on a virtual one (Xvfb)
# instead, walks through the four screens by real presses and writes a PNG of each into
# build/screens (or the folder given as the first argument, taken from the caller's folder).
# The build uses as many jobs as CMAKE_BUILD_PARALLEL_LEVEL says, or the build tool's default.
# shellcheck source=scripts/lib/strict.sh
. "$(dirname "$0")/lib/strict.sh"
out=$(realpath -m -- "${1:-$(dirname "$0")/../build/screens}")
cd "$(dirname "$0")/.."

cmake --preset dev >/dev/null
cmake --build --preset dev --target wheelwright
app=build/dev/app/wheelwright

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$app"
fi

xvfb-run --auto-servernum --server-args='-screen 0 360x640x24' \
    scripts/walk-screens.sh "$app" "$out"
