import QtQuick
import QtQuick.Controls.Basic
import Lumbaroka

// One waiting customer: avatar with the initial in the type's accent, name, type line, price pill,
// the order as icons and as one line of text, the patience bar with the mood, and the serve button.
// Everything shown comes from the CustomerCard view-model; the button only calls press_serve().
Item {
    id: view
    required property var card
    property string heading_family: "Nunito"
    property string body_family: "Nunito"
    readonly property real f: card ? card.size_factor : 1.0
    readonly property int icon_px: card ? card.icon_size : 52

    implicitWidth: 400
    implicitHeight: 320

    // a screen reader reads the customer, the order and the patience left
    Accessible.role: Accessible.Grouping
    Accessible.name: card ? card.name_text + ", " + card.type_text : ""
    Accessible.description: card ? card.order_text + ". " + card.mood_text + " (" + Math.round(card.patience_value) + "%)" : ""

    Rectangle {  // shadow
        anchors.fill: face
        anchors.topMargin: 6
        anchors.leftMargin: 3
        anchors.rightMargin: -3
        anchors.bottomMargin: -6
        radius: face.radius
        color: "#66000000"
    }
    Rectangle {  // the accent edge, showing at the left of the card
        id: face
        anchors.fill: parent
        radius: 22
        color: card ? card.accent : "#8d6e63"
        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: 12
            radius: 20
            color: card ? card.background : "#fff8e7"
            Rectangle {  // square off the left corners against the edge
                width: 22
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                color: parent.color
            }
        }
    }

    Column {
        id: body
        anchors.fill: parent
        anchors.leftMargin: 26
        anchors.rightMargin: 14
        anchors.topMargin: 12 * view.f
        anchors.bottomMargin: 12 * view.f
        spacing: 8 * view.f

        // head: avatar, name and type line, price pill
        Item {
            width: body.width
            height: 66 * view.f
            Rectangle {
                id: avatar
                width: 62 * view.f
                height: width
                radius: width / 2
                anchors.verticalCenter: parent.verticalCenter
                color: card ? card.accent : "#8d6e63"
                border.width: 3
                border.color: Qt.lighter(color, 1.5)
                Text {
                    anchors.centerIn: parent
                    text: card ? card.initial : ""
                    color: "#ffffff"
                    font.family: view.heading_family
                    font.weight: Font.ExtraBold
                    font.pixelSize: (34 * view.f) * Ease.text_scale
                }
            }
            Column {
                anchors.left: avatar.right
                anchors.leftMargin: 12
                anchors.right: pill.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 0
                Text {
                    width: parent.width
                    text: card ? card.name_text : ""
                    color: "#3e2723"
                    font.family: view.heading_family
                    font.weight: Font.ExtraBold
                    font.pixelSize: (28 * view.f) * Ease.text_scale
                    fontSizeMode: Text.HorizontalFit  // a larger text grows as far as the card has room
                    minimumPixelSize: 28 * view.f
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Text {
                    width: parent.width
                    text: card ? card.type_text : ""
                    color: card && card.online ? "#2e7d32" : "#8d6e63"
                    font.family: view.body_family
                    font.weight: Font.DemiBold
                    font.pixelSize: (19 * view.f) * Ease.text_scale
                    fontSizeMode: Text.HorizontalFit  // a larger text grows as far as the card has room
                    minimumPixelSize: 19 * view.f
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            Rectangle {
                id: pill
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                height: 40 * view.f
                // as wide as the price at the ordinary text size: a larger text fills it, the name keeps its room
                width: price_width.advanceWidth + 24
                TextMetrics {
                    id: price_width
                    text: card ? card.price_text : ""
                    font.family: view.heading_family
                    font.weight: Font.ExtraBold
                    font.pixelSize: 21 * view.f
                }
                radius: height / 2
                color: "#2e7d32"
                Text {
                    id: price
                    anchors.centerIn: parent
                    text: card ? card.price_text : ""
                    color: "#ffffff"
                    font.family: view.heading_family
                    font.weight: Font.ExtraBold
                    font.pixelSize: (21 * view.f) * Ease.text_scale
                    width: Math.min(implicitWidth, pill.width - 12)
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 21 * view.f
                }
            }
        }

        // the order as icons
        Flow {
            width: body.width
            spacing: 6
            height: Math.max(view.icon_px, childrenRect.height)
            Repeater {
                model: card ? card.topping_ids : []
                Rectangle {
                    width: view.icon_px + 6
                    height: view.icon_px + 6
                    radius: 12
                    color: "#f3e5c8"
                    Image {
                        anchors.centerIn: parent
                        source: "qrc:/assets/icons/" + modelData + ".png"
                        width: view.icon_px
                        height: view.icon_px
                        sourceSize: Qt.size(view.icon_px * 2, view.icon_px * 2)
                        fillMode: Image.PreserveAspectFit
                    }
                }
            }
            Row {
                height: view.icon_px + 6
                spacing: 2
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    source: "qrc:/assets/icons/cabai.png"
                    width: view.icon_px * 0.8
                    height: width
                    sourceSize: Qt.size(width * 2, height * 2)
                    fillMode: Image.PreserveAspectFit
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: card ? card.spice_text : ""
                    color: "#c62828"
                    font.family: view.heading_family
                    font.weight: Font.ExtraBold
                    font.pixelSize: (24 * view.f) * Ease.text_scale
                }
            }
            Rectangle {
                visible: card && card.style_text !== ""
                height: view.icon_px * 0.75
                anchors.verticalCenter: undefined
                y: (view.icon_px + 6 - height) / 2
                width: style.implicitWidth + 20
                radius: height / 2
                color: "#8d6e63"
                Text {
                    id: style
                    anchors.centerIn: parent
                    text: card ? card.style_text : ""
                    color: "#ffffff"
                    font.family: view.body_family
                    font.weight: Font.DemiBold
                    font.pixelSize: (19 * view.f) * Ease.text_scale
                }
            }
            Image {
                visible: card && card.drink_id !== ""
                source: card && card.drink_id !== "" ? "qrc:/assets/icons/" + card.drink_id + ".png" : ""
                width: view.icon_px
                height: view.icon_px
                y: 3
                sourceSize: Qt.size(view.icon_px * 2, view.icon_px * 2)
                fillMode: Image.PreserveAspectFit
            }
        }

        // the order in words
        Text {
            width: body.width
            text: card ? card.order_text : ""
            color: "#5d4037"
            font.family: view.body_family
            font.weight: Font.DemiBold
            font.pixelSize: (19 * view.f) * Ease.text_scale
            fontSizeMode: Text.HorizontalFit  // a larger text grows as far as the card has room
            minimumPixelSize: 19 * view.f
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        // patience and mood
        Row {
            width: body.width
            spacing: 10
            Rectangle {
                id: track
                width: body.width - mood.width - 10
                height: 18 * view.f
                radius: height / 2
                anchors.verticalCenter: parent.verticalCenter
                color: "#d7ccc8"
                Rectangle {
                    id: fill
                    readonly property int mood_index: !card ? 0 : (card.mood === "ok" ? 0 : (card.mood === "warn" ? 1 : 2))
                    width: Math.max(height, parent.width * (card ? card.patience_value : 0) / 100)
                    height: parent.height
                    radius: height / 2
                    color: Ease.colour_safe ? Ease.cues.patience[mood_index] : (card ? card.bar_color : "#66bb6a")
                    visible: card && card.patience_value > 0
                    clip: true
                    // colour-safe: a calm bar is plain, an impatient one striped, one about to go crossed
                    Canvas {
                        anchors.fill: parent
                        visible: Ease.colour_safe && fill.mood_index > 0
                        property int pattern: fill.mood_index
                        onPatternChanged: requestPaint()
                        onVisibleChanged: requestPaint()
                        onHeightChanged: requestPaint()
                        onPaint: {
                            const c = getContext("2d")
                            c.reset()
                            c.strokeStyle = "rgba(0, 0, 0, 0.5)"
                            c.lineWidth = 3
                            c.beginPath()
                            for (let x = -height; x < 500; x += 10) {
                                c.moveTo(x, height); c.lineTo(x + height, 0)
                                if (pattern === 2) { c.moveTo(x, 0); c.lineTo(x + height, height) }
                            }
                            c.stroke()
                        }
                    }
                }
            }
            Text {
                id: mood
                width: Math.min(implicitWidth, body.width * 0.45)
                text: card ? card.mood_text : ""
                color: Ease.colour_safe ? "#3e2723" : (card ? card.mood_color : "#2e7d32")
                font.family: view.heading_family
                font.weight: Font.ExtraBold
                font.pixelSize: (20 * view.f) * Ease.text_scale
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 20 * view.f
                elide: Text.ElideRight
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    CookingStationViewButton {
        id: serve
        objectName: "serve_button"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 26
        anchors.rightMargin: 14
        anchors.bottomMargin: 12 * view.f
        height: 64 * view.f
        // colour-safe: a card that can be served now also says so with a check mark
        text: card ? (Ease.colour_safe && enabled ? "\u2713 " : "") + card.serve_text : ""
        icon_id: "ui_serve"
        icon_px: 36 * view.f
        family: view.heading_family
        text_px: 26 * view.f
        face: "#43a047"
        enabled: card ? card.can_serve && !card.gone : false
        onClicked: if (card) card.press_serve()
    }
}
