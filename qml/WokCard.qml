pragma ComponentBehavior: Bound
import QtQuick
import Lumbaroka

// One wok's card: its title (one line, light red while the wok needs stirring), the zone strip of
// the doneness range, the doneness bar, and its buttons (lift / serve / throw away, and "x" in
// serve mode). Dark brown when empty, brown while cooking, green when ready; the active wok has a
// 4-pixel border. A press outside the buttons makes this wok the active one.
Item {
    id: view
    property CookingStation station: null
    property int wok_index: 0
    property string heading_family: "Nunito"
    property string body_family: "Nunito"
    readonly property alias model: wok

    implicitWidth: 400
    implicitHeight: lines.implicitHeight + 24
    // a screen reader reads the wok's title; pressing the card makes it the active wok
    Accessible.role: Accessible.Button
    Accessible.name: wok.title
    Accessible.onPressAction: wok.press_card()
    // the zone a doneness falls in: 0 too early, 1 the green zone, 2 burnt
    function zone_of(d) {
        const z = wok.zones
        if (!z || z.length < 3) return 0
        return d < z[0].width ? 0 : (d <= z[0].width + z[1].width ? 1 : 2)
    }

    WokCardModel {
        id: wok
        station: view.station
        wok_index: view.wok_index
    }

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: wok.card_color
        border.width: wok.selected ? 4 : 0
        border.color: wok.border_color
        Behavior on color { ColorAnimation { duration: Ease.reduce_motion ? 0 : 160 } }
    }
    MouseArea {  // a press on the card outside its buttons
        anchors.fill: parent
        onPressed: wok.press_card()
    }

    Column {
        id: lines
        anchors.fill: parent
        anchors.margins: 12
        spacing: 6

        Text {  // the whole title, on a second line when it needs one
            objectName: "wok_title"
            width: parent.width
            text: wok.title
            color: wok.title_color
            font.family: view.heading_family
            font.weight: Font.ExtraBold
            font.pixelSize: 22 * Ease.text_scale
            wrapMode: Text.WordWrap
            lineHeight: 0.9
        }
        Row {  // the zone strip: too early, the green zone, burnt
            visible: !wok.card_only
            width: parent.width
            height: Ease.colour_safe ? Math.round(20 * Ease.text_scale) : 8
            Repeater {
                model: wok.zones
                Rectangle {
                    id: zone
                    required property var modelData
                    required property int index
                    width: parent.width * modelData.width
                    height: parent.height
                    color: Ease.colour_safe ? Ease.zone_colors[index] : modelData.color
                    radius: index === 1 ? 0 : 4
                    clip: true
                    // colour-safe: the zones outside the green one are hatched, each its own way,
                    // and every zone says what it is
                    Canvas {
                        id: hatch
                        anchors.fill: parent
                        visible: Ease.colour_safe && zone.index !== 1
                        onWidthChanged: requestPaint()
                        onVisibleChanged: requestPaint()
                        onPaint: {
                            const c = getContext("2d")
                            const w = hatch.width, h = hatch.height, rising = zone.index === 0
                            c.reset()
                            c.strokeStyle = "rgba(255, 255, 255, 0.45)"
                            c.lineWidth = 2
                            c.beginPath()
                            for (let x = -h; x < w + h; x += 8) {
                                c.moveTo(x, rising ? h : 0)
                                c.lineTo(x + h, rising ? 0 : h)
                            }
                            c.stroke()
                        }
                    }
                    Text {
                        visible: Ease.colour_safe
                        anchors.centerIn: parent
                        width: parent.width - 4
                        horizontalAlignment: Text.AlignHCenter
                        text: zone.modelData.mark
                        color: zone.index === 1 ? "#0b2233" : "#ffffff"
                        style: zone.index === 1 ? Text.Normal : Text.Outline
                        styleColor: "#000000"
                        font.family: view.heading_family
                        font.weight: Font.ExtraBold
                        font.pixelSize: 14 * Ease.text_scale
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 9
                    }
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
                color: Ease.colour_safe ? Ease.zone_colors[view.zone_of(wok.doneness)] : wok.bar_color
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
                icon_source: !view.station ? "" : wok.wok_state === 2 ? (wok.x_visible ? view.station.icon_url("ui_serve") : "")
                                                                  : view.station.icon_url("ui_lift")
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
