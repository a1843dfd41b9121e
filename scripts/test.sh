#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, then builds and runs every test twice: optimised (preset ci), and
# under AddressSanitizer and UndefinedBehaviorSanitizer (preset asan); after the ci tests, the
# style check (scripts/check-style.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
for preset in ci asan; do
    echo "== preset $preset"
    cmake --preset "$preset"
    cmake --build --preset "$preset" --parallel "$jobs"
    ctest --preset "$preset" --parallel "$jobs"
    # The style check reads the ci build's compile database and QML modules.
    if [ "$preset" = ci ]; then scripts/check-style.sh; fi
done
