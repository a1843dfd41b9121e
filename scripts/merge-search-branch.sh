#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Merges a search branch, taking its side of every conflict (a search only ever rewrites its own
# files and the catalogue's data), then lets the catalogue take the smaller wheel per key and
# narrow from above, rewrites the over-count record, and checks the build and tests.
# Usage: scripts/merge-search-branch.sh BRANCH
set -euo pipefail
cd "$(dirname "$0")/.."
branch=$1
git merge --no-edit "refs/heads/$branch" >/dev/null 2>&1 || true
for f in $(git diff --name-only --diff-filter=U); do
    git checkout --theirs -- "$f"
    git add -- "$f"
done
if git grep -l -e '^<<<<<<< ' -- engine tools >/dev/null; then
    echo "conflict markers left" >&2
    exit 1
fi
git commit -q --no-edit 2>/dev/null || true
scripts/pick-best-wheels.sh | grep tickets || true
scripts/narrow-catalogue.sh | grep tickets || true
scripts/update-wheel-record.sh >/dev/null 2>&1
cmake --build --preset ci --parallel 6 | grep -E ' error|FAILED' && exit 1
ctest --preset ci --parallel 8 | grep -E 'tests passed|failed out'
git add -A
git commit -q -m "Catalogue after merging $branch: the smaller wheel per key, narrowed from above" || true
