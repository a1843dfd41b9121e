// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Layouts

// A caption over a value between its − and + buttons; the names are the controls' names.
ColumnLayout {
    id: stepper
    property string caption
    property string lessName
    property string valueName
    property string moreName
    property string lessDescription
    property string moreDescription
    spacing: 6

    Text {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: stepper.caption
        color: Theme.muted
        font.pixelSize: 15
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: Theme.touch + 16
        radius: 14
        color: Theme.surface
        border.color: Theme.outline

        RowLayout {
            anchors.fill: parent
            anchors.margins: 8
            StepButton {
                objectName: stepper.lessName
                text: "\u2212"
                Accessible.name: stepper.lessDescription
            }
            Text {
                objectName: stepper.valueName
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                color: Theme.text
                font.pixelSize: 30
                font.weight: Font.DemiBold
                Accessible.name: stepper.caption + " " + text
            }
            StepButton {
                objectName: stepper.moreName
                text: "+"
                Accessible.name: stepper.moreDescription
            }
        }
    }
}
