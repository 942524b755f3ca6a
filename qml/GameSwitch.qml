import QtQuick
import QtQuick.Controls.Basic
import Lumbaroka

// An on/off switch in the game's look: a rounded track, green with a check when on and dark
// wood when off, and a cream knob that slides to the side it stands for — the knob's place and
// the check tell the state without the colour. Grows with the text size.
Switch {
    id: control
    property string fontFamily: ""
    readonly property real s: Ease.text_scale
    implicitHeight: Math.max(72 * s, contentItem.implicitHeight + 12)
    Accessible.name: text
    font.pixelSize: 30 * s
    font.family: fontFamily

    indicator: Rectangle {
        objectName: "switch_track"
        implicitWidth: 92 * control.s
        implicitHeight: 48 * control.s
        x: control.leftPadding
        y: parent.height / 2 - height / 2
        radius: height / 2
        color: control.checked ? "#2e7d32" : "#4e342e"
        border.width: 3
        border.color: control.checked ? "#a5d6a7" : "#8d6e63"
        Text {  // the check on the free side of the track
            visible: control.checked
            x: parent.height * 0.3
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2713"
            color: "white"
            font.pixelSize: parent.height * 0.6
            font.weight: Font.ExtraBold
        }
        Rectangle {
            x: control.checked ? parent.width - width - 5 : 5
            anchors.verticalCenter: parent.verticalCenter
            width: parent.height - 10
            height: width
            radius: width / 2
            color: control.pressed ? "#ffe0b2" : "#fff3e0"
            border.width: 2
            border.color: "#3e2723"
            Behavior on x { enabled: !Ease.reduce_motion; NumberAnimation { duration: 120 } }
        }
    }
    contentItem: Text {
        text: control.text
        font: control.font
        color: "#fff3e0"
        leftPadding: control.indicator.width + 16
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
    }
}
