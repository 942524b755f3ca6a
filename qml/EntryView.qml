import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Lumbaroka

// Draws one entry of a menu tree (and its children): columns, rows, grids, labels, buttons,
// tiles, sliders, switches and pictures. What each entry does is decided by the game; this view
// only reports which entry the player pressed.
Item {
    id: root
    property var entry: ({})
    property string overlay: ""
    property var game
    property real availableWidth: 1100
    property real availableHeight: -1  // known only where a panel has a fixed height (the market)
    readonly property string kind: entry && entry.kind ? entry.kind : "column"

    implicitWidth: loader.item ? loader.item.implicitWidth : 0
    implicitHeight: loader.item ? loader.item.implicitHeight : 0
    width: availableWidth

    function press() { root.game.activate(root.overlay, root.entry.action, 0) }

    Loader {
        id: loader
        width: root.width
        sourceComponent: {
            switch (root.kind) {
            case "row": return rowC
            case "grid": return gridC
            case "label": return labelC
            case "button": return buttonC
            case "tile": return tileC
            case "slider": return sliderC
            case "switch": return switchC
            case "image": return imageC
            case "chart": return chartC
            default: return columnC
            }
        }
    }

    Component {
        id: columnC
        Rectangle {
            color: root.entry.face ? root.entry.face : "transparent"
            radius: root.entry.face ? 14 : 0
            border.width: root.entry.border ? 3 : 0
            border.color: root.entry.border ? root.entry.border : "transparent"
            implicitWidth: Math.max(root.entry.min_width, col.implicitWidth + (root.entry.face ? 16 : 0))
            implicitHeight: root.entry.step > 1 ? Math.min(col.implicitHeight, root.entry.min_height)
                                                : col.implicitHeight + (root.entry.face ? 16 : 0)
            width: root.width
            clip: root.entry.step > 1
            Flickable {
                id: flick
                anchors.fill: parent
                anchors.margins: root.entry.face ? 8 : 0
                contentHeight: col.implicitHeight
                // A scrolling list (a table) opens with its chosen row in view.
                onContentHeightChanged: if (root.entry.step > 1 && contentHeight > height) {
                    const rowTop = col.children.length > root.entry.value ? col.children[root.entry.value].y : 0
                    contentY = Math.max(0, Math.min(contentHeight - height, rowTop - height / 2))
                }
                interactive: contentHeight > height
                flickableDirection: Flickable.VerticalFlick
                Column {
                    id: col
                    width: parent.width
                    spacing: root.entry.step > 1 ? 4 : 14
                    // the height the entries other than a filling grid take, spacing included
                    readonly property real fixed_height: {
                        let h = 0, n = 0
                        for (let i = 0; i < children.length; ++i) {
                            const c = children[i]
                            if (!c.visible || c.fills === undefined) continue
                            n += 1
                            if (!c.fills) h += c.height
                        }
                        return h + spacing * Math.max(0, n - 1)
                    }
                    Repeater {
                        model: root.entry.children
                        delegate: Loader {
                            readonly property bool fills: modelData.fill === true && root.availableHeight > 0
                            width: col.width
                            source: "EntryView.qml"
                            onLoaded: {
                                item.game = root.game
                                item.overlay = root.overlay
                                item.availableWidth = Qt.binding(function() { return col.width })
                                item.availableHeight = Qt.binding(function() {
                                    return fills ? Math.max(0, root.availableHeight - col.fixed_height) : -1 })
                                item.entry = modelData
                            }
                            height: item ? (fills ? item.availableHeight : item.implicitHeight) : 0
                        }
                    }
                }
            }
        }
    }
    Component {
        id: rowC
        Rectangle {
            color: root.entry.face ? root.entry.face : "transparent"
            radius: root.entry.face ? 10 : 0
            implicitHeight: Math.max(row.implicitHeight, root.entry.face ? 54 : 0)
            width: root.width
            RowLayout {
                id: row
                anchors.fill: parent
                anchors.leftMargin: root.entry.face ? 16 : 0
                anchors.rightMargin: root.entry.face ? 16 : 0
                spacing: 14
                Repeater {
                    model: root.entry.children
                    delegate: Loader {
                        source: "EntryView.qml"
                        Layout.fillWidth: modelData.share || modelData.kind === "slider"
                        Layout.preferredWidth: modelData.share ? 100 : (item ? item.implicitWidth : 0)
                        Layout.preferredHeight: item ? item.implicitHeight : 0
                        onLoaded: {
                            item.game = root.game
                            item.overlay = root.overlay
                            item.entry = modelData
                            item.availableWidth = Qt.binding(function() { return width })
                        }
                    }
                }
            }
        }
    }
    Component {
        id: gridC
        Flow {
            id: flow
            width: root.width
            spacing: root.entry.columns === 5 ? 12 : 8
            readonly property real cell: (width - spacing * (root.entry.columns - 1)) / Math.max(1, root.entry.columns)
            // a filling grid shares its height among its rows
            readonly property int rows: Math.ceil(root.entry.children.length / Math.max(1, root.entry.columns))
            readonly property real cell_height: root.availableHeight > 0 && rows > 0
                                                ? (root.availableHeight - spacing * (rows - 1)) / rows : -1
            Repeater {
                model: root.entry.children
                delegate: Loader {
                    width: parent.cell
                    source: "EntryView.qml"
                    height: flow.cell_height > 0 ? flow.cell_height : (item ? item.implicitHeight : 0)
                    onLoaded: {
                        item.game = root.game
                        item.overlay = root.overlay
                        item.availableWidth = Qt.binding(function() { return width })
                        item.availableHeight = Qt.binding(function() { return flow.cell_height })
                        item.entry = modelData
                    }
                }
            }
        }
    }
    Component {
        id: labelC
        Text {
            width: root.width
            text: root.entry.text
            color: root.entry.color
            wrapMode: Text.WordWrap
            font.pixelSize: root.entry.size * Ease.text_scale
            font.family: root.entry.heading ? root.game.heading_family : root.game.body_family
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.description: root.entry.description || ""
            font.weight: root.entry.heading ? Font.ExtraBold : Font.DemiBold
            style: root.entry.heading ? Text.Outline : Text.Normal
            styleColor: "#2b1a14"
            horizontalAlignment: root.entry.share ? Text.AlignRight : (root.entry.centered ? Text.AlignHCenter : Text.AlignLeft)
            elide: root.entry.centered ? Text.ElideRight : Text.ElideNone
            maximumLineCount: root.entry.centered ? 2 : 1000  // a centred name takes a second line at a large text size
        }
    }
    Component {
        id: buttonC
        GameButton {
            width: root.width
            implicitHeight: root.entry.hero ? Math.max(150, contentHeight + 28) : Math.max(root.entry.min_height, 88, contentHeight + 28)
            text: root.entry.text
            size: root.entry.size
            enabled: root.entry.enabled
            face: root.entry.face ? root.entry.face : "#d84315"
            icon: root.entry.icon
            iconSize: root.entry.hero ? 128 : 48
            fontFamily: root.game.heading_family
            onClicked: root.press()
        }
    }
    Component {
        id: tileC
        Item {
            // A tile answers like a button: its text, and clicked (tests press tiles by their text).
            property string text: root.entry.text
            signal clicked()
            onClicked: root.press()
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.description: root.entry.description || ""
            Accessible.onPressAction: clicked()
            enabled: root.entry.enabled
            width: root.width
            implicitWidth: root.entry.min_width
            readonly property bool sized: root.availableHeight > 0
            readonly property bool flat: sized && root.availableHeight < 200  // icon beside the text
            implicitHeight: sized ? root.availableHeight
                                  : Math.max(root.entry.min_height, tileText.implicitHeight + tileIcon.height + 40)
            Rectangle {
                anchors.fill: parent
                radius: 18
                color: !root.entry.enabled ? "#3a2c26" : (tileMouse.pressed ? "#8d4a2a" : (tileMouse.containsMouse ? "#7a4028" : "#6d3a22"))
                border.width: 2
                border.color: root.entry.enabled ? "#ffb74d" : "#5d4037"
                opacity: root.entry.enabled ? 1 : 0.6
            }
            Grid {
                id: tileBody
                anchors.centerIn: parent
                width: parent.width - 20
                columns: parent.flat ? 2 : 1
                spacing: 8
                horizontalItemAlignment: Grid.AlignHCenter
                verticalItemAlignment: Grid.AlignVCenter
                Image {
                    id: tileIcon
                    source: root.entry.icon
                    visible: root.entry.icon !== ""
                    height: tileBody.parent.flat ? Math.min(52, tileBody.parent.height - 20)
                          : tileBody.parent.sized ? Math.min(110, Math.max(48, tileBody.parent.height - tileText.implicitHeight - 48))
                          : root.entry.min_height >= 230 ? 110 : 92
                    width: Math.min(140, height)
                    sourceSize.width: 192
                    sourceSize.height: 192
                    fillMode: Image.PreserveAspectFit
                    opacity: root.entry.enabled ? 1 : 0.5
                }
                Text {
                    id: tileText
                    objectName: "tile_text"
                    width: tileBody.parent.flat && tileIcon.visible ? parent.width - tileIcon.width - 8 : parent.width
                    horizontalAlignment: tileBody.parent.flat ? Text.AlignLeft : Text.AlignHCenter
                    text: root.entry.text
                    color: root.entry.enabled ? "#fff3e0" : "#9e9e9e"
                    wrapMode: Text.WordWrap
                    font.pixelSize: root.entry.size * Ease.text_scale
                    font.family: root.game.heading_family
                    font.weight: Font.ExtraBold
                }
            }
            Rectangle {  // the tile's mark (today's deal at the market)
                visible: root.entry.badge !== undefined && root.entry.badge !== ""
                objectName: "tile_badge"
                z: 3
                anchors.right: parent.right
                anchors.rightMargin: 10
                y: -height + 8  // on the tile's top edge, clear of its text
                height: 30
                width: badgeText.implicitWidth + 20
                radius: 16
                color: "#ffd54f"
                border.width: 2
                border.color: "#6d3a22"
                Text {
                    id: badgeText
                    anchors.centerIn: parent
                    text: root.entry.badge || ""
                    color: "#3e2723"
                    font.family: root.game.heading_family
                    font.weight: Font.ExtraBold
                    font.pixelSize: 22 * Ease.text_scale
                }
            }
            MouseArea {
                id: tileMouse
                anchors.fill: parent
                hoverEnabled: true
                enabled: root.entry.enabled
                onClicked: parent.clicked()
            }
        }
    }
    Component {
        id: sliderC
        Slider {
            width: root.width
            implicitWidth: 500
            implicitHeight: 64
            from: root.entry.minimum
            to: root.entry.maximum
            stepSize: root.entry.step
            value: root.entry.value
            Accessible.name: root.entry.text
            onMoved: root.game.activate(root.overlay, root.entry.action, value)
            onPressedChanged: if (!pressed) root.game.release(root.overlay, root.entry.action, value)
        }
    }
    Component {
        id: switchC
        Switch {
            width: root.width
            implicitHeight: Math.max(72, contentItem.implicitHeight + 12)
            text: root.entry.text
            checked: root.entry.on
            Accessible.name: text
            font.pixelSize: 30 * Ease.text_scale
            font.family: root.game.body_family
            onToggled: root.game.activate(root.overlay, root.entry.action, checked ? 1 : 0)
            contentItem: Text {
                text: parent.text
                font: parent.font
                color: "#fff3e0"
                leftPadding: parent.indicator.width + 16
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
            }
        }
    }
    Component {
        id: imageC
        Item {
            width: root.width
            implicitWidth: Math.max(root.entry.min_width, root.entry.min_height) * Ease.text_scale
            implicitHeight: root.entry.min_height * Ease.text_scale
            Accessible.role: Accessible.Graphic
            Accessible.name: root.entry.text
            Accessible.ignored: root.entry.text === ""
            Image {
                anchors.centerIn: parent
                source: root.entry.icon
                height: parent.implicitHeight
                width: height
                sourceSize.width: 192
                sourceSize.height: 192
                fillMode: Image.PreserveAspectFit
            }
        }
    }
    Component {
        id: chartC
        LineChartView {
            width: root.width
            implicitHeight: root.entry.min_height * Ease.text_scale
            title: root.entry.text
            days: root.entry.days
            points: root.entry.points
            mark: root.entry.mark
            color: root.entry.color
            format: root.entry.unit
            text_scale: Ease.text_scale
            font_family: root.game.body_family
            Accessible.role: Accessible.Chart
            Accessible.name: root.entry.text
            Accessible.description: root.entry.description
        }
    }
}
