pragma ComponentBehavior: Bound
import QtQuick
import Lumbaroka

// One entry of a menu tree drawn by its EntryView: a grid of entries; a filling grid shares its height among its rows.
Flow {
    id: flow
    required property EntryView view
    width: flow.view.width
    spacing: flow.view.entry.columns === 5 ? 12 : 8
    readonly property real cell: (width - spacing * (flow.view.entry.columns - 1)) / Math.max(1, flow.view.entry.columns)
    // a filling grid shares its height among its rows
    readonly property int rows: Math.ceil(flow.view.entry.children.length / Math.max(1, flow.view.entry.columns))
    readonly property real cell_height: flow.view.availableHeight > 0 && rows > 0
                                        ? (flow.view.availableHeight - spacing * (rows - 1)) / rows : -1
    Repeater {
        model: flow.view.entry.children
        delegate: Loader {
            required property var modelData
            readonly property Item shown: item as Item
            width: flow.cell
            source: "EntryView.qml"
            height: flow.cell_height > 0 ? flow.cell_height : (shown ? shown.implicitHeight : 0)
            onLoaded: {
                item.game = flow.view.game
                item.overlay = flow.view.overlay
                item.availableWidth = Qt.binding(function() { return width })
                item.availableHeight = Qt.binding(function() { return flow.cell_height })
                item.entry = modelData
            }
        }
    }
}
