import QtQuick
import Lumbaroka

// One entry of a menu tree drawn by its EntryView: a tile: an icon over (or beside) its text, with an optional badge.
Item {
    id: tile
    required property EntryView view
    // A tile answers like a button: its text, and clicked (tests press tiles by their text).
    property string text: tile.view.entry.text
    signal clicked()
    onClicked: tile.view.press()
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.description: tile.view.entry.description || ""
    Accessible.onPressAction: clicked()
    enabled: tile.view.entry.enabled
    width: tile.view.width
    implicitWidth: tile.view.entry.min_width
    readonly property bool sized: tile.view.availableHeight > 0
    readonly property bool flat: sized && tile.view.availableHeight < 200  // icon beside the text
    implicitHeight: sized ? tile.view.availableHeight
                          : Math.max(tile.view.entry.min_height, tileText.implicitHeight + tileIcon.height + 40)
    Rectangle {
        anchors.fill: parent
        radius: 18
        color: !tile.view.entry.enabled ? "#3a2c26" : (tileMouse.pressed ? "#8d4a2a" : (tileMouse.containsMouse ? "#7a4028" : "#6d3a22"))
        border.width: 2
        border.color: tile.view.entry.enabled ? "#ffb74d" : "#5d4037"
        opacity: tile.view.entry.enabled ? 1 : 0.6
    }
    Grid {
        id: tileBody
        anchors.centerIn: parent
        width: parent.width - 20
        columns: parent.flat ? 2 : 1
        spacing: 8
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter
        Image {
            id: tileIcon
            source: tile.view.entry.icon
            visible: tile.view.entry.icon !== ""
            height: tile.flat ? Math.min(52, tile.height - 20)
                  : tile.sized ? Math.min(110, Math.max(48, tile.height - tileText.implicitHeight - 48))
                  : tile.view.entry.min_height >= 230 ? 110 : 92
            width: Math.min(140, height)
            sourceSize.width: 192
            sourceSize.height: 192
            fillMode: Image.PreserveAspectFit
            opacity: tile.view.entry.enabled ? 1 : 0.5
        }
        Text {
            id: tileText
            objectName: "tile_text"
            width: tile.flat && tileIcon.visible ? parent.width - tileIcon.width - 8 : parent.width
            horizontalAlignment: tile.flat ? Text.AlignLeft : Text.AlignHCenter
            text: tile.view.entry.text
            color: tile.view.entry.enabled ? "#fff3e0" : "#9e9e9e"
            wrapMode: Text.WordWrap
            font.pixelSize: tile.view.entry.size * Ease.text_scale
            font.family: tile.view.game.heading_family
            font.weight: Font.ExtraBold
        }
    }
    Rectangle {  // the tile's mark (today's deal at the market)
        visible: tile.view.entry.badge !== undefined && tile.view.entry.badge !== ""
        objectName: "tile_badge"
        z: 3
        anchors.right: parent.right
        anchors.rightMargin: 10
        y: -height + 8  // on the tile's top edge, clear of its text
        height: 30
        width: badgeText.implicitWidth + 20
        radius: 16
        color: "#ffd54f"
        border.width: 2
        border.color: "#6d3a22"
        Text {
            id: badgeText
            anchors.centerIn: parent
            text: tile.view.entry.badge || ""
            color: "#3e2723"
            font.family: tile.view.game.heading_family
            font.weight: Font.ExtraBold
            font.pixelSize: 22 * Ease.text_scale
        }
    }
    MouseArea {
        id: tileMouse
        anchors.fill: parent
        hoverEnabled: true
        enabled: tile.view.entry.enabled
        onClicked: parent.clicked()
    }
}
