#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Rewrites the rows of engine/wheels/README.md's per-key table for the given wheels from what
# each file records and declares: a searched wheel's method, smallest found, seed and seconds; a
# two-part wheel's covering designs; a narrowed wheel's pool above.
# Usage: scripts/update-wheel-row.sh engine/wheels/KEY.wheels...
set -euo pipefail
cd "$(dirname "$0")/.."
python3 - engine/wheels/README.md "$@" <<'PY'
import re, sys
readme, files = sys.argv[1], sys.argv[2:]
text = open(readme).read()

def record(body, shipped):
    """(smallest found, method, seed, seconds) as the file tells them."""
    narrowed = re.search(r"^# Narrowed from the wheel for a pool of (\d+)", body, re.M)
    if narrowed:
        return shipped, f"narrowed from the wheel for pool {narrowed.group(1)}", "-", "-"
    split = re.search(r"^# two-part construction, split (\d+) \+ (\d+)", body, re.M)
    if split:
        return (shipped, f"two covering designs C(n,5,3) on parts {split.group(1)}+"
                f"{split.group(2)} (tools/covering_designs)",
                "see tools/covering_designs/results/winners.txt", "-")
    field = lambda name: re.search(rf"^# {name}: (.*)$", body, re.M).group(1).strip()
    return field("smallest found"), field("method"), field("seed"), field("seconds")

for path in files:
    body = open(path).read()
    t, pool = re.search(r"^wheel (\d)/5 (\d+)$", body, re.M).groups()
    shipped = re.search(r"^tickets (\d+)$", body, re.M).group(1)
    row = re.compile(rf"^\| {t}/5 \| {pool} \| (\d+) \|.*$", re.M)
    found = row.search(text)
    if not found:
        sys.exit(f"no row for {t}/5 {pool}")
    smallest, method, seed, seconds = record(body, shipped)
    new = (f"| {t}/5 | {pool} | {found.group(1)} | {smallest} | {shipped} | {method} | {seed} | "
           f"{seconds} |")
    text = text[:found.start()] + new + text[found.end():]
open(readme, "w").write(text)
PY
