#!/usr/bin/env bash
# Rebuilds every part design and every searched wheel from the command recorded in its file,
# into a scratch copy of the tree, then checks that the rebuilt tickets equal the committed
# ones and that every wheel meets its guarantee over all draws. The hardest keys take hours.
# Wheels in tools/wheel_search/starts are resumed from, not rebuilt: each keeps the comments of
# the run that found it, so its own command can be rerun by hand.
#
#   tools/wheel_search/regenerate.sh            (from anywhere inside the repository)
#   JOBS=8 SCRATCH=/tmp/regen BUILD=/tmp/build-regen tools/wheel_search/regenerate.sh
#   tools/wheel_search/regenerate.sh FILE...    only these; the other committed designs serve
set -euo pipefail

root=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
cd "$root"
build=${BUILD:-/tmp/build-wheel-search}
scratch=${SCRATCH:-$(mktemp -d)}
jobs=${JOBS:-8}

cmake -S tools/wheel_search -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$build" wheel-search >/dev/null
tool="$build/wheel-search"
mkdir -p "$scratch/tools/wheel_search/designs" "$scratch/engine/wheels"

# Recorded commands name their files relative to the top level (older ones absolutely).
recorded_commands() {
    for file in "$@"; do
        sed -n 's/^# command: wheel-search search //p' "$file" | sed -e 's#/work/wt-wheels/##g'
    done
}

rebuild() {
    recorded_commands "$@" |
        sed -e "s#--out #--out $scratch/#" -e "s#--designs #--designs $scratch/#" \
            -e "s#--fixed #--fixed $scratch/#" |
        xargs -P "$jobs" -I{} sh -c "\"$tool\" search {} >/dev/null"
}

if (($# > 0)); then
    cp tools/wheel_search/designs/*.design "$scratch/tools/wheel_search/designs/"
    designs=()
    wheels=()
    for file in "$@"; do
        case "$file" in
            *.design) designs+=("$file") && rm "$scratch/$file" ;;
            *) wheels+=("$file") ;;
        esac
    done
else
    designs=(tools/wheel_search/designs/*.design)
    wheels=($(grep -l '^# command: wheel-search ' engine/wheels/*.wheels))
fi
extensions=()
plain=()
if ((${#designs[@]} > 0)); then
    extensions=($(grep -l '^# command: .*--fixed ' "${designs[@]}" || true))
    plain=($(grep -L '^# command: .*--fixed ' "${designs[@]}" || true))
fi
# Designs that extend another design wait for it.
echo "rebuilding ${#designs[@]} part designs"
if ((${#plain[@]} > 0)); then
    rebuild "${plain[@]}"
fi
if ((${#extensions[@]} > 0)); then
    rebuild "${extensions[@]}"
fi
echo "rebuilding ${#wheels[@]} wheels"
if ((${#wheels[@]} > 0)); then
    rebuild "${wheels[@]}"
fi

tickets_of() { grep -v '^#' "$1"; }
differences=0
for file in "${designs[@]}" "${wheels[@]}"; do
    if ! cmp -s <(tickets_of "$file") <(tickets_of "$scratch/$file"); then
        echo "differs from the committed file: $file"
        differences=$((differences + 1))
    fi
done
"$tool" check "${wheels[@]}" "${designs[@]}" | grep -v ': ok' || true
"$tool" check "${wheels[@]}" "${designs[@]}" >/dev/null
"$tool" check "${wheels[@]/#/$scratch/}" "${designs[@]/#/$scratch/}" >/dev/null
echo "checked every wheel; $differences files differ from their rebuild"
test "$differences" -eq 0
