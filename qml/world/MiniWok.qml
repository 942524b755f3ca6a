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
        width: mini.width
        height: 22
        radius: 8
        color: "#59000000"
        Rectangle {
            width: parent.width * Math.max(0, Math.min(1, mini.entry.doneness || 0))
            height: parent.height
            radius: 8
            color: "#ffb74d"
        }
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
