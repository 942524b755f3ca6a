// One label over the street, hung from a point the view mapped to the screen: a name, a speech
// bubble, a patience bar, a popup rising after a serve, or a sign's text.
import QtQuick

Item {
    id: label

    required property string kind
    required property string label
    required property color tint
    required property real fill
    required property real alpha
    property vector3d spot
    property string family: "Nunito"
    property real pixels_per_unit: 65  // the view's scale, for a sign's letters

    x: Math.round(spot.x)
    y: Math.round(spot.y)
    visible: spot.z >= 0
    opacity: alpha

    Text {
        visible: label.kind === "sign"
        x: -width / 2
        y: -height / 2
        text: label.label
        color: label.tint
        font.family: label.family
        font.weight: Font.ExtraBold
        font.pixelSize: Math.max(8, Math.round(label.fill * label.pixels_per_unit))
        style: Text.Outline
        styleColor: "#cc1b1210"
    }

    Text {
        visible: label.kind === "name" || label.kind === "popup"
        x: -width / 2
        y: -height
        text: label.label
        color: label.tint
        font.family: label.family
        font.weight: Font.ExtraBold
        font.pixelSize: label.kind === "popup" ? 30 : 15
        style: Text.Outline
        styleColor: "#cc000000"
    }

    Rectangle {
        visible: label.kind === "bar"
        x: -34
        y: -27
        width: 68
        height: 9
        radius: 4
        color: "#99000000"
        border.color: "#cc1b1210"
        border.width: 1

        Rectangle {
            x: 2
            y: 2
            height: parent.height - 4
            width: Math.max(0, (parent.width - 4) * label.fill)
            radius: 2
            color: label.tint
        }
    }

    Item {
        visible: label.kind === "bubble"

        // the tail pointing down at the speaker
        Rectangle {
            x: -6
            y: -33
            width: 12
            height: 12
            rotation: 45
            color: "#fffdf7"
            border.color: "#5d4037"
            border.width: 2
        }

        Rectangle {
            id: bubble

            x: -width / 2
            y: -height - 26
            width: Math.min(260, said.implicitWidth + 24)
            height: said.implicitHeight + 14
            radius: 12
            color: "#fffdf7"
            border.color: "#5d4037"
            border.width: 2

            Text {
                id: said

                x: 12
                y: 7
                width: bubble.width - 24
                text: label.label
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: label.tint
                font.family: label.family
                font.weight: Font.DemiBold
                font.pixelSize: 15
            }
        }

    }
}
