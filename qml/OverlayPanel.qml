pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Lumbaroka

// What an overlay shows: the dimmer over the screen and the centred panel with its menu tree,
// made by its OverlayView the first time that overlay is shown.
Item {
    id: part
    required property OverlayView overlay
    Rectangle {
        anchors.fill: parent
        color: "#a6000000"
        MouseArea { objectName: "blocker"; anchors.fill: parent }  // nothing behind an overlay can be pressed
    }
    Rectangle {
        id: panel
        anchors.horizontalCenter: parent.horizontalCenter
        y: part.overlay.top_room + Math.max(0, (parent.height - part.overlay.top_room - 24 - height) / 2)
        width: Math.min(parent.width - 80, Math.max(1150, body.implicitWidth + 80))
        height: Math.min(parent.height - part.overlay.top_room - 24, body.implicitHeight + 72)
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
                target: part.overlay
                function onModelChanged() { if (part.overlay.model && part.overlay.model.revision !== scroller.seen) { scroller.seen = part.overlay.model.revision; scroller.contentY = 0 } }
            }
            property int seen: -1
            Component.onCompleted: seen = part.overlay.model && part.overlay.model.revision !== undefined ? part.overlay.model.revision : -1
            EntryView {
                id: body
                availableWidth: parent.width
                game: part.overlay.game
                overlay: part.overlay.model ? part.overlay.model.name : ""
                // The tree is drawn when first shown (or built ahead), and drawn anew only when the
                // game rebuilt it: the same revision keeps the items made for it.
                // A hidden tree goes a moment later, not in the frame that shows what replaced it.
                property int drawn: -1
                readonly property bool wanted: part.overlay.shown || part.overlay.ahead
                function refresh() {
                    const m = part.overlay.model
                    if (!m || !wanted) {
                        if (drawn !== -1) release.restart()
                    } else {
                        release.stop()
                        if (m.revision === drawn) return
                        drawn = m.revision
                        entry = m.body
                    }
                }
                Component.onCompleted: refresh()
                Connections {
                    target: part.overlay
                    function onModelChanged() { body.refresh() }
                }
                Timer {
                    id: release
                    interval: 700
                    onTriggered: if (!body.wanted) { body.drawn = -1; body.entry = ({}) }
                }
            }
        }
    }
}
