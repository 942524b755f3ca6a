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
    property real pixel_scale: 2  // window pixels per point of the card's icons
    readonly property alias model: wok
    // a crowded station: the title keeps to title_lines (smaller if it must) and the buttons are
    // lower, so the cards leave the tray its room
    property bool compact: false
    property int title_lines: 2  // compact: the lines the title may take (one when three cards or more share the row)

    implicitWidth: 400
    implicitHeight: lines.implicitHeight + 2 * lines.anchors.margins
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

    // Where the zone words go under the strip, for words in this font on a card this wide: an x
    // for each word, or -1 for a word left out. Each sits under its zone's middle if it can, and
    // words that would touch are pushed apart within the card. A card too narrow for all three
    // side by side says only the word of the zone the wok is in now (the hatching still tells
    // the zones apart): the words keep their full size and the card a single line for them.
    function mark_spots(zones, font, total, doneness) {
        if (!zones || zones.length < 3 || !(font.pixelSize > 0)) return []
        const gap = 10
        const w = [], mid = []
        let left = 0
        for (let i = 0; i < 3; ++i) {
            w.push(mark_metrics.advanceWidth(zones[i].mark) + 4)
            mid.push((left + zones[i].width / 2) * total)
            left += zones[i].width
        }
        const at = i => Math.max(0, Math.min(total - w[i], mid[i] - w[i] / 2))
        // all three in one row: push right past the left neighbour, then back left from the edge
        const x = [at(0), 0, 0]
        for (let i = 1; i < 3; ++i) x[i] = Math.max(at(i), x[i - 1] + w[i - 1] + gap)
        x[2] = Math.min(x[2], total - w[2])
        for (let i = 1; i >= 0; --i) x[i] = Math.min(x[i], x[i + 1] - gap - w[i])
        if (x[0] >= 0) return x
        const now = zone_of(doneness)
        return [0, 1, 2].map(i => i === now ? at(i) : -1)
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
        anchors.margins: view.compact ? 8 : 12
        spacing: 6

        Text {  // the whole title, on a second line when it needs one
            id: title
            objectName: "wok_title"
            width: parent.width
            text: wok.title
            color: wok.title_color
            font.family: view.heading_family
            font.weight: Font.ExtraBold
            font.pixelSize: 22 * Ease.text_scale
            wrapMode: Text.WordWrap
            // compact: title_lines at the most, smaller (never under 22 px) before they are cut
            fontSizeMode: view.compact ? Text.Fit : Text.FixedSize
            minimumPixelSize: 22
            maximumLineCount: view.compact ? view.title_lines : 1000
            height: view.compact ? Math.ceil(title_metrics.height * 0.9 * (title_metrics.advanceWidth(text) > width ? view.title_lines : 1) + 2)
                                 : implicitHeight
            elide: view.compact ? Text.ElideRight : Text.ElideNone
            FontMetrics { id: title_metrics; font: title.font }
            lineHeight: 0.9
        }
        Row {  // the zone strip: too early, the green zone, burnt
            id: strip
            visible: !wok.card_only
            width: parent.width
            height: Ease.colour_safe ? 10 : 8
            Repeater {
                model: wok.zones
                Rectangle {
                    id: zone
                    required property var modelData
                    required property int index
                    // sized by the strip's id: a zone that leaves the strip (the wok emptied,
                    // the window closing) has no parent while its bindings end
                    width: strip.width * zone.modelData.width
                    height: strip.height
                    color: Ease.colour_safe ? Ease.zone_colors[index] : modelData.color
                    radius: index === 1 ? 0 : 4
                    clip: true
                    // colour-safe: the zones outside the green one are hatched, each its own way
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
                }
            }
        }
        Item {  // colour-safe: under the strip, each zone says what it is, in words at full size
            id: marks
            objectName: "zone_marks"
            visible: Ease.colour_safe && !wok.card_only
            width: parent.width
            // one word under each zone's middle, never shrunk or cut
            readonly property var spots: view.mark_spots(wok.zones, mark_metrics.font, width, wok.doneness)
            height: visible ? Math.ceil(mark_metrics.lineSpacing) : 0
            FontMetrics {
                id: mark_metrics
                font.family: view.heading_family
                font.weight: Font.ExtraBold
                // the service screen's smallest text at every text size: the cards stand at the
                // foot of the tray, which has no height to give at the largest text
                font.pixelSize: 22
            }
            Repeater {
                model: wok.zones
                Text {
                    required property var modelData
                    required property int index
                    objectName: "zone_mark"
                    // (the word's own spot; none while the card is being taken down)
                    readonly property real spot: marks?.spots[index] ?? -1
                    visible: spot >= 0
                    x: visible ? spot : 0
                    text: modelData.mark
                    color: "#fff8e1"
                    style: Text.Outline
                    styleColor: "#1b1210"
                    font: mark_metrics.font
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
                height: view.compact ? 42 : 54
                text: wok.main_text
                enabled: wok.main_enabled
                family: view.heading_family
                text_px: 24
                icon_source: !view.station ? "" : wok.wok_state === 2 ? (wok.x_visible ? view.station.icon_url("ui_serve") : "")
                                                                  : view.station.icon_url("ui_lift")
                icon_px: 32
                pixel_scale: view.pixel_scale
                face: wok.wok_state === 2 ? (wok.x_visible ? "#f9a825" : "#8d6e63") : "#e65100"
                onClicked: wok.press_main()
            }
            CookingStationViewButton {
                id: x_button
                objectName: "wok_x"
                visible: wok.x_visible
                width: 60
                height: view.compact ? 42 : 54
                text: "x"
                family: view.heading_family
                face: "#b71c1c"
                onClicked: wok.press_x()
            }
        }
    }
}
