// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Layouts

// Screen 3, "opciones": the guarantee, the pool size, the tickets that wheel needs, its odds
// and prize table, and play. Wider than tall, the two selectors stand side by side, and the
// count over play beside the odds, so that all of it fits a landscape phone without scrolling.
Item {
    id: screen
    readonly property bool wide: width > height * 1.2
    focus: true

    ScrollingColumn {
        anchors.fill: parent
        maxWidth: screen.wide ? Theme.maxWideContentWidth : Theme.maxContentWidth
        spacing: screen.wide ? 8 : 14

        Text {
            text: qsTr("Choose your wheel")
            color: Theme.text
            font.pixelSize: screen.wide ? 22 : 26
            font.weight: Font.DemiBold
        }
        GridLayout {
            Layout.fillWidth: true
            columns: screen.wide ? 2 : 1
            columnSpacing: 24
            rowSpacing: screen.wide ? 8 : 14

            Stepper {
                Layout.row: 0
                Layout.column: 0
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
                Layout.row: screen.wide ? 0 : 1
                Layout.column: screen.wide ? 1 : 0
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
                Layout.row: screen.wide ? 1 : 2
                Layout.column: 0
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
            // The odds and the prize table: every line one line high, all at one size, so that
            // nothing moves as the selection changes them.
            OddsTable {
                id: odds
                Layout.row: screen.wide ? 1 : 3
                Layout.column: screen.wide ? 1 : 0
                Layout.rowSpan: screen.wide ? 2 : 1
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                Layout.preferredWidth: 1

                OddsLine { objectName: "odds_pool"; font.pixelSize: odds.lineSize }
                OddsLine { objectName: "odds_match"; font.pixelSize: odds.lineSize }
                OddsLine { objectName: "odds_prize_heading"; font.pixelSize: odds.lineSize }
                OddsLine { objectName: "odds_prize_0"; indent: 12; font.pixelSize: odds.lineSize }
                OddsLine { objectName: "odds_prize_1"; indent: 12; font.pixelSize: odds.lineSize }
                OddsLine { objectName: "odds_prize_2"; indent: 12; font.pixelSize: odds.lineSize }
            }
            // The button's place stays when it is hidden, so nothing moves under a finger that
            // is stepping the pool past the last wheel.
            Item {
                Layout.row: screen.wide ? 2 : 4
                Layout.column: 0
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
