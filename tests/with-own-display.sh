#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command on a virtual display of its own, which ends with it.
# Usage: with-own-display.sh COMMAND [ARGS...]
set -euo pipefail
# shellcheck source=tests/lib/own_display.sh
source "$(dirname "$0")/lib/own_display.sh"
trap 'kill "$own_display_pid" 2>/dev/null || true' EXIT
start_own_display
status=0
"$@" || status=$?
exit "$status"
