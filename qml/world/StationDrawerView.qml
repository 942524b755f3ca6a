pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Lumbaroka
import ".."

// The cooking station as the street's side panel shows it: one tall column. At the top the order
// bar with the customer the player cooks for (stepped with "<" and ">"), the bowl summary against
// that order, the drawn wok, one big button that does what the active wok needs next (cook, lift,
// serve; it bounces when its text changes) with the second button beside it, the wok cards when
// there are several woks, and the drawer of large ingredient tiles that scrolls. Tiles and the
// chili can be tapped or dragged onto the wok. Every text, colour and enabled state comes from
// the StationDrawer; the view only lays them out and passes presses to the station.
Item {
    id: view

    required property StationDrawer drawer
    readonly property CookingStation station: drawer ? drawer.station : null
    property string heading_family: "Nunito"
    property string body_family: "Nunito"
    readonly property alias wok_view: wok_view
    readonly property alias drag: drag
    readonly property var labels: drawer ? drawer.labels : ({})

    // one frame of the drawn wok's own animation
    function tick(delta) { wok_view.tick(delta) }

    // where a tapped ingredient flies from: the centre of its control, in the wok view's frame
    function tap_origin(id, control) {
        wok_view.tap_from(id, wok_view.mapFromItem(control, control.width / 2, control.height / 2))
    }

    DragController {
        id: drag

        objectName: "drag_controller"
        anchors.fill: parent
        station: view.station
        wok: wok_view

        Column {
            id: column

            anchors.fill: parent
            spacing: 8

            // ---- the order bar
            Rectangle {
                id: order_bar

                objectName: "order_bar"
                width: parent.width
                height: Math.max(84, bar_row.implicitHeight + 16)
                radius: 16
                color: "#fff3e0"
                border.color: "#d7a86e"
                border.width: 2

                Row {
                    id: bar_row

                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 16
                    spacing: 8

                    CookingStationViewButton {
                        id: prev

                        objectName: "target_prev"
                        width: 64
                        height: 64
                        anchors.verticalCenter: parent.verticalCenter
                        text: view.labels.prev || "<"
                        face: "#8d6e63"
                        enabled: view.drawer ? view.drawer.target_step_enabled : false
                        family: view.heading_family
                        onClicked: view.station.step_target(-1)
                    }
                    Text {
                        objectName: "order_label"
                        width: bar_row.width - prev.width - next.width - order_icons.width - 3 * bar_row.spacing
                        anchors.verticalCenter: parent.verticalCenter
                        text: view.drawer ? view.drawer.order_bar_text : ""
                        color: "#4e2c12"
                        font.family: view.heading_family
                        font.weight: Font.ExtraBold
                        font.pixelSize: 24 * Ease.text_scale
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 22
                        horizontalAlignment: order_icons.visible ? Text.AlignLeft : Text.AlignHCenter
                    }
                    Row {
                        id: order_icons

                        visible: view.drawer ? view.drawer.has_target : false
                        width: visible ? implicitWidth : 0
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6

                        Repeater {
                            model: view.drawer ? view.drawer.target_toppings : []

                            delegate: Image {
                                required property string modelData

                                anchors.verticalCenter: parent.verticalCenter
                                width: 48
                                height: 48
                                source: view.station ? view.station.icon_url(modelData) : ""
                                sourceSize.width: 96
                                sourceSize.height: 96
                                fillMode: Image.PreserveAspectFit
                            }
                        }
                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 40
                            height: 40
                            source: view.station ? view.station.icon_url("cabai") : ""
                            sourceSize.width: 80
                            sourceSize.height: 80
                            fillMode: Image.PreserveAspectFit
                        }
                        Text {
                            objectName: "order_spice"
                            anchors.verticalCenter: parent.verticalCenter
                            text: view.drawer ? view.drawer.target_spice_text : ""
                            color: "#c62828"
                            font.family: view.heading_family
                            font.weight: Font.ExtraBold
                            font.pixelSize: 24 * Ease.text_scale
                        }
                        Text {
                            visible: text !== ""
                            anchors.verticalCenter: parent.verticalCenter
                            text: view.drawer ? view.drawer.target_style_text : ""
                            color: "#6d4c41"
                            font.family: view.heading_family
                            font.weight: Font.ExtraBold
                            font.pixelSize: 22 * Ease.text_scale
                        }
                        Image {
                            visible: view.drawer !== null && view.drawer.target_drink !== ""
                            anchors.verticalCenter: parent.verticalCenter
                            width: 44
                            height: 44
                            source: view.drawer && view.drawer.target_drink !== "" && view.station
                                    ? view.station.icon_url(view.drawer.target_drink) : ""
                            sourceSize.width: 88
                            sourceSize.height: 88
                            fillMode: Image.PreserveAspectFit
                        }
                    }
                    CookingStationViewButton {
                        id: next

                        objectName: "target_next"
                        width: 64
                        height: 64
                        anchors.verticalCenter: parent.verticalCenter
                        text: view.labels.next || ">"
                        face: "#8d6e63"
                        enabled: view.drawer ? view.drawer.target_step_enabled : false
                        family: view.heading_family
                        onClicked: view.station.step_target(1)
                    }
                }
            }

            // ---- the bowl against the order
            Text {
                objectName: "summary"
                width: parent.width
                height: Math.ceil(1.4 * 22 * Ease.text_scale)
                text: view.drawer ? view.drawer.summary_text : ""
                // the drawer's dark summary colours are made for a light strip
                color: view.drawer ? view.drawer.summary_color : "#5d2e0c"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.family: view.body_family
                font.weight: Font.ExtraBold
                font.pixelSize: 22 * Ease.text_scale
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 22
                elide: Text.ElideRight

                Rectangle {
                    z: -1
                    visible: parent.text !== ""
                    anchors.centerIn: parent
                    width: Math.min(parent.width, parent.paintedWidth + 28)
                    height: parent.height
                    radius: height / 2
                    color: "#ffe0b2"
                }
            }

            // ---- the wok
            WokView {
                id: wok_view

                objectName: "wok_view"
                width: parent.width
                height: 340
                station: view.station
                reduce_motion: Ease.reduce_motion
                text_scale: Ease.text_scale
            }

            // ---- the big button and the second one
            Row {
                id: buttons

                width: parent.width
                height: 88
                spacing: 10

                Button {
                    id: big

                    objectName: "main_button"
                    width: buttons.width - second.width - buttons.spacing
                    height: 88
                    enabled: view.drawer ? view.drawer.main_enabled : false
                    hoverEnabled: true
                    transformOrigin: Item.Center
                    readonly property color face: view.drawer ? view.drawer.main_color : "#5d4037"
                    readonly property int edge: !enabled || down ? 3 : 10
                    text: view.drawer ? view.drawer.main_text : ""
                    Accessible.name: text
                    onClicked: view.station.main_action()

                    background: Item {
                        Rectangle {  // the thick bottom edge
                            anchors.fill: parent
                            radius: 20
                            color: Qt.darker(big.face, 1.7)
                        }
                        Rectangle {  // the face
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.topMargin: big.down ? 7 : 0
                            height: parent.height - big.edge - (big.down ? 7 : 0)
                            radius: 20
                            color: big.enabled && big.hovered && !big.down ? Qt.lighter(big.face, 1.12) : big.face
                        }
                    }
                    contentItem: Item {
                        Row {
                            anchors.centerIn: parent
                            anchors.verticalCenterOffset: big.down ? 2 : -big.edge / 2
                            spacing: 14
                            Image {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 52
                                height: 52
                                source: view.drawer && view.station ? view.station.icon_url(view.drawer.main_icon) : ""
                                sourceSize.width: 104
                                sourceSize.height: 104
                                fillMode: Image.PreserveAspectFit
                                opacity: big.enabled ? 1 : 0.5
                            }
                            Text {
                                objectName: "main_label"
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(implicitWidth, big.width - 52 - 14 - 32)
                                text: big.text
                                color: "#ffffff"
                                opacity: big.enabled ? 1 : 0.5
                                font.family: view.heading_family
                                font.weight: Font.Black
                                font.pixelSize: 34 * Ease.text_scale
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 22
                                style: Text.Outline
                                styleColor: "#40000000"
                            }
                        }
                    }

                    // a short bounce when the text changes: up to 1.08 and back with a slight overshoot
                    SequentialAnimation {
                        id: bounce

                        NumberAnimation { target: big; property: "scale"; to: 1.08; duration: 80; easing.type: Easing.OutQuad }
                        NumberAnimation { target: big; property: "scale"; to: 1.0; duration: 180; easing.type: Easing.OutBack }
                    }
                    Connections {
                        target: view.drawer
                        function onMain_bounced() {
                            if (!Ease.reduce_motion) bounce.restart()
                        }
                    }
                }
                CookingStationViewButton {
                    id: second

                    objectName: "second_button"
                    width: 150
                    height: 88
                    text: view.drawer ? view.drawer.second_text : ""
                    face: "#6d4c41"
                    enabled: view.drawer ? view.drawer.second_enabled : false
                    family: view.heading_family
                    text_px: 26
                    onClicked: view.station.secondary_action()
                }
            }

            // ---- the woks, when there are several: a press picks one
            Row {
                id: wok_cards

                visible: view.drawer ? view.drawer.wok_cards_visible : false
                width: parent.width
                spacing: 10

                Repeater {
                    model: wok_cards.visible && view.drawer ? view.drawer.wok_count : 0

                    delegate: WokCard {
                        required property int index

                        objectName: "drawer_wok_card"

                        station: view.station
                        wok_index: index
                        readonly property int count: view.drawer ? Math.max(1, view.drawer.wok_count) : 1

                        width: (wok_cards.width - wok_cards.spacing * (count - 1)) / count
                        heading_family: view.heading_family
                        body_family: view.body_family
                    }
                }
            }

            // ---- the drawer of ingredients
            Rectangle {
                width: parent.width
                height: column.height - y
                radius: 18
                color: "#3e2a1f"
                border.color: "#5a3818"
                border.width: 2

                Flickable {
                    id: drawer_list

                    objectName: "drawer_list"
                    anchors.fill: parent
                    anchors.margins: 10
                    anchors.rightMargin: 20  // room for the scroll bar
                    clip: true
                    contentWidth: width
                    contentHeight: drawer_body.implicitHeight
                    boundsBehavior: Flickable.StopAtBounds
                    // a press on an ingredient belongs to the drag, not to the scrolling
                    interactive: drag.pointer_id < 0
                    ScrollBar.vertical: ScrollBar {
                        parent: drawer_list.parent
                        anchors.top: drawer_list.top
                        anchors.bottom: drawer_list.bottom
                        anchors.left: drawer_list.right
                        anchors.leftMargin: 4
                        width: 14
                        policy: drawer_list.contentHeight > drawer_list.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                    }

                    Column {
                        id: drawer_body

                        width: drawer_list.width
                        spacing: 14
                        topPadding: 10  // room for the counts that stand out above the tiles

                        Flow {  // chili, spice, styles and drinks
                            id: choices

                            width: parent.width - 8  // the counts stand out at the right
                            spacing: 10

                            CookingStationViewButton {
                                objectName: "chili_minus"
                                width: 76
                                height: 76
                                text: view.labels.drawer_minus || "-"
                                face: "#8e3b2f"
                                enabled: view.drawer ? view.drawer.chili_minus_enabled : false
                                family: view.heading_family
                                text_px: 34
                                spoken: view.labels.chili_minus || "-1"
                                onClicked: view.station.remove_chili()
                            }
                            CookingStationViewDragButton {
                                id: chili

                                objectName: "chili_button"
                                width: 130
                                height: 76
                                text: view.labels.drawer_plus || "+"
                                spoken: view.labels.chili || ""
                                icon_source: view.station ? view.station.icon_url("cabai") : ""
                                icon_px: 60
                                face: "#c62828"
                                dim_when_off: false
                                drag_blocked: false
                                enabled: view.drawer ? view.drawer.chili_enabled : false
                                family: view.heading_family
                                text_px: 34
                                drag_payload: ({ "kind": "chili" })
                                onTapped: {
                                    view.tap_origin("chili", this)
                                    view.station.tap_chili()
                                }
                            }
                            Text {
                                objectName: "spice_label"
                                height: 76
                                width: Math.max(150, implicitWidth)
                                verticalAlignment: Text.AlignVCenter
                                horizontalAlignment: Text.AlignHCenter
                                text: view.drawer ? view.drawer.spice_text : ""
                                color: view.drawer ? view.drawer.spice_color : "#fff3e0"
                                font.family: view.heading_family
                                font.weight: Font.ExtraBold
                                font.pixelSize: 28 * Ease.text_scale
                            }
                            // the delegates stay while the station refreshes: a count for a model
                            Repeater {
                                model: view.drawer ? view.drawer.style_choices.length : 0

                                delegate: CookingStationViewButton {
                                    required property int index
                                    readonly property var modelData: view.drawer ? view.drawer.style_choices[index] || ({}) : ({})

                                    width: Math.max(130, implicitWidth)
                                    height: 76
                                    text: modelData.name || ""
                                    face: "#8d6e63"
                                    lit: modelData.on || false
                                    family: view.heading_family
                                    text_px: 24
                                    onClicked: view.station.choose_style(modelData.id)
                                }
                            }
                            Repeater {
                                model: view.drawer ? view.drawer.drink_choices.length : 0

                                delegate: CookingStationViewButton {
                                    required property int index
                                    readonly property var modelData: view.drawer ? view.drawer.drink_choices[index] || ({}) : ({})

                                    width: modelData.id ? 170 : Math.max(100, implicitWidth)
                                    height: 76
                                    text: modelData.id ? "" : (modelData.name || "")
                                    spoken: modelData.name || ""
                                    icon_source: modelData.icon || ""
                                    icon_px: 60
                                    face: modelData.id ? "#4fc3f7" : "#78909c"
                                    lit: modelData.on || false
                                    dim_when_off: true
                                    family: view.heading_family
                                    text_px: 22
                                    onClicked: view.station.choose_drink(modelData.id)
                                }
                            }
                        }

                        Flow {  // the topping tiles
                            id: tiles

                            objectName: "tiles"
                            // as many tiles of about 140 pixels as the row holds, sharing its width
                            readonly property int columns: Math.max(2, Math.floor((width + spacing) / (132 + spacing)))
                            readonly property real tile_width: (width - spacing * (columns - 1)) / columns

                            width: parent.width
                            spacing: 10

                            Repeater {
                                model: view.drawer ? view.drawer.topping_controls.length : 0

                                delegate: DrawerTile {
                                    required property int index
                                    readonly property var modelData: view.drawer ? view.drawer.topping_controls[index] || ({}) : ({})

                                    objectName: "tile_" + (modelData.id || "")
                                    width: tiles.tile_width
                                    name: modelData.name || ""
                                    badge: modelData.stock !== undefined ? String(modelData.stock) : ""
                                    icon_source: modelData.icon || ""
                                    face: modelData.color || "#ffcc80"
                                    lit: modelData.on || false
                                    border_color: modelData.border || ""
                                    enabled: modelData.enabled !== false
                                    family: view.body_family
                                    drag_payload: modelData.payload || ({})
                                    onTapped: {
                                        if (!lit) view.tap_origin(modelData.id, this)
                                        view.station.toggle_topping(modelData.id, !lit)
                                    }
                                }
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
            sourceSize.width: 260
            sourceSize.height: 260
            opacity: 0.92
            z: 100
            enabled: false
        }
    }

    // the seller is away from the stove: the woks keep cooking, nothing else can be done
    Rectangle {
        objectName: "away_overlay"
        anchors.fill: parent
        visible: view.drawer ? view.drawer.away : false
        color: "#99000000"
        radius: 18
        z: 10

        MultiPointTouchArea {
            anchors.fill: parent
            mouseEnabled: true
        }
        Text {
            anchors.centerIn: parent
            width: parent.width * 0.8
            text: view.drawer ? view.drawer.away_text : ""
            color: "#fff3e0"
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.family: view.heading_family
            font.weight: Font.ExtraBold
            font.pixelSize: 32 * Ease.text_scale
            style: Text.Outline
            styleColor: "#000000"
        }
    }
}
