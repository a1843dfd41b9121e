// SPDX-License-Identifier: MIT
pragma Singleton
import QtQuick

// Colours and sizes of all screens. The scheme follows the system: its colour scheme from
// Qt 6.5 on, and the lightness of the system palette before that or where the scheme is unknown.
QtObject {
    readonly property SystemPalette system: SystemPalette { colorGroup: SystemPalette.Active }
    // Qt.ColorScheme.Unknown and Qt.ColorScheme.Dark, which Qt 6.4 does not define yet.
    readonly property int unknownScheme: 0
    readonly property int darkScheme: 2
    // Qt 6.4's qmllint knows no styleHints.colorScheme (it came with Qt 6.5), and the
    // undefined test below is there for exactly that Qt: silenced for this line only.
    // qmllint disable type
    readonly property int scheme: Qt.styleHints.colorScheme === undefined ? unknownScheme : Qt.styleHints.colorScheme
    // qmllint enable type
    readonly property bool dark: scheme === darkScheme || (scheme === unknownScheme && system.window.hslLightness < 0.5)

    readonly property color background: dark ? "#10141c" : "#f4f1ea"
    readonly property color surface: dark ? "#1c2330" : "#ffffff"
    readonly property color outline: dark ? "#2e3748" : "#ddd6c8"
    readonly property color text: dark ? "#eef1f6" : "#1b2130"
    readonly property color muted: dark ? "#9aa5b8" : "#5b6474"
    // Text on every colour below keeps 4.5:1 (3:1 from 24 px); tests/contrast reads them here.
    readonly property color accent: dark ? "#f2b53a" : "#9a5c00"
    readonly property color textOnAccent: dark ? "#1b1405" : "#ffffff"
    readonly property color teal: dark ? "#38c3a4" : "#0f7460"
    readonly property color focusRing: dark ? "#eef1f6" : "#1b2130"
    readonly property color ball1: "#e4572e"
    readonly property color ball2: "#29a3d6"
    readonly property color ball3: "#76b041"
    readonly property color ball4: "#f2b53a"
    readonly property color ball5: "#9b5de5"

    readonly property int touch: 56        // every control is at least 48 x 48
    readonly property int margin: 20
    readonly property int maxContentWidth: 480
    readonly property int maxWideContentWidth: 760
    readonly property string ticketFont: "DejaVu Sans Mono"
}
