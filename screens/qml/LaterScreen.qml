// SPDX-License-Identifier: MIT
import QtQuick

// A screen of the stack that is built once the stack is told to build the rest of its screens.
// The screen in front holds the keyboard's focus, so that its keys work before any Tab.
Loader {
    required property int number
    required property int currentIndex
    required property bool built

    anchors.fill: parent
    visible: currentIndex === number
    focus: visible
    active: built
}
