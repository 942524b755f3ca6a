// The street screen's window: the 3D alley fills it, and the screen's 2D parts lie over it on a
// canvas 1080 high (1920 wide, wider on wider screens) scaled to the window — the wooden top
// bar, the waiting customers, the cooking panel at the stove (open or folded into a column of
// woks), the wok strip, the message line, the stick and the action button, the quests and the
// market panel, then the overlays. Every rectangle and every flag comes from the WorldMain; the
// window only draws and reports input.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Window
import Lumbaroka
import Lumbaroka.Street
import ".."

Window {
    id: win

    required property GameScreen game
    readonly property WorldMain world: game.world
    readonly property var overlays: game.overlays
    // the 3D street's view-model, made by the street module and kept by the GameScreen
    readonly property StreetScene street: StreetOf.scene(game)

    width: 1280
    height: 720
    visible: true
    color: "#120b08"
    title: "Lumbaroka"

    // the street at the window's own pixels
    StreetView3D {
        id: streetView

        objectName: "streetView"
        anchors.fill: parent
        street: win.street
        family: win.game.heading_family
        live: win.game.in_service && !win.game.paused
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
        onWidthChanged: {
            if (win.world) win.world.canvas_width = width
            win.update_covered()  // the panels have moved with the new width
        }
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

        // ---- the cooking panel at the stove
        Rectangle {
            id: panel

            objectName: "cookingPanel"
            readonly property rect area: win.world ? win.world.panel_rect : Qt.rect(0, 0, 0, 0)
            visible: win.world !== null && win.world.cooking_open
            x: area.x
            y: area.y
            width: area.width
            height: area.height
            radius: 22
            color: Qt.rgba(0.17, 0.11, 0.08, 0.96)
            border.color: "#5a3818"
            border.width: 3

            MouseArea { anchors.fill: parent }  // the street behind the panel takes no presses

            Row {
                id: head

                x: 18
                y: 12
                width: parent.width - 36
                height: 56
                spacing: 10

                Text {
                    visible: win.world !== null && win.world.station_visible
                    width: parent.width - fold.width - close.width - 2 * parent.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    text: win.world ? win.world.panel_title : ""
                    color: "#ffb74d"
                    font.family: win.game.heading_family
                    font.weight: Font.ExtraBold
                    font.pixelSize: 24 * Ease.text_scale
                }
                GameButton {
                    id: fold

                    objectName: "foldButton"
                    width: 70
                    height: 52
                    text: win.world ? win.world.fold_text : "»"
                    size: 30
                    face: "#6d4c41"
                    fontFamily: win.game.heading_family
                    onClicked: win.world.toggle_fold()
                }
                GameButton {
                    id: close

                    objectName: "closeCooking"
                    width: 70
                    height: 52
                    text: "X"
                    size: 26
                    face: "#8e2a2a"
                    fontFamily: win.game.heading_family
                    onClicked: win.world.close_cooking()
                }
            }

            StationDrawerView {
                id: stationView

                objectName: "stationView"
                visible: win.world !== null && win.world.station_visible
                x: 12
                y: head.y + head.height + 8
                width: parent.width - 24
                height: parent.height - y - 12
                drawer: win.world ? win.world.drawer : null
                heading_family: win.game.heading_family
                body_family: win.game.body_family
            }

            Column {
                visible: win.world !== null && win.world.mini_visible
                x: 12
                y: head.y + head.height + 10
                width: parent.width - 24
                spacing: 10

                Repeater {
                    model: win.world ? win.world.mini_woks : []

                    delegate: MiniWok {
                        required property var modelData
                        required property int index

                        width: parent ? parent.width : 200
                        entry: modelData
                        family: win.game.heading_family
                        onPressed: win.world.mini_pressed(index)
                    }
                }
            }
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

        // ---- the waiting customers
        CustomerRow {
            id: cardsRow

            objectName: "customerRow"
            readonly property rect area: win.world ? win.world.cards_rect : Qt.rect(0, 0, 0, 0)
            visible: win.game.in_service
            x: area.x
            y: area.y
            width: area.width
            height: area.height
            slots: 5
            grows: true
            cards: win.game.cards
            pixel_scale: canvas.scale * Screen.devicePixelRatio
            heading_family: win.game.heading_family
            body_family: win.game.body_family
        }

        QuestPanel {
            id: questPanel

            objectName: "questPanel"
            readonly property rect area: win.world ? win.world.quests_rect : Qt.rect(0, 0, 0, 0)
            shown_scale: canvas.scale
            visible: win.world !== null && win.world.quests_visible
            x: area.x
            y: area.y
            width: area.width
            height: area.height
            quests: win.game.quests
            heading_family: win.game.heading_family
            body_family: win.game.body_family
        }

        Rectangle {
            id: pasarPanel

            objectName: "pasarPanel"
            readonly property rect area: win.world ? win.world.pasar_rect : Qt.rect(0, 0, 0, 0)
            visible: win.world !== null && win.world.pasar_visible
            x: area.x
            y: area.y
            width: area.width
            height: area.height
            color: "#1b3a1f"
            radius: 18

            MouseArea { anchors.fill: parent }

            Flickable {
                anchors.fill: parent
                anchors.margins: 14
                contentHeight: pasarBody.implicitHeight
                clip: true

                EntryView {
                    id: pasarBody

                    availableWidth: parent.width
                    game: win.game
                    overlay: "pasar"
                    entry: win.overlays.pasar ? win.overlays.pasar.body : ({})
                }
            }
        }

        // ---- the wok strip
        Rectangle {
            id: wokStrip

            readonly property rect area: win.world ? win.world.wok_strip_rect : Qt.rect(0, 0, 0, 0)
            objectName: "wokStrip"
            visible: win.world !== null && win.world.wok_strip_visible
            // wider than its place when the larger text needs it, still centred there
            width: Math.max(area.width, stripRow.implicitWidth + 28)
            x: area.x + (area.width - width) / 2
            y: area.y
            height: area.height
            radius: 18
            color: Qt.rgba(0.17, 0.11, 0.08, 0.72)

            Row {
                id: stripRow

                anchors.centerIn: parent
                spacing: 14

                Repeater {
                    model: win.world ? win.world.wok_strip : []

                    delegate: Column {
                        id: wokEntry

                        required property var modelData

                        spacing: 6
                        Text {
                            objectName: "stripLabel"
                            anchors.horizontalCenter: parent.horizontalCenter
                            // colour-safe: the zone's word says what the colour says
                            text: Ease.colour_safe && wokEntry.modelData.mark !== "" ? wokEntry.modelData.mark : wokEntry.modelData.label
                            color: Ease.colour_safe ? "#fff3e0" : wokEntry.modelData.color
                            font.family: win.game.heading_family
                            font.weight: Font.ExtraBold
                            font.pixelSize: 22 * Ease.text_scale
                        }
                        Rectangle {
                            width: 140
                            height: 14
                            radius: 7
                            color: "#59000000"
                            Rectangle {
                                width: parent.width * Math.max(0, Math.min(1, wokEntry.modelData.doneness))
                                height: parent.height
                                radius: 7
                                color: Ease.colour_safe && wokEntry.modelData.zone >= 0 ? Ease.zone_colors[wokEntry.modelData.zone]
                                                                                       : wokEntry.modelData.color
                            }
                        }
                    }
                }
            }
        }

        // ---- the message line
        MessageLine {
            id: message

            objectName: "message"
            readonly property rect area: win.world ? win.world.message_rect : Qt.rect(0, 0, 0, 0)
            visible: win.world !== null && win.world.message_visible
            x: area.x
            y: area.y
            width: area.width
            height: area.height
            text: win.game.feedback
            family: win.game.body_family
        }

        // ---- the stick and the action button
        TouchControls {
            id: stick

            objectName: "stick"
            readonly property rect area: win.world ? win.world.stick_rect : Qt.rect(0, 0, 0, 0)
            mode: "stick"
            visible: win.world !== null && win.world.stick_visible
            active: visible && !win.game.paused
            x: area.x
            y: area.y
            width: area.width
            height: area.height
            onValue_changed: if (win.world) win.world.set_stick(value.x, value.y)
        }
        TouchControls {
            id: action

            objectName: "action"
            readonly property rect area: win.world ? win.world.action_rect : Qt.rect(0, 0, 0, 0)
            mode: "button"
            visible: win.world !== null && win.world.action_visible
            active: visible && !win.game.paused
            x: area.x
            y: area.y
            width: area.width
            height: area.height
            onPressed: if (win.world) win.world.press_action()
        }

        OverlayView { objectName: "gateOverlay"; game: win.game; model: win.overlays.gate }
        OverlayView { objectName: "prepOverlay"; game: win.game; model: win.overlays.prep }
        OverlayView { objectName: "historyOverlay"; game: win.game; model: win.overlays.history; built_ahead: true }
        OverlayView { objectName: "summaryOverlay"; game: win.game; model: win.overlays.summary }
        OverlayView { objectName: "pauseOverlay"; game: win.game; model: win.overlays.pause }
        OverlayView { objectName: "bagOverlay"; game: win.game; model: win.overlays.bag }
    }

    // The parts of the street the screen's own panels, cards and controls cover, in the street
    // view's pixels: its labels keep clear of them.
    function covered() {
        const out = []
        const add = (item, r) => {
            // with a margin for the shadows and the gold frame round a card
            if (item.visible && r.width > 0 && r.height > 0)
                out.push(item.mapToItem(streetView, r.x - 8, r.y - 8, r.width + 16, r.height + 16))
        }
        add(topBar, topBar.childrenRect)
        add(topButtons, topButtons.childrenRect)
        const cards = cardsRow.cards.length
        add(cardsRow, Qt.rect(0, 0, cards * (cardsRow.card_width + cardsRow.gap), cardsRow.card_height))
        add(message, message.covered)
        for (const item of [panel, questPanel, pasarPanel, wokStrip, stick, action])
            add(item, Qt.rect(0, 0, item.width, item.height))
        return out
    }
    function update_covered() { win.street.set_covered(win.covered()) }
    // a new window shape moves the panels under the street's labels before the next frame
    Connections {
        target: canvas
        function onXChanged() { win.update_covered() }
        function onYChanged() { win.update_covered() }
        function onScaleChanged() { win.update_covered() }
    }

    // the street and the drawn parts move on with the game's frames
    Connections {
        target: win.game
        function onTicked(delta) {
            win.update_covered()
            win.street.sync()
            win.street.note_frame(delta)
            stationView.tick(delta)
            stick.tick(delta)
            action.tick(delta)
        }
    }
    Connections {
        target: win.world
        function onAction_changed() {
            action.set_action(win.world.action_label, win.world.action_icon, win.world.action_color)
        }
    }
}
