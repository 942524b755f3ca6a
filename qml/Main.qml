import QtQuick
import QtQuick.Window
import Lumbaroka

// The game window: a 1920×1080 logical canvas, scaled uniformly to the window and centred.
Window {
    id: win
    required property AppModel game
    width: 1280
    height: 720
    visible: true
    color: "#1b1210"
    title: game.title

    Item {
        id: canvas
        width: 1920
        height: 1080
        anchors.centerIn: parent
        scale: Math.min(win.width / 1920, win.height / 1080)

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#3e2218" }
                GradientStop { position: 1.0; color: "#1b1210" }
            }
        }

        Column {
            anchors.centerIn: parent
            spacing: 28
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Lumbaroka"
                color: "#ffb74d"
                font.family: game.heading_family
                font.weight: Font.ExtraBold
                font.pixelSize: 120
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 60
                Repeater {
                    model: [game.day_text, game.money_text, game.level_text]
                    Text {
                        text: modelData
                        color: "#fff3e0"
                        font.family: game.body_family
                        font.weight: Font.DemiBold
                        font.pixelSize: 56
                    }
                }
            }
        }
    }
}
