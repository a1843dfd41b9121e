// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Layouts

// Screen 4, "generar": one page of tickets under its header, and the page and menu buttons,
// beneath the tickets or, wider than tall, beside them.
Item {
    id: screen
    readonly property bool wide: width > height * 1.2

    ScrollingColumn {
        anchors.fill: parent
        maxWidth: screen.wide ? Theme.maxWideContentWidth : Theme.maxContentWidth

        GridLayout {
            Layout.fillWidth: true
            columns: screen.wide ? 2 : 1
            columnSpacing: 24
            rowSpacing: 14

            ColumnLayout {
                Layout.fillWidth: true
                spacing: screen.wide ? 8 : 14

                Text {
                    objectName: "numticket"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.text
                    font.pixelSize: 24
                    font.weight: Font.DemiBold
                    Accessible.name: text
                }
                // Five lines written out: the app finds them by name, which a Repeater's would hide.
                TicketLine { lineName: "l0"; compact: screen.wide }
                TicketLine { lineName: "l1"; compact: screen.wide }
                TicketLine { lineName: "l2"; compact: screen.wide }
                TicketLine { lineName: "l3"; compact: screen.wide }
                TicketLine { lineName: "l4"; compact: screen.wide }
            }
            GridLayout {
                Layout.fillWidth: !screen.wide
                Layout.alignment: Qt.AlignVCenter
                columns: screen.wide ? 1 : 3
                columnSpacing: 12
                rowSpacing: 12

                StepButton {
                    objectName: "biz"
                    Layout.alignment: Qt.AlignHCenter
                    text: "\u2039"
                    font.pixelSize: 34
                    Accessible.name: qsTr("Previous page")
                }
                ActionButton {
                    objectName: "bmenu"
                    Layout.fillWidth: true
                    implicitWidth: 140
                    text: qsTr("Options")
                    Accessible.name: qsTr("Back to the options")
                }
                StepButton {
                    objectName: "bde"
                    Layout.alignment: Qt.AlignHCenter
                    text: "\u203a"
                    font.pixelSize: 34
                    Accessible.name: qsTr("Next page")
                }
            }
        }
    }
}
