// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Layouts

// A centred column of limited width that scrolls where the window is too short for it, so no
// screen overlaps itself in landscape or on a small display. A control that takes the keyboard's
// focus is scrolled into view.
Flickable {
    id: flick
    default property alias content: column.data
    property real maxWidth: Theme.maxContentWidth
    property alias spacing: column.spacing
    contentWidth: width
    contentHeight: Math.max(height, column.implicitHeight + 2 * Theme.margin)
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    function holds(item) {
        for (let up = item; up; up = up.parent) {
            if (up === flick.contentItem) return true
        }
        return false
    }

    Connections {
        target: flick.Window.window
        function onActiveFocusItemChanged() {
            const focused = flick.Window.activeFocusItem
            if (!focused || !flick.visible || !flick.holds(focused)) return
            const top = flick.contentItem.mapFromItem(focused, 0, 0).y - 8
            const bottom = top + focused.height + 16
            if (top < flick.contentY)
                flick.contentY = Math.max(0, top)
            else if (bottom > flick.contentY + flick.height)
                flick.contentY = Math.min(flick.contentHeight - flick.height, bottom - flick.height)
        }
    }

    ColumnLayout {
        id: column
        width: Math.min(flick.width - 2 * Theme.margin, flick.maxWidth)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        spacing: 14
    }
}
