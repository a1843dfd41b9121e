#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails on a style fault: clang-format over every tracked C/C++ file, the folders' layering
# (scripts/layering.txt) over their includes, shellcheck over every script, clang-tidy
# (.clang-tidy) over the compile database of the ci preset, and qmllint over our QML modules. Needs the ci build first: the compile database and the modules' qmldir
# and qmltypes come from it (scripts/test.sh runs this right after that build).
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/ci
jobs=$(nproc)
failed=0
fail() {
    echo "check-style: $1" >&2
    failed=1
}

# Nothing of ours is left out; the lists stay so that a folder can be, with the reason beside it.
not_ours=(':!build')
not_ours_re='^build/'

echo "== clang-format"
git ls-files -z -- '*.c' '*.cc' '*.cpp' '*.h' '*.hpp' "${not_ours[@]}" |
    xargs -0 clang-format --dry-run --Werror || fail "clang-format: run clang-format -i on the files above"

echo "== layering"
scripts/check-layering.sh || fail "layering: an include above breaks scripts/layering.txt"

echo "== shellcheck"
scripts=()
while IFS= read -r -d '' file; do
    case "$file" in
        *.sh) scripts+=("$file") ;;
        *) head -n 1 "$file" | grep -qE '^#!.*\b(ba)?sh\b' && scripts+=("$file") ;;
    esac
done < <(git ls-files -z -- "${not_ours[@]}")
shellcheck --external-sources "${scripts[@]}" || fail "shellcheck"

echo "== clang-tidy"
[ -f "$build/compile_commands.json" ] || {
    echo "check-style: no $build/compile_commands.json; build the ci preset first" >&2
    exit 1
}
# Every translation unit of the database that is a tracked file of ours; what the build
# generates (moc, resources, qmlcache, the compiled wheels) is not.
root=$(pwd -P)
root_re=$(printf '%s' "$root" | sed 's/[][\.*^$+?(){}|]/\\&/g')
tracked=$(mktemp)
# The database as the compiler sees each file, without the precompiled headers that the build
# puts before it (cmake/precompiled_headers.cmake): clang cannot read GCC's, and each file must
# stand on its own includes.
database=$(mktemp -d)
trap 'rm -rf "$tracked" "$tracked.pairs" "$database"' EXIT
sed -E 's# -Winvalid-pch( -x c\+\+-header)? -include (\\"[^"]*/cmake_pch\.hxx\\"|[^ "]*/cmake_pch\.hxx)##g' \
    "$build/compile_commands.json" >"$database/compile_commands.json"
if grep -qE 'cmake_pch\.hxx(\\")? ' "$database/compile_commands.json"; then
    echo "check-style: a precompiled header left in the compile database" >&2
    exit 1
fi
git ls-files -- '*.c' '*.cc' '*.cpp' | grep -vE "$not_ours_re" | sed "s|^|$root/|" | sort >"$tracked"
export header_filter="^$root_re/(ads|app|bench|contract|engine|lifecycle|platform|screens|tests|tools)/"
# Files passed before, with the same inputs and the same checks, are not checked again
# (scripts/lib/tidy_cache.py); a fresh build folder checks them all.
stamps="$build/tidy-passed"
salt=$({ clang-tidy --version; cat .clang-tidy scripts/lib/tidy_headers.py; echo "$header_filter"; } |
    sha256sum | cut -d ' ' -f 1)
export passed="$database/passed"
: >"$passed"
# The third-party headers that files of one command line all include, parsed once for them
# (scripts/lib/tidy_headers.py); each file is paired with its precompiled header or "-".
sed -n 's/^  "file": "\(.*\)",\{0,1\}$/\1/p' "$build/compile_commands.json" | sort -u |
    comm -12 - "$tracked" |
    python3 -B scripts/lib/tidy_cache.py select "$database" "$build" "$stamps" "$salt" |
    python3 scripts/lib/tidy_headers.py "$database" "$root" "$database" "$jobs" >"$tracked.pairs"
# shellcheck disable=SC2317  # run by xargs below, through bash -c
tidy_one() {
    local pch=()
    [ "$2" = - ] || pch=(--extra-arg=-include-pch "--extra-arg=$2")
    clang-tidy -p "$database" --quiet --header-filter="$header_filter" "${pch[@]}" "$1" &&
        printf '%s\n' "$1" >>"$passed"
}
export -f tidy_one
export database
# One file name and its header a pair, NUL-separated: a checkout's path may hold blanks.
xargs -r -0 -n 2 -P "$jobs" bash -c 'tidy_one "$@"' tidy_one <"$tracked.pairs" \
    2> >(grep -v 'warnings\? generated\.$' >&2) || fail "clang-tidy"
python3 -B scripts/lib/tidy_cache.py record "$stamps" <"$passed"

echo "== qmllint"
# One lint target per module, written by qt_add_qml_module with the modules' import paths.
cmake --build "$build" --target all_qmllint || fail "qmllint: our modules"
# The tests' layout that places the lifecycle clip over our Main.
qmllint=/usr/lib/qt6/bin/qmllint  # where Debian's qt6-declarative-dev-tools puts it
"$qmllint" -I "$build/screens/qml" -I "$build/lifecycle/qt" \
    tests/qt/layouts/ClipMain.qml || fail "qmllint: tests/qt/layouts"

[ "$failed" -eq 0 ] && echo "check-style: clean"
exit "$failed"
