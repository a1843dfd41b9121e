// SPDX-License-Identifier: MIT
import QtQuick

// A screen of the stack that is built once the stack is told to build the rest of its screens.
Loader {
    required property int number
    required property int currentIndex
    required property bool built

    anchors.fill: parent
    visible: currentIndex === number
    active: built
}
