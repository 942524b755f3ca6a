/*
 * Counts the frames the window swaps after the item joins it and, at the second, sets seen for
 * good.
 */
#include "frame_seen.h"

#include <QQuickWindow>

FrameSeen::FrameSeen(QQuickItem* parent) : QQuickItem(parent) {}

void FrameSeen::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange || _seen) return;
    // A change of window drops the old connection and starts the count again.
    QObject::disconnect(_watch);
    _frames = 0;
    if (data.window) {
        _watch = connect(data.window, &QQuickWindow::frameSwapped, this, &FrameSeen::_swapped, Qt::QueuedConnection);
        data.window->update();
    }
}

void FrameSeen::_swapped() {
    if (_seen) return;
    if (++_frames < 2) {
        if (QQuickWindow* w = window()) w->update();
        return;
    }
    QObject::disconnect(_watch);
    _seen = true;
    emit seen_changed();
}
