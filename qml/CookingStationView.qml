pragma ComponentBehavior: Bound
import QtQuick
import Lumbaroka

// The cooking station's classic layout. Left: the drawn wok and, under it, the style choices
// (and the drinks, when the station is compact). Right, top to bottom: the topping tray, the
// chili and cook controls with the spice label, the drinks row, the bowl summary and the wok cards. Toppings and chili can be tapped or dragged onto
// the wok (DragController follows one pointer by its id); while the seller is away an overlay
// covers everything and takes every press.
Item {
    id: view
    required property StationPanel panel          // what the layout shows
    readonly property CookingStation station: panel ? panel.station : null  // what it does
    property string heading_family: "Nunito"
    property string body_family: "Nunito"
    readonly property alias wok_view: wok_view
    readonly property alias drag: drag
    property real wok_width: 430  // the classic wok view is at least this wide
    // window pixels per point of this view (the canvas's scale): the tray's kept picture has the
    // pixels it is shown with
    property real shown_scale: 1.0
    // window pixels per point of the icons: each is decoded at the pixels it is shown with
    readonly property real pixel_scale: shown_scale * Screen.devicePixelRatio
    readonly property int topping_count: panel ? panel.topping_controls.length : 0
    readonly property bool small_tray: topping_count > 8
    readonly property int tray_columns: topping_count > 8 ? 5 : 4
    readonly property var labels: panel ? panel.labels : ({})
    // From the eatery on (more than eight toppings, three woks or more, drinks), and with larger
    // text at any stall, everything has to share the same height: the drinks move under the
    // styles, the bowl summary keeps a fixed slot and the wok cards their titles to one line.
    // The tray's buttons always take what height the column leaves them.
    readonly property bool compact: small_tray || Ease.text_scale > 1.0
    readonly property int tray_rows: Math.ceil(topping_count / tray_columns)
    readonly property bool drinks_shown: panel ? panel.drinks_visible : false
    // the tray's buttons: full height while they fit, else what the column leaves them
    readonly property real tile_room: rightColumn.height - tray.topPadding - controls.height - summary.height -
                                      cardsRow.height - 3 * rightColumn.spacing -
                                      (rightDrinks.visible ? rightDrinks.height + rightColumn.spacing : 0)
    readonly property real tile_height:
        Math.max(40, Math.min(small_tray ? 66 : 80, (tile_room - tray.spacing * (tray_rows - 1)) / Math.max(1, tray_rows)))

    // the drinks: a label and a button for each choice, the chosen one lit
    component DrinksRow: Row {
        id: drinks
        property real button_width: 150
        property real none_width: 100  // the "no drink" choice, which says its name
        readonly property real label_width: drinks_label.implicitWidth
        spacing: 10
        height: 60
        Text {
            id: drinks_label
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            text: view.labels.drinks || ""
            color: "#ffcc80"
            font.family: view.heading_family
            font.weight: Font.ExtraBold
            font.pixelSize: (view.compact ? 20 : 24) * Ease.text_scale
        }
        Repeater {
            model: view.panel ? view.panel.drink_choices.length : 0
            CookingStationViewButton {
                required property int index
                readonly property var info: view.panel.drink_choices[index] || ({})
                pixel_scale: view.pixel_scale
                width: info.id ? drinks.button_width : drinks.none_width
                height: drinks.height
                text: info.id ? "" : (info.name || "")
                spoken: info.name || ""
                icon_source: info.icon || ""
                icon_px: Math.min(44, drinks.height - 14)
                face: info.id ? "#4fc3f7" : "#78909c"
                lit: info.on || false
                dim_when_off: true
                family: view.heading_family
                text_px: 22
                onClicked: view.station.choose_drink(info.id)
            }
        }
    }

    implicitWidth: 1320
    implicitHeight: 620

    // one frame of the drawn wok's own animation
    function tick(delta) { wok_view.tick(delta) }

    // where a tapped ingredient flies from: the centre of its control, in the wok view's frame
    function tap_origin(id, control) {
        if (wok_view.tap_from)
            wok_view.tap_from(id, wok_view.mapFromItem(control, control.width / 2, control.height / 2))
    }

    Rectangle {
        anchors.fill: parent
        radius: 24
        color: "#2a1a12"
        border.width: 2
        border.color: "#4e342e"
    }

    DragController {
        id: drag
        objectName: "drag_controller"
        anchors.fill: parent
        station: view.station
        wok: wok_view
        z: 1

        Row {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 18

            // ---- left: the wok and the styles
            Column {
                id: leftColumn
                width: view.wok_width
                height: parent.height
                spacing: 10
                WokView {
                    id: wok_view
                    objectName: "wok_view"
                    station: view.station
                    reduce_motion: Ease.reduce_motion
                    text_scale: Ease.text_scale
                    width: parent.width
                    height: parent.height - (styles.visible ? styles.height + parent.spacing : 0) -
                            (leftDrinks.visible ? leftDrinks.height + parent.spacing : 0)
                }
                Row {
                    id: styles
                    visible: view.panel ? view.panel.styles_visible : false
                    spacing: 8
                    height: 60
                    // kept as a picture, as the tray is: the styles change only when the player picks one
                    layer.enabled: true
                    layer.textureSize.width: Math.ceil(width * view.shown_scale * Screen.devicePixelRatio)
                    layer.textureSize.height: Math.ceil(height * view.shown_scale * Screen.devicePixelRatio)
                    Repeater {
                        model: view.panel ? view.panel.style_choices.length : 0
                        CookingStationViewButton {
                            required property int index
                            readonly property var info: view.panel.style_choices[index] || ({})
                            pixel_scale: view.pixel_scale
                            width: (leftColumn.width - 8 * (view.panel.style_choices.length - 1)) /
                                   view.panel.style_choices.length
                            height: 60
                            text: info.name || ""
                            face: "#8d6e63"
                            lit: info.on || false
                            family: view.heading_family
                            text_px: 22
                            onClicked: view.station.choose_style(info.id)
                        }
                    }
                }
                DrinksRow {
                    id: leftDrinks
                    objectName: "drinks"
                    visible: view.compact && view.drinks_shown
                    height: 56
                    // the label and every choice side by side in the column's width
                    readonly property int choices: view.panel ? view.panel.drink_choices.length : 0
                    none_width: 88
                    button_width: choices > 1 ? (leftColumn.width - label_width - spacing * choices - none_width) / (choices - 1) : 0
                }
            }

            // ---- right: the tray and everything else
            Column {
                id: rightColumn
                width: parent.width - leftColumn.width - parent.spacing
                height: parent.height
                spacing: 10

                Flow {
                    id: tray
                    objectName: "tray"
                    width: parent.width + rightPadding
                    spacing: view.compact ? 6 : 10
                    topPadding: 8  // room for the counts that stand out above the buttons
                    rightPadding: 8  // and at the right of the last column
                    // The tray stands still while the woks cook: it is drawn once into a picture
                    // of the pixels it is shown with and copied each frame, and drawn again only
                    // when a button changes (a count, a topping chosen).
                    layer.enabled: true
                    layer.textureSize.width: Math.ceil(width * view.shown_scale * Screen.devicePixelRatio)
                    layer.textureSize.height: Math.ceil(height * view.shown_scale * Screen.devicePixelRatio)
                    Repeater {
                        model: view.topping_count
                        CookingStationViewDragButton {
                            required property int index
                            readonly property var info: view.panel.topping_controls[index] || ({})
                            objectName: "topping_" + (info.id || "")
                            pixel_scale: view.pixel_scale
                            width: (tray.width - tray.rightPadding - tray.spacing * (view.tray_columns - 1)) /
                                   view.tray_columns
                            height: view.tile_height
                            topPadding: 3
                            bottomPadding: 3
                            // a full tray's small tiles say the short name; a screen reader the whole
                            text: (view.small_tray ? info.short : info.name) || info.name || ""
                            spoken: info.name || ""
                            badge: info.stock !== undefined ? String(info.stock) : ""
                            icon_source: info.icon || ""
                            icon_px: Math.min(view.small_tray ? 32 : 40, view.tile_height - 20)
                            face: info.color || "#ffcc80"
                            lit: info.on || false
                            enabled: info.enabled !== false
                            family: view.body_family
                            text_px: 24
                            wrap: true
                            leftPadding: 8
                            rightPadding: 24  // the count stands at the top right
                            drag_payload: info.payload || ({})
                            onTapped: {
                                if (!lit) view.tap_origin(info.id, this)
                                view.station.toggle_topping(info.id, !lit)
                            }
                        }
                    }
                }

                Row {  // chili, spice, cook, reset
                    id: controls
                    width: parent.width
                    height: view.compact ? 56 : 66
                    spacing: 10
                    // kept as a picture, as the tray is: it changes only when the bowl or a wok does
                    layer.enabled: true
                    layer.textureSize.width: Math.ceil(width * view.shown_scale * Screen.devicePixelRatio)
                    layer.textureSize.height: Math.ceil(height * view.shown_scale * Screen.devicePixelRatio)
                    // a larger text widens the controls as far as the row has room
                    readonly property real k: Math.max(1, Math.min(Ease.text_scale, (width - 5 * spacing) / 720))
                    CookingStationViewDragButton {
                        id: chili
                        objectName: "chili_button"
                        pixel_scale: view.pixel_scale
                        width: 200 * controls.k
                        height: parent.height
                        text: view.labels.chili || ""
                        icon_source: view.station ? view.station.icon_url("cabai") : ""
                        icon_px: 40
                        face: "#c62828"
                        dim_when_off: false
                        drag_blocked: false
                        enabled: view.panel ? view.panel.chili_enabled : false
                        family: view.heading_family
                        text_px: 22
                        drag_payload: ({ "kind": "chili" })
                        onTapped: {
                            view.tap_origin("chili", this)
                            view.station.tap_chili()
                        }
                    }
                    CookingStationViewButton {
                        id: minus
                        objectName: "chili_minus"
                        pixel_scale: view.pixel_scale
                        width: 70 * controls.k
                        height: parent.height
                        text: view.labels.chili_minus || "-1"
                        face: "#8e3b2f"
                        enabled: view.panel ? view.panel.chili_minus_enabled : false
                        family: view.heading_family
                        onClicked: view.station.remove_chili()
                    }
                    Text {
                        id: spice
                        width: 150 * controls.k
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignHCenter
                        text: view.panel ? view.panel.spice_text : ""
                        color: view.panel ? view.panel.spice_color : "#fff3e0"
                        font.family: view.heading_family
                        font.weight: Font.ExtraBold
                        font.pixelSize: 26 * Ease.text_scale
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 22
                    }
                    Item {
                        width: Math.max(0, controls.width - chili.width - minus.width - spice.width - cook.width - reset.width - 5 * 10)
                        height: 1
                    }
                    CookingStationViewButton {
                        id: cook
                        objectName: "cook_button"
                        pixel_scale: view.pixel_scale
                        width: 170 * controls.k
                        height: parent.height
                        text: view.labels.cook || ""
                        icon_source: view.station ? view.station.icon_url("ui_cook") : ""
                        icon_px: 38
                        face: "#2e7d32"
                        enabled: view.panel ? view.panel.cook_enabled : false
                        family: view.heading_family
                        onClicked: view.station.cook()
                    }
                    CookingStationViewButton {
                        id: reset
                        pixel_scale: view.pixel_scale
                        width: 130 * controls.k
                        height: parent.height
                        text: view.labels.clear || ""
                        face: "#6d4c41"
                        enabled: view.panel ? view.panel.clear_enabled : false
                        family: view.heading_family
                        onClicked: view.station.clear_builder()
                    }
                }

                DrinksRow {
                    id: rightDrinks
                    objectName: "drinks"
                    visible: !view.compact && view.drinks_shown
                }

                Text {  // the bowl summary
                    id: summary
                    objectName: "summary"
                    width: parent.width
                    text: view.panel ? view.panel.summary_text : ""
                    color: view.panel ? view.panel.summary_color : "#ffcc80"
                    font.family: view.body_family
                    font.weight: Font.DemiBold
                    font.pixelSize: 23 * Ease.text_scale
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    fontSizeMode: view.compact ? Text.Fit : Text.FixedSize
                    minimumPixelSize: 22
                    // a slot of its own whatever the bowl holds, so nothing moves as it fills: two
                    // lines, or (compact) a line at full size or two at the smallest size
                    height: view.compact ? Math.max(Math.ceil(font.pixelSize * 1.4), 60) : Math.ceil(summary_metrics.lineSpacing * 2)
                    FontMetrics { id: summary_metrics; font: summary.font }
                }

                Item {  // the wok cards, at the bottom
                    width: parent.width
                    height: parent.height - y
                    Row {
                        id: cardsRow
                        anchors.bottom: parent.bottom
                        width: parent.width
                        spacing: 12
                        Repeater {
                            model: view.panel && view.panel.wok_cards_visible ? view.panel.wok_count : 0
                            WokCard {
                                required property int index
                                station: view.station
                                pixel_scale: view.pixel_scale
                                wok_index: index
                                width: Math.min(440, (rightColumn.width - 12 * (view.panel.wok_count - 1)) /
                                                     Math.max(1, view.panel.wok_count))
                                heading_family: view.heading_family
                                body_family: view.body_family
                                compact: view.compact
                                title_lines: view.panel.wok_count >= 3 ? 1 : 2
                            }
                        }
                    }
                }
            }
        }

        // the ingredient under the finger, 40 pixels above it so the finger does not hide it
        Image {
            objectName: "drag_ghost"
            visible: drag.ghost_visible
            source: drag.ghost_icon !== "" && view.station ? view.station.icon_url(drag.ghost_icon) : ""
            width: 130
            height: 130
            x: drag.ghost_center.x - width / 2
            y: drag.ghost_center.y - height / 2
            sourceSize.width: Math.ceil(width * view.pixel_scale)
            sourceSize.height: Math.ceil(height * view.pixel_scale)
            opacity: 0.92
            z: 100
            enabled: false
        }
    }

    // the seller is away from the stove: the woks keep cooking, nothing else can be done
    Rectangle {
        objectName: "away_overlay"
        anchors.fill: parent
        visible: view.panel ? view.panel.away : false
        color: "#99000000"
        radius: 24
        z: 10
        MultiPointTouchArea {
            anchors.fill: parent
            mouseEnabled: true
        }
        Text {
            anchors.centerIn: parent
            width: parent.width * 0.7
            text: view.panel ? view.panel.away_text : ""
            color: "#fff3e0"
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.family: view.heading_family
            font.weight: Font.ExtraBold
            font.pixelSize: 36 * Ease.text_scale
            style: Text.Outline
            styleColor: "#000000"
        }
    }
}
