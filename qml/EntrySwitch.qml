import QtQuick
import Lumbaroka

// One entry of a menu tree drawn by its EntryView: an on/off switch in the game's look.
GameSwitch {
    id: toggle
    required property EntryView view
    width: toggle.view.width
    text: toggle.view.entry.text
    checked: toggle.view.entry.on
    fontFamily: toggle.view.game.body_family
    onToggled: toggle.view.game.activate(toggle.view.overlay, toggle.view.entry.action, checked ? 1 : 0)
}
