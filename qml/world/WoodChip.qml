// A wooden chip of the street's top bar: an icon before its content, on a brown plank with a
// darker rim that is thicker at the bottom.
import QtQuick
import Lumbaroka

Item {
    id: chip

    property string icon: ""
    default property alias content: body.data
    property real radius: 16

    implicitWidth: row.implicitWidth + 28
    implicitHeight: Math.round(68 * Ease.text_scale)  // the bar grows with the text (WorldMain::top_edge)

    Rectangle {  // the soft shadow
        anchors.fill: parent
        anchors.topMargin: 5
        anchors.leftMargin: 2
        radius: chip.radius
        color: "#55000000"
    }
    Rectangle {  // the rim: 3 at the top, 7 at the bottom, 2 at the sides
        anchors.fill: parent
        radius: chip.radius
        color: "#5a3818"
    }
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 3
        anchors.bottomMargin: 7
        anchors.leftMargin: 2
        anchors.rightMargin: 2
        radius: chip.radius - 2
        color: "#8b5a2b"
    }
    Row {
        id: row

        x: 14
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -2
        spacing: 10

        Image {
            visible: chip.icon !== ""
            width: 52
            height: 52
            source: chip.icon
            sourceSize.width: 52
            sourceSize.height: 52
            anchors.verticalCenter: parent.verticalCenter
        }
        Item {
            id: body

            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
            width: implicitWidth
            height: implicitHeight
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
