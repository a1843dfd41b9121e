#!/usr/bin/env bash
# Rewrites the rows of engine/wheels/README.md's per-key table for the given wheels from what
# each file records (smallest found, method, seed, seconds) and declares (its ticket count).
# Usage: scripts/update-wheel-row.sh engine/wheels/KEY.wheels...
set -euo pipefail
cd "$(dirname "$0")/.."
python3 - engine/wheels/README.md "$@" <<'PY'
import re, sys
readme, files = sys.argv[1], sys.argv[2:]
text = open(readme).read()
for path in files:
    body = open(path).read()
    field = lambda name: re.search(rf"^# {name}: (.*)$", body, re.M).group(1).strip()
    t, pool = re.search(r"^wheel (\d)/5 (\d+)$", body, re.M).groups()
    shipped = re.search(r"^tickets (\d+)$", body, re.M).group(1)
    row = re.compile(rf"^\| {t}/5 \| {pool} \| (\d+) \|.*$", re.M)
    found = row.search(text)
    if not found:
        sys.exit(f"no row for {t}/5 {pool}")
    new = (f"| {t}/5 | {pool} | {found.group(1)} | {field('smallest found')} | {shipped} | "
           f"{field('method')} | {field('seed')} | {field('seconds')} |")
    text = text[:found.start()] + new + text[found.end():]
open(readme, "w").write(text)
PY
