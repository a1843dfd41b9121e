#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The bash completion both tools write: commands at the first word, a command's options after
# it, nothing offered where a value (a file name) is due. Arguments: the two completion files.
set -euo pipefail
search=$1 wheels=$2
failures=0

# complete FILE WORD... : the words offered for the last WORD of the command line.
complete_line() {
    local file=$1
    shift
    bash -c '
        source "$1"; shift
        COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMPREPLY=()
        function=$(complete -p "$1" | sed "s/.* -F \([^ ]*\) .*/\1/")
        "$function" "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
        echo "${COMPREPLY[*]}"' completion "$file" "$@"
}

expect() {
    local wanted=$1
    shift
    local got
    got=$(complete_line "$@")
    if [ "$got" != "$wanted" ]; then
        echo "FAIL: ${*:2}: expected '$wanted', got '$got'"
        failures=$((failures + 1))
    fi
}

expect "anneal" "$search" wheelwright-search ann
expect "record regenerate reheat" "$search" wheelwright-search re
expect "--temperature --tabu" "$search" wheelwright-search anneal --t
expect "--quick" "$search" wheelwright-search regenerate --qu
expect "" "$search" wheelwright-search anneal --out ""
expect "orbits" "$search" wheelwright-search help or
expect "check" "$wheels" wheelwright-wheels ch
expect "--help --version" "$wheels" wheelwright-wheels --
expect "" "$wheels" wheelwright-wheels check ""
exit $((failures > 0))
