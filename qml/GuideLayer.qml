import QtQuick
import Lumbaroka

// The guided first bowl's marks on the classic screen: a gold ring around the one control the
// player should touch next (a topping, the chili, "Masak", the wok to stir, "Angkat!", the
// customer's serve button) and the button that skips the guide. Which step comes next is the
// game's (GameScreen.guide); this layer only finds that control by its name and puts the ring
// inside it, so the ring moves with it. It draws nothing of its own while no guide runs.
Item {
    id: layer
    property GameScreen game
    property Item scope                        // where the controls are looked for
    readonly property var guide: game ? game.guide : ({})
    readonly property string step: guide.step || ""
    readonly property bool running: step !== "" && game !== null && game.in_service
    readonly property real skipWidth: skip.width
    property Item marked: null                 // the control the ring is in, for tests
    property string heading_family: "Nunito"

    function find(item, name) {
        if (!item) return null
        if (item.objectName === name && item.visible) return item
        for (let i = 0; i < item.children.length; ++i) {
            const f = find(item.children[i], name)
            if (f) return f
        }
        return null
    }
    function findAll(item, name, out) {
        if (!item) return out
        if (item.objectName === name && item.visible) out.push(item)
        for (let i = 0; i < item.children.length; ++i) findAll(item.children[i], name, out)
        return out
    }
    // the serve button of the guided customer's card
    function serveButton() {
        const all = findAll(scope, "serve_button", [])
        for (let i = 0; i < all.length; ++i)
            for (let p = all[i].parent; p; p = p.parent)
                if (p.card !== undefined && p.card && p.card.key === guide.card) return all[i]
        return null
    }
    function controlFor() {
        switch (step) {
        case "topping": return find(scope, "topping_" + guide.target)
        case "chili": return find(scope, guide.take_back ? "chili_minus" : "chili_button")
        case "cook": return find(scope, "cook_button")
        case "stir": return find(scope, "wok_view")
        case "lift": {
            const woks = findAll(scope, "wok_main", [])
            for (let i = 0; i < woks.length; ++i) if (woks[i].enabled) return woks[i]
            return null
        }
        case "serve": return serveButton()
        }
        return null
    }
    function place() {
        const target = running ? controlFor() : null
        marked = target
        ring.parent = target ? target : layer
        ring.visible = target !== null
    }
    // placed once the views have followed the change (a button enabled, a card added)
    Timer { id: later; interval: 0; onTriggered: layer.place() }
    onGuideChanged: later.restart()
    onRunningChanged: later.restart()
    Connections {
        target: layer.game
        function onCards_changed() { later.restart() }
    }

    Rectangle {
        id: ring
        objectName: "guide_ring"
        visible: false
        anchors.fill: parent
        anchors.margins: -8
        z: 100
        radius: 18
        color: "transparent"
        border.width: 6
        border.color: "#ffd54f"
        Rectangle {  // a darker rim inside, so the ring stands out on a bright control too
            anchors.fill: parent
            anchors.margins: 6
            radius: 12
            color: "transparent"
            border.width: 3
            border.color: "#3e2723"
        }
    }

    Rectangle {
        id: skip
        objectName: "guide_skip"
        visible: layer.running
        property string text: layer.guide.skip || ""
        signal clicked()
        onClicked: if (layer.game) layer.game.skip_guide()
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.onPressAction: clicked()
        width: skipText.implicitWidth + 36
        height: Math.max(56, skipText.implicitHeight + 16)
        radius: height / 2
        color: skipMouse.containsMouse ? "#6d4c41" : "#4e342e"
        border.width: 2
        border.color: "#ffd54f"
        Text {
            id: skipText
            anchors.centerIn: parent
            text: skip.text
            color: "#ffe082"
            font.family: layer.heading_family
            font.weight: Font.ExtraBold
            font.pixelSize: 24 * Ease.text_scale
        }
        MouseArea {
            id: skipMouse
            anchors.fill: parent
            hoverEnabled: true
            onClicked: skip.clicked()
        }
    }
    // the skip button sits at the right end of the line the guide speaks in
    property Item line: null
    onLineChanged: {
        if (!line) return
        skip.parent = line
        skip.anchors.right = line.right
        skip.anchors.verticalCenter = line.verticalCenter
    }
}
