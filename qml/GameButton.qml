import QtQuick
import Lumbaroka

// A flat rounded button in the game's look: a coloured face over a darker bottom edge that
// shrinks while pressed, lighter when hovered, dark with faded text when disabled.
Item {
    id: root
    property string text: ""
    property real size: 28
    property color face: "#d84315"
    property string icon: ""
    property int iconSize: 0
    property real pixel_scale: 2  // window pixels per point of the icon: the canvas's scale on the screen where it is known
    property bool hero: false
    property string fontFamily: ""
    signal clicked()
    readonly property real contentHeight: label.contentHeight  // the text as laid out, one or more lines

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (enabled) clicked()

    implicitWidth: Math.max(120, label.implicitWidth + (icon !== "" ? iconSize + 60 : 48))
    implicitHeight: 88
    opacity: enabled ? 1.0 : 0.55

    readonly property int edge: mouse.pressed ? 2 : 7

    Rectangle {
        anchors.fill: parent
        radius: 18
        color: Qt.darker(root.enabled ? root.face : "#4e4038", 1.6)
    }
    Rectangle {
        id: faceRect
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: root.edge === 2 ? 5 : 0
        height: parent.height - 7
        radius: 18
        color: !root.enabled ? "#4e4038" : (mouse.containsMouse ? Qt.lighter(root.face, 1.12) : root.face)
        Row {
            anchors.centerIn: parent
            spacing: 18
            Image {
                visible: root.icon !== ""
                source: root.icon
                width: root.iconSize
                height: root.iconSize
                sourceSize.width: Math.ceil(root.iconSize * root.pixel_scale)
                sourceSize.height: Math.ceil(root.iconSize * root.pixel_scale)
                fillMode: Image.PreserveAspectFit
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                id: label
                text: root.text
                color: root.enabled ? "white" : "#bcaaa4"
                font.family: root.fontFamily
                font.weight: Font.ExtraBold
                font.pixelSize: root.size * Ease.text_scale
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, root.width - (root.icon !== "" ? root.iconSize + 60 : 32))
                // a long label (a large text size, a narrow row button) takes more lines, never an ellipsis
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                style: Text.Outline
                styleColor: "#40000000"
            }
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        enabled: root.enabled
        onClicked: root.clicked()
    }
}
