#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, then builds and runs every test twice: optimised (preset ci), and
# under AddressSanitizer and UndefinedBehaviorSanitizer (preset asan); the style check
# (scripts/check-style.sh) on the ci build; and the plain optimised build that someone without
# our presets would make: it must build, with warnings shown but not fatal (its tests and
# benchmarks are the presets', so they are left out there).
#
# The suites' timed tests spend most of their time waiting on a clock, a display or a sound
# server, so the builds and the style check that do not need a suite's results run beside it in
# the scheduler's idle class: they take only the processors that the suite leaves idle, and give
# them back the moment a test wants one. Their output follows the suite's.
# shellcheck source=scripts/lib/strict.sh
. "$(dirname "$0")/lib/strict.sh"
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
mkdir -p build

# phase WHAT: names the step that starts, with the time, so that a log shows what each step took.
phase() {
    echo "== $* ($(date -u +%T))"
}

# beside LOG COMMAND...: runs COMMAND in the background in the idle class, its output in LOG.
beside() {
    local log=$1
    shift
    (
        chrt --idle --pid 0 "$BASHPID"
        "$@"
    ) >"$log" 2>&1 &
    beside_pid=$!
}

# suite_with PRESET LOG: runs PRESET's suite, then waits for the work beside it and shows its
# output; fails if either failed.
suite_with() {
    local status=0
    ctest --preset "$1" --parallel "$jobs" || status=$?
    phase "$1 suite ended; waiting for the work beside it"
    wait "$beside_pid" || status=$?
    cat "$2"
    return "$status"
}

build_preset() {
    phase "preset $1"
    cmake --preset "$1"
    cmake --build --preset "$1" --parallel "$jobs"
}

plain_build() {
    phase "plain build"
    cmake -B build/plain -DCMAKE_BUILD_TYPE=Release -DWHEELWRIGHT_BUILD_TESTS=OFF \
        -DWHEELWRIGHT_BUILD_BENCH=OFF
    cmake --build build/plain --parallel "$jobs"
}

# Nothing waits on these: the style check (which reads the ci build's compile database and QML
# modules) and the plain build.
last_checks() {
    phase "style check"
    scripts/check-style.sh
    plain_build
}

build_preset ci
phase "ci suite; beside it the asan build"
beside build/beside-ci-suite.log build_preset asan
suite_with ci build/beside-ci-suite.log
phase "asan suite; beside it the style check and the plain build"
beside build/beside-asan-suite.log last_checks
suite_with asan build/beside-asan-suite.log
phase "done"
