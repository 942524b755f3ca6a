pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Lumbaroka

// The quest panel: the level's heading, the QP toward the next level with its bar, and one card
// per quest (difficulty and description, status, the add-on challenge), in a vertical scroll.
Rectangle {
    id: panel
    required property QuestList quests
    property string heading_family: "Nunito"
    property string body_family: "Nunito"

    implicitWidth: 540
    implicitHeight: 560
    // window pixels per point of the panel (the canvas's scale). The panel stands still during a
    // day: it is drawn once into a picture of the pixels it is shown with and copied each frame,
    // and drawn again only when a quest moves on or the list scrolls.
    property real shown_scale: 1.0
    layer.enabled: true
    layer.textureSize.width: Math.ceil(width * shown_scale * Screen.devicePixelRatio)
    layer.textureSize.height: Math.ceil(height * shown_scale * Screen.devicePixelRatio)
    radius: 22
    color: "#3e2a20"
    border.width: 2
    border.color: "#5d4037"

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.margins: 18
        contentWidth: width
        contentHeight: column.height
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        // a list longer than the panel shows that it scrolls: a bar always in view, and a fade
        // with an arrow at the edge where more lines wait
        ScrollBar.vertical: ScrollBar {
            policy: scroller.contentHeight > scroller.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            contentItem: Rectangle { implicitWidth: 8; radius: 4; color: "#ffb74d" }
        }

        Column {
            id: column
            width: scroller.width
            spacing: 10

            Text {
                objectName: "quest_heading"
                width: parent.width
                text: panel.quests ? panel.quests.heading : ""
                color: "#ffcc80"
                font.family: panel.heading_family
                font.weight: Font.ExtraBold
                font.pixelSize: 32 * Ease.text_scale
                style: Text.Outline
                styleColor: "#2a1a12"
            }
            Text {
                objectName: "quest_qp"
                width: parent.width
                text: panel.quests ? panel.quests.qp_text : ""
                color: "#fff3e0"
                font.family: panel.body_family
                font.weight: Font.DemiBold
                font.pixelSize: 22 * Ease.text_scale
                wrapMode: Text.WordWrap
            }
            Rectangle {  // QP toward the next level, no number on it
                objectName: "qp_bar"
                width: parent.width
                height: 18
                radius: 9
                color: "#24170f"
                Rectangle {
                    readonly property real share: panel.quests && panel.quests.qp_max > 0
                                                  ? panel.quests.qp_value / panel.quests.qp_max : 0
                    width: parent.width * share
                    height: parent.height
                    radius: 9
                    visible: share > 0
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "#ffb74d" }
                        GradientStop { position: 1; color: "#ffe082" }
                    }
                }
            }
            Item { width: 1; height: 2 }

            Repeater {
                objectName: "quest_rows"
                model: panel.quests ? panel.quests.rows : []
                Rectangle {
                    id: questRow
                    required property var modelData
                    width: column.width
                    height: lines.height + 20
                    radius: 14
                    color: questRow.modelData.edge
                    Rectangle {
                        anchors.fill: parent
                        anchors.leftMargin: 9
                        radius: 13
                        color: questRow.modelData.background
                        Rectangle { width: 14; height: parent.height; color: parent.color }
                    }
                    Column {
                        id: lines
                        x: 24
                        y: 10
                        width: parent.width - 36
                        spacing: 4
                        Text {
                            width: parent.width
                            text: questRow.modelData.text
                            color: "#ffffff"
                            font.family: panel.body_family
                            font.weight: Font.DemiBold
                            font.pixelSize: 22 * Ease.text_scale
                            wrapMode: Text.WordWrap
                        }
                        Text {
                            width: parent.width
                            text: questRow.modelData.status
                            color: questRow.modelData.status_color
                            font.family: panel.heading_family
                            font.weight: Font.ExtraBold
                            font.pixelSize: 22 * Ease.text_scale
                            wrapMode: Text.WordWrap
                        }
                        Text {
                            visible: questRow.modelData.addon_text !== ""
                            width: parent.width
                            text: questRow.modelData.addon_text
                            color: "#ffb74d"
                            font.family: panel.body_family
                            font.weight: Font.DemiBold
                            font.pixelSize: 22 * Ease.text_scale
                            wrapMode: Text.WordWrap
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "more_below"
        visible: scroller.contentY + scroller.height < scroller.contentHeight - 2
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 2
        height: 54
        radius: panel.radius
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#003e2a20" }
            GradientStop { position: 0.7; color: "#ee3e2a20" }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 2
            text: "\u25BC"
            color: "#ffb74d"
            font.pixelSize: 24 * Ease.text_scale
        }
    }
}
