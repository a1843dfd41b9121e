// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Layouts

// One line of odds under the ticket count, always one line high. Its table sets the size, one
// for all its lines; fullWidth is what the line needs at the table's full size.
Text {
    id: line
    property int fullSize: 15
    property int indent: 0
    readonly property real fullWidth: metrics.advanceWidth + indent
    Layout.fillWidth: true
    leftPadding: indent
    color: Theme.muted
    font.pixelSize: fullSize
    elide: Text.ElideRight
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.ignored: text.length === 0

    TextMetrics {
        id: metrics
        font.family: line.font.family
        font.pixelSize: line.fullSize
        text: line.text
    }
}
