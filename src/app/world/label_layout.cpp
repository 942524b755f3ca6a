/*
 * Settles the blocks one by one: place() walks a fixed list of offsets, has _stack() turn each
 * into rectangles, and keeps the first set its free check accepts. Accepted rectangles join a list
 * that later blocks must avoid, so an earlier block never shifts for a later one. Nothing is kept
 * between calls.
 */
#include "label_layout.h"

#include <algorithm>
#include <cmath>

LabelLayout::Placed LabelLayout::_stack(const Block& b, std::size_t count, QPointF offset) const {
    Placed out(b.pieces.size());
    double height = 0;
    for (std::size_t i = 0; i < count; ++i) height += b.pieces[i].size.height() + (i ? _gap : 0);
    // y grows downwards, so stacking starts at the lowest edge and subtracts. With gap 3, heights
    // 10 and 20 and y 100, the pieces span 90 to 100 and 67 to 87; centred, the start is 116.5.
    double bottom = b.at.y() + offset.y() + (b.centred ? height / 2 : 0);
    for (std::size_t i = 0; i < count; ++i) {
        const QSizeF s = b.pieces[i].size;
        out[i] = QRectF(b.at.x() + offset.x() - s.width() / 2, bottom - s.height(), s.width(), s.height());
        bottom -= s.height() + _gap;
    }
    return out;
}

std::vector<LabelLayout::Placed> LabelLayout::place(const std::vector<Block>& blocks, const QRectF& view,
                                                    const std::vector<QRectF>& covered,
                                                    const std::vector<QRectF>& kept_free) const {
    // the places a movable block tries, nearest first: lifted up to four steps, then aside
    std::vector<QPointF> tries{{0, 0}};
    for (int up = 1; up <= 4; ++up) tries.emplace_back(0, -up * _step);
    for (int side = 1; side <= 3; ++side)
        for (int up = 0; up <= 3; ++up)
            for (const int dir : {-1, 1}) tries.emplace_back(dir * side * 2 * _step, -up * _step);

    std::vector<QRectF> taken;
    std::vector<Placed> out;
    out.reserve(blocks.size());
    const auto free = [&](const Placed& rects, bool movable) {
        for (const QRectF& r : rects) {
            // Dropped pieces keep their slot as an empty rectangle, which must not fail the view
            // test.
            if (r.isEmpty()) continue;
            if (!view.contains(r)) return false;
            for (const QRectF& c : covered)
                if (c.intersects(r)) return false;
            for (const QRectF& c : kept_free)
                if (movable && c.intersects(r)) return false;
            for (const QRectF& t : taken)
                if (t.intersects(r)) return false;
        }
        return true;
    };
    for (const Block& b : blocks) {
        Placed chosen(b.pieces.size());
        std::size_t count = b.pieces.size();
        bool found = false;
        while (count > 0 && !found) {
            // The first offset is zero, so a fixed block tries only its own place.
            const std::size_t n = b.movable ? tries.size() : 1;
            for (std::size_t t = 0; t < n && !found; ++t) {
                Placed p = _stack(b, count, tries[t]);
                if (free(p, b.movable)) {
                    chosen = std::move(p);
                    found = true;
                }
            }
            // only a droppable top piece may go; otherwise the block stays out
            if (!found && b.pieces[count - 1].droppable) --count;
            else break;
        }
        if (found)
            for (const QRectF& r : chosen)
                if (!r.isEmpty()) taken.push_back(r);
        // Pushed even when nothing fitted, so that results and blocks share their indices.
        out.push_back(std::move(chosen));
    }
    return out;
}
