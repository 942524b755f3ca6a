/*
 * Grows axis-aligned boxes by points or by other boxes and reads their size and middle; the empty
 * flag keeps the zero corners of a fresh box from being taken for a real point.
 */
#include "game/world/mesh.h"

#include <algorithm>

void Aabb::add(const Vec3f& p) {
    if (empty) {
        min = max = p;
        empty = false;
        return;
    }
    for (int i = 0; i < 3; ++i) {
        min[i] = std::min(min[i], p[i]);
        max[i] = std::max(max[i], p[i]);
    }
}

void Aabb::add(const Aabb& o) {
    if (o.empty) return;
    add(o.min);
    add(o.max);
}

float Aabb::extent(int axis) const {
    if (empty || axis < 0 || axis > 2) return 0.0f;
    return max[axis] - min[axis];
}

Vec3f Aabb::centre() const {
    if (empty) return {0, 0, 0};
    return {(min[0] + max[0]) / 2, (min[1] + max[1]) / 2, (min[2] + max[2]) / 2};
}
