pragma ComponentBehavior: Bound
import QtQuick
import Lumbaroka

// The row of waiting customers, left to right in order of arrival. `cards` is a list of
// CustomerCard view-models; each gets a CustomerCardView sharing the row's width. A row that
// `grows` makes its cards taller than itself when a compact card needs it (card_height). A row
// too narrow for all its cards side by side puts them in two rows.
Item {
    id: row
    property var cards: []
    property int slots: 3  // how many cards the row is laid out for
    property string heading_family: "Nunito"
    property string body_family: "Nunito"
    property real pixel_scale: 2  // window pixels per point of the cards
    property bool grows: false
    readonly property int gap: 18
    // the cards' height: the row's own, or what the tallest compact card needs
    readonly property real card_height: {
        let h = height
        if (!grows) return h
        for (let i = 0; i < cardViews.count; ++i) {
            const v = cardViews.itemAt(i) as CustomerCardView
            if (v) h = Math.max(h, Math.ceil(v.needed_height))
        }
        return h
    }
    // below this width a card cannot say its order, its price and its button whole: the row
    // then lays its cards out in two rows, each card as wide again
    readonly property real min_card_width: 200
    readonly property int laid: Math.max(1, Math.max(slots, cards.length))
    readonly property int rows: cards.length > 1 && (width - gap * (laid - 1)) / laid < min_card_width ? 2 : 1
    readonly property int columns: rows > 1 ? Math.ceil(cards.length / rows) : laid
    readonly property real card_width: Math.min(440, (width - gap * (columns - 1)) / columns)

    implicitHeight: 320

    Grid {
        columns: row.columns
        spacing: row.gap
        Repeater {
            id: cardViews
            model: row.cards
            CustomerCardView {
                required property CustomerCard modelData
                card: modelData
                width: row.card_width
                height: row.card_height
                slide_step: row.card_width + row.gap
                heading_family: row.heading_family
                body_family: row.body_family
                pixel_scale: row.pixel_scale
            }
        }
    }
}
