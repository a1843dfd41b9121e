// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Layouts

// Screen 2: the name of the app and the way in; wider than tall, the mark beside the words.
Item {
    id: screen
    readonly property bool wide: width > height * 1.2
    focus: true

    ScrollingColumn {
        anchors.fill: parent
        maxWidth: screen.wide ? Theme.maxWideContentWidth : Theme.maxContentWidth

        GridLayout {
            Layout.fillWidth: true
            columns: screen.wide ? 2 : 1
            columnSpacing: 32
            rowSpacing: 14

            WheelLogo {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(screen.width, screen.height) * 0.4
                Layout.preferredHeight: Layout.preferredWidth
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 14
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    text: "Wheelwright"
                    color: Theme.text
                    font.pixelSize: 36
                    font.weight: Font.DemiBold
                }
                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTr("Lottery wheels for the 5 from 59 draw: fewer tickets, and a match of 2, 3 or 4 numbers on one of them whenever all five drawn are in your pool.")
                    color: Theme.muted
                    font.pixelSize: 16
                }
                Item { Layout.preferredHeight: Theme.margin }
                ActionButton {
                    objectName: "bp"
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("Start")
                    Accessible.name: qsTr("Start: choose a wheel")
                }
            }
        }
    }
}
