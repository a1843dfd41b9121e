#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The idle exit is judged on the boot clock, which goes on through a suspend: the real program
# runs with a library that moves CLOCK_BOOTTIME (and its timers) and nothing else, so Qt's own
# timers and animations see no suspend at all.
# shellcheck source=tests/qt/real_app/real_app.sh
source "$(dirname "$0")/real_app.sh"

shift_file=$work/boot-clock-shift
# LD_PRELOAD splits its list at blanks, so the library goes where the path holds none: a build
# folder under a path with a space in it would otherwise load nothing, and nothing would move.
preload=$(mktemp -d /tmp/boot-clock-shift.XXXXXX)
cleanup_more+=("rm -rf '$preload'")
cp "$BOOT_CLOCK_SHIFT" "$preload/boot_clock_shift.so"
start_shifted() {
    echo 0 >"$shift_file"
    start_app LD_PRELOAD="$preload/boot_clock_shift.so" BOOT_CLOCK_SHIFT_FILE="$shift_file"
    to_front
    sleep 1
}
shift_boot_clock() { echo "$1" >"$shift_file"; }

# Left in the background, with 895 s passing on the boot clock at once: the app ends when the
# 900th second comes, about 5 s after it left the front, without being brought back.
start_shifted
leave_front
left_at=$(now)
sleep 0.5                    # Qt reports the focus gone 100 ms after it left
shift_boot_clock 895000
sleep 2.5
alive || fail "ended before the 900 s were up"
wait_for_end 10
took=$(since "$left_at" "$ended_at")
echo "background, 895 s on the boot clock: ended $took s after leaving the front"
within "$took" 4.5 "$(plus_ending 6)" || fail "ended $took s after leaving the front, not about 5 s"

# Frozen across the deadline, as a device asleep: the app ends as soon as it runs again.
start_shifted
leave_front
sleep 0.5
kill -STOP "$app_pid"
shift_boot_clock 1000000
sleep 0.5
kill -CONT "$app_pid"
resumed_at=$(now)
wait_for_end 10
took=$(since "$resumed_at" "$ended_at")
echo "frozen past the deadline: ended $took s after running again"
within "$took" 0 "$(plus_ending 1)" || fail "ended $took s after running again"

# Brought back after 600 s on the boot clock: the bar shows the 300 s that were left (a third
# of the window's 360 pixels), and the app runs on.
start_shifted
leave_front
sleep 0.5
shift_boot_clock 600000
sleep 0.2
to_front
sleep 0.5
read -r _ width < <(bar_width)
alive || fail "ended when brought back with 300 s left"
echo "brought back after 600 s on the boot clock: bar $width px of 360"
within "$width" 114 126 || fail "the bar is $width px wide, not about 120"
