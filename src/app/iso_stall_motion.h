#pragma once
// IsoStallMotion: the small moving things of the stall picture, on a layer of their own.
//
// During a day the stall picture mostly stands still while a few small things move on every
// frame: the steam over each cooking wok, the fan's blades, the speaker's music notes. Painting
// the whole picture again for them costs the most of a frame on a phone, so the picture
// (IsoStallView) leaves them out and this transparent child item, just large enough to hold
// them, paints them over it; the picture itself is painted again only when it changes. The view
// places the layer and says when to paint; the drawing is the view's own (draw_motion), so both
// ways of showing the picture look the same.

#include "capped_painted_item.h"

class IsoStallView;

class IsoStallMotion : public CappedPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit IsoStallMotion(IsoStallView* view);

    // the part of the picture it covers, in the picture's coordinates
    void place(const QRectF& rect);

    void paint(QPainter* painter) override;
    int paints() const { return _paints; }  // repaints done so far

private:
    IsoStallView* _view;
    int _paints = 0;
};
