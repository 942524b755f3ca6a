pragma ComponentBehavior: Bound
import QtQuick
import Lumbaroka

// The row of waiting customers, left to right in order of arrival. `cards` is a list of
// CustomerCard view-models; each gets a CustomerCardView sharing the row's width.
Item {
    id: row
    property var cards: []
    property int slots: 3  // how many cards the row is laid out for
    property string heading_family: "Nunito"
    property string body_family: "Nunito"
    readonly property int gap: 18
    readonly property real card_width: Math.min(440, (width - gap * (Math.max(slots, cards.length) - 1)) /
                                                     Math.max(1, Math.max(slots, cards.length)))

    implicitHeight: 320

    Row {
        spacing: row.gap
        height: parent.height
        Repeater {
            model: row.cards
            CustomerCardView {
                required property CustomerCard modelData
                card: modelData
                width: row.card_width
                height: row.height
                slide_step: row.card_width + row.gap
                heading_family: row.heading_family
                body_family: row.body_family
            }
        }
    }
}
