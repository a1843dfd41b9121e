// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Layouts

// Screen 3, "opciones": the guarantee, the pool size, the tickets that wheel needs, and play.
// Wider than tall, the two selectors stand side by side, and the count beside play.
Item {
    id: screen
    readonly property bool wide: width > height * 1.2

    ScrollingColumn {
        anchors.fill: parent
        maxWidth: screen.wide ? Theme.maxWideContentWidth : Theme.maxContentWidth

        Text {
            text: qsTr("Choose your wheel")
            color: Theme.text
            font.pixelSize: 26
            font.weight: Font.DemiBold
        }
        GridLayout {
            Layout.fillWidth: true
            columns: screen.wide ? 2 : 1
            columnSpacing: 24
            rowSpacing: 14

            Stepper {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                caption: qsTr("Guaranteed match, when all five drawn are in the pool")
                lessName: "g_menos"
                valueName: "garantia"
                moreName: "g_mas"
                lessDescription: qsTr("Lower guarantee")
                moreDescription: qsTr("Higher guarantee")
            }
            Stepper {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignBottom
                caption: qsTr("Numbers in the pool")
                lessName: "n_menos"
                valueName: "numeros"
                moreName: "n_mas"
                lessDescription: qsTr("Fewer numbers")
                moreDescription: qsTr("More numbers")
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: Theme.touch
                Text {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 0  // takes what the count leaves, wrapping if need be
                    wrapMode: Text.WordWrap
                    text: qsTr("Tickets in this wheel")
                    color: Theme.muted
                    font.pixelSize: 16
                }
                Text {
                    objectName: "tickets"
                    Layout.minimumWidth: 48
                    horizontalAlignment: Text.AlignRight
                    color: Theme.teal
                    font.pixelSize: 30
                    font.weight: Font.Bold
                    Accessible.name: qsTr("Tickets in this wheel") + " " + text
                }
            }
            // The button's place stays when it is hidden, so nothing moves under a finger that
            // is stepping the pool past the last wheel.
            Item {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: Theme.touch
                ActionButton {
                    objectName: "boton_play"
                    anchors.fill: parent
                    text: qsTr("Generate tickets")
                    Accessible.name: qsTr("Generate tickets")
                }
            }
        }
    }
}
