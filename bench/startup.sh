#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up and memory of the app against the smallest Qt Quick program, side by side in one
# run, offscreen, over RUNS runs each (default 15), interleaved so that both see the same load:
# - the wall time from launch to the first frame on screen (each program prints the wall clock
#   of its first frame, and ends soon after it);
# - the peak resident memory of that run;
# - the peak resident memory of a run left up for REST_SECONDS (default 9): by then the app has
#   shown its splash for 7 s and rests on its title screen, with everything a player holds there
#   (the title and options screens, the exit bar, the click's audio module, the keep-awake).
# Prints median, min and max, and the app/baseline ratios.
# Usage: bench/startup.sh [RUNS]
# shellcheck source=scripts/lib/strict.sh
. "$(dirname "$0")/../scripts/lib/strict.sh"
cd "$(dirname "$0")/.."
runs=${1:-15}
rest_seconds=${REST_SECONDS:-9}
# The build's own output goes to standard error, so a failed build shows why.
cmake --preset ci >&2
cmake --build --preset ci --target wheelwright startup_baseline >&2
results=$(mktemp -d)
resting=
trap '[ -z "$resting" ] || kill "$resting" 2>/dev/null; rm -rf "$results"' EXIT
export QT_QPA_PLATFORM=offscreen

first_frame() {  # COMMAND...: "milliseconds-to-first-frame kilobytes" of one run
    local launched=${EPOCHREALTIME/./}
    local shown
    shown=$(/usr/bin/time -f '%M' -o "$results/run" "$@" --quit-after-first-frame 2>/dev/null |
        sed -n 's/^first frame //p')
    [ -n "$shown" ] || { echo "no first frame from $*" >&2; exit 1; }
    echo "$(((shown - launched) / 1000)).$(((shown - launched) % 1000 / 100)) $(cat "$results/run")"
}

at_rest() {  # COMMAND...: peak kilobytes of a run stopped after rest_seconds
    "$@" > /dev/null 2>&1 &
    resting=$!
    sleep "$rest_seconds"
    local peak
    peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$resting/status" 2>/dev/null || true)
    kill "$resting" 2>/dev/null || true
    wait "$resting" 2>/dev/null || true
    resting=
    [ -n "$peak" ] || { echo "$* ended before ${rest_seconds} s" >&2; exit 1; }
    echo "$peak"
}

app=(build/ci/app/wheelwright --adverts=never)
base=(build/ci/bench/startup/startup_baseline)
: > "$results/app"; : > "$results/base"; : > "$results/app-rest"; : > "$results/base-rest"
# The timed runs come first, all together: one after a resting run's idle seconds would start
# on a cold core, and only the program that came first would pay for it.
for ((r = 0; r < runs; r++)); do
    first_frame "${app[@]}" >> "$results/app"
    first_frame "${base[@]}" >> "$results/base"
done
for ((r = 0; r < runs; r++)); do
    at_rest "${app[@]}" >> "$results/app-rest"
    at_rest "${base[@]}" >> "$results/base-rest"
done

stats() {  # FILE COLUMN -> median min max
    cut -d' ' -f"$2" "$1" | sort -g | awk '{v[NR]=$1} END {printf "%s %s %s\n", v[int((NR+1)/2)], v[1], v[NR]}'
}

read -r at amin amax < <(stats "$results/app" 1)
read -r bt bmin bmax < <(stats "$results/base" 1)
read -r am ammin ammax < <(stats "$results/app" 2)
read -r bm bmmin bmmax < <(stats "$results/base" 2)
read -r ar armin armax < <(stats "$results/app-rest" 1)
read -r br brmin brmax < <(stats "$results/base-rest" 1)
printf '%-30s %10s %10s %10s\n' "" median min max
printf '%-30s %10s %10s %10s\n' "app first frame (ms)" "$at" "$amin" "$amax"
printf '%-30s %10s %10s %10s\n' "baseline first frame" "$bt" "$bmin" "$bmax"
printf '%-30s %10s %10s %10s\n' "app peak RSS to it (KiB)" "$am" "$ammin" "$ammax"
printf '%-30s %10s %10s %10s\n' "baseline peak RSS to it" "$bm" "$bmmin" "$bmmax"
printf '%-30s %10s %10s %10s\n' "app peak RSS at ${rest_seconds} s (KiB)" "$ar" "$armin" "$armax"
printf '%-30s %10s %10s %10s\n' "baseline peak RSS at ${rest_seconds} s" "$br" "$brmin" "$brmax"
awk -v a="$at" -v b="$bt" -v c="$am" -v d="$bm" -v e="$ar" -v f="$br" 'BEGIN {
    printf "ratio app/baseline: time %.2f, memory to the first frame %.2f, at rest %.2f (goal 1.1 or less)\n",
        a / b, c / d, e / f }'
size=$(stat -c %s build/ci/engine/CMakeFiles/wheelwright_engine.dir/catalogue_data.cpp.o)
echo "catalogue object file: $size bytes"
