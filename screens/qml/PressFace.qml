// SPDX-License-Identifier: MIT
import QtQuick

// What every button of ours is built on: it acts the moment the pointer goes down, and takes
// no presses until the app marks it to act as a button (enabled) or while it is hidden. Plain
// Qt Quick, so the app starts without loading a controls style. An assistive technology's press
// obeys the same rule: hidden includes hidden under something that covers the screen.
Item {
    id: face
    property string text
    property font font
    readonly property bool down: area.pressed
    signal pressed()

    enabled: false
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (face.enabled && face.visible) face.pressed()

    MouseArea {
        id: area
        anchors.fill: parent
        onPressed: face.pressed()
    }
}
