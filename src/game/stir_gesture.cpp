/*
 * Measures stirring as the change of a pointer's angle round an ellipse: press stores a first
 * angle, each move compares with it and replaces it, and end frees the gesture for another
 * pointer.
 */
#include "stir_gesture.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double PI = std::numbers::pi;
constexpr double TAU = 2.0 * PI;
}  // namespace

double StirGesture::angle(QPointF p, const Rim& rim) {
    if (!(rim.rx > 0.0) || !(rim.ry > 0.0)) return 0.0;
    return std::atan2((p.y() - rim.c.y()) / rim.ry, (p.x() - rim.c.x()) / rim.rx);
}

bool StirGesture::press(QPointF p, const Rim& rim, int pointer) {
    if (_active && _pointer != pointer) return false;  // another pointer stirs
    if (!(rim.rx > 0.0) || !(rim.ry > 0.0)) return false;
    const double dx = (p.x() - rim.c.x()) / (REACH * rim.rx);
    const double dy = (p.y() - rim.c.y()) / (REACH * rim.ry);
    if (!(dx * dx + dy * dy <= 1.0)) return false;  // outside the reach (or not a number): no stirring
    _active = true;
    _pointer = pointer;
    _last_angle = angle(p, rim);
    return true;
}

double StirGesture::move(QPointF p, const Rim& rim) {
    if (!_active) return 0.0;
    const double a = angle(p, rim);
    // Going from 3.0 to -3.0 the raw difference is -6.0; the wrap turns it into 0.283, the short
    // way across the seam of atan2, instead of nearly a whole turn.
    double d = std::fmod(a - _last_angle + PI, TAU);  // wrapped into [-pi, pi)
    if (d < 0.0) d += TAU;
    d -= PI;
    if (!std::isfinite(d)) return 0.0;
    _last_angle = a;
    return std::abs(d) / TAU;
}

void StirGesture::end() {
    _active = false;
    _pointer = MOUSE;
}
