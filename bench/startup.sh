#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up and memory of the app against the smallest Qt Quick program, side by side in one
# run: wall time from launch to the first frame on screen (each program prints the wall clock of
# its first frame), and peak resident memory over the whole run, over RUNS runs each (default
# 15), offscreen. Prints median, min and max, and the app/baseline ratios.
# Usage: bench/startup.sh [RUNS]
# shellcheck source=scripts/lib/strict.sh
. "$(dirname "$0")/../scripts/lib/strict.sh"
cd "$(dirname "$0")/.."
runs=${1:-15}
# The build's own output goes to standard error, so a failed build shows why.
cmake --preset ci >&2
cmake --build --preset ci --target wheelwright startup_baseline >&2
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
export QT_QPA_PLATFORM=offscreen

measure() {  # COMMAND...: "milliseconds-to-first-frame kilobytes" of one run
    local launched=${EPOCHREALTIME/./}
    local shown
    shown=$(/usr/bin/time -f '%M' -o "$results/run" "$@" 2>/dev/null | sed -n 's/^first frame //p')
    [ -n "$shown" ] || { echo "no first frame from $*" >&2; exit 1; }
    echo "$(((shown - launched) / 1000)).$(((shown - launched) % 1000 / 100)) $(cat "$results/run")"
}

# Runs interleave, so both programs see the same machine.
app=(build/ci/app/wheelwright --quit-after-first-frame --adverts=never)
base=(build/ci/bench/startup/startup_baseline)
: > "$results/app"; : > "$results/base"
for ((r = 0; r < runs; r++)); do
    measure "${app[@]}" >> "$results/app"
    measure "${base[@]}" >> "$results/base"
done

stats() {  # FILE COLUMN -> median min max
    cut -d' ' -f"$2" "$1" | sort -g | awk '{v[NR]=$1} END {printf "%s %s %s\n", v[int((NR+1)/2)], v[1], v[NR]}'
}

read -r at amin amax < <(stats "$results/app" 1)
read -r bt bmin bmax < <(stats "$results/base" 1)
read -r am ammin ammax < <(stats "$results/app" 2)
read -r bm bmmin bmmax < <(stats "$results/base" 2)
printf '%-22s %10s %10s %10s\n' "" median min max
printf '%-22s %10s %10s %10s\n' "app first frame (ms)" "$at" "$amin" "$amax"
printf '%-22s %10s %10s %10s\n' "baseline first frame" "$bt" "$bmin" "$bmax"
printf '%-22s %10s %10s %10s\n' "app peak RSS (KiB)" "$am" "$ammin" "$ammax"
printf '%-22s %10s %10s %10s\n' "baseline peak RSS" "$bm" "$bmmin" "$bmmax"
awk -v a="$at" -v b="$bt" -v c="$am" -v d="$bm" \
    'BEGIN {printf "ratio app/baseline: time %.2f, memory %.2f (goal 1.1 or less)\n", a / b, c / d}'
size=$(stat -c %s build/ci/engine/CMakeFiles/wheelwright_engine.dir/catalogue_data.cpp.o)
echo "catalogue object file: $size bytes"
