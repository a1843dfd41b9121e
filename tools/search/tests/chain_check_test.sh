#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# regenerate's check of the chains of inputs, on a small catalogue of its own: a record whose
# chain begins in a command from nothing passes; one resting, directly or through a derived
# start, on a stored wheel without a record fails, and the failure names that file.
# Usage: chain_check_test.sh PATH_TO_WHEELWRIGHT_SEARCH
set -euo pipefail
search=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

mkdir -p sound/wheels broken/wheels starts
"$search" complete --label 4/5 --pool 11 --out starts/4_5_11_greedy.wheels >/dev/null
"$search" anneal --label 4/5 --pool 10 --start starts/4_5_11_greedy.wheels --moves 3000 \
    --out sound/wheels/4_5_10.wheels 2>/dev/null >/dev/null
# The same wheel kept as data, its record taken away, and a start derived from it.
grep -v '^# command:' starts/4_5_11_greedy.wheels > starts/4_5_11_stored.wheels
"$search" derive --from starts/4_5_11_stored.wheels --pool 10 --out starts/4_5_10_derived.wheels \
    >/dev/null
"$search" anneal --label 4/5 --pool 10 --start starts/4_5_10_derived.wheels --moves 3000 \
    --out broken/wheels/4_5_10.wheels 2>/dev/null >/dev/null
"$search" anneal --label 4/5 --pool 9 --start starts/4_5_11_stored.wheels --moves 3000 \
    --out broken/wheels/4_5_09.wheels 2>/dev/null >/dev/null
cp sound/wheels/4_5_10.wheels broken/wheels/4_5_10_sound.wheels
sed 's/--start starts\/4_5_11_greedy.wheels/--start starts\/gone.wheels/' \
    sound/wheels/4_5_10.wheels > broken/wheels/4_5_08_missing.wheels

"$search" regenerate --wheels sound/wheels > sound.out 2>&1 || fail "a sound chain failed: $(cat sound.out)"
grep -q "Chains of inputs" sound.out && fail "a sound chain was listed: $(cat sound.out)"

if "$search" regenerate --wheels broken/wheels --chains only > broken.out 2>&1; then
    fail "chains resting on a stored wheel passed"
fi
for expected in \
    "broken/wheels/4_5_09.wheels rests on starts/4_5_11_stored.wheels (no command makes it)" \
    "broken/wheels/4_5_10.wheels rests on starts/4_5_11_stored.wheels (no command makes it)" \
    "rests on starts/gone.wheels (missing)"; do
    grep -qF "$expected" broken.out || fail "expected '$expected' in: $(cat broken.out)"
done
grep -q "4_5_10_sound.wheels rests" broken.out && fail "the sound record was listed: $(cat broken.out)"
echo "chain check: all checks passed"
