#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the app and opens it in a window. With no display it runs
# the app on a virtual display instead, presses through the four screens and writes a PNG of
# each into build/screens (or the folder given as the first argument).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
exec scripts/run-app.sh "$@"
