// SPDX-License-Identifier: MIT
import QtQuick

// What every button of ours is built on: it acts the moment the pointer goes down, and takes
// no presses until the app marks it to act as a button (enabled) or while it is hidden. Plain
// Qt Quick, so the app starts without loading a controls style. An assistive technology's press
// obeys the same rule: hidden includes hidden under something that covers the screen.
// released() follows every pressed(), also when the press is taken away and after an assistive
// technology's press, which is a tap; a dimmed face looks unavailable and still acts.
// Return, Enter and Space press the focused face as the pointer does: on the key going down,
// released when it comes up or the focus leaves; the key's own repeats add nothing.
Item {
    id: face
    property string text
    property font font
    property bool dimmed: false
    property bool keyHeld: false
    readonly property bool down: area.pressed || keyHeld
    signal pressed()
    signal released()

    function pressesFace(key) {
        return key === Qt.Key_Return || key === Qt.Key_Enter || key === Qt.Key_Space
    }

    enabled: false
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: {
        if (!face.enabled || !face.visible) return
        face.pressed()
        face.released()
    }

    Keys.onPressed: (event) => {
        if (!face.pressesFace(event.key)) {
            event.accepted = false
            return
        }
        event.accepted = true
        if (event.isAutoRepeat || face.keyHeld) return
        face.keyHeld = true
        face.pressed()
    }
    Keys.onReleased: (event) => {
        if (!face.pressesFace(event.key)) {
            event.accepted = false
            return
        }
        event.accepted = true
        if (event.isAutoRepeat || !face.keyHeld) return
        face.keyHeld = false
        face.released()
    }
    onActiveFocusChanged: {
        if (activeFocus || !keyHeld) return
        keyHeld = false
        released()
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onPressed: face.pressed()
        onReleased: face.released()
        onCanceled: face.released()
    }

    // The keyboard's place, drawn just outside the face so that it shows on any fill.
    Rectangle {
        z: 1
        visible: face.activeFocus
        anchors.fill: parent
        anchors.margins: -5
        radius: Math.min(width, height) / 2
        color: "transparent"
        border.color: Theme.focusRing
        border.width: 3
    }
}
