#pragma once
// CappedPaintedItem: a painted item whose backing texture has the pixels it is shown with.
//
// QQuickPaintedItem paints into an image of its size times the screen's pixel ratio. That is too
// large twice over for the drawn views: the game's canvas (1920 × 1080 points) is scaled down to
// the window, so an item may be shown at a half or a third of its size, and a phone of ratio 3
// would ask for nine times the pixels of a picture redrawn every frame. So the texture follows
// the item's size on screen — its scale in the window times the pixel ratio — and is capped at
// MAX_TEXTURE_SCALE backing pixels per item pixel. The scale is looked at before every frame
// (the window's size, and so the canvas's scale, may change at any time); the drawn views (the
// wok, the stall) inherit this and only paint. A texture shown at its own pixels is copied pixel
// for pixel (nearest filtering: the software renderer copies it without blending neighbours, and
// no pixel is smeared over half of the next); only a capped one, shown larger than it is, is
// filtered smoothly. A view skips its repaints while hidden, so one shown again is repainted here.

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class CappedPaintedItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    static constexpr double MAX_TEXTURE_SCALE = 2.0;  // backing pixels per item pixel, at most

    explicit CappedPaintedItem(QQuickItem* parent = nullptr) : QQuickPaintedItem(parent) {}

    // Backing pixels per item pixel for an item shown at shown_scale (window points per item
    // point) on a screen of pixel ratio dpr: their product, at most MAX_TEXTURE_SCALE. A scale
    // that is not a positive number counts as 1.
    static double texture_scale(double shown_scale, double dpr);
    // Window points per item point: the item's own scale and its ancestors' together.
    double shown_scale() const;

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void _update_texture_size();

    QMetaObject::Connection _frame_check;  // the window's frames, to see a new scale
};
