// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Layouts

// A centred column of limited width that scrolls where the window is too short for it, so no
// screen overlaps itself in landscape or on a small display.
Flickable {
    id: flick
    default property alias content: column.data
    property real maxWidth: Theme.maxContentWidth
    contentWidth: width
    contentHeight: Math.max(height, column.implicitHeight + 2 * Theme.margin)
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ColumnLayout {
        id: column
        width: Math.min(flick.width - 2 * Theme.margin, flick.maxWidth)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        spacing: 14
    }
}
