pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumbaroka

// One entry of a menu tree drawn by its EntryView: a row of entries side by side.
Rectangle {
    id: part
    required property EntryView view
    color: part.view.entry.face ? part.view.entry.face : "transparent"
    radius: part.view.entry.face ? 10 : 0
    implicitHeight: Math.max(row.implicitHeight, part.view.entry.face ? 54 : 0)
    width: part.view.width
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: part.view.entry.face ? 16 : 0
        anchors.rightMargin: part.view.entry.face ? 16 : 0
        spacing: 14
        Repeater {
            model: part.view.entry.children
            delegate: Loader {
                required property var modelData
                readonly property Item shown: item as Item
                source: "EntryView.qml"
                Layout.fillWidth: modelData.share || modelData.kind === "slider"
                Layout.preferredWidth: modelData.share ? 100 : (shown ? shown.implicitWidth : 0)
                Layout.preferredHeight: shown ? shown.implicitHeight : 0
                onLoaded: {
                    item.game = part.view.game
                    item.overlay = part.view.overlay
                    item.availableWidth = Qt.binding(function() { return width })
                    item.entry = modelData
                }
            }
        }
    }
}
