/*
 * Places the layer and repaints the view's moving things on it, in the picture's coordinates.
 */
#include "iso_stall_motion.h"

#include <QPainter>

#include "iso_stall_view.h"

IsoStallMotion::IsoStallMotion(IsoStallView* view) : CappedPaintedItem(view), _view(view) {
    setAntialiasing(true);
    setVisible(false);
}

void IsoStallMotion::place(const QRectF& rect) {
    if (rect.topLeft() != position()) setPosition(rect.topLeft());
    if (rect.size() != size()) setSize(rect.size());
}

void IsoStallMotion::paint(QPainter* painter) {
    ++_paints;
    // Cancels the layer's own offset, which the view knows nothing of.
    painter->translate(-position());
    _view->draw_motion(*painter);
}
