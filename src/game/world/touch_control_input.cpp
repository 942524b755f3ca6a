/*
 * Turns touches on one on-screen control into a stick direction or a button press, and keeps the
 * fading values for drawing it. The first press inside the control claims it by pointer id; until
 * release, other fingers are ignored, and only that id can drag the knob. Changing the mode or
 * switching the control off lets go of it. In button mode, step has to run for the effects to
 * fade.
 */
#include "game/world/touch_control_input.h"

#include <QList>

#include <algorithm>
#include <cmath>

void TouchControlInput::set_mode(Mode m) {
    if (m == _mode) return;
    release();
    _mode = m;
}

void TouchControlInput::set_size(double w, double h) {
    _w = std::isfinite(w) ? std::max(0.0, w) : 0.0;
    _h = std::isfinite(h) ? std::max(0.0, h) : 0.0;
}

bool TouchControlInput::set_active(bool on) {
    _active = on;
    return on ? false : release();
}

double TouchControlInput::radius() const { return std::min(_w, _h) / 2.0; }

bool TouchControlInput::_inside(double x, double y) const { return x >= 0 && y >= 0 && x < _w && y < _h; }

TouchControlInput::Outcome TouchControlInput::pointer(int id, bool down, double x, double y) {
    Outcome out;
    if (!_active) {
        out.redraw = release();
        return out;
    }
    if (down && _held < 0 && _inside(x, y)) {
        _held = id;
        out.consumed = true;
        out.redraw = true;
        if (_mode == Mode::BUTTON) {
            _flash = 1.0;
            _press = 1.0;
            out.pressed = true;
        } else {
            _move_knob(x, y);
        }
    } else if (!down && id == _held) {
        out.redraw = release();
    }
    return out;
}

TouchControlInput::Outcome TouchControlInput::drag(int id, double x, double y) {
    Outcome out;
    if (!_active) {
        out.redraw = release();
        return out;
    }
    if (_mode != Mode::STICK || id != _held || _held < 0) return out;
    _move_knob(x, y);
    out.consumed = true;
    out.redraw = true;
    return out;
}

void TouchControlInput::_move_knob(double x, double y) {
    const double r = radius();
    TouchVec off{x - _w / 2.0, y - _h / 2.0};
    if (!std::isfinite(off.x) || !std::isfinite(off.y)) off = {};
    const double len = std::hypot(off.x, off.y);
    // Beyond the circle the knob stays on the rim in the same direction. In a 200 by 100 control
    // the radius is 50, so a touch 90 right of the centre gives a knob offset of 50 and a value of
    // 1.
    if (len > r) {
        const double k = len > 0 ? r / len : 0.0;
        off = {off.x * k, off.y * k};
    }
    _knob = off;
    _value = r > 0 ? TouchVec{off.x / r, off.y / r} : TouchVec{};
}

bool TouchControlInput::release() {
    _held = -1;
    // Tells whether anything visible changed; a button never moves the knob, so letting go of it
    // gives false.
    if (_value == TouchVec{} && _knob == TouchVec{}) return false;
    _value = {};
    _knob = {};
    return true;
}

bool TouchControlInput::set_label(const QString& text) {
    if (text == _label) return false;
    _label = text;
    _pop = 1.0;
    return true;
}

int TouchControlInput::banner_text_size(const QString& label) {
    // characters as a player counts them, not UTF-16 units
    const auto n = label.toUcs4().size();
    return n <= 6 ? 38 : n <= 8 ? 32 : 26;
}

bool TouchControlInput::step(double delta) {
    if (_mode != Mode::BUTTON) return false;
    if (!std::isfinite(delta) || delta < 0) delta = 0;
    _clock += delta;
    _flash = std::max(0.0, _flash - 4.0 * delta);
    _pop = std::max(0.0, _pop - 3.5 * delta);
    // The pressed look holds while a finger is down and fades only afterwards.
    if (_held < 0) _press = std::max(0.0, _press - 6.0 * delta);
    return true;
}

bool TouchControlInput::animating() const {
    if (_mode != Mode::BUTTON) return false;
    return !_label.isEmpty() || _flash > 0 || _pop > 0 || _press > 0;
}
