import QtQuick
import Lumbaroka

// One wok's card: its title (one line, light red while the wok needs stirring), the zone strip of
// the doneness range, the doneness bar, and its buttons (lift / serve / throw away, and "x" in
// serve mode). Dark brown when empty, brown while cooking, green when ready; the active wok has a
// 4-pixel border. A press outside the buttons makes this wok the active one.
Item {
    id: view
    property var station: null
    property int wok_index: 0
    property string heading_family: "Nunito"
    property string body_family: "Nunito"
    readonly property alias model: wok

    implicitWidth: 400
    implicitHeight: wok.card_only ? 86 : 150

    WokCardModel {
        id: wok
        station: view.station
        wok_index: view.wok_index
    }
    // the wok cooks every frame; the card follows it
    FrameAnimation {
        running: view.visible
        onTriggered: wok.sync()
    }

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: wok.card_color
        border.width: wok.selected ? 4 : 0
        border.color: wok.border_color
        Behavior on color { ColorAnimation { duration: 160 } }
    }
    MouseArea {  // a press on the card outside its buttons
        anchors.fill: parent
        onPressed: wok.press_card()
    }

    Column {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 6

        Text {
            width: parent.width
            text: wok.title
            color: wok.title_color
            font.family: view.heading_family
            font.weight: Font.ExtraBold
            font.pixelSize: 21 * Ease.text_scale
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Row {  // the zone strip: too early, the green zone, burnt
            visible: !wok.card_only
            width: parent.width
            height: 8
            Repeater {
                model: wok.zones
                Rectangle {
                    required property var modelData
                    required property int index
                    width: parent.width * modelData.width
                    height: parent.height
                    color: modelData.color
                    radius: index === 1 ? 0 : 4
                }
            }
        }
        Rectangle {  // the doneness bar, 0 to 1
            objectName: "doneness_bar"
            width: parent.width
            height: 16
            radius: 8
            color: "#1b1210"
            Rectangle {
                width: Math.round(parent.width * Math.max(0, Math.min(1, wok.doneness)) * 1000) / 1000
                height: parent.height
                radius: 8
                color: wok.bar_color
                visible: wok.doneness > 0
            }
        }
        Row {
            visible: !wok.card_only
            width: parent.width
            spacing: 8
            CookingStationViewButton {
                objectName: "wok_main"
                width: parent.width - (x_button.visible ? x_button.width + 8 : 0)
                height: 54
                text: wok.main_text
                enabled: wok.main_enabled
                family: view.heading_family
                text_px: 24
                icon_id: wok.wok_state === 2 ? (wok.x_visible ? "ui_serve" : "") : "ui_lift"
                icon_px: 32
                face: wok.wok_state === 2 ? (wok.x_visible ? "#f9a825" : "#8d6e63") : "#e65100"
                onClicked: wok.press_main()
            }
            CookingStationViewButton {
                id: x_button
                objectName: "wok_x"
                visible: wok.x_visible
                width: 60
                height: 54
                text: "x"
                family: view.heading_family
                face: "#b71c1c"
                onClicked: wok.press_x()
            }
        }
    }
}
