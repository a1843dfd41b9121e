#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The catalogue takes, key by key, the smallest proven wheel of its searches: the general search
# (tools/wheel_search, which writes engine/wheels/ itself), the two-part construction from
# covering designs (tools/covering_designs/wheels/, for "3/5") and the covers by whole orbits of
# a group (tools/orbit_cover_ilp/wheels/). Every candidate is checked before it is taken, and its
# row of the record is rewritten. Run after any search, then scripts/narrow-catalogue.sh and
# scripts/update-wheel-record.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/catalogue-lib.sh

take_smaller() {  # FOLDER "ORIGIN COMMENT"
    local folder=$1 origin=$2
    [ -d "$folder" ] || return 0
    for candidate in "$folder"/*.wheels; do
        [ -e "$candidate" ] || continue
        current=engine/wheels/$(basename "$candidate")
        [ -f "$current" ] || continue
        if [ "$(count_of "$candidate")" -lt "$(count_of "$current")" ] &&
           $cli check "$candidate" >/dev/null; then
            echo "$(basename "$candidate" .wheels): $(count_of "$current") -> $(count_of "$candidate") tickets"
            { echo "# $origin"; cat "$candidate"; } > "$current"
            scripts/update-wheel-row.sh "$current"
        fi
    done
}

take_smaller tools/covering_designs/wheels \
    "From tools/covering_designs/wheels: two covering designs C(n,5,3) on two parts."
take_smaller tools/orbit_cover_ilp/wheels \
    "From tools/orbit_cover_ilp/wheels: whole orbits of a group, then as recorded below."
