// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Layouts

// Lines of odds drawn at one size: the full one, or the one at which the widest line fits, so
// that no line stands out from the others as the selection changes their lengths.
ColumnLayout {
    id: table
    readonly property int fullSize: 15
    readonly property int smallestSize: 10
    readonly property real widest: {
        let most = 1
        for (let i = 0; i < children.length; ++i)
            most = Math.max(most, children[i].fullWidth || 0)
        return most
    }
    readonly property int lineSize: Math.max(smallestSize,
                                             Math.min(fullSize, Math.floor(fullSize * width / widest)))
    spacing: 2
}
