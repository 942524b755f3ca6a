import QtQuick
import QtQuick.Controls.Basic
import Lumbaroka

// One large topping tile of the street's cooking drawer: the topping's icon on top, its whole
// name below (two lines at most, shrinking rather than cut) and the stock count in a pill at the
// top right corner. Bright with a white border while selected, dark while not; a tile the
// target order decides on gets the border of that relation instead. The drag controller finds
// it by `drag_payload`; a selected tile is tapped out, never dragged.
Button {
    id: tile

    property color face: "#ffcc80"
    property bool lit: false           // the station has this topping in the bowl
    property string name: ""
    property string badge: ""          // the stock count
    property string icon_source: ""
    property string border_color: ""   // the relation to the target order; "" for none
    property string family: "Nunito"
    property var drag_payload: ({})
    readonly property bool drag_blocked: lit
    readonly property int edge: !enabled ? 2 : (down ? 2 : 7)
    // room for two lines of the name at the text size the player chose; a name that needs a
    // third line takes it from the picture, which shrinks
    readonly property real line_px: 1.25 * 22 * Ease.text_scale
    readonly property int name_height: Math.ceil(2 * line_px)
    readonly property int name_lines: probe.lineCount > 2 ? 3 : 2
    readonly property int icon_px: name_lines > 2 ? Math.max(48, Math.floor(92 - line_px)) : 92
    signal tapped()

    Accessible.role: Accessible.Button
    Accessible.name: name + " (" + badge + ")"

    implicitWidth: 140
    implicitHeight: topPadding + 92 + 2 + name_height + bottomPadding
    hoverEnabled: true
    padding: 6
    topPadding: 6
    bottomPadding: 6 + edge
    onClicked: tapped()

    readonly property color shown_face: {
        if (!enabled) return Qt.darker(face, 2.2)
        if (!lit) return Qt.rgba(face.r * 0.4, face.g * 0.4, face.b * 0.4, 1)
        if (hovered && !down) return Qt.lighter(face, 1.12)
        return face
    }

    background: Item {
        Rectangle {  // the bottom edge
            anchors.fill: parent
            radius: 16
            color: Qt.darker(tile.shown_face, 1.6)
        }
        Rectangle {  // the face
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: tile.down ? 5 : 0
            height: parent.height - tile.edge - (tile.down ? 5 : 0)
            radius: 16
            color: tile.shown_face
            border.width: tile.border_color !== "" ? 5 : (tile.lit ? 4 : 0)
            border.color: tile.border_color !== "" ? tile.border_color : "#ffffff"
        }
    }

    Rectangle {  // the stock count
        z: 2
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: -8
        anchors.rightMargin: -6
        height: 30 * Math.min(Ease.text_scale, 1.15)
        width: Math.max(height, count.implicitWidth + 14)
        radius: height / 2
        color: tile.enabled ? "#3e2723" : "#5d4037"
        border.width: 2
        border.color: tile.enabled ? "#ffe0b2" : "#8d6e63"
        Text {
            id: count
            objectName: "badge"
            anchors.centerIn: parent
            text: tile.badge
            color: "#ffffff"
            font.family: tile.family
            font.weight: Font.ExtraBold
            font.pixelSize: 22 * Math.min(Ease.text_scale, 1.15)
        }
    }

    Text {  // the name laid out at its preferred size, to count its lines
        id: probe
        visible: false
        width: tile.availableWidth
        text: tile.name
        font.family: tile.family
        font.weight: Font.ExtraBold
        font.pixelSize: 22 * Ease.text_scale
        wrapMode: Text.WordWrap
    }

    contentItem: Column {
        spacing: 2
        Item {
            width: parent.width
            height: 92 + tile.name_height - (tile.name_lines > 2 ? 3 * tile.line_px : tile.name_height)
            Image {
                anchors.centerIn: parent
                visible: tile.icon_source !== ""
                source: tile.icon_source
                width: tile.icon_px
                height: width
                sourceSize.width: 184
                sourceSize.height: 184
                fillMode: Image.PreserveAspectFit
                smooth: true
                opacity: tile.enabled ? 1 : 0.5
            }
        }
        Text {
            objectName: "name"
            width: parent.width
            height: tile.name_lines > 2 ? 3 * tile.line_px : tile.name_height
            text: tile.name
            color: tile.lit ? "#1b1210" : "#ffffff"
            opacity: tile.enabled ? 1 : 0.55
            font.family: tile.family
            font.weight: Font.ExtraBold
            font.pixelSize: 22 * Ease.text_scale
            fontSizeMode: Text.Fit
            minimumPixelSize: 22
            wrapMode: Text.WordWrap
            maximumLineCount: tile.name_lines
            lineHeight: 0.9
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            style: tile.lit ? Text.Normal : Text.Raised
            styleColor: "#40000000"
        }
    }
}
