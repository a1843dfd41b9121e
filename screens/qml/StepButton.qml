// SPDX-License-Identifier: MIT
import QtQuick

// The − and + of a selector, and the page buttons. It takes no presses until the app marks it
// to act as a button.
PressFace {
    id: control
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    font.pixelSize: 28
    font.weight: Font.Bold

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: control.down ? Theme.outline : Theme.background
        border.color: Theme.accent
        border.width: 2
        opacity: control.enabled ? 1 : 0.45
    }
    Text {
        anchors.centerIn: parent
        text: control.text
        font: control.font
        color: Theme.accent
    }
}
