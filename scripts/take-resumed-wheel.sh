#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes a wheel that wheel-search found by resuming from the catalogue's own wheel for its key
# (--start engine/wheels/KEY.wheels) when it is smaller than the catalogue's. The wheel it
# resumed from is kept under tools/wheel_search/starts/, and the recorded command is rewritten
# to start from that copy and write into the catalogue, so the run can be repeated exactly.
# Usage: scripts/take-resumed-wheel.sh FILE...   then scripts/update-wheel-record.sh
# (its row of the per-key table in engine/wheels/README.md is rewritten here).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/catalogue-lib.sh
for file in "$@"; do
    key=$(key_of "$file")
    current=engine/wheels/$key.wheels
    grep -q -- "--start $current " "$file" || { echo "$file was not resumed from $current" >&2; continue; }
    size=$(count_of "$file")
    if [ "$size" -ge "$(count_of "$current")" ]; then continue; fi
    $cli check "$file" >/dev/null || { echo "$file fails its check" >&2; continue; }
    start=$(keep_start "$key" <"$current")
    sed -E -e "s#(--start |start from )$current#\1$start#" \
        -e "s#--out [^ ]+#--out $current#" "$file" > "$current.new"
    mv "$current.new" "$current"
    scripts/update-wheel-row.sh "$current"
    echo "$key: now $size tickets, resumed from $start"
done
