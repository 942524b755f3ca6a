import QtQuick
import Lumbaroka

// One entry of a menu tree drawn by its EntryView: a button.
GameButton {
    id: part
    required property EntryView view
    width: part.view.width
    implicitHeight: part.view.entry.hero ? Math.max(150, contentHeight + 28) : Math.max(part.view.entry.min_height, 88, contentHeight + 28)
    text: part.view.entry.text
    size: part.view.entry.size
    enabled: part.view.entry.enabled
    face: part.view.entry.face ? part.view.entry.face : "#d84315"
    icon: part.view.entry.icon
    iconSize: part.view.entry.hero ? 128 : 48
    fontFamily: part.view.game.heading_family
    Accessible.description: part.view.entry.description || ""
    onClicked: part.view.press()
}
