// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Layouts

// Screen 4, "generar": one page of tickets under its header, and the page and menu buttons,
// beneath the tickets or, wider than tall, beside them.
// Left and Page Up press the previous-page button, Right and Page Down the next-page one, held
// as long as the key is, whichever control has the focus.
Item {
    id: screen
    readonly property bool wide: width > height * 1.2
    property PressFace heldPage: null
    focus: true

    function pageButtonFor(key) {
        if (key === Qt.Key_Left || key === Qt.Key_PageUp) return previousPage
        if (key === Qt.Key_Right || key === Qt.Key_PageDown) return nextPage
        return null
    }
    function letGo() {
        const held = heldPage
        heldPage = null
        if (held) held.released()
    }

    Keys.onPressed: (event) => {
        const button = pageButtonFor(event.key)
        if (!button) {
            event.accepted = false
            return
        }
        event.accepted = true
        if (event.isAutoRepeat || heldPage || !button.enabled || !button.visible) return
        heldPage = button
        button.pressed()
    }
    Keys.onReleased: (event) => {
        const button = pageButtonFor(event.key)
        if (!button) {
            event.accepted = false
            return
        }
        event.accepted = true
        if (!event.isAutoRepeat && button === heldPage) letGo()
    }
    onActiveFocusChanged: if (!activeFocus) letGo()

    ScrollingColumn {
        anchors.fill: parent
        maxWidth: screen.wide ? Theme.maxWideContentWidth : Theme.maxContentWidth

        GridLayout {
            Layout.fillWidth: true
            columns: screen.wide ? 2 : 1
            columnSpacing: 24
            rowSpacing: 14

            // The page's tickets, over which a sideways swipe turns a page.
            Item {
                Layout.fillWidth: true
                implicitHeight: page.implicitHeight

            ColumnLayout {
                id: page
                width: parent.width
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
                SwipeSurface {
                    objectName: "ticket_swipe"
                    anchors.fill: parent
                }
            }
            GridLayout {
                Layout.fillWidth: !screen.wide
                Layout.alignment: Qt.AlignVCenter
                columns: screen.wide ? 1 : 3
                columnSpacing: 12
                rowSpacing: 12

                StepButton {
                    id: previousPage
                    objectName: "biz"
                    Layout.alignment: Qt.AlignHCenter
                    text: "\u2039"
                    pointing: -1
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
                    id: nextPage
                    objectName: "bde"
                    Layout.alignment: Qt.AlignHCenter
                    text: "\u203a"
                    pointing: 1
                    Accessible.name: qsTr("Next page")
                }
                ActionButton {
                    objectName: "bshare"
                    Layout.columnSpan: screen.wide ? 1 : 3
                    Layout.fillWidth: true
                    implicitWidth: 140
                    text: qsTr("Share")
                    Accessible.name: qsTr("Share all tickets")
                }
                // One line kept for the note that the tickets were copied, so that nothing moves
                // when it comes and goes.
                Text {
                    objectName: "share_status"
                    Layout.columnSpan: screen.wide ? 1 : 3
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.teal
                    font.pixelSize: 15
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    Accessible.ignored: text.length === 0  // no note, nothing to read
                }
            }
        }
    }
}
