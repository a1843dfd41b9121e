// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Layouts

// One ticket line. The app sets the whole line as text, numbers apart by blanks; each number is
// drawn right-aligned in a cell of its own, the cells of one width on every line, so the five
// numbers of each ticket stand in the same columns as those of the ticket above.
Rectangle {
    id: frame
    property alias lineName: line.objectName
    property bool compact: false
    readonly property real cellWidth: figures.advanceWidth + 14
    Layout.fillWidth: true
    implicitHeight: compact ? 48 : 54
    radius: 12
    color: line.text.length > 0 ? Theme.surface : "transparent"
    border.color: line.text.length > 0 ? Theme.outline : "transparent"

    TextMetrics {
        id: figures
        font: cells.font
        text: "00"
    }
    Text {
        id: cells
        visible: false
        font.family: Theme.ticketFont
        font.pixelSize: 24
        font.weight: Font.DemiBold
    }

    // Filling the line, so that an empty one still reports where it stands.
    Item {
        id: line
        property string text
        anchors.fill: parent
        Accessible.role: Accessible.StaticText
        Accessible.name: text

        Row {
            anchors.centerIn: parent
            Repeater {
                model: line.text.length > 0 ? line.text.split(/ +/) : []
                Text {
                    required property string modelData
                    width: frame.cellWidth
                    horizontalAlignment: Text.AlignRight
                    rightPadding: 7
                    text: modelData
                    color: Theme.text
                    font: cells.font
                    Accessible.ignored: true  // the line reads them all at once
                }
            }
        }
    }
}
