#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The app's scripts, copied into a checkout whose path holds spaces and run from another folder:
# each works on the checkout and on the caller's paths, and each stops loudly at a failed step.
# The programs they call (cmake, ctest, apt-get, xvfb-run, xdotool...) are stubs that write down
# their folder and arguments, and fail when STUB_FAIL names them.
# Usage: scripts_test.sh PROJECT_ROOT
set -euo pipefail
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

repo="$work/a checkout with spaces/wheelwright"
caller="$work/the caller's folder"
stubs="$work/stubs"
mkdir -p "$repo/bench" "$caller" "$stubs"
cp -R "$root/scripts" "$repo/scripts"
cp "$root/bench/startup.sh" "$repo/bench/"
# The style check reads a real build and the git index; here it only has to be called.
cat > "$repo/scripts/check-style.sh" <<'STUB'
#!/usr/bin/env bash
echo "check-style|$PWD" >> "$STUB_LOG"
STUB
export STUB_LOG="$work/calls"

# Each call is one line: name|folder|argument|argument...
for tool in cmake ctest apt-get dpkg-query sudo xvfb-run xdotool import convert compare; do
    cat > "$stubs/$tool" <<'STUB'
#!/usr/bin/env bash
name=${0##*/}
(IFS='|'; echo "$name|$PWD|$*") >> "$STUB_LOG"
if [[ " ${STUB_FAIL:-} " == *" $name "* ]]; then
    echo "$name: failing as asked" >&2
    exit 3
fi
[ "$name" != dpkg-query ] # every package is missing, so the installer must install
STUB
    chmod +x "$stubs/$tool"
done

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# run NAME EXPECTED_STATUS SCRIPT ARGS...: runs SCRIPT of the copied checkout from the caller's
# folder, with no display, and keeps its calls and its standard error.
run() {
    local name=$1 expected=$2 script=$3
    shift 3
    : > "$STUB_LOG"
    local status=0
    (cd "$caller" && env -u DISPLAY -u WAYLAND_DISPLAY PATH="$stubs:$PATH" \
        timeout 30 bash "$repo/$script" "$@") > "$work/out" 2> "$work/err" || status=$?
    if [ "$expected" = ok ] && [ "$status" -ne 0 ]; then
        fail "$name: exit status $status: $(cat "$work/err")"
    fi
    if [ "$expected" = fails ]; then
        [ "$status" -ne 0 ] || fail "$name: exit status 0 after a failed step"
        grep -q 'failed with status\|no window' "$work/err" ||
            fail "$name: no message names the failed step: $(cat "$work/err")"
    fi
}

called() {  # NAME LINE: the calls hold exactly this line
    grep -qxF -- "$2" "$STUB_LOG" || fail "$1: no call '$2' in: $(cat "$STUB_LOG")"
}
not_called() {  # NAME PATTERN
    ! grep -q -- "$2" "$STUB_LOG" || fail "$1: a call matches '$2': $(grep -- "$2" "$STUB_LOG")"
}

run "run-app.sh FOLDER" ok scripts/run-app.sh "shots of today"
called "run-app.sh FOLDER" "cmake|$repo|--preset|dev"
called "run-app.sh FOLDER" "cmake|$repo|--build|--preset|dev|--target|wheelwright"
called "run-app.sh FOLDER" "xvfb-run|$repo|--auto-servernum|--server-args=-screen 0 360x640x24|scripts/walk-screens.sh|build/dev/app/wheelwright|$caller/shots of today"
not_called "run-app.sh FOLDER" "--parallel"

run "run-app.sh" ok scripts/run-app.sh
called "run-app.sh" "xvfb-run|$repo|--auto-servernum|--server-args=-screen 0 360x640x24|scripts/walk-screens.sh|build/dev/app/wheelwright|$repo/build/screens"

STUB_FAIL=cmake run "run-app.sh, failed build" fails scripts/run-app.sh
not_called "run-app.sh, failed build" "xvfb-run"

# As root the installer calls apt-get itself, otherwise through sudo.
installer="apt-get|$caller|update"
[ "$(id -u)" -eq 0 ] || installer="sudo|$caller|apt-get|update"

run "run.sh FOLDER" ok scripts/run.sh shots
called "run.sh FOLDER" "$installer"
called "run.sh FOLDER" "xvfb-run|$repo|--auto-servernum|--server-args=-screen 0 360x640x24|scripts/walk-screens.sh|build/dev/app/wheelwright|$caller/shots"
STUB_FAIL="apt-get sudo" run "run.sh, failed install" fails scripts/run.sh
not_called "run.sh, failed install" "^cmake|"

STUB_FAIL="apt-get sudo" run "install-deps.sh, failed install" fails scripts/install-deps.sh

run "test.sh" ok scripts/test.sh
for preset in ci asan; do
    called "test.sh" "cmake|$repo|--preset|$preset"
    called "test.sh" "ctest|$repo|--preset|$preset|--parallel|$(nproc)"
done
called "test.sh" "check-style|$repo"
called "test.sh" "cmake|$repo|-B|build/plain|-DCMAKE_BUILD_TYPE=Release|-DWHEELWRIGHT_BUILD_TESTS=OFF|-DWHEELWRIGHT_BUILD_BENCH=OFF"
called "test.sh" "cmake|$repo|--build|build/plain|--parallel|$(nproc)"
STUB_FAIL=ctest run "test.sh, failed tests" fails scripts/test.sh
not_called "test.sh, failed tests" "build/plain"

STUB_FAIL=cmake run "startup.sh, failed build" fails bench/startup.sh

# The walk with an app that never shows its window: a message, and the app is not left running.
app="$work/an app/wheelwright"
mkdir -p "$(dirname "$app")"
printf '#!/usr/bin/env bash\necho $$ > %q\nexec sleep 60\n' "$work/app.pid" > "$app"
chmod +x "$app"
STUB_FAIL=xdotool run "walk-screens.sh, no window" fails scripts/walk-screens.sh "$app" "$work/walk out"
sleep 0.2
# A zombie is ended; only a live process (any state but Z) counts.
if [ -s "$work/app.pid" ] && ps -o stat= -p "$(cat "$work/app.pid")" | grep -qv '^Z'; then
    fail "walk-screens.sh left the app running"
    kill "$(cat "$work/app.pid")"
fi
[ -d "$work/walk out" ] || fail "walk-screens.sh did not make its output folder"

if [ "$failures" -ne 0 ]; then
    echo "$failures failures" >&2
    exit 1
fi
echo "every script works from another folder and a path with spaces, and stops loudly"
