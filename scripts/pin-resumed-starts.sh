#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A wheel found by resuming from the catalogue's own wheel records "--start engine/wheels/KEY",
# which it has since replaced. This keeps the wheel it started from (the catalogue's file at
# COMMIT) under tools/wheel_search/starts/ and points the recorded command there.
# Usage: scripts/pin-resumed-starts.sh COMMIT FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/catalogue-lib.sh
commit=$1
shift
for file in "$@"; do
    key=$(basename "$file" .wheels)
    old=engine/wheels/$key.wheels
    grep -q -- "--start $old " "$file" || continue
    start=$(git show "$commit:$old" | keep_start "$key")
    sed -i -E "s#(--start |start from )$old#\1$start#" "$file"
    echo "$key: starts from $start"
done
