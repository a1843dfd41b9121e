#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A wheel for pool v can always be made from the wheel for v + 1 (wheelwright-wheels narrow), so
# no key needs more tickets than the key above it. This walks each guarantee from its largest
# pool down and replaces a wheel that is over its count by the narrowed wheel from above whenever
# that one is smaller and still at or above the count. Run it after the search has written its
# wheels, then scripts/update-wheel-record.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/catalogue-lib.sh

# The target counts of the keys over theirs, read once: narrowing never changes a target.
over_count=$($cli report)
required_of() {  # LABEL_DIGIT POOL
    echo "$over_count" | awk -F'|' -v l="$1/5" -v p="$2" '{gsub(/ /,"",$2); gsub(/ /,"",$3); gsub(/ /,"",$4); if ($2==l && $3==p) print $4}'
}

for t in 2 3 4; do
    top=59; [ "$t" = 4 ] && top=30
    for ((v = top - 1; v >= 7; v--)); do
        file=$(printf 'engine/wheels/%d_5_%02d.wheels' "$t" "$v")
        above=$(printf 'engine/wheels/%d_5_%02d.wheels' "$t" $((v + 1)))
        required=$(required_of "$t" "$v")
        [ -n "$required" ] || continue          # already at its count
        narrowed=$($cli narrow "$above" "$v")
        size=$(count_of /dev/stdin <<<"$narrowed")
        if [ "$size" -lt "$(count_of "$file")" ] && [ "$size" -ge "$required" ]; then
            echo "$t/5 $v: $(count_of "$file") -> $size tickets, narrowed from $((v + 1))"
            printf '%s\n' "$narrowed" > "$file"
            scripts/update-wheel-row.sh "$file"
        fi
    done
done
