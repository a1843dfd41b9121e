# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced: start_own_display starts a virtual display of this script's own, 360 x 640 as the
# layouts are drawn for, exports DISPLAY for it and sets own_display_pid. Xvfb picks a free
# display number itself and says which, so checks started at the same moment never share one
# (xvfb-run -a guesses a number, and two started together can guess the same). The caller stops
# the display: kill "$own_display_pid".
own_display_pid=
start_own_display() {
    local answer
    answer=$(mktemp)
    Xvfb -displayfd 3 -screen 0 360x640x24 -nolisten tcp 3>"$answer" 2>"$answer.log" &
    own_display_pid=$!
    for _ in $(seq 200); do [ -s "$answer" ] && break; sleep 0.05; done
    if [ ! -s "$answer" ]; then
        kill "$own_display_pid" 2>/dev/null || true
        cat "$answer.log" >&2
        rm -f "$answer" "$answer.log"
        echo "FAIL: Xvfb did not start" >&2
        return 1
    fi
    DISPLAY=:$(head -n 1 "$answer")
    export DISPLAY
    rm -f "$answer" "$answer.log"
}
