import QtQuick
import Lumbaroka

// One entry of a menu tree drawn by its EntryView: a slider in the game's look.
GameSlider {
    id: part
    required property EntryView view
    width: part.view.width
    implicitWidth: 500
    from: part.view.entry.minimum
    to: part.view.entry.maximum
    stepSize: part.view.entry.step
    value: part.view.entry.value
    Accessible.name: part.view.entry.text
    onMoved: part.view.game.activate(part.view.overlay, part.view.entry.action, value)
    onPressedChanged: if (!pressed) part.view.game.release(part.view.overlay, part.view.entry.action, value)
}
