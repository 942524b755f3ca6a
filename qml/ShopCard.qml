import QtQuick
import QtQuick.Layouts
import Lumbaroka

// One good of a shop menu as a card: its icon, its name and one-line effect (the card's labels,
// name first), the price pill and the buy button. Pills and buttons keep the same width on
// every card, so down a list they stand in two straight columns. An owned good wears a green
// border and a check on its icon; a locked one is dimmed, with its price pill greyed.
Rectangle {
    id: card
    property var entry: ({})
    property string overlay: ""
    property var game
    readonly property bool owned: entry.status === "owned"
    readonly property bool locked: entry.status === "locked"
    readonly property real grow: Ease.text_scale - 1  // the extra of a larger text size
    readonly property real pillWidth: 210 + 120 * grow
    readonly property real buttonWidth: 240 + 120 * grow
    readonly property real iconSize: 84 + 30 * grow
    readonly property var labels: (entry.children || []).filter(function(c) { return c.kind === "label" })
    readonly property var buttons: (entry.children || []).filter(function(c) { return c.kind === "button" })
    // where the renderer of entry trees puts the card's labels and its buttons
    property alias labelSlot: texts.data
    property alias buttonSlot: actions.data

    implicitHeight: Math.max(iconSize, texts.implicitHeight, actions.implicitHeight) + 28
    radius: 18
    color: owned ? "#33402a" : (locked ? "#33231d" : "#4e342e")
    border.width: 3
    border.color: owned ? "#81c784" : (locked ? "#5d4037" : "#a1887f")
    Accessible.role: Accessible.Grouping
    Accessible.name: entry.text || ""

    RowLayout {
        anchors.fill: parent
        anchors.margins: 14
        spacing: 16

        Item {  // the icon on a round plate, with a check once it is the player's
            Layout.preferredWidth: card.iconSize
            Layout.preferredHeight: card.iconSize
            Layout.alignment: Qt.AlignVCenter
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: card.locked ? "#3e2c25" : "#6d4c41"
            }
            Image {
                anchors.centerIn: parent
                width: parent.width * 0.8
                height: width
                source: card.entry.icon || ""
                sourceSize.width: 192
                sourceSize.height: 192
                fillMode: Image.PreserveAspectFit
                opacity: card.locked ? 0.45 : 1
            }
            Rectangle {
                objectName: "card_owned_mark"
                visible: card.owned
                width: parent.width * 0.42
                height: width
                radius: width / 2
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                color: "#2e7d32"
                border.width: 2
                border.color: "#e8f5e9"
                Text {
                    anchors.centerIn: parent
                    text: "\u2713"
                    color: "white"
                    font.pixelSize: parent.height * 0.7
                    font.weight: Font.ExtraBold
                }
            }
        }

        ColumnLayout {
            id: texts
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 4
        }

        Item {  // the price pill's column keeps its width on a card without a price
            Layout.preferredWidth: card.pillWidth
            Layout.preferredHeight: pill.height
            Layout.alignment: Qt.AlignVCenter
        Rectangle {  // the price pill
            id: pill
            objectName: "card_price"
            width: parent.width
            height: priceText.implicitHeight + 18
            visible: (card.entry.price || "") !== ""
            radius: height / 2
            color: card.locked ? "#6d5a50" : (card.owned ? "#5b6b4f" : "#ffd54f")
            border.width: 2
            border.color: card.locked || card.owned ? "#8d6e63" : "#ff8f00"
            Row {
                anchors.centerIn: parent
                spacing: 6
                Image {
                    source: card.game ? card.game.icon_url("ui_coin") : ""
                    width: priceText.font.pixelSize
                    height: width
                    sourceSize.width: 64
                    sourceSize.height: 64
                    anchors.verticalCenter: parent.verticalCenter
                    opacity: card.locked || card.owned ? 0.5 : 1
                }
                Text {
                    id: priceText
                    text: card.entry.price || ""
                    width: Math.min(implicitWidth, card.pillWidth - font.pixelSize - 30)
                    color: card.locked || card.owned ? "#d7ccc8" : "#3e2723"
                    font.family: card.game ? card.game.heading_family : ""
                    font.weight: Font.ExtraBold
                    font.pixelSize: 26 * Ease.text_scale
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 22
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }

        }

        ColumnLayout {
            id: actions
            objectName: "card_actions"
            Layout.preferredWidth: card.buttonWidth
            Layout.maximumWidth: card.buttonWidth
            Layout.alignment: Qt.AlignVCenter
            spacing: 8
        }
    }
}
