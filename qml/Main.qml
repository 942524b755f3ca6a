import QtQuick
import QtQuick.Window
import Lumbaroka

// The game window: the classic screen on a 1920×1080 logical canvas, scaled uniformly to the
// window and centred. The HUD runs along the top; the customers, the feedback line and the
// cooking station fill the left; the stall picture, the market panel and the quests the right.
// The four overlays lie above everything.
Window {
    id: win
    required property GameScreen game
    readonly property var overlays: game.overlays  // the screen's entry trees by name
    width: 1280
    height: 720
    visible: true
    color: "#120b08"
    title: "Lumbaroka"

    Item {
        id: canvas
        objectName: "canvas"
        width: 1920
        height: 1080
        anchors.centerIn: parent
        scale: Math.min(win.width / 1920, win.height / 1080)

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
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 40
                    Repeater {
                        model: [win.game.hud_day, win.game.hud_level, win.game.hud_money, win.game.hud_fame, win.game.hud_time]
                        Text {
                            text: modelData
                            color: "#fff3e0"
                            font.family: win.game.heading_family
                            font.weight: Font.ExtraBold
                            font.pixelSize: 32 * Ease.text_scale
                            style: Text.Outline
                            styleColor: "#2b1a14"
                        }
                    }
                }
                Row {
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
                        heading_family: win.game.heading_family
                        body_family: win.game.body_family
                    }
                    Text {
                        id: feedback
                        objectName: "feedback"
                        width: parent.width
                        height: 76 * Ease.text_scale  // two lines at any text size
                        text: win.game.feedback
                        color: "#ffcc80"
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font.family: win.game.body_family
                        font.weight: Font.DemiBold
                        font.pixelSize: 28 * Ease.text_scale
                        fontSizeMode: Text.Fit  // a larger text grows as far as two lines hold it
                        minimumPixelSize: 28
                        verticalAlignment: Text.AlignVCenter
                    }
                    CookingStationView {
                        id: stationView
                        objectName: "stationView"
                        width: parent.width
                        height: parent.height - customerRow.height - feedback.height - 2 * parent.spacing
                        panel: win.game.station
                        heading_family: win.game.heading_family
                        body_family: win.game.body_family
                    }
                }

                Column {
                    id: right
                    width: 560
                    height: parent.height
                    spacing: 12
                    Rectangle {
                        id: stallPicture
                        width: parent.width
                        height: 340
                        radius: 18
                        color: "#24160f"
                        clip: true
                        IsoStallView {
                            id: stallView
                            objectName: "stallPicture"
                            anchors.fill: parent
                            stall: win.game.stall
                            text_scale: Ease.text_scale
                        }
                    }
                    Rectangle {
                        id: pasarPanel
                        objectName: "pasarPanel"
                        width: parent.width
                        height: parent.height - stallPicture.height - parent.spacing
                        visible: win.overlays.pasar.visible === true
                        color: "#1b3a1f"
                        radius: 18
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
                                entry: win.overlays.pasar.body
                            }
                        }
                    }
                    QuestPanel {
                        objectName: "questPanel"
                        visible: !pasarPanel.visible
                        width: parent.width
                        height: parent.height - stallPicture.height - parent.spacing
                        quests: win.game.quests
                        heading_family: win.game.heading_family
                        body_family: win.game.body_family
                    }
                }
            }
        }

        OverlayView { objectName: "prepOverlay"; game: win.game; model: win.overlays.prep }
        OverlayView { objectName: "summaryOverlay"; game: win.game; model: win.overlays.summary }
        OverlayView { objectName: "pauseOverlay"; game: win.game; model: win.overlays.pause }
        OverlayView { objectName: "bagOverlay"; game: win.game; model: win.overlays.bag }
    }

    // the drawn views move on with the game's frames, and redraw their texts in a new language
    Connections {
        target: win.game
        function onTicked(delta) {
            stationView.tick(delta)
            stallView.tick(delta)
        }
        function onLanguage_changed() { stallView.refresh() }
    }
}
