import QtQuick
import Lumbaroka

// The serve's joy over the classic screen, drawn on the game's clock: coins arc from the served
// card up to the money in the top bar (which counts up meanwhile), the stars it earned pop out and
// rise, and the money earned floats up with them; a completed quest shows a toast over the stall
// picture. Nothing here takes a press: a tap on a flight or on the toast reaches the screen
// beneath, and each goes by itself after its short while. With reduced motion nothing flies: the sum and the stars
// fade in and out above the card. Each flight lives burst_life seconds of game time; none is
// left once the day is over, so the screen draws nothing for them afterwards.
Item {
    id: joy
    required property GameScreen game
    property CustomerRow row: null     // where the cards stand, counted from its left
    property Item money_label: null    // where the coins fly
    property Item toast_area: null     // the toast lies over the top of this item
    readonly property int flying: (f0.active ? 1 : 0) + (f1.active ? 1 : 0) + (f2.active ? 1 : 0) + (f3.active ? 1 : 0)
    readonly property string coin_url: joy.game.icon_url("ui_coin")
    readonly property string star_url: joy.game.icon_url("ui_star")

    // four flights at most in the air at once (a serve takes longer than its flight's second);
    // a fifth takes the place of the oldest
    readonly property var pool: [f0, f1, f2, f3]
    function launch(slot: int, money_text: string, stars: int) {
        if (!joy.row || slot < 0) return
        const step = joy.row.card_width + joy.row.gap
        const from = joy.row.mapToItem(joy, slot * step + joy.row.card_width / 2, 64)
        const to = joy.money_label ? joy.money_label.mapToItem(joy, joy.money_label.width / 2, joy.money_label.height / 2)
                                   : Qt.point(from.x, 0)
        let f = joy.pool[0]
        for (const g of joy.pool) {
            if (!g.active) { f = g; break }
            if (g.age > f.age) f = g
        }
        f.from = from
        f.to = to
        f.money_text = money_text
        f.stars = stars
        f.age = 0
        f.active = true
    }
    function land_all() { for (const f of joy.pool) f.active = false }

    Connections {
        target: joy.game.celebration
        function onBurst(slot: int, money_text: string, stars: int) { joy.launch(slot, money_text, stars) }
    }
    Connections {
        target: joy.game
        function onTicked(delta: real) {
            for (const f of joy.pool) {
                if (!f.active) continue
                f.age += delta
                if (f.age >= f.life) f.active = false
            }
        }
        function onPhase_changed() { if (!joy.game.in_service) joy.land_all() }
    }

    // One coin of a flight: it leaves `delay` seconds after the burst and arcs over the control
    // point up to the money.
    component Coin: Image {
        id: coin
        property real age: 0
        property real life: 1
        property real delay: 0
        property point from
        property point over
        property point to
        readonly property real t: Math.max(0, Math.min(1, (coin.age - coin.delay) / (coin.life * 0.65)))
        objectName: "serve_coin"
        visible: !Ease.reduce_motion && coin.t > 0 && coin.t < 1
        width: 46
        height: 46
        x: (1 - coin.t) * (1 - coin.t) * coin.from.x + 2 * (1 - coin.t) * coin.t * coin.over.x + coin.t * coin.t * coin.to.x - coin.width / 2
        y: (1 - coin.t) * (1 - coin.t) * coin.from.y + 2 * (1 - coin.t) * coin.t * coin.over.y + coin.t * coin.t * coin.to.y - coin.height / 2
        scale: 1 - 0.45 * coin.t
        sourceSize.width: 92
        sourceSize.height: 92
    }
    // One star of a flight: it pops out a moment after the one before
    component Star: Image {
        id: star
        property real age: 0
        property int place: 0
        width: 58
        height: 58
        scale: {
            if (Ease.reduce_motion) return 1
            const u = Math.max(0, Math.min(1, (star.age - 0.08 * star.place) / 0.3)) - 1
            return 1 + 2.70158 * u * u * u + 1.70158 * u * u  // a short overshoot
        }
        sourceSize.width: 116
        sourceSize.height: 116
    }

    // One serve's flight: coins, stars and the sum, from the card (from) to the money (to).
    component Flight: Item {
        id: flight
        property bool active: false
        property real age: 0
        property point from
        property point to
        property string money_text
        property int stars: 0
        property real life: 1
        property string coin_url
        property string star_url
        property string family
        readonly property real ox: flight.from.x
        readonly property real oy: flight.from.y
        readonly property real p: Math.min(1, flight.age / flight.life)
        readonly property real fade: Math.min(1, flight.age / 0.15, (flight.life - flight.age) / 0.35)
        objectName: "serve_burst"
        visible: flight.active
        width: 0
        height: 0

        // the coins: five, each leaving a moment after the one before, arcing up to the money
        Coin { age: flight.age; life: flight.life; delay: 0.00; from: flight.from; to: flight.to; over: Qt.point(flight.ox - 92, flight.oy - 260); source: flight.coin_url }
        Coin { age: flight.age; life: flight.life; delay: 0.07; from: flight.from; to: flight.to; over: Qt.point(flight.ox - 46, flight.oy - 260); source: flight.coin_url }
        Coin { age: flight.age; life: flight.life; delay: 0.14; from: flight.from; to: flight.to; over: Qt.point(flight.ox, flight.oy - 260); source: flight.coin_url }
        Coin { age: flight.age; life: flight.life; delay: 0.21; from: flight.from; to: flight.to; over: Qt.point(flight.ox + 46, flight.oy - 260); source: flight.coin_url }
        Coin { age: flight.age; life: flight.life; delay: 0.28; from: flight.from; to: flight.to; over: Qt.point(flight.ox + 92, flight.oy - 260); source: flight.coin_url }
        // the stars it earned: they pop out of the card and rise, fading at the end
        Row {
            objectName: "serve_stars"
            spacing: 6
            x: flight.ox - width / 2
            y: flight.oy - 10 - (Ease.reduce_motion ? 50 : 90 * (1 - (1 - flight.p) * (1 - flight.p)))  // up to the card's top
            opacity: Ease.reduce_motion ? flight.fade : Math.min(1, (flight.life - flight.age) / 0.35)
            Star { visible: flight.stars > 0; age: flight.age; place: 0; source: flight.star_url }
            Star { visible: flight.stars > 1; age: flight.age; place: 1; source: flight.star_url }
            Star { visible: flight.stars > 2; age: flight.age; place: 2; source: flight.star_url }
        }
        // what the serve earned
        Text {
            objectName: "serve_money"
            x: flight.ox - width / 2
            y: flight.oy + 30 - (Ease.reduce_motion ? 0 : 110 * flight.p)
            opacity: flight.fade
            text: flight.money_text
            color: "#ffe082"
            style: Text.Outline
            styleColor: "#3b1f14"
            font.family: flight.family
            font.weight: Font.ExtraBold
            font.pixelSize: 40 * Ease.text_scale
        }
    }
    Flight { id: f0; life: joy.game.celebration.burst_life; coin_url: joy.coin_url; star_url: joy.star_url; family: joy.game.heading_family }
    Flight { id: f1; life: joy.game.celebration.burst_life; coin_url: joy.coin_url; star_url: joy.star_url; family: joy.game.heading_family }
    Flight { id: f2; life: joy.game.celebration.burst_life; coin_url: joy.coin_url; star_url: joy.star_url; family: joy.game.heading_family }
    Flight { id: f3; life: joy.game.celebration.burst_life; coin_url: joy.coin_url; star_url: joy.star_url; family: joy.game.heading_family }

    // a quest completed during service: its name and its QP, for a few seconds
    Rectangle {
        id: toast
        objectName: "quest_toast"
        readonly property bool shown: joy.game.celebration.toast_shown
        width: Math.min(joy.toast_area ? joy.toast_area.width - 20 : 560, toastMetrics.advanceWidth + 130)
        height: Math.max(84, toastText.implicitHeight + 28)
        // placed as it shows, over the top of its area wherever the layout has put that
        function place() {
            const at = joy.toast_area ? joy.toast_area.mapToItem(joy, joy.toast_area.width / 2, 14) : Qt.point(joy.width / 2, 110)
            toast.x = at.x - toast.width / 2
            toast.y = at.y
        }
        onShownChanged: if (toast.shown) toast.place()
        onWidthChanged: toast.place()
        visible: opacity > 0
        opacity: toast.shown ? 1 : 0
        scale: toast.shown || Ease.reduce_motion ? 1 : 0.85
        Behavior on opacity { NumberAnimation { duration: 180 } }
        Behavior on scale { enabled: !Ease.reduce_motion; NumberAnimation { duration: 260; easing.type: Easing.OutBack } }
        radius: 22
        color: "#2e7d32"
        border.width: 4
        border.color: "#ffd54f"
        TextMetrics {
            id: toastMetrics
            font: toastText.font
            text: toastText.text
        }
        Accessible.role: Accessible.AlertMessage
        Accessible.name: toastText.text
        Image {
            id: toastIcon
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 60
            height: 60
            source: joy.star_url
            sourceSize.width: 120
            sourceSize.height: 120
        }
        Text {
            id: toastText
            objectName: "quest_toast_text"
            anchors.left: toastIcon.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            anchors.rightMargin: 18
            anchors.verticalCenter: parent.verticalCenter
            text: joy.game.celebration.toast_text
            color: "#ffffff"
            wrapMode: Text.WordWrap
            font.family: joy.game.heading_family
            font.weight: Font.ExtraBold
            font.pixelSize: 26 * Ease.text_scale
        }
    }
}
