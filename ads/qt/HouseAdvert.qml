// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Material

// The desktop build's house interstitial: it covers the whole window, takes every press, and
// closes only through its close control (or the Back key, which the service handles).
Rectangle {
    id: advert
    objectName: "house_advert"
    signal closeRequested()

    anchors.fill: parent
    Accessible.role: Accessible.Dialog
    Accessible.name: "Advert"
    color: Material.theme === Material.Dark ? "#101418" : "#f4f1ea"

    // Swallows every press and release, so nothing under the advert reacts.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        preventStealing: true
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 20

        Label {
            width: parent.width
            text: "Advert"
            font.pixelSize: 13
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 2
            opacity: 0.6
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            width: parent.width
            text: "Play within your means"
            font.pixelSize: 28
            font.bold: true
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            width: parent.width
            text: "A wheel spreads your numbers so that a small win is guaranteed when the draw falls in your pool. It does not change the odds of the draw itself. Set a budget before you play."
            font.pixelSize: 17
            lineHeight: 1.25
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
    }

    RoundButton {
        objectName: "advert_close"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 12
        width: 56
        height: 56
        text: "\u2715"
        font.pixelSize: 22
        Accessible.name: "Close the advert"
        onPressed: advert.closeRequested()
        // A button's accessible press clicks it, and a click follows no pointer press here.
        Accessible.onPressAction: advert.closeRequested()
    }
}
