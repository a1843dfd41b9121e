// SPDX-License-Identifier: MIT
import QtQuick

// The − and + of a selector, and the page buttons, which draw an arrow (pointing -1 left, 1
// right) in place of their text. It takes no presses until the app marks it to act as a button.
PressFace {
    id: control
    property int pointing: 0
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
        opacity: control.enabled && !control.dimmed ? 1 : 0.45
    }
    Text {
        anchors.centerIn: parent
        visible: control.pointing === 0
        text: control.text
        font: control.font
        color: Theme.accent
    }
    ArrowGlyph {
        anchors.centerIn: parent
        visible: control.pointing !== 0
        pointing: control.pointing
        span: control.height * 0.5
        color: Theme.accent
        opacity: control.enabled && !control.dimmed ? 1 : 0.45
    }
}
