#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a staging folder (DESTDIR) under /usr and checks what lands there: the
# program and the audio module it loads, its menu entry, icon and AppStream description, the
# two command-line tools, each package's copyright file and changelog, and nothing else but
# manual pages and shell completions; the entry and the description pass their validators;
# and the program the menu entry names starts from there.
# Usage: check-install.sh BUILD_DIR STAGING_DIR AUDIO_MODULE_DIR
set -euo pipefail
build=$1
staging=$2
module_dir=$3
rm -rf "$staging"
DESTDIR="$staging" cmake --install "$build" --prefix /usr >/dev/null

fail() {
    echo "$*" >&2
    exit 1
}

expected="usr/bin/wheelwright
usr/bin/wheelwright-search
usr/bin/wheelwright-wheels
usr/$module_dir/libwheelwright_audio.so
usr/share/applications/org.wheelwright.app.desktop
usr/share/bash-completion/completions/wheelwright-search
usr/share/bash-completion/completions/wheelwright-wheels
usr/share/doc/wheelwright-tools/changelog.gz
usr/share/doc/wheelwright-tools/copyright
usr/share/doc/wheelwright/changelog.gz
usr/share/doc/wheelwright/copyright
usr/share/icons/hicolor/scalable/apps/org.wheelwright.app.svg
usr/share/man/man1/wheelwright-search.1.gz
usr/share/man/man1/wheelwright-wheels.1.gz
usr/share/man/man6/wheelwright.6.gz
usr/share/metainfo/org.wheelwright.app.metainfo.xml"
installed=$(cd "$staging" && find . -type f -printf '%P\n' | LC_ALL=C sort)
[ "$installed" = "$expected" ] || fail "installed files differ from the expected ones:
$(diff <(echo "$expected") <(echo "$installed") || true)"
[ -x "$staging/usr/bin/wheelwright" ] || fail "the program is not executable"

entry=$staging/usr/share/applications/org.wheelwright.app.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate refused the menu entry"
appstreamcli validate --no-net --strict "$staging/usr/share/metainfo/org.wheelwright.app.metainfo.xml" ||
    fail "appstreamcli refused the AppStream description"

# Every manual page is one man reads without a warning.
for page in "$staging"/usr/share/man/man*/*.gz; do
    warnings=$(man --warnings -l "$page" 2>&1 >/dev/null) || fail "man cannot read $page"
    [ -z "$warnings" ] || fail "$page: $warnings"
done

# The entry names the installed icon and the installed program.
field() { sed -n "s/^$1=//p" "$entry"; }
[ -f "$staging/usr/share/icons/hicolor/scalable/apps/$(field Icon).svg" ] ||
    fail "the entry's icon '$(field Icon)' is not installed"
command=$(field Exec)
[ -x "$staging/usr/bin/${command%% *}" ] || fail "the entry's program '$command' is not installed"
grep -q '<launchable type="desktop-id">org.wheelwright.app.desktop</launchable>' \
    "$staging/usr/share/metainfo/org.wheelwright.app.metainfo.xml" ||
    fail "the AppStream description does not launch the menu entry"

# Started the way the menu starts it, from the staged folder alone: its layouts and data are
# compiled in, so it needs nothing from the build tree.
output=$(cd / && timeout 30 "$staging/usr/bin/${command%% *}" --quit-after-first-frame 2>/dev/null) ||
    fail "the installed program did not start"
[[ "$output" == "first frame "* ]] || fail "the installed program showed no frame: $output"
echo "installed and checked: $(echo "$expected" | tr '\n' ' ')"
