// SPDX-License-Identifier: MIT
import QtQuick

// Our mark: a wheel with eight spokes and five lottery balls on its rim. Every part is written
// out, without repeaters or trigonometry in bindings: the splash screen shows it in the first
// frame, and a delegate model would cost more than the mark itself.
Item {
    id: mark
    readonly property real r: Math.min(width, height) / 2

    component Spoke: Rectangle {
        anchors.centerIn: parent
        width: mark.r * 1.56
        height: mark.r * 0.06
        radius: height / 2
        color: Theme.accent
    }
    // A ball on the rim, at (dx, dy) times the rim's radius from the hub.
    component Ball: Rectangle {
        required property real dx
        required property real dy
        width: mark.r * 0.36
        height: width
        radius: width / 2
        x: mark.width / 2 + dx * mark.r * 0.82 - width / 2
        y: mark.height / 2 + dy * mark.r * 0.82 - height / 2
        border.color: Qt.darker(color, 1.3)
        border.width: 2
        Rectangle {
            x: parent.width * 0.22
            y: parent.height * 0.18
            width: parent.width * 0.28
            height: width
            radius: width / 2
            color: "#ffffff"
            opacity: 0.55
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: mark.r * 1.64
        height: width
        radius: width / 2
        color: "transparent"
        border.color: Theme.accent
        border.width: mark.r * 0.1
    }
    Spoke {
        rotation: 0
    }
    Spoke {
        rotation: 45
    }
    Spoke {
        rotation: 90
    }
    Spoke {
        rotation: 135
    }
    Rectangle {
        anchors.centerIn: parent
        width: mark.r * 0.34
        height: width
        radius: width / 2
        color: Theme.teal
        border.color: Theme.accent
        border.width: mark.r * 0.05
    }
    Ball {
        dx: 0.000000
        dy: -1.000000
        color: Theme.ball1
    }
    Ball {
        dx: 0.951057
        dy: -0.309017
        color: Theme.ball2
    }
    Ball {
        dx: 0.587785
        dy: 0.809017
        color: Theme.ball3
    }
    Ball {
        dx: -0.587785
        dy: 0.809017
        color: Theme.ball4
    }
    Ball {
        dx: -0.951057
        dy: -0.309017
        color: Theme.ball5
    }
}
