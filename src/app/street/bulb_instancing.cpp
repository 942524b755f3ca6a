/*
 * Keeps the bulbs of one map and compares them with the last set; only a difference rebuilds the
 * instance table and marks it dirty, after which Quick 3D fetches it through getInstanceBuffer.
 */
#include "bulb_instancing.h"

#include <QColor>

BulbInstancing::BulbInstancing(QQuick3DObject* parent) : QQuick3DInstancing(parent) {}

void BulbInstancing::set_bulbs(const std::vector<SceneBulb>& bulbs, bool pasar) {
    std::vector<Kept> next;
    next.reserve(bulbs.size());
    // Bulbs with x above 50 count as the pasar's.
    for (const SceneBulb& b : bulbs)
        if ((b.pos.x > 50) == pasar) next.push_back({b.pos, b.radius, b.colour});
    bool same = next.size() == _kept.size();
    // Colours are compared by address, not by text, and the pointers are kept between calls, so
    // the strings must outlive them.
    for (std::size_t i = 0; same && i < next.size(); ++i)
        same = next[i].pos == _kept[i].pos && next[i].radius == _kept[i].radius && next[i].colour == _kept[i].colour;
    if (same) return;
    _kept = std::move(next);
    _buffer.clear();
    for (const Kept& k : _kept) {
        const auto s = float(k.radius);
        const QColor c(QString::fromLatin1(k.colour));
        const auto e = calculateTableEntry(QVector3D(float(k.pos.x), float(k.pos.y), float(k.pos.z)), QVector3D(s, s, s),
                                           QVector3D(), c);
        _buffer.append(reinterpret_cast<const char*>(&e), sizeof(e));
    }
    _count = int(_kept.size());
    markDirty();
}

QByteArray BulbInstancing::getInstanceBuffer(int* instance_count) {
    if (instance_count) *instance_count = _count;
    return _buffer;
}
