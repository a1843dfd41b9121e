// SPDX-License-Identifier: MIT
import QtQuick

// The four screens in the order of the sequence; the app chooses which one is in front. Only
// the splash screen is built before the first frame: the app builds the others behind it, so
// the player sees the splash without waiting on screens that come seconds later. They are named
// by file, not placed inline, so that not even their types are compiled before they are needed.
Window {
    id: window
    width: 360
    height: 640
    // The smallest window in which every screen keeps its words whole; taller content scrolls.
    minimumWidth: 320
    minimumHeight: 360
    visible: true
    title: "Wheelwright"
    color: Theme.background

    Item {
        id: screens
        objectName: "screens"
        anchors.fill: parent
        property int currentIndex: 0
        property bool built: false

        SplashScreen {
            anchors.fill: parent
            visible: screens.currentIndex === 0
        }
        LaterScreen {
            number: 1
            currentIndex: screens.currentIndex
            built: screens.built
            source: "TitleScreen.qml"
        }
        LaterScreen {
            number: 2
            currentIndex: screens.currentIndex
            built: screens.built
            source: "OptionsScreen.qml"
        }
        LaterScreen {
            number: 3
            currentIndex: screens.currentIndex
            built: screens.built
            source: "ResultsScreen.qml"
        }
    }

    ExitBar {
        x: 0
        y: 0
        windowWidth: window.width
        screen: screens.currentIndex
    }
}
