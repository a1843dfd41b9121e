#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes a wheel that lotto-anneal wrote into the catalogue when it is smaller than the one
# there, and records in it the command that rebuilds exactly it (the floor set to its size, so
# the replay stops where this run's wheel was found). Usage: take-annealed-wheel.sh FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/catalogue-lib.sh
for file in "$@"; do
    key=$(key_of "$file")
    target=engine/wheels/$key.wheels
    size=$(count_of "$file")
    if [ "$size" -ge "$(count_of "$target")" ]; then continue; fi
    $cli check "$file" >/dev/null || { echo "$file fails its check" >&2; continue; }
    # The command's seventh argument, after OUT, is the floor.
    sed -E "s/^(# command: lotto-anneal( [^ ]+){5} OUT) [0-9]+/\1 $size/" "$file" > "$target"
    echo "$key: now $size tickets"
done
