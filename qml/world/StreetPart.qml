// The 3D street of the street window, with what keeps it in step with the game: its scene
// (made by the street module when first asked, then kept by the GameScreen), the parts of the
// view the window's own panels cover, and the scene read anew every frame the game runs.
//
// The window opens on the hub with this part not made yet: it is made right after the first
// frame, and its backdrop lies over the view until the view's first picture is on screen, then
// fades away. Made before the window's first frame (a window that opens on a running day), it
// shows the street at once.
pragma ComponentBehavior: Bound

import QtQuick
import Lumbaroka
import Lumbaroka.Street

Item {
    id: part

    required property GameScreen game
    // the window's canvas: the covered parts move with it
    required property Item canvas
    // the window: it knows the parts of this view its panels, cards and controls cover
    required property WorldWindow host
    readonly property StreetScene street: StreetOf.scene(game)
    // "shown" once the street is on screen with the backdrop gone
    state: ""

    function update_covered() { part.street.set_covered(part.host.covered()) }

    StreetView3D {
        id: streetView

        objectName: "streetView"
        anchors.fill: parent
        street: part.street
        family: part.game.heading_family
        live: part.game.in_service && !part.game.paused
    }

    StreetBackdrop {
        id: backdrop

        anchors.fill: parent
        visible: opacity > 0

        NumberAnimation on opacity {
            id: fade

            running: false
            to: 0
            duration: 200
            onFinished: part.state = "shown"
        }
    }

    FrameSeen {
        id: seen

        onSeen_changed: if (seen.seen && part.state === "") fade.start()
    }

    Component.onCompleted: {
        part.update_covered()
        // made before the window's first frame: the street is in it from the start
        if (!part.game.first_frame_shown) {
            backdrop.opacity = 0
            part.state = "shown"
        }
    }

    Connections {
        target: part.canvas
        function onXChanged() { part.update_covered() }
        function onYChanged() { part.update_covered() }
        function onScaleChanged() { part.update_covered() }
        function onWidthChanged() { part.update_covered() }
    }

    // the street moves on with the game's frames
    Connections {
        target: part.game
        function onTicked(delta) {
            part.update_covered()
            part.street.sync()
            part.street.note_frame(delta)
        }
    }
}
