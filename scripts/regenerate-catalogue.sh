#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Rebuilds every searched wheel of the catalogue from the committed tools, seeds and budgets,
# in a throwaway worktree of HEAD, in the order the catalogue was made:
#   1. the covering designs and their two-part "3/5" wheels (tools/covering_designs),
#   2. the general search's designs and wheels (tools/wheel_search), in place,
#   3. the wheels of lotto-anneal, from the command each file records,
#   4. the covers by whole orbits of a group (tools/orbit_cover_ilp; those that cbc stopped on
#      time depend on the machine's speed and may come out otherwise),
#   5. the smaller wheel of the searches per key, then narrowing from the pool above;
# then verifies every wheel exhaustively (the build does) and lists the files that differ from
# the committed ones. The hardest keys take hours; this is not part of the test run.
#   scripts/regenerate-catalogue.sh            (KEEP=1 leaves the worktree for a look)
set -euo pipefail
root=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
cd "$root"
tree=$(mktemp -d)/catalogue
git worktree add --detach "$tree" HEAD >/dev/null
[ -n "${KEEP:-}" ] || trap 'git -C "$root" worktree remove --force "$tree"' EXIT
cd "$tree"

echo "== covering designs and two-part wheels"
tools/covering_designs/regenerate.sh

echo "== the general search, in place"
SCRATCH=$tree tools/wheel_search/regenerate.sh

echo "== lotto-anneal wheels"
cmake --preset ci >/dev/null
cmake --build --preset ci --target lotto-anneal >/dev/null
for file in $(grep -l '^# command: lotto-anneal ' engine/wheels/*.wheels || true); do
    read -r -a args <<<"$(sed -n 's/^# command: lotto-anneal //p' "$file")"
    args=("${args[@]//OUT/$file}")
    build/ci/tools/lotto_anneal/lotto-anneal "${args[@]}" >/dev/null
done

echo "== covers by whole orbits of a group"
cmake --build --preset ci --target orbit-cover-ilp >/dev/null
for file in tools/orbit_cover_ilp/wheels/*.wheels; do
    [ -e "$file" ] || continue
    grep -q '^# command: orbit-cover-ilp ' "$file" || continue
    read -r -a args <<<"$(sed -n 's/^# command: orbit-cover-ilp //p' "$file" | sed 's/--out [^ ]*//')"
    rm -f "$file.rebuilt"
    # Its record gives no move count to stop at, only the seconds to the wheel: the annealer
    # passes through the same wheels again and is stopped a minute after that.
    seconds=$(sed -n 's/^# seconds: \([0-9]*\).*/\1/p' "$file")
    timeout $((${seconds:-0} + 60)) build/ci/tools/orbit_cover_ilp/orbit-cover-ilp "${args[@]}" \
        --out "$file.rebuilt" >/dev/null || true
    [ -e "$file.rebuilt" ] || continue
    mv "$file.rebuilt" "$file"
done

echo "== the smaller wheel per key, then narrowing"
scripts/pick-best-wheels.sh
scripts/narrow-catalogue.sh
cmake --build --preset ci --target wheelwright-wheels
build/ci/tools/wheels_cli/wheelwright-wheels check >/dev/null

echo "== files that differ from the committed catalogue"
git status --short engine/wheels tools/covering_designs/results tools/wheel_search/designs \
    tools/orbit_cover_ilp/wheels
