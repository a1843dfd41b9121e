#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when a C++ file includes a header of ours that its folder may not use, by the table in
# scripts/layering.txt; prints FILE:LINE and the include for each. Includes are read from the
# files themselves: a quoted include whose first folder is one of the project's top folders.
# Usage: check-layering.sh [ROOT [TABLE]] (the checkout this script is in, and its table).
set -euo pipefail
root=${1:-$(dirname "$0")/..}
table=$(realpath -- "${2:-$root/scripts/layering.txt}")
cd "$root"

# The project's top folders, for telling our headers from a library's.
tops=$(find . -mindepth 1 -maxdepth 1 -type d ! -name '.*' ! -name build -printf '%f\n')

find . -mindepth 1 \( -name build -o -name '.*' \) -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) \
    -printf '%P\n' | LC_ALL=C sort | while IFS= read -r file; do
    awk -v file="$file" '/^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*\/[^"]*"/ {
        match($0, /"[^"]*"/)
        print file "\t" FNR "\t" substr($0, RSTART + 1, RLENGTH - 2)
    }' "$file"
done | awk -F '\t' -v table="$table" -v tops="$tops" '
    function dir(path) { return path ~ /\// ? substr(path, 1, match(path, /\/[^\/]*$/) - 1) : "" }
    BEGIN {
        n = split(tops, list, "\n")
        for (i = 1; i <= n; i++) top[list[i]] = 1
        while ((getline line < table) > 0) {
            sub(/#.*/, "", line)
            if (line !~ /:/) continue
            folder = line; sub(/:.*/, "", folder); gsub(/[[:space:]]/, "", folder)
            allowed = line; sub(/^[^:]*:/, "", allowed)
            rows[folder] = " " allowed " "
        }
        status = 0
    }
    {
        file = $1; included = $3
        first = included; sub(/\/.*/, "", first)
        if (!(first in top)) next
        own = dir(file)
        if (dir(included) == own) next
        row = own
        while (row != "" && !(row in rows)) row = dir(row)
        if (row == "") {
            printf "%s:%s: folder %s has no row in %s\n", file, $2, own, table
            status = 1
            next
        }
        may = rows[row]
        if (may ~ /[[:space:]]\*[[:space:]]/ || index(may, " " included " ") ||
            index(may, " " dir(included) " ")) next
        printf "%s:%s: includes %s, which %s may not (%s)\n", file, $2, included, row, table
        status = 1
    }
    END { exit status }'
