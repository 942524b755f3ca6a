import QtQuick
import Lumbaroka

// One entry of a menu tree drawn by its EntryView: a line chart of the days.
LineChartView {
    id: part
    required property EntryView view
    width: part.view.width
    implicitHeight: part.view.entry.min_height * Ease.text_scale
    title: part.view.entry.text
    series: part.view.entry.series
    mark: part.view.entry.mark
    color: part.view.entry.color
    format: part.view.entry.unit
    text_scale: Ease.text_scale
    font_family: part.view.game.body_family
    Accessible.role: Accessible.Chart
    Accessible.name: part.view.entry.text
    Accessible.description: part.view.entry.description
}
