// SPDX-License-Identifier: MIT
import QtQuick

// Screen 1. The logo's width is animated by the app; its drawing squeezes with it. The app
// brings the logo back to layoutWidth each time this screen is shown anew.
Item {
    id: screen

    Item {
        id: logo
        objectName: "logo"
        readonly property real layoutWidth: Math.min(screen.width, screen.height) * 0.62
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -screen.height * 0.06
        width: layoutWidth
        height: layoutWidth
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("Wheelwright logo")

        WheelLogo {
            width: logo.layoutWidth
            height: logo.layoutWidth
            transform: Scale {
                xScale: logo.layoutWidth > 0 ? logo.width / logo.layoutWidth : 1
            }
        }
    }

    Text {
        anchors.top: logo.bottom
        anchors.topMargin: Theme.margin
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Wheelwright"
        color: Theme.text
        font.pixelSize: 30
        font.weight: Font.DemiBold
        font.letterSpacing: 1
    }
}
