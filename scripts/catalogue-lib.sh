# SPDX-License-Identifier: MIT
# Shared by the catalogue scripts: builds the command-line tool once and reads ticket counts.
# Sourced from the top level of the repository.
cmake --preset ci >/dev/null
cmake --build --preset ci --target wheelwright-wheels >/dev/null
cli=build/ci/tools/wheels_cli/wheelwright-wheels

# The ticket count a wheel file declares.
count_of() { sed -n 's/^tickets \([0-9]*\)$/\1/p' "$1"; }

# The catalogue key of a wheel file, T_5_VV, from its header.
key_of() {
    sed -n 's/^wheel \([0-9]\)\/5 \([0-9]*\)$/\1 \2/p' "$1" |
        while read -r t v; do printf '%d_5_%02d\n' "$t" "$v"; done
}

# Keeps the wheel on standard input as a start of KEY under tools/wheel_search/starts/, in a
# start that already holds it or in the first free name, and prints that start's path.
keep_start() {  # KEY
    local content start n
    content=$(cat)
    start=tools/wheel_search/starts/$1.wheels
    for n in 2 3 4 5 6 7 8 9; do
        [ -e "$start" ] || break
        [ "$(cat "$start")" = "$content" ] && break
        start=tools/wheel_search/starts/$1.$n.wheels
    done
    printf '%s\n' "$content" > "$start"
    echo "$start"
}
