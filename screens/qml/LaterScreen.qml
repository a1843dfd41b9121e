// SPDX-License-Identifier: MIT
import QtQuick

// A screen of the stack that is built once the stack is told to build the rest of its screens.
Loader {
    required property int number

    anchors.fill: parent
    visible: parent.currentIndex === number
    active: parent.built
}
