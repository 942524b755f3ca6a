import QtQuick
import QtQuick.Controls.Basic

// One overlay: dims the screen and shows one centred panel whose body is a menu tree.
// The dimmer and the panel are made the first time the overlay is shown and kept from then on:
// the screen opens with only the overlay it shows, not all four. An overlay the game builds
// ahead (the history screen, while the hub waits) is made hidden, a little at a time between the
// hub's idle moments, so that its tap only shows it; when the game lets it go, so does the view.
Item {
    id: root
    property var model: ({})
    property var game
    anchors.fill: parent
    readonly property bool shown: model && model.visible === true
    // an overlay the game builds ahead: made while the game holds it ahead, let go after
    property bool built_ahead: false
    readonly property bool ahead: model && model.ahead === true
    visible: shown
    property bool kept: false
    onShownChanged: if (shown) kept = true
    Component.onCompleted: if (shown) kept = true
    readonly property bool made: built_ahead ? ahead || shown : kept
    // the panel stays below the HUD line, which goes on showing the day, the money and the fame
    readonly property real top_room: 102

    Loader {
        anchors.fill: parent
        active: root.made
        // made ahead while hidden: in steps, never holding up a frame; shown at once: now
        asynchronous: !root.shown
        Component.onCompleted: setSource("OverlayPanel.qml", { overlay: root })
    }
}
