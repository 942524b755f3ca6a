// One label over the street, drawn in the box the street scene laid out for it: a name, a
// speech bubble, a patience bar, a popup rising after a serve, or a sign's text.
import QtQuick

Item {
    id: label

    objectName: "streetLabel"

    required property string kind
    required property string label
    required property color tint
    required property real fill
    required property real alpha
    required property rect box
    required property real px
    required property bool shown
    property string family: "Nunito"

    x: box.x
    y: box.y
    width: box.width
    height: box.height
    visible: shown
    opacity: alpha

    Text {
        visible: label.kind === "sign" || label.kind === "name" || label.kind === "popup"
        anchors.centerIn: parent
        text: label.label
        color: label.tint
        font.family: label.family
        font.weight: Font.ExtraBold
        font.pixelSize: label.px
        style: Text.Outline
        styleColor: label.kind === "sign" ? "#cc1b1210" : "#cc000000"
    }

    Rectangle {
        visible: label.kind === "bar"
        anchors.fill: parent
        radius: height / 2
        color: "#99000000"
        border.color: "#cc1b1210"
        border.width: 1

        Rectangle {
            x: 2
            y: 2
            height: parent.height - 4
            width: Math.max(0, (parent.width - 4) * label.fill)
            radius: height / 2
            color: label.tint
        }
    }

    Item {
        visible: label.kind === "bubble"
        anchors.fill: parent

        readonly property real tail: Math.round(label.px / 2)

        // the tail pointing down at the speaker
        Rectangle {
            x: parent.width / 2 - width / 2
            y: parent.height - parent.tail - height / 2 - 1
            width: parent.tail * 1.2
            height: width
            rotation: 45
            color: "#fffdf7"
            border.color: "#5d4037"
            border.width: 2
        }

        Rectangle {
            width: parent.width
            height: parent.height - parent.tail
            radius: 12
            color: "#fffdf7"
            border.color: "#5d4037"
            border.width: 2

            Text {
                anchors.centerIn: parent
                width: parent.width - 4
                text: label.label
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                color: label.tint
                font.family: label.family
                font.weight: Font.DemiBold
                font.pixelSize: label.px
            }
        }
    }
}
