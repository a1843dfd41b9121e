// SPDX-License-Identifier: MIT
import QtQuick

// A chevron of two rounded strokes, drawn rather than taken from a font so that it fills its
// button the same on every device. span is its height from tip to tip.
Item {
    id: glyph
    property int pointing: 1
    property real span: 28
    property real stroke: Math.max(4, span / 6)
    property color color: "black"
    readonly property real side: span / Math.SQRT2
    implicitWidth: span
    implicitHeight: span

    // An L turned so that its corner is the tip. Its two ends then stand on the centre line, so
    // it moves by half its depth to stand in the middle.
    Item {
        width: glyph.side
        height: glyph.side
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: -glyph.pointing * glyph.side * Math.SQRT2 / 4
        rotation: glyph.pointing > 0 ? 135 : -45

        Rectangle {
            width: glyph.side
            height: glyph.stroke
            radius: glyph.stroke / 2
            color: glyph.color
        }
        Rectangle {
            width: glyph.stroke
            height: glyph.side
            radius: glyph.stroke / 2
            color: glyph.color
        }
    }
}
