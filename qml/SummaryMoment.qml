import QtQuick
import Lumbaroka

// A line of the day's summary celebrated as it appears: a level reached or a new title stands on
// a gold banner that pops in (the title a moment after the level), and the day's stars pop in one
// after another beside their count. With reduced motion they only fade in. A tap shows all at
// once. The moment lasts about a second and a half and then draws nothing more.
Item {
    id: moment
    property var entry: ({})
    property var game: null
    readonly property bool banner: entry.moment === "level" || entry.moment === "title"
    readonly property int star_count: entry.moment === "stars" ? Math.min(30, Math.max(0, Math.round(entry.value))) : 0
    readonly property string icon_url: entry.icon ? entry.icon : ""
    readonly property bool done: !entrance.running
    // 0 to 1 for a banner; 0 to the number of stars (plus one for the last to settle) for stars
    property real t: 0

    implicitWidth: width
    implicitHeight: moment.banner ? bannerBox.height + 8 : starsColumn.implicitHeight

    function pop(x: real): real {
        const u = Math.max(0, Math.min(1, x)) - 1
        return 1 + 2.70158 * u * u * u + 1.70158 * u * u
    }

    NumberAnimation {
        id: entrance
        target: moment
        property: "t"
        from: 0
        to: moment.banner ? 1 : moment.star_count + 1
        duration: moment.banner ? 480 : Math.min(1400, 90 * (moment.star_count + 1))
        easing.type: Easing.Linear
    }
    Timer {  // the title waits for the level's banner
        id: delay
        interval: moment.entry.moment === "title" ? 450 : 60
        onTriggered: entrance.start()
    }
    Component.onCompleted: delay.start()
    TapHandler {
        onTapped: { delay.stop(); entrance.stop(); moment.t = entrance.to }
    }

    Rectangle {
        id: bannerBox
        objectName: "summary_banner"
        visible: moment.banner
        width: parent.width
        height: Math.max(96, bannerText.implicitHeight + 30)
        radius: 22
        gradient: Gradient {
            GradientStop { position: 0.0; color: moment.entry.moment === "title" ? "#ffca28" : "#fff176" }
            GradientStop { position: 1.0; color: moment.entry.moment === "title" ? "#ff8f00" : "#ffb300" }
        }
        border.width: 4
        border.color: "#fff3e0"
        opacity: Math.min(1, moment.t * 3)
        scale: Ease.reduce_motion ? 1 : 0.4 + 0.6 * moment.pop(moment.t)
        Image {
            id: bannerIcon
            anchors.left: parent.left
            anchors.leftMargin: 18
            anchors.verticalCenter: parent.verticalCenter
            width: 72
            height: 72
            source: moment.icon_url
            sourceSize.width: 144
            sourceSize.height: 144
            rotation: Ease.reduce_motion ? 0 : -20 * (1 - moment.pop(moment.t))
        }
        Text {
            id: bannerText
            anchors.left: bannerIcon.right
            anchors.leftMargin: 16
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            text: moment.entry.text || ""
            color: "#3e2723"
            wrapMode: Text.WordWrap
            font.family: moment.game ? moment.game.heading_family : "Nunito"
            font.weight: Font.ExtraBold
            font.pixelSize: (moment.entry.size || 36) * Ease.text_scale
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Column {
        id: starsColumn
        visible: moment.entry.moment === "stars"
        width: parent.width
        spacing: 6
        Text {
            width: parent.width
            text: moment.entry.text || ""
            color: moment.entry.color || "#ffe082"
            wrapMode: Text.WordWrap
            font.family: moment.game ? moment.game.body_family : "Nunito"
            font.weight: Font.DemiBold
            font.pixelSize: (moment.entry.size || 30) * Ease.text_scale
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Flow {
            objectName: "summary_stars"
            width: parent.width
            spacing: 4
            Repeater {
                // each star knows its place and the moment it belongs to (a delegate sees only its model)
                model: {
                    const stars = []
                    for (let i = 0; i < moment.star_count; ++i) stars.push({ place: i, host: moment })
                    return stars
                }
                Image {
                    id: star
                    required property var modelData
                    readonly property real t: star.modelData.host.t
                    readonly property int place: star.modelData.place
                    readonly property int count: star.modelData.host.star_count
                    width: 44
                    height: 44
                    source: star.modelData.host.icon_url
                    sourceSize.width: 88
                    sourceSize.height: 88
                    opacity: Ease.reduce_motion ? Math.min(1, star.t / Math.max(1, star.count)) : (star.t > star.place ? 1 : 0)
                    scale: {
                        if (Ease.reduce_motion) return 1
                        const u = Math.max(0, Math.min(1, (star.t - star.place) / 1.5)) - 1
                        return 1 + 2.70158 * u * u * u + 1.70158 * u * u  // a short overshoot
                    }
                }
            }
        }
    }
}
