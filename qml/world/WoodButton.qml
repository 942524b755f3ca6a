// A wooden button of the street's top bar: its icon only (the text is the tooltip's), or its
// text when it has no icon; lighter when hovered, pressed in when held.
import QtQuick
import Lumbaroka

Item {
    id: button

    property string icon: ""
    property string text: ""
    property string family: "Nunito"
    signal clicked()

    implicitWidth: Math.max(76, (icon !== "" ? 52 : label.implicitWidth) + 28)
    implicitHeight: Math.round(72 * Ease.text_scale)  // a taller bar with larger text

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 5
        radius: 36
        color: "#55000000"
    }
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: mouse.pressed ? 4 : 0
        radius: 36
        color: "#5a3818"

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 3
            anchors.bottomMargin: mouse.pressed ? 2 : 7
            anchors.leftMargin: 2
            anchors.rightMargin: 2
            radius: 34
            color: mouse.pressed ? "#6f4520" : mouse.containsMouse ? "#a06a35" : "#8b5a2b"
        }
        Image {
            visible: button.icon !== ""
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -2
            width: 52
            height: 52
            source: button.icon
            sourceSize.width: 52
            sourceSize.height: 52
        }
        Text {
            id: label

            visible: button.icon === ""
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -2
            text: button.text
            color: "#fff3e0"
            font.family: button.family
            font.weight: Font.ExtraBold
            font.pixelSize: 30 * Ease.text_scale
        }
    }
    MouseArea {
        id: mouse

        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
