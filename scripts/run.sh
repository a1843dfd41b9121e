#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the app and opens it in a window. With no display it runs
# the app on a virtual display instead, presses through the four screens and writes a PNG of
# each into build/screens (or the folder given as the first argument, from the caller's folder).
# shellcheck source=scripts/lib/strict.sh
. "$(dirname "$0")/lib/strict.sh"
"$(dirname "$0")/install-deps.sh"
exec "$(dirname "$0")/run-app.sh" "$@"
