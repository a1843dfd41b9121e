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
    readonly property font numberFont: Qt.font({ family: Theme.ticketFont, pixelSize: 24, weight: Font.DemiBold })
    readonly property real cellWidth: figures.advanceWidth + 14
    readonly property var numbers: line.text.length > 0 ? line.text.split(/ +/) : []

    component Cell: Text {
        horizontalAlignment: Text.AlignRight
        rightPadding: 7
        color: Theme.text
        Accessible.ignored: true  // the line reads them all at once
    }
    Layout.fillWidth: true
    implicitHeight: compact ? 48 : 54
    radius: 12
    color: line.text.length > 0 ? Theme.surface : "transparent"
    border.color: line.text.length > 0 ? Theme.outline : "transparent"

    TextMetrics {
        id: figures
        font: frame.numberFont
        text: "00"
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
            Cell { text: frame.numbers[0] ?? ""; width: frame.cellWidth; font: frame.numberFont }
            Cell { text: frame.numbers[1] ?? ""; width: frame.cellWidth; font: frame.numberFont }
            Cell { text: frame.numbers[2] ?? ""; width: frame.cellWidth; font: frame.numberFont }
            Cell { text: frame.numbers[3] ?? ""; width: frame.cellWidth; font: frame.numberFont }
            Cell { text: frame.numbers[4] ?? ""; width: frame.cellWidth; font: frame.numberFont }
        }
    }
}
