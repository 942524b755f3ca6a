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
    Rectangle {
        id: panel
        anchors.centerIn: parent
        width: Math.min(parent.width - 80, Math.max(1150, body.implicitWidth + 80))
        height: Math.min(parent.height - 60, body.implicitHeight + 72)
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
            anchors.fill: parent
            anchors.margins: 36
            contentHeight: body.implicitHeight
            clip: true
            interactive: contentHeight > height
            // a long menu (a large text size) scrolls, and says so
            ScrollBar.vertical: ScrollBar { policy: scroller.contentHeight > scroller.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }
            EntryView {
                id: body
                availableWidth: parent.width
                game: root.game
                overlay: root.model ? root.model.name : ""
                entry: root.model ? root.model.body : ({})
            }
        }
    }
}
