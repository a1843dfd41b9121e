#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The wheel compiler's output file: written when it changes, left alone when it does not, replaced
# whole or not at all when the disk fills, and a device given as output is written, never read.
# Usage: compiler_output_test.sh COMPILER PROJECT_ROOT
set -euo pipefail
compiler=$1
root=$2
wheels=("$root"/engine/wheels/*.wheels)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out="$work/catalogue data.cpp"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
compile() {
    "$compiler" --root "$root" --output "$1" "${wheels[@]}"
}

compile "$out"
grep -q 'entry_count = 130;' "$out" || fail "the output does not hold the 130 wheels"

touch -d '2001-01-01 00:00:00' "$out"
before=$(stat -c %Y "$out")
compile "$out"
[ "$(stat -c %Y "$out")" = "$before" ] || fail "an unchanged output was written again"

# A disk that fills half-way: the file size limit stands in for it (with SIGXFSZ ignored, a
# write past the limit fails with EFBIG, as one on a full disk fails with ENOSPC).
echo "the previous output" > "$out"
if (trap '' XFSZ; ulimit -f 64; compile "$out") 2> "$work/errors"; then
    fail "the compiler reported success on a full disk"
fi
grep -q 'cannot be written' "$work/errors" || fail "no message on a full disk: $(cat "$work/errors")"
[ "$(cat "$out")" = "the previous output" ] || fail "a full disk left a part of the output"
leftovers=$(find "$work" -mindepth 1 ! -name 'catalogue data.cpp' ! -name errors)
[ -z "$leftovers" ] || fail "a full disk left files behind: $leftovers"

# /dev/full never ends when read, and never takes a write. A sanitizer build on a busy machine
# takes some seconds to compile the catalogue; only a hang takes a minute.
status=0
timeout 60 "$compiler" --root "$root" --output /dev/full "${wheels[@]}" 2> "$work/errors" ||
    status=$?
[ "$status" -ne 124 ] || fail "the compiler hung on --output /dev/full"
[ "$status" -ne 0 ] || fail "the compiler reported success writing to /dev/full"
grep -q '/dev/full: cannot be written' "$work/errors" ||
    fail "no message for /dev/full: $(cat "$work/errors")"
echo "the output is replaced whole, left alone when unchanged, and /dev/full is refused"
