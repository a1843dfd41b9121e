#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian 12 packages that building, testing and running Wheelwright need.
# Packages already present are left alone, so a second run costs nothing.
# shellcheck source=scripts/lib/strict.sh
. "$(dirname "$0")/lib/strict.sh"

packages=(
    cmake g++ ninja-build pkg-config
    clang-format clang-tidy clang shellcheck qt6-declarative-dev-tools qml6-module-qtqml
    qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-multimedia-dev
    qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
    qml6-module-qtquick-layouts qml6-module-qtqml-workerscript qml6-module-qtquick-window
    libgtest-dev libbenchmark-dev
    coinor-cbc parallel rsync
    dbus-daemon
    xvfb xdotool x11-apps imagemagick
    x11-utils libxcb1-dev
    pulseaudio pulseaudio-utils python3
    at-spi2-core python3-pyatspi dbus-bin
    desktop-file-utils appstream dpkg-dev file lintian help2man
    default-jdk-headless aapt android-framework-res libxml2-utils
)

# --list prints the package names, for callers that install them themselves.
if [ "${1:-}" = "--list" ]; then
    echo "${packages[@]}"
    exit 0
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
