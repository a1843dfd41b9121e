#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Compiles the stubs of the Android and ads classes, then the app's Java against them, for the
# oldest Java an Android toolchain takes, with every warning an error.
# Usage: compile_java.sh SOURCE_DIR OUTPUT_DIR JAVAC
set -euo pipefail
src=$1 out=$2 javac=$3
rm -rf "$out"
mkdir -p "$out/stubs" "$out/classes"
flags=(--release 11 -Xlint:all -Werror)
mapfile -t stubs < <(find "$src/android/stubs" -name '*.java' | sort)
"$javac" "${flags[@]}" -d "$out/stubs" "${stubs[@]}"
mapfile -t sources < <(find "$src/android/src" -name '*.java' | sort)
"$javac" "${flags[@]}" -cp "$out/stubs" -d "$out/classes" "${sources[@]}"
echo "compiled ${#sources[@]} Java sources against ${#stubs[@]} stubs"
