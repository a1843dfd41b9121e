#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts a private PulseAudio server (one sink that plays into a pipe, its own socket and
# runtime folder, nothing shared with a system or user daemon), then runs the given command as
# its only client, which finds the server's process id in AUDIO_SERVER_PID.
# Usage: hear-clicks.sh COMMAND [ARGS...]
set -euo pipefail

work=$(mktemp -d)
server_pid=
drain_pid=
cleanup() {
    for pid in $drain_pid $server_pid; do
        kill "$pid" 2>/dev/null || continue
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -m 700 "$work/run" "$work/home"
# Every client (the server's own tools and the app) finds this server and no other, and none
# may start a daemon of its own.
printf 'autospawn = no\n' > "$work/client.conf"
export PULSE_CLIENTCONFIG=$work/client.conf
export PULSE_SERVER=unix:$work/run/native
export PULSE_RUNTIME_PATH=$work/run
export PULSE_STATE_PATH=$work/home
export PULSE_COOKIE=$work/home/cookie
export XDG_RUNTIME_DIR=$work/run
export HOME=$work/home
unset PULSE_SINK PULSE_SOURCE PULSE_LATENCY_MSEC

# -n: none of the system's default modules; the server's buffering stays at its defaults.
# The sink is a pipe sink on the system clock rather than a null sink. A null sink renders a
# little ahead and rewinds over it when a stream wakes from an underrun, and its monitor then
# lacked the first 0 to 5 ms of clicks that the same program played whole into a pipe sink.
# A pipe cannot be rewound: what the monitor hears is what went out.
pulseaudio --system=false --disallow-exit --exit-idle-time=-1 -n --daemonize=no \
    --use-pid-file=no --realtime=no --high-priority=no --log-target=stderr --log-level=error \
    -L "module-pipe-sink sink_name=clicks file=$work/sink.fifo format=s16le rate=44100 channels=2 use_system_clock_for_timing=yes" \
    -L "module-native-protocol-unix socket=$work/run/native auth-anonymous=1" &
server_pid=$!
# For a command that stops and continues the server.
export AUDIO_SERVER_PID=$server_pid

for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    kill -0 "$server_pid" 2>/dev/null || { echo "the audio server did not start" >&2; exit 1; }
    sleep 0.1
done
pactl info >/dev/null || { echo "the audio server does not answer" >&2; exit 1; }
# What the sink plays goes down its pipe, and is heard on its monitor.
cat "$work/sink.fifo" > /dev/null &
drain_pid=$!

"$@"
