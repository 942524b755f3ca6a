#pragma once
// CappedPaintedItem: a painted item whose backing texture stays within twice its size.
//
// QQuickPaintedItem paints into an image of its size times the screen's pixel ratio: on a phone
// of ratio 3 that is nine times the pixels of a picture redrawn every frame. Past
// MAX_TEXTURE_SCALE the texture shrinks so that it is not; the drawn views (the wok, the stall)
// inherit this and only paint. A view skips its repaints while hidden, so one shown again is
// repainted here.

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class CappedPaintedItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    static constexpr double MAX_TEXTURE_SCALE = 2.0;  // backing pixels per item pixel, at most

    explicit CappedPaintedItem(QQuickItem* parent = nullptr) : QQuickPaintedItem(parent) {}

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void _update_texture_size();
};
