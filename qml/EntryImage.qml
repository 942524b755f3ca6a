import QtQuick
import Lumbaroka

// One entry of a menu tree drawn by its EntryView: a picture.
Item {
    id: part
    required property EntryView view
    width: part.view.width
    implicitWidth: Math.max(part.view.entry.min_width, part.view.entry.min_height) * Ease.text_scale
    implicitHeight: part.view.entry.min_height * Ease.text_scale
    Accessible.role: Accessible.Graphic
    Accessible.name: part.view.entry.text
    Accessible.ignored: part.view.entry.text === ""
    Image {
        anchors.centerIn: parent
        source: part.view.entry.icon
        height: parent.implicitHeight
        width: height
        sourceSize.width: 192
        sourceSize.height: 192
        fillMode: Image.PreserveAspectFit
    }
}
