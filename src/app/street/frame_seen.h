#pragma once
// FrameSeen: says when the window has put on screen a frame this item was part of.
//
// The street's 3D view comes in after the window's first frame, under a backdrop that looks
// like the street at rest; the backdrop fades away only once the view's first picture (the costly
// one, with every shader made and the shadows drawn) is on screen, so the player never sees an
// empty view. The window signals a finished frame from its render thread; this item takes it on
// its own thread. One frame may already be on its way when the item joins the window, so it
// waits for the second one after that, asking for it itself (a still street asks for no frames).

#include <QMetaObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class FrameSeen : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool seen READ seen NOTIFY seen_changed)

public:
    explicit FrameSeen(QQuickItem* parent = nullptr);
    bool seen() const { return _seen; }

signals:
    void seen_changed();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void _swapped();

    QMetaObject::Connection _watch;
    int _frames = 0;
    bool _seen = false;
};
