#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# How long the wheel compiler takes over the whole catalogue, as every build runs it: reading and
# checking the 130 files and counting their odds and prize tables, writing the C++ source.
# Usage: bench/catalogue_compile.sh [RUNS] (default 10), with hyperfine.
# shellcheck source=scripts/lib/strict.sh
. "$(dirname "$0")/../scripts/lib/strict.sh"
cd "$(dirname "$0")/.."
runs=${1:-10}
cmake --preset ci >&2
cmake --build --preset ci --target wheel-compiler >&2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# A fresh output name each run, so that no run finds its output already written.
hyperfine --warmup 1 --runs "$runs" \
    "build/ci/engine/wheel-compiler --root . --output $out/catalogue-\$RANDOM.cpp engine/wheels/*.wheels"
