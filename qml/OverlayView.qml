import QtQuick
import QtQuick.Controls.Basic

// One overlay: dims the screen and shows one centred panel whose body is a menu tree.
Item {
    id: root
    property var model: ({})
    property var game
    anchors.fill: parent
    visible: model && model.visible === true

    Rectangle {
        anchors.fill: parent
        color: "#a6000000"
        MouseArea { objectName: "blocker"; anchors.fill: parent }  // nothing behind an overlay can be pressed
    }
    // the panel stays below the HUD line, which goes on showing the day, the money and the fame
    readonly property real top_room: 102
    Rectangle {
        id: panel
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.top_room + Math.max(0, (parent.height - root.top_room - 24 - height) / 2)
        width: Math.min(parent.width - 80, Math.max(1150, body.implicitWidth + 80))
        height: Math.min(parent.height - root.top_room - 24, body.implicitHeight + 72)
        radius: 28
        color: "#2b1a14"
        border.color: "#6d4c41"
        border.width: 3
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 10
            z: -1
            radius: 28
            color: "#60000000"
        }
        Flickable {
            id: scroller
            objectName: "overlay_scroller"
            anchors.fill: parent
            anchors.margins: 36
            contentHeight: body.implicitHeight
            clip: true
            interactive: contentHeight > height
            // a long menu (a large text size) scrolls, and says so
            ScrollBar.vertical: ScrollBar { policy: scroller.contentHeight > scroller.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }
            // every screen opens at its top
            Connections {
                target: root
                function onModelChanged() { if (root.model && root.model.revision !== scroller.seen) { scroller.seen = root.model.revision; scroller.contentY = 0 } }
            }
            property int seen: -1
            EntryView {
                id: body
                availableWidth: parent.width
                game: root.game
                overlay: root.model ? root.model.name : ""
                entry: root.visible && root.model ? root.model.body : ({})  // built when first shown
            }
        }
    }
}
