// One label over the street, drawn in the box the street scene laid out for it: a name, a
// speech bubble, a patience bar, a popup rising after a serve, or a sign's text. With the
// colour-safe cues a patience bar wears the cue set's colour, a pattern (plain while calm,
// striped when restless, crossed when about to leave) and the mood's word after it.
import QtQuick
import Lumbaroka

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
    required property int mood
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

    Item {
        id: barBox

        visible: label.kind === "bar"
        anchors.fill: parent

        readonly property bool safe: Ease.colour_safe
        readonly property string safe_colour: Ease.patience_colors[label.mood] ?? "#56b4e9"

        Rectangle {
            id: track

            objectName: "barTrack"
            width: barBox.safe ? parent.width - word.implicitWidth - 4 - Math.round(label.px * 0.3) : parent.width
            height: barBox.safe ? Math.round(parent.height * 0.8) : parent.height
            anchors.verticalCenter: parent.verticalCenter
            radius: height / 2
            color: "#99000000"
            border.color: "#cc1b1210"
            border.width: 1

            Rectangle {
                id: fill

                x: 2
                y: 2
                height: parent.height - 4
                width: Math.max(0, (parent.width - 4) * label.fill)
                radius: height / 2
                color: barBox.safe ? barBox.safe_colour : label.tint
                clip: true

                Canvas {
                    id: pattern

                    objectName: "barPattern"
                    anchors.fill: parent
                    visible: barBox.safe && label.mood > 0
                    property int kind: label.mood
                    onKindChanged: requestPaint()
                    onVisibleChanged: requestPaint()
                    onHeightChanged: requestPaint()
                    onPaint: {
                        const c = getContext("2d")
                        const h = pattern.height
                        c.reset()
                        c.strokeStyle = "rgba(0, 0, 0, 0.55)"
                        c.lineWidth = Math.max(2, h / 5)
                        c.beginPath()
                        for (let x = -h; x < pattern.width + h; x += Math.max(6, h * 0.8)) {
                            c.moveTo(x, h); c.lineTo(x + h, 0)
                            if (pattern.kind === 2) { c.moveTo(x, 0); c.lineTo(x + h, h) }
                        }
                        c.stroke()
                    }
                }
            }
        }
        Text {
            id: word

            objectName: "barMood"
            visible: barBox.safe
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: label.kind === "bar" ? label.label : ""
            color: "#fff3e0"
            font.family: label.family
            font.weight: Font.ExtraBold
            font.pixelSize: Math.max(8, label.px)
            style: Text.Outline
            styleColor: "#cc000000"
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
