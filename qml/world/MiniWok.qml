// One wok of the folded cooking panel: its state, its doneness and the button that acts on it.
import QtQuick
import Lumbaroka
import ".."

Column {
    id: mini

    property var entry: ({})
    property string family: "Nunito"
    signal pressed()

    objectName: "mini_wok"
    spacing: 6

    Text {
        objectName: "mini_label"
        width: mini.width
        text: mini.entry.label || ""
        color: "#fff3e0"
        font.family: mini.family
        font.weight: Font.ExtraBold
        font.pixelSize: 22 * Ease.text_scale
        wrapMode: Text.WordWrap
    }
    Rectangle {
        objectName: "mini_doneness"
        width: mini.width
        height: 22
        radius: 8
        color: "#59000000"
        Rectangle {
            id: done

            readonly property int zone: mini.entry.zone ?? -1
            readonly property string safe_colour: (zone >= 0 ? Ease.zone_colors[zone] : undefined) ?? "#ffb74d"
            width: parent.width * Math.max(0, Math.min(1, mini.entry.doneness || 0))
            height: parent.height
            radius: 8
            color: Ease.colour_safe ? done.safe_colour : "#ffb74d"
            clip: true
            // colour-safe: outside the green zone the bar is hatched, rising before it, falling past it
            Canvas {
                id: hatch

                anchors.fill: parent
                visible: Ease.colour_safe && done.zone >= 0 && done.zone !== 1
                property int zone: done.zone
                onZoneChanged: requestPaint()
                onWidthChanged: requestPaint()
                onVisibleChanged: requestPaint()
                onPaint: {
                    const c = getContext("2d")
                    const w = hatch.width, h = hatch.height, rising = hatch.zone === 0
                    c.reset()
                    c.strokeStyle = "rgba(255, 255, 255, 0.5)"
                    c.lineWidth = 2
                    c.beginPath()
                    for (let x = -h; x < w + h; x += 8) {
                        c.moveTo(x, rising ? h : 0)
                        c.lineTo(x + h, rising ? 0 : h)
                    }
                    c.stroke()
                }
            }
        }
    }
    Text {  // colour-safe: the zone the wok is in, in words
        objectName: "mini_mark"
        visible: Ease.colour_safe && (mini.entry.mark || "") !== ""
        width: mini.width
        text: mini.entry.mark || ""
        color: "#fff8e1"
        font.family: mini.family
        font.weight: Font.ExtraBold
        font.pixelSize: 22 * Ease.text_scale
        style: Text.Outline
        styleColor: "#1b1210"
    }
    GameButton {
        objectName: "mini_button"
        width: mini.width
        height: 90
        text: mini.entry.button || ""
        size: 26
        face: mini.entry.button_color || "#6d4c41"
        fontFamily: mini.family
        onClicked: mini.pressed()
    }
}
