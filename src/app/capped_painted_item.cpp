#include "capped_painted_item.h"

#include <QQuickWindow>

#include <cmath>

void CappedPaintedItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickPaintedItem::geometryChange(now, before);
    if (now.size() != before.size()) _update_texture_size();
}

void CappedPaintedItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange) _update_texture_size();
    // A hidden view skips its repaints; shown again, it draws what there is now.
    if (change == ItemVisibleHasChanged && value.boolValue) update();
}

void CappedPaintedItem::_update_texture_size() {
    const double dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const double f = dpr > MAX_TEXTURE_SCALE ? MAX_TEXTURE_SCALE / dpr : 1.0;
    setTextureSize(QSize(int(std::ceil(width() * f)), int(std::ceil(height() * f))));
}
