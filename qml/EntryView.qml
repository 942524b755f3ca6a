import QtQuick

// Draws one entry of a menu tree (and its children): columns, rows, grids, labels, buttons,
// tiles, shop cards, sliders, switches and pictures. What each entry does is decided by the game; this view
// only reports which entry the player pressed. Each kind is drawn by a file of its own
// (EntryColumn, EntryRow, ...), given this view to read the entry, the game and the room from.
Item {
    id: root
    property var entry: ({})
    property string overlay: ""
    property var game
    property real availableWidth: 1100
    property real availableHeight: -1  // known only where a panel has a fixed height (the market)
    readonly property string kind: entry && entry.kind ? entry.kind : "column"
    readonly property Item shown: loader.item as Item  // the kind's drawing

    implicitWidth: shown ? shown.implicitWidth : 0
    implicitHeight: shown ? shown.implicitHeight : 0
    width: availableWidth

    function press() { root.game.activate(root.overlay, root.entry.action, 0) }

    // An entry not given yet draws nothing: a delegate makes its view first and hands it the entry
    // after, and a column drawn for the empty entry meanwhile would be built only to be thrown away.
    readonly property string part: {
        if (!root.entry || !root.entry.kind) return ""
        switch (root.kind) {
        case "row": return "EntryRow.qml"
        case "grid": return "EntryGrid.qml"
        case "label": return root.entry.moment ? "EntryMoment.qml" : "EntryLabel.qml"
        case "button": return "EntryButton.qml"
        case "tile": return "EntryTile.qml"
        case "slider": return "EntrySlider.qml"
        case "switch": return "EntrySwitch.qml"
        case "image": return "EntryImage.qml"
        case "chart": return "EntryChart.qml"
        case "card": return "EntryCard.qml"
        default: return "EntryColumn.qml"
        }
    }
    property bool _complete: false
    function _load() { loader.setSource(root.part, { view: root }) }
    onPartChanged: if (_complete) _load()
    Component.onCompleted: { _complete = true; _load() }

    Loader {
        id: loader
        width: root.width
    }
}
