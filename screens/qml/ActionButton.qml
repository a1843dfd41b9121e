// SPDX-License-Identifier: MIT
import QtQuick

// A large button. It takes no presses until the app marks it to act as a button.
PressFace {
    id: control
    implicitHeight: Theme.touch
    implicitWidth: Math.max(200, caption.implicitWidth + 48)
    font.pixelSize: 18
    font.weight: Font.DemiBold

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: control.down ? Qt.darker(Theme.accent, 1.2) : Theme.accent
        opacity: control.enabled ? 1 : 0.45
    }
    Text {
        id: caption
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        text: control.text
        font: control.font
        color: Theme.textOnAccent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
