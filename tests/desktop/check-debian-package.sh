#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Debian packages with cpack and checks them: exactly two, wheelwright (the app) and
# wheelwright-tools (the command-line tools); lintian reports no error and no warning on
# either; neither has maintainer scripts or conffiles, and installed into a private dpkg
# database and removed they leave no state behind (no `rc`); the app's fields and files (the
# Qt libraries that dpkg-shlibdeps found, the QML modules and platform plugin the program loads
# at run time, the desktop install under /usr); the packaged program starts, and its window's
# class is the menu entry's StartupWMClass, so a dock ties the window to its launcher.
# Usage: check-debian-package.sh BUILD_DIR OUTPUT_DIR AUDIO_MODULE_DIR
set -euo pipefail
build=$1
out=$2
module_dir=$3
rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null
shopt -s nullglob
all=("$out"/*.deb)
app_packages=("$out"/wheelwright_*.deb)
tools_packages=("$out"/wheelwright-tools_*.deb)
if [ ${#all[@]} -ne 2 ] || [ ${#app_packages[@]} -ne 1 ] || [ ${#tools_packages[@]} -ne 1 ]; then
    echo "cpack made ${all[*]##*/}, not wheelwright and wheelwright-tools" >&2
    exit 1
fi
app=${app_packages[0]}
tools=${tools_packages[0]}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Errors and warnings fail, with the tags shown; informational tags are shown only.
lintian --fail-on error,warning --display-info --info "${all[@]}" >"$out/lintian.log" 2>&1 || {
    cat "$out/lintian.log" >&2
    fail "lintian found errors or warnings"
}
grep -E '^[EWIPX]: ' "$out/lintian.log" || true

arch=$(dpkg --print-architecture)
for package in "$app" "$tools"; do
    name=$(dpkg-deb --field "$package" Package)
    [ "$(dpkg-deb --field "$package" Architecture)" = "$arch" ] || fail "$name: wrong architecture"
    control=$(dpkg-deb --ctrl-tarfile "$package" | tar -t | sed 's|^\./||' | grep -v '^$' | sort |
        tr '\n' ' ')
    [ "$control" = "control md5sums " ] || fail "$name: control files beyond control and md5sums: $control"
    files=$(dpkg-deb --contents "$package" | awk '{print $NF}')
    for path in "./usr/share/doc/$name/copyright" "./usr/share/doc/$name/changelog.gz"; do
        grep -qx -- "$path" <<<"$files" || fail "$name lacks $path"
    done
done
[ "$(dpkg-deb --field "$app" Package)" = wheelwright ] || fail "the app's package is not wheelwright"

# Installed and removed as apt-get would, in a dpkg database of its own (the packages' own
# dependencies are not installed there, so they are not checked).
admin=$out/dpkg/admin
root=$out/dpkg/root
mkdir -p "$admin/info" "$admin/updates" "$admin/triggers" "$root"
touch "$admin/status" "$admin/available"
private_dpkg() { dpkg --admindir="$admin" --instdir="$root" --force-not-root --log=/dev/null "$@"; }
private_dpkg --force-depends -i "$app" "$tools" >"$out/dpkg.log" 2>&1 ||
    { cat "$out/dpkg.log" >&2; fail "dpkg -i failed"; }
private_dpkg -r wheelwright wheelwright-tools >>"$out/dpkg.log" 2>&1 ||
    { cat "$out/dpkg.log" >&2; fail "dpkg -r failed"; }
left=$(dpkg-query --admindir="$admin" -W -f='${db:Status-Abbrev} ${Package}\n' 2>/dev/null || true)
[ -z "$left" ] || fail "removed, the packages leave state behind: $left"
[ -z "$(find "$root" -mindepth 1 -not -type d)" ] || fail "removed, the packages leave files behind"

depends=$(dpkg-deb --field "$app" Depends)
for needed in libqt6quick6 libqt6qml6 libqt6gui6 qml6-module-qtqml qml6-module-qtquick \
    qml6-module-qtquick-layouts qml6-module-qtqml-workerscript libqt6multimedia6 \
    qt6-qpa-plugins; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done

files=$(dpkg-deb --contents "$app" | awk '{print $NF}')
for path in ./usr/bin/wheelwright "./usr/$module_dir/libwheelwright_audio.so" \
    ./usr/share/applications/org.wheelwright.app.desktop \
    ./usr/share/icons/hicolor/scalable/apps/org.wheelwright.app.svg \
    ./usr/share/metainfo/org.wheelwright.app.metainfo.xml; do
    grep -qx -- "$path" <<<"$files" || fail "the app's package lacks $path"
done
tool_files=$(dpkg-deb --contents "$tools" | awk '{print $NF}')
for path in ./usr/bin/wheelwright-wheels ./usr/bin/wheelwright-search; do
    grep -qx -- "$path" <<<"$tool_files" || fail "the tools' package lacks $path"
done

# The packaged program is stripped; it must still start, from the unpacked files alone.
unpacked=$out/unpacked
dpkg-deb --extract "$app" "$unpacked"
status=0
output=$(cd / && QT_QPA_PLATFORM=offscreen timeout 30 "$unpacked/usr/bin/wheelwright" \
    --quit-after-first-frame 2>"$out/start.log") || status=$?
[ "$status" -eq 0 ] || { cat "$out/start.log" >&2; fail "the packaged program did not start ($status)"; }
[[ "$output" == "first frame "* ]] || fail "the packaged program showed no frame: $output"

# The window's class on X11, from a display of our own (Xvfb picks a free number and says which).
entry=$unpacked/usr/share/applications/org.wheelwright.app.desktop
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wm_class" ] || fail "the menu entry has no StartupWMClass"
app_pid=''
# shellcheck source=tests/lib/own_display.sh
. "$(dirname "$0")/../lib/own_display.sh"
cleanup() {
    [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true
    [ -z "$own_display_pid" ] || kill "$own_display_pid" 2>/dev/null || true
}
trap cleanup EXIT
start_own_display || fail "Xvfb did not start"
QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=software "$unpacked/usr/bin/wheelwright" --adverts=never \
    >"$out/app.log" 2>&1 &
app_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n 1)
[ -n "$window" ] || { cat "$out/app.log" >&2; fail "the packaged program showed no window"; }
# WM_CLASS(STRING) = "instance", "class"
class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
[ "$class" = "$wm_class" ] || fail "the window's class is '$class', the entry's StartupWMClass '$wm_class'"

echo "packages: ${all[*]##*/}; window class $class; Depends: $depends"
