#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The layering check against small checkouts with one include each against the table, and
# against the real one, which must keep to it.
# Usage: layering_test.sh PROJECT_ROOT
set -euo pipefail
root=$1
check=$root/scripts/check-layering.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# A checkout of a few files under a table of its own; each case adds one file to it.
tree() {
    rm -rf "$work/tree"
    mkdir -p "$work/tree/scripts" "$work/tree/engine" "$work/tree/platform/qt" "$work/tree/tests"
    cat >"$work/tree/scripts/layering.txt" <<'TABLE'
engine:
platform: engine/random_source.h
platform/qt: platform
tests: *
TABLE
    printf '#pragma once\n' >"$work/tree/engine/random_source.h"
    printf '#pragma once\n' >"$work/tree/engine/draw.h"
    printf '#pragma once\n#include "engine/random_source.h"\n' >"$work/tree/platform/platform.h"
    printf '#include "platform/platform.h"\n#include "engine/draw.h"\n' >"$work/tree/tests/t.cpp"
}

# case: path, text, expected output ("" for a clean pass)
expect() {
    local name=$1 path=$2 text=$3 wanted=$4 output status=0
    tree
    mkdir -p "$(dirname "$work/tree/$path")"
    printf '%b' "$text" >"$work/tree/$path"
    output=$("$check" "$work/tree" 2>&1) || status=$?
    if [ -z "$wanted" ]; then
        [ "$status" -eq 0 ] || fail "$name: refused: $output"
    elif [ "$status" -eq 0 ]; then
        fail "$name: passed, wanted a refusal"
    elif [[ "$output" != *"$wanted"* ]]; then
        fail "$name: said '$output', wanted '$wanted'"
    fi
}

expect "the table's own includes" engine/extra.h '#pragma once\n' ""
expect "the engine reaching up" engine/draw.cpp '#include "engine/draw.h"\n\n#include "platform/platform.h"\n' \
    "engine/draw.cpp:3: includes platform/platform.h, which engine may not"
expect "the platform beyond its one header" platform/timers.h '#pragma once\n#include "engine/draw.h"\n' \
    "platform/timers.h:2: includes engine/draw.h, which platform may not"
expect "a listed folder's subfolder" platform/qt/x.cpp '#include "platform/qt/audio/a.h"\n' \
    "includes platform/qt/audio/a.h, which platform/qt may not"
expect "a folder under a row" platform/qt/extra/y.cpp '#include "platform/platform.h"\n' ""
expect "a folder under no row" app/main.cpp '#include "platform/platform.h"\n' \
    "app/main.cpp:1: folder app has no row"
expect "a library's header and a generated one" engine/z.cpp \
    '#include <vector>\n#include "gtest/gtest.h"\n#include "z.moc"\n' ""
expect "an include indented after a hash" engine/w.cpp '#  include "platform/platform.h"\n' \
    "engine/w.cpp:1: includes platform/platform.h"

"$check" "$root" || fail "the checkout itself breaks its layering"

[ "$failures" -eq 0 ] && echo "layering check: all cases as expected"
exit "$failures"
