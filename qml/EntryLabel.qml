import QtQuick
import Lumbaroka

// One entry of a menu tree drawn by its EntryView: a line of text.
Text {
    id: part
    required property EntryView view
    width: part.view.width
    text: part.view.entry.text
    color: part.view.entry.color
    wrapMode: Text.WordWrap
    font.pixelSize: part.view.entry.size * Ease.text_scale
    font.family: part.view.entry.heading ? part.view.game.heading_family : part.view.game.body_family
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.description: part.view.entry.description || ""
    font.weight: part.view.entry.heading ? Font.ExtraBold : Font.DemiBold
    style: part.view.entry.heading ? Text.Outline : Text.Normal
    styleColor: "#2b1a14"
    horizontalAlignment: part.view.entry.share ? Text.AlignRight : (part.view.entry.centered ? Text.AlignHCenter : Text.AlignLeft)
    elide: part.view.entry.centered ? Text.ElideRight : Text.ElideNone
    maximumLineCount: part.view.entry.centered ? 2 : 1000  // a centred name takes a second line at a large text size
}
