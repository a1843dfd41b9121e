// SPDX-License-Identifier: MIT
import QtQuick

// The four screens in the order of the sequence; the app chooses which one is in front. Only
// the splash screen is built before the first frame: the app builds the title and options
// screens behind it, and the exit bar over them, so the player sees the splash without waiting
// on what comes seconds later. The results screen, the largest, is built one step ahead: over
// the frames of the options screen, the first time that is shown, so that a player who never
// goes that far never holds it. They are named by file, not placed inline, so that not even
// their types are compiled before they are needed; the loader that holds a later screen is
// declared here, for a file of its own would cost its own import before the first frame.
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

    // A screen that is built once the stack is told to build the rest of its screens. The one
    // in front holds the keyboard's focus, so that its keys work before any Tab.
    component LaterScreen: Loader {
        required property int number
        required property int currentIndex
        required property bool built
        anchors.fill: parent
        visible: currentIndex === number
        focus: visible
        active: built
    }

    Item {
        id: screens
        objectName: "screens"
        anchors.fill: parent
        property int currentIndex: 0
        property bool built: false
        // Once set, never cleared: the results screen, once built, stays for the rest of the run.
        property bool optionsShown: false
        onCurrentIndexChanged: if (currentIndex === 2) optionsShown = true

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
            built: screens.optionsShown
            // Shown before it is complete (a press that quick), it is completed there and then.
            asynchronous: !visible
            source: "ResultsScreen.qml"
        }
    }

    // Nothing of it shows before the first countdown. Over every screen, as wide as the window.
    Loader {
        id: exitBar
        active: screens.built
        width: window.width
        source: "ExitBar.qml"
    }
    Binding {
        target: exitBar.item
        property: "screen"
        value: screens.currentIndex
        when: exitBar.status === Loader.Ready
    }
}
