pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumbaroka

// One entry of a menu tree drawn by its EntryView: a good of a shop menu as a card, its labels
// and buttons drawn by EntryViews of their own in the card's two slots.
ShopCard {
    id: part
    required property EntryView view
    width: part.view.width
    entry: part.view.entry
    overlay: part.view.overlay
    game: part.view.game
    labelSlot: Repeater {
        model: part.labels
        delegate: Loader {
            required property var modelData
            readonly property Item shown: item as Item
            Layout.fillWidth: true
            Layout.preferredHeight: shown ? shown.implicitHeight : 0
            source: "EntryView.qml"
            onLoaded: {
                item.game = part.view.game
                item.overlay = part.view.overlay
                item.availableWidth = Qt.binding(function() { return width })
                item.entry = modelData
            }
        }
    }
    buttonSlot: Repeater {
        model: part.buttons
        delegate: Loader {
            required property var modelData
            readonly property Item shown: item as Item
            Layout.fillWidth: true
            Layout.preferredHeight: shown ? shown.implicitHeight : 0
            source: "EntryView.qml"
            onLoaded: {
                item.game = part.view.game
                item.overlay = part.view.overlay
                item.availableWidth = Qt.binding(function() { return width })
                item.entry = modelData
            }
        }
    }
}
