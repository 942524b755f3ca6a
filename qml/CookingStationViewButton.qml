import QtQuick
import QtQuick.Controls.Basic
import Lumbaroka

// A raised, flat button of the service screen: a rounded face in `face`, a darker bottom edge
// that shrinks while pressed, lighter when hovered, much darker with faded text when disabled.
// `lit` paints it as a chosen toggle: its colour bright, a 4-pixel white border and black text.
Button {
    id: btn
    property color face: "#6d4c41"
    property bool lit: false          // a toggle that is on
    property bool dim_when_off: false // toggles show a dark version of their colour while off
    property string icon_source: ""  // a checked icon URL from a view-model; "" for none
    property int icon_px: 40
    property real pixel_scale: 2      // the icon's pixels per canvas unit: the canvas's scale on the screen where it is known
    property string family: "Nunito"
    property int text_px: 26
    property bool wrap: false         // long labels take two lines, and shrink (never below min_text_px) to fit
    property int min_text_px: 22
    property string badge: ""         // a count in its own pill at the top right corner, never hidden by the label
    property string spoken: text      // what a screen reader says: the label, or a name for an icon-only button
    readonly property int edge: !enabled ? 2 : (down ? 2 : 7)

    Accessible.role: Accessible.Button
    Accessible.name: spoken

    font.family: family
    font.weight: Font.ExtraBold
    font.pixelSize: text_px * Ease.text_scale
    hoverEnabled: true
    padding: 8
    leftPadding: 12
    rightPadding: 12

    readonly property color shown_face: {
        if (!enabled) return Qt.darker(face, 2.2)
        if (dim_when_off && !lit) return Qt.rgba(face.r * 0.4, face.g * 0.4, face.b * 0.4, 1)
        if (hovered && !down) return Qt.lighter(face, 1.12)
        return face
    }

    background: Item {
        implicitWidth: 80
        implicitHeight: 56
        Rectangle {  // the bottom edge
            anchors.fill: parent
            radius: 14
            color: Qt.darker(btn.shown_face, 1.6)
        }
        Rectangle {  // the face
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: btn.down ? 5 : 0
            height: parent.height - btn.edge - (btn.down ? 5 : 0)
            radius: 14
            color: btn.shown_face
            border.width: btn.lit ? 4 : 0
            border.color: "#ffffff"
        }
    }

    Rectangle {  // the count
        visible: btn.badge !== ""
        z: 2
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: -8
        anchors.rightMargin: -6
        height: 30
        width: Math.max(height, badgeText.implicitWidth + 14)
        radius: height / 2
        color: btn.enabled ? "#3e2723" : "#5d4037"
        border.width: 2
        border.color: btn.enabled ? "#ffe0b2" : "#8d6e63"
        Text {
            id: badgeText
            objectName: "badge"
            anchors.centerIn: parent
            text: btn.badge
            color: "#ffffff"
            font.family: btn.family
            font.weight: Font.ExtraBold
            font.pixelSize: 22 * Ease.text_scale
        }
    }

    // the label: one row, centred (no id in here, so the button may build it when it needs it)
    contentItem: Item {
        implicitWidth: children[0].implicitWidth
        implicitHeight: children[0].implicitHeight
        Row {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: btn.down ? 1 : -btn.edge / 2
            spacing: 8
            Image {
                visible: btn.icon_source !== ""
                source: btn.icon_source
                width: btn.icon_px
                height: btn.icon_px
                sourceSize.width: Math.ceil(btn.icon_px * btn.pixel_scale)
                sourceSize.height: Math.ceil(btn.icon_px * btn.pixel_scale)
                fillMode: Image.PreserveAspectFit
                smooth: true
                anchors.verticalCenter: parent.verticalCenter
                opacity: btn.enabled ? 1 : 0.5
            }
            Text {
                objectName: "label"
                text: btn.text
                visible: text !== ""
                font: btn.font
                color: btn.lit ? "#1b1210" : "#ffffff"
                opacity: btn.enabled ? 1 : 0.45
                elide: btn.wrap ? Text.ElideNone : Text.ElideRight
                wrapMode: btn.wrap ? Text.WordWrap : Text.NoWrap
                // a larger text grows as far as the button has room, never below its ordinary size
                fontSizeMode: btn.wrap ? Text.Fit : (Ease.text_scale > 1 ? Text.HorizontalFit : Text.FixedSize)
                minimumPixelSize: btn.wrap ? btn.min_text_px : btn.text_px
                maximumLineCount: btn.wrap ? 2 : 1
                lineHeight: 0.9
                width: Math.min(implicitWidth, btn.availableWidth - (btn.icon_source !== "" ? btn.icon_px + 8 : 0))
                height: btn.wrap ? btn.availableHeight - btn.edge : implicitHeight
                verticalAlignment: Text.AlignVCenter
                anchors.verticalCenter: parent.verticalCenter
                style: btn.lit ? Text.Normal : Text.Raised
                styleColor: "#40000000"
            }
        }
    }
}
