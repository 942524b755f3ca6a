// The street screen's window: the 3D alley fills it, and the screen's 2D parts lie over it on a
// canvas 1080 high (1920 wide, wider on wider screens) scaled to the window — the wooden top
// bar, the waiting customers, the cooking panel at the stove (open or folded into a column of
// woks), the wok strip, the message line, the stick and the action button, the quests and the
// market panel, then the overlays. Every rectangle and every flag comes from the WorldMain; the
// window only draws and reports input.
//
// Opened on the hub, the window's first frame draws the hub and the HUD over a still backdrop in
// the street's colours; the 3D street (StreetPart, which brings in the street module and Quick
// 3D) is made right after it and fades in once it has drawn. Opened on a running day, the street
// is made before the first frame.
pragma ComponentBehavior: Bound

import QtQuick
import Lumbaroka
import ".."

Window {
    id: win

    required property GameScreen game
    readonly property WorldMain world: game.world
    readonly property var overlays: game.overlays
    // every part of the screen is built and the street is on screen (the window tests wait
    // for this before they play)
    readonly property bool built: servicePart.status === Loader.Ready && streetPart.status === Loader.Ready
                                  && (streetPart.item as Item).state === "shown"

    width: 1280
    height: 720
    visible: true
    color: "#120b08"
    title: "Lumbaroka"

    // until the street is made
    StreetBackdrop {
        anchors.fill: parent
        visible: streetPart.status !== Loader.Ready
    }

    // the street at the window's own pixels
    Loader {
        id: streetPart

        anchors.fill: parent
        asynchronous: win.game.first_frame_shown
        active: win.game.in_service || asynchronous  // once made, for good
        // made in steps between frames: a half-made street (its view before its backdrop) is
        // never drawn; it comes in without a fade of its own, as its backdrop fades off the view
        visible: status === Loader.Ready
        // a file of its own, given its values when made: what is made in the background
        // cannot be a component of this file
        Component.onCompleted: setSource("StreetPart.qml", { game: win.game, canvas: canvas, host: win })
    }

    Item {
        id: canvas

        objectName: "canvas"
        // always 1080 high; a screen wider than 16:9 widens it (up to 21:9), so the controls
        // and panels stay at the screen's edges
        width: Math.round(Math.max(1920, Math.min(2520, 1080 * win.width / Math.max(1, win.height))))
        height: 1080
        anchors.centerIn: parent
        scale: Math.min(win.width / width, win.height / 1080)
        onWidthChanged: if (win.world) win.world.canvas_width = width  // the street's part then moves its covered parts
        Component.onCompleted: if (win.world) win.world.canvas_width = width
        focus: true

        Keys.onPressed: (event) => {
            if (win.world) win.world.key_down(event.key, event.isAutoRepeat)
        }
        Keys.onReleased: (event) => {
            if (win.world && !event.isAutoRepeat) win.world.key_up(event.key)
        }

        // the black layer after a map change
        Rectangle {
            anchors.fill: parent
            color: "black"
            opacity: win.world ? win.world.fade_opacity : 0
        }

        // ---- the top bar
        Row {
            id: topBar

            objectName: "topBar"
            x: 16
            y: 8
            spacing: 12

            WoodChip {
                icon: win.game.icon_url("ui_clock")
                Column {
                    Text {
                        text: win.world ? win.world.day_text : ""
                        color: "#fff3e0"
                        font.family: win.game.heading_family
                        font.weight: Font.ExtraBold
                        font.pixelSize: 20 * Ease.text_scale
                    }
                    Text {
                        objectName: "clock"
                        text: win.world ? win.world.time_text : ""
                        color: "#fff3e0"
                        font.family: win.game.heading_family
                        font.weight: Font.ExtraBold
                        font.pixelSize: 30 * Ease.text_scale
                    }
                }
            }
            WoodChip {
                icon: win.game.icon_url("ui_coin")
                Text {
                    text: win.world ? win.world.money_text : ""
                    color: "#e6ffb3"
                    font.family: win.game.heading_family
                    font.weight: Font.ExtraBold
                    font.pixelSize: 30 * Ease.text_scale
                }
            }
            WoodChip {
                icon: win.game.icon_url("ui_star")
                Text {
                    text: win.world ? win.world.fame_text : ""
                    color: "#fff3e0"
                    font.family: win.game.heading_family
                    font.weight: Font.ExtraBold
                    font.pixelSize: 30 * Ease.text_scale
                }
            }
            WoodChip {
                icon: win.game.icon_url("ui_level")
                Column {
                    spacing: 4
                    Text {
                        text: win.world ? win.world.level_text : ""
                        color: "#fff3e0"
                        font.family: win.game.heading_family
                        font.weight: Font.ExtraBold
                        font.pixelSize: 22 * Ease.text_scale
                    }
                    Rectangle {
                        width: 200
                        height: 12
                        radius: 6
                        color: "#59000000"
                        Rectangle {
                            width: parent.width * (win.world ? win.world.qp_ratio : 0)
                            height: parent.height
                            radius: 6
                            color: "#9ccc65"
                        }
                    }
                }
            }
        }
        Row {
            id: topButtons

            x: canvas.width - width - 16
            y: 4
            spacing: 12

            WoodButton {
                objectName: "questButton"
                icon: win.game.icon_url("ui_help")
                text: "Quest"
                onClicked: win.world.toggle_quests()
            }
            WoodButton {
                objectName: "bagButton"
                visible: win.world !== null && win.world.bag_button_visible
                icon: win.game.icon_url("ui_bag")
                text: win.game.bag_text
                onClicked: win.game.open_bag()
            }
            WoodButton {
                objectName: "pauseButton"
                visible: win.world !== null && win.world.pause_button_visible
                text: "II"
                family: win.game.heading_family
                onClicked: win.game.pause()
            }
        }

        // ---- the parts of the running day: made after the first frame when the window opens
        // between days (none of them is shown on the hub), before it on a running day
        BackgroundPart {
            id: servicePart

            anchors.fill: parent
            covered: !win.game.in_service
            first_frame_shown: win.game.first_frame_shown
            Component.onCompleted: setSource("StreetServiceParts.qml", { game: win.game, canvas: canvas })
        }

        OverlayView { objectName: "gateOverlay"; game: win.game; model: win.overlays.gate }
        OverlayView { objectName: "prepOverlay"; game: win.game; model: win.overlays.prep }
        OverlayView { objectName: "historyOverlay"; game: win.game; model: win.overlays.history; built_ahead: true }
        OverlayView { objectName: "summaryOverlay"; game: win.game; model: win.overlays.summary }
        OverlayView { objectName: "pauseOverlay"; game: win.game; model: win.overlays.pause }
        OverlayView { objectName: "bagOverlay"; game: win.game; model: win.overlays.bag }
    }

    // The parts of the street the screen's own panels, cards and controls cover, in the street
    // view's pixels (the view fills the window): its labels keep clear of them.
    function covered() {
        const out = []
        const add = (item, r) => {
            // with a margin for the shadows and the gold frame round a card
            if (item.visible && r.width > 0 && r.height > 0)
                out.push(item.mapToItem(streetPart, r.x - 8, r.y - 8, r.width + 16, r.height + 16))
        }
        add(topBar, topBar.childrenRect)
        add(topButtons, topButtons.childrenRect)
        const parts = servicePart.item as StreetServiceParts
        if (parts) parts.cover(add)
        return out
    }

    // the drawn parts move on with the game's frames (the street's part moves the street)
    Connections {
        target: win.game
        function onTicked(delta) {
            const parts = servicePart.item as StreetServiceParts
            if (parts) parts.tick(delta)
        }
    }
}
