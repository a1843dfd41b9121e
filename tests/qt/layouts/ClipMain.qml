// SPDX-License-Identifier: MIT
import QtQuick
import Wheelwright.Screens
import Wheelwright.Lifecycle

// Our main layout with the exit-arming clip placed over every screen, as a build that wants
// it would place it. Its artwork is a dial that fills as the clip plays towards its last frame.
Main {
    BotonesAndroid {
        objectName: "botones_android"
        x: 8
        y: 24
        width: 40
        height: 40

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.color: Theme.muted
            border.width: 2
        }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * parent.frame / 81
            height: width
            radius: width / 2
            color: parent.playing ? Theme.muted : Theme.accent
        }
    }
}
