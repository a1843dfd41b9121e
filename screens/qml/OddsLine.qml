// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Layouts

// One line of odds under the ticket count, always one line high, shrunk to fit its width.
Text {
    Layout.fillWidth: true
    color: Theme.muted
    font.pixelSize: 15
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 10
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.ignored: text.length === 0
}
