// SPDX-License-Identifier: MIT
import QtQuick

// Lies over a stretch of the screen and reports each drag across it, from where the pointer went
// down to where it was lifted. What a drag means is the app's to decide. A vertical drag is taken
// away by the scrolling column, as before.
MouseArea {
    id: surface
    signal dragged(real dx, real dy)
    property point downAt

    onPressed: (mouse) => surface.downAt = Qt.point(mouse.x, mouse.y)
    onReleased: (mouse) => surface.dragged(mouse.x - surface.downAt.x, mouse.y - surface.downAt.y)
}
