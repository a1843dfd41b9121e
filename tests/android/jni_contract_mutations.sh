#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The JNI contract check against broken copies: a Java method renamed, a parameter type
# changed, a static made an instance method, a native renamed, a descriptor changed in either
# C++ table, a descriptor written inline in the C++. The unbroken copy must pass, each broken
# one must fail and name the member it broke.
# Usage: jni_contract_mutations.sh SOURCE_DIR WORK_DIR CXX JAVAC JAVAP
set -euo pipefail
src=$1 work=$2 cxx=$3 javac=$4 javap=$5
bridge=android/src/org/wheelwright/app/InterstitialBridge.java
bridge_table=ads/android/interstitial_bridge_jni.h
framework_table=platform/qt/android_jni.h
keeper=platform/qt/android_screen_keeper.cpp
rm -rf "$work"
mkdir -p "$work/stubs"
mapfile -t stubs < <(find "$src/android/stubs" -name '*.java')
"$javac" --release 11 -d "$work/stubs" "${stubs[@]}"

# file | sed expression | what the check must name
cases=(
    "|||"
    "$bridge|s/boolean isReady()/boolean isLoaded()/|isReady"
    "$bridge|s/final Activity activity, final long token/final Activity activity, final int token/|show"
    "$bridge|s/public static boolean isReady/public boolean isReady/|isReady"
    "$bridge|s/onDismissed(/onClosed(/g|onClosed"
    "$bridge_table|s/\"attach\", \"(J)V\"/\"attach\", \"(I)V\"/|attach"
    "$framework_table|s/\"addFlags\", \"(I)V\"/\"addFlags\", \"(J)V\"/|addFlags"
    "$keeper|s/get_window.descriptor/\"()Landroid\/view\/Window;\"/|$keeper"
)

failures=0
for entry in "${cases[@]}"; do
    IFS='|' read -r file expression expected <<<"$entry"
    tree=$work/case
    rm -rf "$tree"
    mkdir -p "$tree/classes"
    java_source=$src/$bridge
    keeper_source=$src/$keeper
    if [ -n "$file" ]; then
        mkdir -p "$tree/$(dirname "$file")"
        sed "$expression" "$src/$file" >"$tree/$file"
        if cmp -s "$src/$file" "$tree/$file"; then
            echo "FAIL: '$expression' changes nothing in $file" >&2
            failures=$((failures + 1))
            continue
        fi
        [ "$file" = "$bridge" ] && java_source=$tree/$bridge
        [ "$file" = "$keeper" ] && keeper_source=$tree/$keeper
    fi
    "$javac" --release 11 -cp "$work/stubs" -d "$tree/classes" "$java_source"
    "$cxx" -std=c++20 -I "$tree" -I "$src" "$src/tests/android/jni_table_dump.cpp" -o "$tree/dump"
    "$tree/dump" >"$tree/table"
    status=0
    "$src/tests/android/check_jni_contract.py" "$javap" "$tree/classes:$work/stubs" "$tree/table" \
        "$src/ads/android/android_advertising_service.cpp" "$src/platform/qt/android_sharing.cpp" \
        "$keeper_source" 2>"$tree/faults" >/dev/null || status=$?
    if [ -z "$file" ]; then
        [ "$status" -eq 0 ] && { echo "ok: the unbroken copy passes"; continue; }
        echo "FAIL: the unbroken copy fails:" >&2
        cat "$tree/faults" >&2
        failures=$((failures + 1))
    elif [ "$status" -eq 1 ] && grep -qF -- "$expected" "$tree/faults"; then
        echo "ok: $file '$expression' fails: $(head -n1 "$tree/faults")"
    else
        echo "FAIL: $file '$expression' gave status $status without naming $expected:" >&2
        cat "$tree/faults" >&2
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ]
