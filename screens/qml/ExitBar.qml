// SPDX-License-Identifier: MIT
import QtQuick
import Wheelwright.Lifecycle

// The exit bar over every screen, in a frame 700 units wide scaled to the width this item is
// given (the window's, in the main layout). The bar's width is the app's to set: full when the app leaves the front, shrinking to nothing over the
// idle countdown, and left where it stopped when the app comes back, so the player sees how
// much of the fifteen minutes was left. Before the first countdown it has no width and shows
// nothing. The first time it shows on a screen, a line under it says what it is.
Item {
    id: exitBar
    property alias screen: frame.screen

    ExitBarFrame {
        id: frame
        width: fullWidth
        height: 16
        scale: exitBar.width / fullWidth
        transformOrigin: Item.TopLeft
        barWidth: bar.width
        name: qsTr("Time left before the app closes itself")
        explanation: qsTr("The app closes when this bar runs out in the background")
        Accessible.role: Accessible.ProgressBar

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

    // Beside the frame, not in it, so that assistive technologies find it as a line of its own.
    // Made only while it shows: it is never in the first frame, and its text would take a font
    // of its own and a layout before the splash screen could show.
    Loader {
        id: explanation
        active: frame.explaining
        x: 8
        y: frame.height * frame.scale + 4
        width: exitBar.width - 16
        sourceComponent: Rectangle {
            property alias text: line.text
            objectName: "exit_bar_explanation"
            height: line.implicitHeight + 12
            radius: 8
            color: Theme.surface
            border.color: Theme.outline

            Text {
                id: line
                anchors.fill: parent
                anchors.margins: 6
                color: Theme.text
                font.pixelSize: 11
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
    Binding {
        target: explanation.item
        property: "text"
        value: frame.explanation
        when: explanation.status === Loader.Ready
    }
}
