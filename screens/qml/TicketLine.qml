// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Layouts

// One ticket line, in figures of one width so the numbers stand in columns.
Rectangle {
    property alias lineName: line.objectName
    property bool compact: false
    Layout.fillWidth: true
    implicitHeight: compact ? 48 : 54
    radius: 12
    color: line.text.length > 0 ? Theme.surface : "transparent"
    border.color: line.text.length > 0 ? Theme.outline : "transparent"

    // Filling the line, so that an empty one still reports where it stands.
    Text {
        id: line
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: Theme.text
        font.family: Theme.ticketFont
        font.pixelSize: 24
        font.weight: Font.DemiBold
        Accessible.name: text
    }
}
