// The street screen's message line: the game's latest word to the player, centred at the bottom
// on a dark, rounded backing that grows with the text, so it reads over a busy street and the
// labels of the scene stay clear of it (`covered` is the part it draws on).
import QtQuick
import Lumbaroka

Item {
    id: line

    property string text: ""
    property string family: "Nunito"
    readonly property rect covered: back.visible ? Qt.rect(back.x, back.y, back.width, back.height) : Qt.rect(0, 0, 0, 0)

    Rectangle {
        id: back

        visible: said.text !== ""
        x: (line.width - width) / 2
        y: line.height - height
        width: Math.min(line.width, said.contentWidth + 44)
        height: said.contentHeight + 14
        radius: 18
        color: "#a6140c08"
    }

    Text {
        id: said

        objectName: "messageText"
        x: 22
        // a long word at the largest text takes more lines: the box grows upward from the bottom
        y: line.height - 7 - height
        width: line.width - 44
        height: Math.max(line.height - 7, contentHeight)
        text: line.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignBottom
        wrapMode: Text.WordWrap
        color: "#fff3e0"
        font.family: line.family
        font.weight: Font.ExtraBold
        font.pixelSize: 30 * Ease.text_scale
        style: Text.Outline
        styleColor: "#e6000000"
    }
}
