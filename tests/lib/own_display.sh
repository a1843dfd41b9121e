# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced: start_own_display starts a virtual display of this script's own, 360 x 640 as the
# layouts are drawn for, exports DISPLAY for it and sets own_display_pid. Xvfb picks a free
# display number itself and says which, so checks started at the same moment never share one
# (xvfb-run -a guesses a number, and two started together can guess the same). The caller stops
# the display: kill "$own_display_pid". Needs xdpyinfo (x11-utils) besides Xvfb.
own_display_pid=
# One try: Xvfb on the display it picks, answered once a client can connect. A server that a
# moment ago held the same number can, as it ends, take the new one's socket file with it; such a
# display refuses clients, and the next try takes another.
try_own_display() {
    local answer
    answer=$(mktemp)
    # -noreset: by default the server resets when its last client leaves, and a client that
    # connects during the reset is refused; the probes below are such last clients, so the
    # program started right after them was refused now and then.
    Xvfb -displayfd 3 -screen 0 360x640x24 -nolisten tcp -noreset 3>"$answer" 2>"$answer.log" &
    own_display_pid=$!
    for _ in $(seq 200); do [ -s "$answer" ] && break; sleep 0.05; done
    if [ -s "$answer" ]; then
        DISPLAY=:$(head -n 1 "$answer")
        export DISPLAY
        sleep 0.1
        if xdpyinfo >/dev/null 2>&1; then
            rm -f "$answer" "$answer.log"
            return 0
        fi
        echo "Xvfb on $DISPLAY refuses clients; trying another display" >&2
    else
        cat "$answer.log" >&2
    fi
    kill "$own_display_pid" 2>/dev/null || true
    wait "$own_display_pid" 2>/dev/null || true
    own_display_pid=
    rm -f "$answer" "$answer.log"
    return 1
}
start_own_display() {
    local attempt
    for attempt in 1 2 3; do
        try_own_display && return 0
        echo "Xvfb: attempt $attempt failed" >&2
    done
    echo "FAIL: Xvfb did not start" >&2
    return 1
}
