// SPDX-License-Identifier: MIT
import QtQuick

// The exit bar over every screen, in a frame 700 units wide however wide the window is. Its
// width is the app's to set: full when the app leaves the front, shrinking to nothing over the
// idle countdown, and left where it stopped when the app comes back, so the player sees how
// much of the fifteen minutes was left. Before the first countdown it has no width and shows
// nothing.
Item {
    id: frame
    property real windowWidth
    width: 700
    height: 16
    scale: windowWidth / 700
    transformOrigin: Item.TopLeft

    // The whole way, faint, once there is a countdown to measure against it.
    Rectangle {
        anchors.fill: parent
        color: Theme.outline
        visible: bar.width > 0
    }

    Rectangle {
        id: bar
        objectName: "barra_para_salir"
        width: 0
        height: frame.height
        color: Theme.accent

        // A bright leading edge, so the shrinking end stands out against the track.
        Rectangle {
            anchors.right: parent.right
            width: Math.min(parent.width, 6)
            height: parent.height
            color: Theme.text
            opacity: 0.6
        }
    }
}
