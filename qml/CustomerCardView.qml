pragma ComponentBehavior: Bound
import QtQuick
import Lumbaroka

// One waiting customer: avatar (the type's face by mood, or the initial) in the type's accent, name,
// type line, price pill, the order as icons and as one line of text (when the card has room), the
// patience bar with the mood (a narrow card shows its price there instead), and the serve button.
// A compact card (a crowded street) gives the type line a row of its own under the head, wrapped
// rather than cut, and draws the order's icons as large as the room above the patience line lets
// them be; needed_height tells its row how tall the card must be for all of it at a small size.
// Everything shown comes from the CustomerCard view-model; the button only calls press_serve().
// A card the ready dish fits wears a gold border and a check mark; a card that moved into a freed
// place slides there from where it stood.
Item {
    id: view
    required property CustomerCard card
    property real slide_step: width + 18  // how far one place in the row is
    readonly property bool sliding: slide_in.running
    property string heading_family: "Nunito"
    property string body_family: "Nunito"
    readonly property real f: card ? card.size_factor : 1.0
    readonly property int icon_px: card ? card.icon_size : 52
    // window pixels per point of the card (the canvas's scale on the screen): the faces and icons
    // are decoded at the pixels they are shown with
    property real pixel_scale: 2
    readonly property int min_px: 22  // no text of the service screen is smaller
    readonly property bool pill_in_head: width >= 360  // a narrow card shows its price by the patience bar
    readonly property bool compact: card ? card.compact : false
    // the content's margins: a compact card keeps more of its narrow width for the words
    readonly property int pad_left: compact ? 20 : 26
    readonly property int pad_right: compact ? 8 : 14
    // the order's icon size: the card's own, or on a compact card the largest that keeps the order
    // above the patience line (never below smallest_px; the row makes the card tall enough for that)
    readonly property int smallest_px: 30
    readonly property real order_room: patience.y - body.spacing - body.y - orderIcons.y
    readonly property int order_px: {
        if (!compact) return icon_px
        for (let s = icon_px; s > smallest_px; s -= 2)
            if (order_height(s) <= order_room) return s
        return smallest_px
    }
    function joined(parts: list<string>, sep: string): string {
        let out = ""
        for (let i = 0; i < parts.length; ++i) out += (i > 0 ? sep : "") + parts[i]
        return out
    }
    // the height the order's flow takes with icons of s pixels, laid out as the Flow lays it
    function order_height(s) {
        if (!card) return 0
        const widths = []
        for (let i = 0; i < card.topping_icons.length; ++i) widths.push(s + 6)
        widths.push(Math.min(body.width, s * 0.8 + 2 + spiceLabel.implicitWidth))
        if (card.style_text !== "") widths.push(styleLabel.implicitWidth + 20)
        if (card.drink_id !== "") widths.push(s)
        let rows = 1, x = 0
        for (const w of widths) {
            if (x > 0 && x + w > body.width) {
                rows += 1
                x = 0
            }
            x += w + orderIcons.spacing
        }
        return rows * (s + 6) + (rows - 1) * orderIcons.spacing
    }
    // how tall a compact card must be for its head, its type line, the order at the smallest icons,
    // the patience line and the serve button; 0 for a card that keeps the row's height
    readonly property real needed_height: !compact ? 0 : body.anchors.topMargin + orderIcons.y + order_height(smallest_px) +
                                                         2 * body.spacing + patience.height + serve.height + serve.anchors.bottomMargin

    component PricePill: Rectangle {
        id: pill_face
        property string text: ""
        property string family: "Nunito"
        property real max_width: 1e6  // a narrower room makes the price smaller, never below the floor
        height: 40
        width: Math.min(priceText.implicitWidth + 24, max_width)
        radius: height / 2
        color: "#2e7d32"
        Text {
            id: priceText
            anchors.centerIn: parent
            width: Math.min(implicitWidth, pill_face.width - 24)
            horizontalAlignment: Text.AlignHCenter
            text: pill_face.text
            color: "#ffffff"
            font.family: pill_face.family
            font.weight: Font.ExtraBold
            font.pixelSize: 22 * Ease.text_scale
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 22
        }
    }

    implicitWidth: 400
    implicitHeight: 320

    // a screen reader reads the customer, the order and the patience left
    Accessible.role: Accessible.Grouping
    Accessible.name: view.card ? view.card.name_text + ", " + view.card.type_text : ""
    Accessible.description: view.card ? view.card.order_text + ". " + view.card.mood_text + " (" +
                                        Math.round(view.card.patience_value) + "%)" : ""

    // the slide into the freed place: the card starts where it stood and glides left
    transform: Translate { id: slide }
    NumberAnimation {
        id: slide_in
        target: slide
        property: "x"
        to: 0
        duration: 220
        easing.type: Easing.OutCubic
    }
    function start_slide() {
        if (!view.card || !view.card.settling || view.card.slid_slots <= 0) return
        if (Ease.reduce_motion) {  // reduced motion: the card fades in at its new place
            fade_in.restart()
            return
        }
        slide.x = view.card.slid_slots * view.slide_step
        slide_in.restart()
    }
    NumberAnimation {
        id: fade_in
        target: view
        property: "opacity"
        from: 0.2
        to: 1
        duration: 220
    }
    Component.onCompleted: start_slide()
    Connections {
        target: view.card
        function onSlid() { view.start_slide() }
    }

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
        anchors.leftMargin: view.pad_left
        anchors.rightMargin: view.pad_right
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
                // the type's drawn face with the mood's features over it; the initial for a type with none
                Image {
                    id: face_art
                    objectName: "card_face"
                    anchors.centerIn: parent
                    width: parent.width - 4
                    height: width
                    visible: source != ""
                    source: view.card ? view.card.face_url : ""
                    sourceSize.width: Math.min(192, Math.ceil(width * view.pixel_scale))
                    sourceSize.height: Math.min(192, Math.ceil(height * view.pixel_scale))
                    fillMode: Image.PreserveAspectFit
                    Image {
                        objectName: "card_mood_face"
                        anchors.fill: parent
                        source: view.card ? view.card.mood_face_url : ""
                        sourceSize: face_art.sourceSize
                        fillMode: Image.PreserveAspectFit
                    }
                }
                Text {
                    objectName: "card_initial"
                    visible: !face_art.visible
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
                anchors.leftMargin: 10
                anchors.right: view.pill_in_head ? pill.left : parent.right
                anchors.rightMargin: view.pill_in_head ? 8 : 0
                anchors.verticalCenter: parent.verticalCenter
                spacing: 0
                Text {
                    objectName: "card_name"
                    width: parent.width
                    height: typeLine.visible ? 36 * view.f : 66 * view.f
                    text: view.card ? view.card.name_text : ""
                    color: "#3e2723"
                    font.family: view.heading_family
                    font.weight: Font.ExtraBold
                    font.pixelSize: (28 * view.f) * Ease.text_scale
                    fontSizeMode: Text.Fit
                    minimumPixelSize: view.min_px
                    wrapMode: Text.WordWrap
                    maximumLineCount: typeLine.visible ? 1 : 2
                    verticalAlignment: Text.AlignVCenter
                    lineHeight: 0.9
                }
                Text {
                    id: typeLine
                    objectName: "card_type"
                    visible: !view.compact && text !== ""
                    width: parent.width
                    text: view.card ? view.card.type_text : ""
                    color: view.card && view.card.online ? "#2e7d32" : "#8d6e63"
                    font.family: view.body_family
                    font.weight: Font.DemiBold
                    font.pixelSize: view.min_px * Ease.text_scale
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: view.min_px
                    wrapMode: Text.WordWrap
                    maximumLineCount: 1
                }
            }
            PricePill {
                id: pill
                text: view.card ? view.card.price_text : ""
                family: view.heading_family
                height: 40 * view.f
                visible: view.pill_in_head
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        // a compact card's type line: the whole card wide, on as many lines as it takes
        Text {
            id: compactType
            objectName: "card_type"
            visible: view.compact && text !== ""
            width: body.width
            height: contentHeight  // as tall as the lines at the size they are drawn
            text: view.card ? view.joined(view.card.type_parts, " · ") : ""
            color: view.card && view.card.online ? "#2e7d32" : "#8d6e63"
            font.family: view.body_family
            font.weight: Font.DemiBold
            font.pixelSize: view.min_px * Ease.text_scale
            // a word longer than the card is wide makes the whole line smaller, never below the floor
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: view.min_px
            wrapMode: Text.WordWrap
            lineHeight: 0.9
        }

        // the order as icons
        Flow {
            id: orderIcons
            objectName: "order_icons"
            width: body.width
            spacing: 6
            height: Math.max(view.order_px, childrenRect.height)
            Repeater {
                // each topping's icon, already looked up: a delegate sees nothing but its model
                model: view.card ? view.card.topping_icons : []
                Rectangle {
                    required property var modelData
                    width: view.order_px + 6
                    height: view.order_px + 6
                    radius: 12
                    color: "#f3e5c8"
                    Image {
                        anchors.centerIn: parent
                        source: parent.modelData.source
                        width: view.order_px
                        height: view.order_px
                        sourceSize.width: Math.ceil(parent.modelData.size * view.pixel_scale)
                        sourceSize.height: Math.ceil(parent.modelData.size * view.pixel_scale)
                        fillMode: Image.PreserveAspectFit
                    }
                }
            }
            Row {
                height: view.order_px + 6
                spacing: 2
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    source: view.card ? view.card.icon_url("cabai") : ""
                    width: view.order_px * 0.8
                    height: width
                    sourceSize.width: Math.ceil(width * view.pixel_scale)
                    sourceSize.height: Math.ceil(height * view.pixel_scale)
                    fillMode: Image.PreserveAspectFit
                }
                Text {
                    id: spiceLabel
                    anchors.verticalCenter: parent.verticalCenter
                    // "tidak pedas" on a narrow card: smaller, never below the floor
                    width: Math.min(implicitWidth, body.width - view.order_px * 0.8 - 2)
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: view.min_px
                    text: view.card ? view.card.spice_text : ""
                    color: "#c62828"
                    font.family: view.heading_family
                    font.weight: Font.ExtraBold
                    font.pixelSize: (Math.max(view.min_px, 24 * view.f)) * Ease.text_scale
                }
            }
            Rectangle {
                visible: view.card && view.card.style_text !== ""
                height: Math.max(view.order_px * 0.75, styleLabel.implicitHeight)
                anchors.verticalCenter: undefined
                y: (view.order_px + 6 - height) / 2
                width: styleLabel.implicitWidth + 20
                radius: height / 2
                color: "#8d6e63"
                Text {
                    id: styleLabel
                    anchors.centerIn: parent
                    text: view.card ? view.card.style_text : ""
                    color: "#ffffff"
                    font.family: view.body_family
                    font.weight: Font.DemiBold
                    font.pixelSize: view.min_px * Ease.text_scale
                }
            }
            Image {
                visible: view.card && view.card.drink_id !== ""
                source: view.card && view.card.drink_id !== "" ? view.card.icon_url(view.card.drink_id) : ""
                width: view.order_px
                height: view.order_px
                y: 3
                sourceSize.width: Math.ceil(view.icon_px * view.pixel_scale)
                sourceSize.height: Math.ceil(view.icon_px * view.pixel_scale)
                fillMode: Image.PreserveAspectFit
            }

        }

        // the order in words: wrapped, and smaller (never below the floor) rather than cut; on a
        // card too short for two lines it gives way (the icons above say the same)
        Text {
            objectName: "order_text"
            // measured from the icons above, not from its own place: the column places a hidden
            // text nowhere, and a room read from that would never let it show again
            readonly property real room: patience.y - body.y - (orderIcons.y + orderIcons.height + body.spacing) - body.spacing
            // shown only where it fits whole at its smallest size
            visible: room >= Math.max(2 * view.min_px * lineHeight * Ease.text_scale, orderProbe.implicitHeight)
            width: body.width
            height: Math.max(0, room)
            text: view.card ? view.card.order_text : ""
            color: "#5d4037"
            font.family: view.body_family
            font.weight: Font.DemiBold
            font.pixelSize: 24 * Ease.text_scale
            fontSizeMode: Text.Fit
            minimumPixelSize: view.min_px
            wrapMode: Text.WordWrap
            lineHeight: 0.92
        }
    }

    // the order in words at the smallest size it may take: how tall it is there
    Text {
        id: orderProbe
        visible: false
        width: body.width
        text: view.card ? view.card.order_text : ""
        font.family: view.body_family
        font.weight: Font.DemiBold
        font.pixelSize: view.min_px
        wrapMode: Text.WordWrap
        lineHeight: 0.92
    }

    // patience and mood (or the price, on a narrow card), just above the serve button
    // (on a card too narrow for both side by side the price goes under the bar)
    Grid {
            id: patience
            objectName: "patience"
            x: body.x
            y: serve.y - height - body.spacing
            width: body.width
            columns: track.width < body.width ? 2 : 1
            columnSpacing: 10
            rowSpacing: body.spacing
            verticalItemAlignment: Grid.AlignVCenter
            Rectangle {
                id: track
                readonly property real beside: body.width - (view.pill_in_head ? mood.width : rowPill.width) - 10
                width: beside >= 40 ? beside : body.width
                height: 18 * view.f
                radius: height / 2
                color: "#d7ccc8"
                Rectangle {
                    id: fill
                    readonly property int mood_index: !view.card ? 0 : (view.card.mood === "ok" ? 0 : (view.card.mood === "warn" ? 1 : 2))
                    readonly property string safe_colour: Ease.patience_colors[mood_index] ?? "#56b4e9"
                    width: Math.max(height, parent.width * (view.card ? view.card.patience_value : 0) / 100)
                    height: parent.height
                    radius: height / 2
                    color: Ease.colour_safe ? fill.safe_colour : (view.card ? view.card.bar_color : "#66bb6a")
                    visible: view.card && view.card.patience_value > 0
                    clip: true
                    // colour-safe: a calm bar is plain, an impatient one striped, one about to go crossed
                    Canvas {
                        id: pattern
                        anchors.fill: parent
                        visible: Ease.colour_safe && fill.mood_index > 0
                        property int kind: fill.mood_index
                        onKindChanged: requestPaint()
                        onVisibleChanged: requestPaint()
                        onHeightChanged: requestPaint()
                        onPaint: {
                            const c = getContext("2d")
                            const h = pattern.height
                            c.reset()
                            c.strokeStyle = "rgba(0, 0, 0, 0.5)"
                            c.lineWidth = 3
                            c.beginPath()
                            for (let x = -h; x < 500; x += 10) {
                                c.moveTo(x, h); c.lineTo(x + h, 0)
                                if (pattern.kind === 2) { c.moveTo(x, 0); c.lineTo(x + h, h) }
                            }
                            c.stroke()
                        }
                    }
                }
            }
            Text {
                id: mood
                visible: view.pill_in_head
                width: implicitWidth
                text: view.card ? view.card.mood_text : ""
                color: Ease.colour_safe ? "#3e2723" : (view.card ? view.card.mood_color : "#2e7d32")
                font.family: view.heading_family
                font.weight: Font.ExtraBold
                font.pixelSize: view.min_px * Ease.text_scale
            }
            // a narrow card shows its price here, beside the bar, whose colour tells the mood
            PricePill {
                id: rowPill
                visible: !view.pill_in_head
                max_width: body.width
                text: view.card ? view.card.price_text : ""
                family: view.heading_family
                height: 40 * view.f
            }
        }

    CookingStationViewButton {
        id: serve
        objectName: "serve_button"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: view.pad_left
        anchors.rightMargin: view.pad_right
        anchors.bottomMargin: 12 * view.f
        height: 64 * view.f
        text: view.card ? view.card.serve_text : ""
        icon_source: view.card ? view.card.icon_url("ui_serve") : ""
        icon_px: 36 * view.f
        pixel_scale: view.pixel_scale
        family: view.heading_family
        text_px: Math.max(view.min_px, 26 * view.f)
        face: "#43a047"
        enabled: view.card ? view.card.can_serve && !view.card.gone : false
        onClicked: if (view.card) view.card.press_serve()
    }

    // the ready dish fits this order: a gold frame and a check mark
    Rectangle {
        objectName: "fit_highlight"
        visible: view.card ? view.card.fits_ready_dish : false
        anchors.fill: parent
        anchors.margins: -5
        radius: face.radius + 5
        color: "transparent"
        border.width: 6
        border.color: "#ffd54f"
        Rectangle {
            objectName: "fit_check"
            width: 46
            height: 46
            radius: 23
            x: parent.width - width + 10
            y: -12
            color: "#2e7d32"
            border.width: 4
            border.color: "#ffd54f"
            Item {  // the tick: a short and a long stroke meeting at the bottom
                anchors.fill: parent
                Rectangle {
                    width: 5; height: 14; radius: 2.5
                    x: 13; y: 18
                    rotation: -45
                    transformOrigin: Item.Bottom
                    color: "#ffffff"
                }
                Rectangle {
                    width: 5; height: 24; radius: 2.5
                    x: 19; y: 8
                    rotation: 40
                    transformOrigin: Item.Bottom
                    color: "#ffffff"
                }
            }
        }
    }
}
