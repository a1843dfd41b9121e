// SPDX-License-Identifier: MIT
import QtQuick
import Wheelwright.Screens

// The desktop build's house interstitial: it covers the whole window, takes every press, and
// closes only through its close control (or the Back key, which the service handles). Plain
// Qt Quick on the screens' Theme, like the screens themselves.
Rectangle {
    id: advert
    objectName: "house_advert"
    signal closeRequested()

    anchors.fill: parent
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("Advert")
    color: Theme.background

    // Swallows every press and release, so nothing under the advert reacts.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        preventStealing: true
    }

    // Centred, and scrolled where the window is too short for the words.
    Flickable {
        id: words
        anchors.fill: parent
        anchors.topMargin: Theme.touch + 12
        contentHeight: Math.max(height, column.y + column.implicitHeight + 12)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(12, (advert.height - implicitHeight) / 2 - words.anchors.topMargin)
            width: Math.min(advert.width - 48, 420)
            spacing: 20

            Text {
                width: parent.width
                text: qsTr("Advert")
                color: Theme.muted
                font.pixelSize: 13
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 2
                horizontalAlignment: Text.AlignHCenter
            }
            Text {
                width: parent.width
                text: qsTr("Play within your means")
                color: Theme.text
                font.pixelSize: 28
                font.bold: true
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
            }
            Text {
                width: parent.width
                text: qsTr("A wheel spreads your numbers over tickets so that, when all five drawn numbers are in your pool, one ticket matches at least 2, 3 or 4 of them, as the wheel says. Whether that match pays anything depends on your game. A wheel does not change the odds of the draw itself. Set a budget before you play.")
                color: Theme.text
                font.pixelSize: 17
                lineHeight: 1.25
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    // The close control is the advert's own, so it takes presses from the start.
    PressFace {
        id: close
        objectName: "advert_close"
        enabled: true
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 12
        width: Theme.touch
        height: Theme.touch
        text: "\u2715"
        font.pixelSize: 22
        Accessible.name: qsTr("Close the advert")
        onPressed: advert.closeRequested()

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: close.down ? Theme.outline : Theme.surface
            border.color: Theme.outline
        }
        Text {
            anchors.centerIn: parent
            text: close.text
            font: close.font
            color: Theme.text
        }
    }
}
