import QtQuick
import QtQuick.Controls.Basic

// One overlay: dims the screen and shows one centred panel whose body is a menu tree.
// The dimmer and the panel are made the first time the overlay is shown and kept from then on:
// the screen opens with only the overlay it shows, not all four.
Item {
    id: root
    property var model: ({})
    property var game
    anchors.fill: parent
    readonly property bool shown: model && model.visible === true
    visible: shown
    property bool made: false
    onShownChanged: if (shown) made = true
    Component.onCompleted: if (shown) made = true
    // the panel stays below the HUD line, which goes on showing the day, the money and the fame
    readonly property real top_room: 102

    Loader {
        anchors.fill: parent
        active: root.made
        Component.onCompleted: setSource("OverlayPanel.qml", { overlay: root })
    }
}
