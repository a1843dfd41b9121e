#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, then builds and runs every test twice: optimised (preset ci), and
# under AddressSanitizer and UndefinedBehaviorSanitizer (preset asan); after the ci tests, the
# style check (scripts/check-style.sh). Last, the plain optimised build that someone without our
# presets would make: it must build, with warnings shown but not fatal (its tests and benchmarks
# are the presets', so they are left out there).
# shellcheck source=scripts/lib/strict.sh
. "$(dirname "$0")/lib/strict.sh"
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
echo "== plain build"
cmake -B build/plain -DCMAKE_BUILD_TYPE=Release -DWHEELWRIGHT_BUILD_TESTS=OFF -DWHEELWRIGHT_BUILD_BENCH=OFF
cmake --build build/plain --parallel "$jobs"
