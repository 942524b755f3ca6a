pragma ComponentBehavior: Bound
import QtQuick
import Lumbaroka

// One entry of a menu tree drawn by its EntryView: a column of entries (a table scrolls, its chosen row in view).
Rectangle {
    id: part
    required property EntryView view
    color: part.view.entry.face ? part.view.entry.face : "transparent"
    radius: part.view.entry.face ? 14 : 0
    border.width: part.view.entry.border ? 3 : 0
    border.color: part.view.entry.border ? part.view.entry.border : "transparent"
    implicitWidth: Math.max(part.view.entry.min_width, col.implicitWidth + (part.view.entry.face ? 16 : 0))
    implicitHeight: part.view.entry.step > 1 ? Math.min(col.implicitHeight, part.view.entry.min_height)
                                                  : col.implicitHeight + (part.view.entry.face ? 16 : 0)
    width: part.view.width
    clip: part.view.entry.step > 1
    Flickable {
        id: flick
        anchors.fill: parent
        anchors.margins: part.view.entry.face ? 8 : 0
        contentHeight: col.implicitHeight
        // A scrolling list (a table) opens with its chosen row in view.
        onContentHeightChanged: if (part.view.entry.step > 1 && contentHeight > height) {
            const rowTop = col.children.length > part.view.entry.value ? col.children[part.view.entry.value].y : 0
            contentY = Math.max(0, Math.min(contentHeight - height, rowTop - height / 2))
        }
        interactive: contentHeight > height
        flickableDirection: Flickable.VerticalFlick
        Column {
            id: col
            width: parent.width
            spacing: part.view.entry.step > 1 ? 4 : 14
            // the height the entries other than a filling grid take, spacing included
            readonly property real fixed_height: {
                let h = 0, n = 0
                for (let i = 0; i < children.length; ++i) {
                    const c = children[i]
                    if (!c.visible || c.fills === undefined) continue
                    n += 1
                    if (!c.fills) h += c.height
                }
                return h + spacing * Math.max(0, n - 1)
            }
            Repeater {
                model: part.view.entry.children
                delegate: Loader {
                    required property var modelData
                    readonly property EntryView view: item as EntryView
                    readonly property bool fills: modelData.fill === true && part.view.availableHeight > 0
                    width: col.width
                    source: "EntryView.qml"
                    onLoaded: {
                        item.game = part.view.game
                        item.overlay = part.view.overlay
                        item.availableWidth = Qt.binding(function() { return col.width })
                        item.availableHeight = Qt.binding(function() {
                            return fills ? Math.max(0, part.view.availableHeight - col.fixed_height) : -1 })
                        item.entry = modelData
                    }
                    height: view ? (fills ? view.availableHeight : view.implicitHeight) : 0
                }
            }
        }
    }
}
