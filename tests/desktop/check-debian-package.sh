#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Debian package with cpack and checks its fields and its files: the Qt libraries
# that dpkg-shlibdeps found, the QML modules and platform plugin the program loads at run time,
# and the desktop install under /usr; and that the packaged program starts.
# Usage: check-debian-package.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail
build=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null
shopt -s nullglob
packages=("$out"/wheelwright_*.deb)
[ ${#packages[@]} -eq 1 ] || { echo "cpack made ${#packages[@]} packages, not one" >&2; exit 1; }
package=${packages[0]}

fail() {
    echo "$package: $*" >&2
    exit 1
}

depends=$(dpkg-deb --field "$package" Depends)
for needed in libqt6quick6 libqt6qml6 libqt6gui6 qml6-module-qtqml qml6-module-qtquick \
    qml6-module-qtquick-layouts qml6-module-qtqml-workerscript libqt6multimedia6 \
    qt6-qpa-plugins; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done
[ "$(dpkg-deb --field "$package" Package)" = wheelwright ] || fail "wrong package name"
[ "$(dpkg-deb --field "$package" Architecture)" = "$(dpkg --print-architecture)" ] ||
    fail "wrong architecture"

files=$(dpkg-deb --contents "$package" | awk '{print $NF}')
for path in ./usr/bin/wheelwright ./usr/lib/wheelwright/libwheelwright_audio.so \
    ./usr/share/applications/org.wheelwright.app.desktop \
    ./usr/share/icons/hicolor/scalable/apps/org.wheelwright.app.svg \
    ./usr/share/metainfo/org.wheelwright.app.metainfo.xml; do
    grep -qx -- "$path" <<<"$files" || fail "the package lacks $path"
done
# The packaged program is stripped; it must still start, from the unpacked files alone.
dpkg-deb --extract "$package" "$out/unpacked"
output=$(cd / && timeout 30 "$out/unpacked/usr/bin/wheelwright" --quit-after-first-frame 2>/dev/null) ||
    fail "the packaged program did not start"
[[ "$output" == "first frame "* ]] || fail "the packaged program showed no frame: $output"
echo "$package: Depends: $depends"
