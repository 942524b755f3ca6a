import QtQuick
import Lumbaroka

// One waiting customer: avatar with the initial in the type's accent, name, type line, price pill,
// the order as icons and as one line of text, the patience bar with the mood, and the serve button.
// Everything shown comes from the CustomerCard view-model; the button only calls press_serve().
Item {
    id: view
    required property CustomerCard card
    property string heading_family: "Nunito"
    property string body_family: "Nunito"
    readonly property real f: card ? card.size_factor : 1.0
    readonly property int icon_px: card ? card.icon_size : 52

    implicitWidth: 400
    implicitHeight: 320

    // a screen reader reads the customer, the order and the patience left
    Accessible.role: Accessible.Grouping
    Accessible.name: view.card ? view.card.name_text + ", " + view.card.type_text : ""
    Accessible.description: view.card ? view.card.order_text + ". " + view.card.mood_text + " (" +
                                        Math.round(view.card.patience_value) + "%)" : ""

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
        color: view.card ? view.card.accent : "#8d6e63"
        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: 12
            radius: 20
            color: view.card ? view.card.background : "#fff8e7"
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
                color: view.card ? view.card.accent : "#8d6e63"
                border.width: 3
                border.color: Qt.lighter(color, 1.5)
                Text {
                    anchors.centerIn: parent
                    text: view.card ? view.card.initial : ""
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
                    text: view.card ? view.card.name_text : ""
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
                    text: view.card ? view.card.type_text : ""
                    color: view.card && view.card.online ? "#2e7d32" : "#8d6e63"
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
                    text: view.card ? view.card.price_text : ""
                    font.family: view.heading_family
                    font.weight: Font.ExtraBold
                    font.pixelSize: 21 * view.f
                }
                radius: height / 2
                color: "#2e7d32"
                Text {
                    id: price
                    anchors.centerIn: parent
                    text: view.card ? view.card.price_text : ""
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
                // each topping's icon, already looked up: a delegate sees nothing but its model
                model: view.card ? view.card.topping_icons : []
                Rectangle {
                    required property var modelData
                    width: modelData.size + 6
                    height: modelData.size + 6
                    radius: 12
                    color: "#f3e5c8"
                    Image {
                        anchors.centerIn: parent
                        source: parent.modelData.source
                        width: parent.modelData.size
                        height: parent.modelData.size
                        sourceSize.width: parent.modelData.size * 2
                        sourceSize.height: parent.modelData.size * 2
                        fillMode: Image.PreserveAspectFit
                    }
                }
            }
            Row {
                height: view.icon_px + 6
                spacing: 2
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    source: view.card ? view.card.icon_url("cabai") : ""
                    width: view.icon_px * 0.8
                    height: width
                    sourceSize.width: width * 2
                    sourceSize.height: height * 2
                    fillMode: Image.PreserveAspectFit
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: view.card ? view.card.spice_text : ""
                    color: "#c62828"
                    font.family: view.heading_family
                    font.weight: Font.ExtraBold
                    font.pixelSize: (24 * view.f) * Ease.text_scale
                }
            }
            Rectangle {
                visible: view.card && view.card.style_text !== ""
                height: view.icon_px * 0.75
                anchors.verticalCenter: undefined
                y: (view.icon_px + 6 - height) / 2
                width: style.implicitWidth + 20
                radius: height / 2
                color: "#8d6e63"
                Text {
                    id: style
                    anchors.centerIn: parent
                    text: view.card ? view.card.style_text : ""
                    color: "#ffffff"
                    font.family: view.body_family
                    font.weight: Font.DemiBold
                    font.pixelSize: (19 * view.f) * Ease.text_scale
                }
            }
            Image {
                visible: view.card && view.card.drink_id !== ""
                source: view.card && view.card.drink_id !== "" ? view.card.icon_url(view.card.drink_id) : ""
                width: view.icon_px
                height: view.icon_px
                y: 3
                sourceSize.width: view.icon_px * 2
                sourceSize.height: view.icon_px * 2
                fillMode: Image.PreserveAspectFit
            }
        }

        // the order in words
        Text {
            width: body.width
            text: view.card ? view.card.order_text : ""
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
                    readonly property string safe_colour: Ease.patience_colors[mood_index] ?? "#56b4e9"
                    readonly property int mood_index: !view.card ? 0 : (view.card.mood === "ok" ? 0 : (view.card.mood === "warn" ? 1 : 2))
                    width: Math.max(height, parent.width * (view.card ? view.card.patience_value : 0) / 100)
                    height: parent.height
                    radius: height / 2
                    color: Ease.colour_safe ? fill.safe_colour : (view.card ? view.card.bar_color : "#66bb6a")
                    visible: view.card && view.card.patience_value > 0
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
                text: view.card ? view.card.mood_text : ""
                color: Ease.colour_safe ? "#3e2723" : (view.card ? view.card.mood_color : "#2e7d32")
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
        text: view.card ? (Ease.colour_safe && enabled ? "\u2713 " : "") + view.card.serve_text : ""
        icon_source: view.card ? view.card.icon_url("ui_serve") : ""
        icon_px: 36 * view.f
        family: view.heading_family
        text_px: 26 * view.f
        face: "#43a047"
        enabled: view.card ? view.card.can_serve && !view.card.gone : false
        onClicked: if (view.card) view.card.press_serve()
    }
}
