import QtQuick
import QtQuick.Controls.Basic
import Lumbaroka

// A volume slider in the game's look: a dark wooden groove that fills with warm orange from the
// left up to the handle, a cream handle with a chili-red rim, and the value in percent beside it
// (so the level reads without telling colours apart). Grows with the text size.
Slider {
    id: control
    readonly property real s: Ease.text_scale
    readonly property real knob: 44 * s
    implicitHeight: Math.max(64, knob + 16)
    rightPadding: percent.width + 20
    leftPadding: knob / 2
    live: true

    background: Item {
        x: control.leftPadding
        y: control.topPadding + control.availableHeight / 2 - height / 2
        width: control.availableWidth
        height: 18 * control.s
        Rectangle {  // the groove
            anchors.fill: parent
            radius: height / 2
            color: "#3e2723"
            border.width: 2
            border.color: "#6d4c41"
        }
        Rectangle {  // what is set: always from the left edge to the handle
            objectName: "slider_fill"
            width: Math.max(height, control.position * parent.width)
            height: parent.height
            radius: height / 2
            visible: control.position > 0
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#ffb74d" }
                GradientStop { position: 1; color: "#ff8f00" }
            }
        }
    }
    handle: Rectangle {
        x: control.leftPadding + control.position * control.availableWidth - width / 2
        y: control.topPadding + control.availableHeight / 2 - height / 2
        width: control.knob
        height: width
        radius: width / 2
        color: control.pressed ? "#ffe0b2" : "#fff3e0"
        border.width: 4
        border.color: "#d84315"
        Rectangle {  // a small grip in the middle
            anchors.centerIn: parent
            width: parent.width * 0.3
            height: width
            radius: width / 2
            color: "#d84315"
        }
    }
    Text {
        id: percent
        objectName: "slider_percent"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 84 * control.s
        horizontalAlignment: Text.AlignRight
        text: Math.round(control.value * 100) + "%"
        color: "#fff3e0"
        font.pixelSize: 26 * control.s
        font.weight: Font.ExtraBold
        Accessible.ignored: true
    }
}
