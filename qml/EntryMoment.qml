import QtQuick
import Lumbaroka

// One entry of a menu tree drawn by its EntryView: a label that is a moment of the summary
// (a level reached, a new title, the day's stars), drawn as its banner.
SummaryMoment {
    id: part
    required property EntryView view
    width: part.view.width
    entry: part.view.entry
    game: part.view.game
}
