import QtQuick

// A control that can be dragged onto the wok: a topping toggle or the chili button. The drag
// controller finds it by `drag_payload`; `drag_blocked` marks a toggle that is on (a selected
// topping is tapped out, never dragged). A tap calls `tapped()`; the toggle's look follows the
// station (`lit`), never its own click, so the station stays the only judge of what is selected.
CookingStationViewButton {
    id: btn
    property var drag_payload: ({})
    property bool drag_blocked: lit
    signal tapped()
    dim_when_off: true
    onClicked: tapped()
}
