// SPDX-License-Identifier: MIT
import QtQuick

// What every button of ours is built on: it acts the moment the pointer goes down, and takes
// no presses until the app marks it to act as a button (enabled) or while it is hidden. Plain
// Qt Quick, so the app starts without loading a controls style.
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
    Accessible.onPressAction: face.pressed()

    MouseArea {
        id: area
        anchors.fill: parent
        onPressed: face.pressed()
    }
}
