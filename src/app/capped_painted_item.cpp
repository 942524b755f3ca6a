#include "capped_painted_item.h"

#include <QQuickWindow>

#include <algorithm>
#include <cmath>

double CappedPaintedItem::texture_scale(double shown_scale, double dpr) {
    if (!(shown_scale > 0.0) || !std::isfinite(shown_scale)) shown_scale = 1.0;
    if (!(dpr > 0.0) || !std::isfinite(dpr)) dpr = 1.0;
    return std::min(shown_scale * dpr, MAX_TEXTURE_SCALE);
}

double CappedPaintedItem::shown_scale() const {
    if (!(width() > 0.0) || !(height() > 0.0)) return 1.0;
    const QRectF r = mapRectToScene(QRectF(0, 0, width(), height()));
    return std::max(r.width() / width(), r.height() / height());
}

void CappedPaintedItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickPaintedItem::geometryChange(now, before);
    if (now.size() != before.size()) _update_texture_size();
}

void CappedPaintedItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        disconnect(_frame_check);
        // before each frame is synchronised (on this thread): an ancestor's scale may have changed
        if (value.window)
            _frame_check = connect(value.window, &QQuickWindow::afterAnimating, this,
                                   &CappedPaintedItem::_update_texture_size);
    }
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange) _update_texture_size();
    // A hidden view skips its repaints; shown again, it draws what there is now.
    if (change == ItemVisibleHasChanged && value.boolValue) update();
}

void CappedPaintedItem::_update_texture_size() {
    const double dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const double scale = texture_scale(shown_scale(), dpr);
    const double f = scale / dpr;  // texture points per item point
    setSmooth(scale < shown_scale() * dpr - 1e-6);  // stretched on screen only when capped
    const QSize size(int(std::ceil(width() * f)), int(std::ceil(height() * f)));
    if (size == textureSize()) return;
    setTextureSize(size);
    update();  // a new texture is painted anew
}
