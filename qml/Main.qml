pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import Lumbaroka

// The game window: the classic screen on a logical canvas 1080 high (1920 wide at 16:9, wider
// on wider screens), scaled uniformly to the window and centred. The HUD runs along the top; the
// customers, the feedback line and the cooking station (or the market, during a visit) fill the
// left; the stall picture and the quests the right.
// The overlays lie above everything.
Window {
    id: win
    required property GameScreen game
    readonly property var overlays: game.overlays  // the screen's entry trees by name
    width: 1280
    height: 720
    visible: true
    color: "#120b08"
    title: "Lumbaroka"

    // The game opens on the hub (its home, the seller choice or the tutorial), whose dimmer lies
    // over the service screen: the first frame draws the hub and the HUD alone, with the empty
    // frames of what lies under them, and the cooking station, the stall picture, the quests and
    // the serve's celebration are built right after it, a little at a time between frames. Each
    // part fades in under the dimmer once it is whole. A part made before the first frame is made
    // at once, so a window that opens on a day in service (or whose day starts before it has
    // drawn) has its whole screen in its first frame.
    readonly property bool hub_covers: win.overlays.prep.visible === true
    // every part of the screen is built (the window tests wait for this before they play)
    readonly property bool built: stationPart.status === Loader.Ready && stallPart.status === Loader.Ready &&
                                  questPart.status === Loader.Ready && joyPart.status === Loader.Ready

    component HudText: Text {
        color: "#fff3e0"
        font.family: win.game.heading_family
        font.weight: Font.ExtraBold
        font.pixelSize: 32 * Ease.text_scale
        style: Text.Outline
        styleColor: "#2b1a14"
    }

    Item {
        id: canvas
        objectName: "canvas"
        // Always 1080 high; on screens wider than 16:9 (most phones are 19.5:9 or 20:9) the
        // canvas grows in width up to 21:9 instead of leaving black bars at the sides.
        readonly property real wide_extra: width - 1920
        width: Math.round(Math.max(1920, Math.min(2520, 1080 * win.width / Math.max(1, win.height))))
        height: 1080
        anchors.centerIn: parent
        scale: Math.min(win.width / width, win.height / 1080)

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#2e1a12" }
                GradientStop { position: 1.0; color: "#1b110c" }
            }
        }

        Column {
            id: screen
            anchors.fill: parent
            anchors.margins: 24
            spacing: 14

            // ---- the HUD line
            Item {
                id: hud
                width: parent.width
                height: 64
                // Five labels made once; a new value only changes their text, so a clock tick
                // never draws a frame with freshly made labels still piled at the left edge.
                Row {
                    id: hudTexts
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - hudButtons.width - 20
                    spacing: 40
                    HudText { objectName: "hud_day"; text: win.game.hud_day }
                    HudText { objectName: "hud_level"; text: win.game.hud_level }
                    HudText { id: hudMoney; objectName: "hud_money"; text: win.game.hud_money }
                    HudText { objectName: "hud_fame"; text: win.game.hud_fame }
                    HudText { objectName: "hud_time"; text: win.game.hud_time }
                }
                Row {
                    id: hudButtons
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 14
                    visible: win.game.in_service
                    GameButton {
                        objectName: "bagButton"
                        width: 150 * Ease.text_scale; height: 64
                        text: win.game.bag_text
                        icon: win.game.icon_url("ui_bag")
                        iconSize: 40
                        pixel_scale: canvas.scale * Screen.devicePixelRatio
                        size: 26
                        face: "#6d4c41"
                        fontFamily: win.game.heading_family
                        onClicked: win.game.open_bag()
                    }
                    GameButton {
                        objectName: "pauseButton"
                        width: 84; height: 64
                        text: "II"
                        size: 30
                        face: "#6d4c41"
                        fontFamily: win.game.heading_family
                        onClicked: win.game.pause()
                    }
                }
            }

            // ---- the main area
            Row {
                width: parent.width
                height: parent.height - hud.height - parent.spacing
                spacing: 18

                Column {
                    id: left
                    width: parent.width - right.width - parent.spacing
                    height: parent.height
                    spacing: 10
                    CustomerRow {
                        id: customerRow
                        objectName: "customerRow"
                        width: parent.width
                        height: 330
                        cards: win.game.cards
                        pixel_scale: canvas.scale * Screen.devicePixelRatio
                        heading_family: win.game.heading_family
                        body_family: win.game.body_family
                    }
                    Text {
                        id: feedback
                        objectName: "feedback"
                        width: parent.width
                        height: 76 * Ease.text_scale  // two lines at any text size
                        rightPadding: guideLayer.running ? guideLayer.skipWidth + 12 : 0  // the guide's skip button
                        text: win.game.feedback
                        color: "#ffcc80"
                        wrapMode: Text.WordWrap
                        fontSizeMode: Text.Fit  // a long line gets smaller, never cut
                        minimumPixelSize: 22
                        font.family: win.game.body_family
                        font.weight: Font.DemiBold
                        font.pixelSize: 28 * Ease.text_scale
                        verticalAlignment: Text.AlignVCenter
                    }
                    Item {
                        width: parent.width
                        height: parent.height - customerRow.height - feedback.height - 2 * parent.spacing
                        Rectangle {  // the station's frame, while the station is being built under the hub
                            anchors.fill: parent
                            visible: stationPart.status !== Loader.Ready
                            radius: 24
                            color: "#2a1a12"
                            border.width: 2
                            border.color: "#4e342e"
                        }
                        BackgroundPart {
                            id: stationPart
                            anchors.fill: parent
                            covered: win.hub_covers
                            first_frame_shown: win.game.first_frame_shown
                            Component.onCompleted: setSource("CookingStationView.qml", {
                                objectName: "stationView", panel: win.game.station, shown_scale: canvas.scale,
                                heading_family: win.game.heading_family, body_family: win.game.body_family })
                            onLoaded: (item as CookingStationView).shown_scale = Qt.binding(() => canvas.scale)
                        }
                        // The market takes the station's place while the seller shops there (the
                        // station cannot be used from the market anyway): every good, the money and
                        // the way back are in view at once, with no scrolling.
                        Rectangle {
                            id: pasarPanel
                            objectName: "pasarPanel"
                            anchors.fill: parent
                            z: 20
                            visible: win.overlays["pasar"].visible === true
                            color: "#1b3a1f"
                            radius: 18
                            border.width: 2
                            border.color: "#2e5d33"
                            MouseArea { objectName: "blocker"; anchors.fill: parent }  // nothing of the station under it takes a press
                            EntryView {
                                id: pasarBody
                                x: 14
                                y: 14
                                availableWidth: parent.width - 28
                                availableHeight: parent.height - 28
                                game: win.game
                                overlay: "pasar"
                                entry: pasarPanel.visible ? win.overlays["pasar"].body : ({})  // built when shown
                            }
                        }
                    }
                }

                Column {
                    id: right
                    width: 560 + Math.round(canvas.wide_extra * 0.35)  // the columns share a wide screen's extra width
                    height: parent.height
                    spacing: 12
                    Rectangle {
                        id: stallPicture
                        width: parent.width
                        height: 340
                        radius: 18
                        color: "#24160f"
                        clip: true
                        BackgroundPart {
                            id: stallPart
                            anchors.fill: parent
                            covered: win.hub_covers
                            first_frame_shown: win.game.first_frame_shown
                            Component.onCompleted: setSource("StallPictureView.qml", {
                                objectName: "stallPicture", stall: win.game.stall, text_scale: Ease.text_scale })
                            onLoaded: {
                                const view = item as IsoStallView
                                view.stall = Qt.binding(() => win.game.stall)
                                view.text_scale = Qt.binding(() => Ease.text_scale)
                            }
                        }
                    }
                    Item {
                        width: parent.width
                        height: parent.height - stallPicture.height - parent.spacing
                        Rectangle {  // the quest panel's frame, while the panel is being built under the hub
                            anchors.fill: parent
                            visible: questPart.status !== Loader.Ready
                            radius: 22
                            color: "#3e2a20"
                            border.width: 2
                            border.color: "#5d4037"
                        }
                        BackgroundPart {
                            id: questPart
                            anchors.fill: parent
                            covered: win.hub_covers
                            first_frame_shown: win.game.first_frame_shown
                            Component.onCompleted: setSource("QuestPanel.qml", {
                                objectName: "questPanel", quests: win.game.quests, shown_scale: canvas.scale,
                                heading_family: win.game.heading_family, body_family: win.game.body_family })
                            onLoaded: (item as QuestPanel).shown_scale = Qt.binding(() => canvas.scale)
                        }
                    }
                }
            }
        }

        GuideLayer { id: guideLayer; objectName: "guideLayer"; anchors.fill: parent; game: win.game; scope: canvas; line: feedback; heading_family: win.game.heading_family }
        // a serve's coins and stars, and quest toasts, over the service screen (none on the hub)
        BackgroundPart {
            id: joyPart
            anchors.fill: parent
            covered: win.hub_covers
            first_frame_shown: win.game.first_frame_shown
            Component.onCompleted: setSource("CelebrationLayer.qml", {
                game: win.game, row: customerRow, money_label: hudMoney, toast_area: stallPicture })
        }

        OverlayView { objectName: "prepOverlay"; game: win.game; model: win.overlays.prep }
        OverlayView { objectName: "historyOverlay"; game: win.game; model: win.overlays.history; built_ahead: true }
        OverlayView { objectName: "summaryOverlay"; game: win.game; model: win.overlays.summary }
        OverlayView { objectName: "pauseOverlay"; game: win.game; model: win.overlays.pause }
        OverlayView { objectName: "bagOverlay"; game: win.game; model: win.overlays.bag }
    }

    // the drawn views move on with the game's frames, and redraw their texts in a new language
    Connections {
        target: win.game
        function onTicked(delta) {
            const station = stationPart.item as CookingStationView
            if (station) station.tick(delta)
            const stall = stallPart.item as IsoStallView
            if (stall) stall.tick(delta)
        }
        function onLanguage_changed() {
            const stall = stallPart.item as IsoStallView
            if (stall) stall.refresh()
        }
    }
}
