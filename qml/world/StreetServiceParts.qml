// What the street window shows while a day runs, over the street and under the overlays: the
// cooking panel at the stove (open or folded into a column of woks), the waiting customers, the
// quests and the market panel, the wok strip, the message line, the stick and the action button.
// None of it is shown between days, so a window that opens on the hub makes these parts right
// after its first frame; opened on a running day, it makes them before.
pragma ComponentBehavior: Bound

import QtQuick
import Lumbaroka
import ".."

Item {
    id: part

    required property GameScreen game
    readonly property WorldMain world: game.world
    readonly property var overlays: game.overlays
    // the window's canvas (1080 high, scaled to the window): these parts lie on it
    required property Item canvas

    // one frame of the drawn parts' own animation
    function tick(delta) {
        stationView.tick(delta)
        stick.tick(delta)
        action.tick(delta)
    }

    // The shown parts' rectangles, each handed to add(item, rect in the item's frame): the street's
    // labels keep clear of them.
    function cover(add) {
        const cards = cardsRow.cards.length
        add(cardsRow, Qt.rect(0, 0, cards * (cardsRow.card_width + cardsRow.gap), cardsRow.card_height))
        add(message, message.covered)
        for (const item of [panel, questPanel, pasarPanel, wokStrip, stick, action])
            add(item, Qt.rect(0, 0, item.width, item.height))
    }

    function show_action() {
        if (part.world) action.set_action(part.world.action_label, part.world.action_icon, part.world.action_color)
    }
    // the action the button shows may have been set before these parts were made
    Component.onCompleted: part.show_action()

    Connections {
        target: part.world
        function onAction_changed() { part.show_action() }
    }

    // ---- the cooking panel at the stove
    Rectangle {
        id: panel

        objectName: "cookingPanel"
        readonly property rect area: part.world ? part.world.panel_rect : Qt.rect(0, 0, 0, 0)
        visible: part.world !== null && part.world.cooking_open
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
                visible: part.world !== null && part.world.station_visible
                width: parent.width - fold.width - close.width - 2 * parent.spacing
                anchors.verticalCenter: parent.verticalCenter
                text: part.world ? part.world.panel_title : ""
                color: "#ffb74d"
                font.family: part.game.heading_family
                font.weight: Font.ExtraBold
                font.pixelSize: 24 * Ease.text_scale
            }
            GameButton {
                id: fold

                objectName: "foldButton"
                width: 70
                height: 52
                text: part.world ? part.world.fold_text : "»"
                size: 30
                face: "#6d4c41"
                fontFamily: part.game.heading_family
                onClicked: part.world.toggle_fold()
            }
            GameButton {
                id: close

                objectName: "closeCooking"
                width: 70
                height: 52
                text: "X"
                size: 26
                face: "#8e2a2a"
                fontFamily: part.game.heading_family
                onClicked: part.world.close_cooking()
            }
        }

        StationDrawerView {
            id: stationView

            objectName: "stationView"
            visible: part.world !== null && part.world.station_visible
            x: 12
            y: head.y + head.height + 8
            width: parent.width - 24
            height: parent.height - y - 12
            drawer: part.world ? part.world.drawer : null
            heading_family: part.game.heading_family
            body_family: part.game.body_family
        }

        Column {
            visible: part.world !== null && part.world.mini_visible
            x: 12
            y: head.y + head.height + 10
            width: parent.width - 24
            spacing: 10

            Repeater {
                // by count: the woks' values change every frame they cook, after the frame's
                // layout; entries made anew with each change would all stand where they were made
                model: part.world ? part.world.mini_woks.length : 0

                delegate: MiniWok {
                    required property int index

                    width: parent ? parent.width : 200
                    entry: (part.world ? part.world.mini_woks[index] : undefined) ?? ({})
                    family: part.game.heading_family
                    onPressed: part.world.mini_pressed(index)
                }
            }
        }
    }

    // ---- the waiting customers
    CustomerRow {
        id: cardsRow

        objectName: "customerRow"
        readonly property rect area: part.world ? part.world.cards_rect : Qt.rect(0, 0, 0, 0)
        visible: part.game.in_service
        x: area.x
        y: area.y
        width: area.width
        height: area.height
        slots: 5
        grows: true
        cards: part.game.cards
        pixel_scale: part.canvas.scale * Screen.devicePixelRatio
        heading_family: part.game.heading_family
        body_family: part.game.body_family
    }

    QuestPanel {
        id: questPanel

        objectName: "questPanel"
        readonly property rect area: part.world ? part.world.quests_rect : Qt.rect(0, 0, 0, 0)
        shown_scale: part.canvas.scale
        visible: part.world !== null && part.world.quests_visible
        x: area.x
        y: area.y
        width: area.width
        height: area.height
        quests: part.game.quests
        heading_family: part.game.heading_family
        body_family: part.game.body_family
    }

    Rectangle {
        id: pasarPanel

        objectName: "pasarPanel"
        readonly property rect area: part.world ? part.world.pasar_rect : Qt.rect(0, 0, 0, 0)
        visible: part.world !== null && part.world.pasar_visible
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
                game: part.game
                overlay: "pasar"
                entry: part.overlays.pasar ? part.overlays.pasar.body : ({})
            }
        }
    }

    // ---- the wok strip
    Rectangle {
        id: wokStrip

        readonly property rect area: part.world ? part.world.wok_strip_rect : Qt.rect(0, 0, 0, 0)
        objectName: "wokStrip"
        visible: part.world !== null && part.world.wok_strip_visible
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
                // by count, as the folded panel's column
                model: part.world ? part.world.wok_strip.length : 0

                delegate: Column {
                    id: wokEntry

                    required property int index
                    // a wok the list no longer holds, for the moment before its entry goes
                    readonly property var modelData: (part.world ? part.world.wok_strip[index] : undefined)
                                                     ?? ({ label: "", mark: "", color: "#ffb74d", doneness: 0, zone: -1 })

                    spacing: 6
                    Text {
                        objectName: "stripLabel"
                        anchors.horizontalCenter: parent.horizontalCenter
                        // colour-safe: the zone's word says what the colour says
                        text: Ease.colour_safe && wokEntry.modelData.mark !== "" ? wokEntry.modelData.mark : wokEntry.modelData.label
                        color: Ease.colour_safe ? "#fff3e0" : wokEntry.modelData.color
                        font.family: part.game.heading_family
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
        readonly property rect area: part.world ? part.world.message_rect : Qt.rect(0, 0, 0, 0)
        visible: part.world !== null && part.world.message_visible
        x: area.x
        y: area.y
        width: area.width
        height: area.height
        text: part.game.feedback
        family: part.game.body_family
    }

    // ---- the stick and the action button
    TouchControls {
        id: stick

        objectName: "stick"
        readonly property rect area: part.world ? part.world.stick_rect : Qt.rect(0, 0, 0, 0)
        mode: "stick"
        visible: part.world !== null && part.world.stick_visible
        active: visible && !part.game.paused
        x: area.x
        y: area.y
        width: area.width
        height: area.height
        onValue_changed: if (part.world) part.world.set_stick(value.x, value.y)
    }
    TouchControls {
        id: action

        objectName: "action"
        readonly property rect area: part.world ? part.world.action_rect : Qt.rect(0, 0, 0, 0)
        mode: "button"
        visible: part.world !== null && part.world.action_visible
        active: visible && !part.game.paused
        x: area.x
        y: area.y
        width: area.width
        height: area.height
        onPressed: if (part.world) part.world.press_action()
    }
}
