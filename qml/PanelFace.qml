import QtQuick

// A panel's rounded face with its rim, as a Rectangle with radius and border looks, built so that
// a software renderer does little with it: the straight middle and edges are opaque rectangles
// (drawn without blending, and hiding what lies under them), and only the four corners, each in
// a square of the radius, are smoothed and blended. The pieces do not overlap, so the face also
// looks as one rectangle would while the panel fades.
Item {
    id: face
    property color color: "#2a1a12"
    property color border_color: color
    property real border_width: 0
    property real radius: 0
    property bool square_left: false  // the left corners square (the panel meets something there)
    readonly property real r: Math.max(border_width, Math.min(radius, width / 2, height / 2))
    readonly property real b: border_width

    // the rim between the corners
    Rectangle { x: face.r; width: face.width - 2 * face.r; height: face.b; color: face.border_color }
    Rectangle { x: face.r; y: face.height - face.b; width: face.width - 2 * face.r; height: face.b; color: face.border_color }
    Rectangle { y: face.r; width: face.b; height: face.height - 2 * face.r; color: face.border_color }
    Rectangle { x: face.width - face.b; y: face.r; width: face.b; height: face.height - 2 * face.r; color: face.border_color }
    // the face inside the rim: the middle, and the bands between the top and bottom corners
    Rectangle { x: face.b; y: face.r; width: face.width - 2 * face.b; height: face.height - 2 * face.r; color: face.color }
    Rectangle { x: face.r; y: face.b; width: face.width - 2 * face.r; height: face.r - face.b; color: face.color }
    Rectangle { x: face.r; y: face.height - face.r; width: face.width - 2 * face.r; height: face.r - face.b; color: face.color }
    // the corners: each shows one corner of a rounded rectangle of twice the radius
    Repeater {
        model: 4
        Item {
            required property int index
            readonly property bool at_right: index % 2 === 1
            readonly property bool at_bottom: index >= 2
            x: at_right ? face.width - face.r : 0
            y: at_bottom ? face.height - face.r : 0
            width: face.r
            height: face.r
            clip: true
            Rectangle {
                x: parent.at_right ? -face.r : 0
                y: parent.at_bottom ? -face.r : 0
                width: 2 * face.r
                height: 2 * face.r
                radius: face.square_left && !parent.at_right ? 0 : face.r
                color: face.color
                border.width: face.b
                border.color: face.border_color
            }
        }
    }
}
