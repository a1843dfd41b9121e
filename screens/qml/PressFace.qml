// SPDX-License-Identifier: MIT
import QtQuick

// What every button of ours is built on: it acts the moment the pointer goes down, and takes
// no presses until the app marks it to act as a button (enabled) or while it is hidden. Plain
// Qt Quick, so the app starts without loading a controls style. An assistive technology's press
// obeys the same rule: hidden includes hidden under something that covers the screen.
// released() follows every pressed(), also when the press is taken away and after an assistive
// technology's press, which is a tap; a dimmed face looks unavailable and still acts.
Item {
    id: face
    property string text
    property font font
    property bool dimmed: false
    readonly property bool down: area.pressed
    signal pressed()
    signal released()

    enabled: false
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: {
        if (!face.enabled || !face.visible) return
        face.pressed()
        face.released()
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onPressed: face.pressed()
        onReleased: face.released()
        onCanceled: face.released()
    }
}
