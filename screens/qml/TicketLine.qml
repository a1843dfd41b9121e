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

    Text {
        id: line
        anchors.centerIn: parent
        color: Theme.text
        font.family: Theme.ticketFont
        font.pixelSize: 24
        font.weight: Font.DemiBold
        Accessible.name: text
    }
}
