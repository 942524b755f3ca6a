/*
 * Moves the seller over the tile floor and decides when the stall picture must be drawn again. A
 * tap or the walk button becomes a path of waypoints, update spends walking distance along it each
 * frame, and the stove and market spots are announced on arrival. Visible changes raise a revision
 * counter, so a view can compare numbers instead of state. The projection at the end turns tiles
 * into pixels and back.
 */
#include "iso_stall.h"

#include <algorithm>
#include <cmath>

#include "services/audio.h"
#include "services/data.h"
#include "services/game_state.h"
#include "services/i18n.h"

IsoStall::IsoStall(const Data& data, const GameState& state, Audio* audio)
    : _data(data), _game(state), _audio(audio), _seller(home_pos(1)) {}

QPointF IsoStall::home_pos(int tier) {
    if (tier == 1) return {3.5, 0.4};
    if (tier == 2) return {3.6, 0.6};
    return {3.6, 0.5};
}

QPointF IsoStall::home_pos() const { return home_pos(_game.tier); }

double IsoStall::_dist(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

void IsoStall::set_walk_enabled(bool on) {
    _walk_enabled = on;
    _redraw();
}

void IsoStall::set_carrying(bool on) {
    _carrying = on;
    _redraw();
}

void IsoStall::reset_seller() {
    _seller = home_pos();
    _path.clear();
    _carrying = false;
    _step_timer = 0;
    _redraw();
}

// Passing close to the stove in mid-walk does not count: the path must be empty too.
bool IsoStall::at_stove() const { return !is_walking() && _dist(_seller, home_pos()) < NEAR; }

bool IsoStall::at_pasar() const { return !is_walking() && _dist(_seller, PASAR_SPOT) < NEAR; }

void IsoStall::set_state(const StallState& s) {
    _state = s;
    // The comparison is with the state last drawn, not the last one received. Small losses of
    // patience therefore add up until they reach PATIENCE_STEP, instead of each being dropped as
    // too small.
    if (!_looks_different(_drawn, s)) return;
    _drawn = s;
    _redraw();
}

bool IsoStall::_looks_different(const StallState& a, const StallState& b) {
    if (a.pots != b.pots || a.rain != b.rain || a.blackout != b.blackout || a.viral != b.viral ||
        a.customers.size() != b.customers.size())
        return true;
    for (size_t i = 0; i < a.customers.size(); ++i) {
        const double ra = a.customers[i].ratio, rb = b.customers[i].ratio;
        // Crossing LOW_PATIENCE or zero redraws at once, however small the change: 0.301 to 0.299
        // is far below 1/128, yet the bar changes colour.
        if (a.customers[i].type != b.customers[i].type || std::abs(ra - rb) >= PATIENCE_STEP ||
            (ra > LOW_PATIENCE) != (rb > LOW_PATIENCE) || (ra > 0) != (rb > 0))
            return true;
    }
    return false;
}

void IsoStall::walk_to(QPointF target) {
    // Targets off the floor are pulled in, to x from 0.3 to 7.7 and y from 0.2 to 5.75.
    target.setX(std::clamp(target.x(), 0.3, GRID_W - 0.3));
    target.setY(std::clamp(target.y(), 0.2, GRID_D - 0.25));
    // Worked out before the path is replaced, since both tests read it. The second one covers a
    // seller who is moving but still within NEAR of the stove.
    const bool was_home = at_stove() || (is_walking() && _dist(_seller, home_pos()) < NEAR);
    _path.clear();
    // Round the counter by the side passage when the walk crosses it.
    if ((_seller.y() < BEHIND_Y) != (target.y() < BEHIND_Y)) {
        // From (3.5, 0.4) to the market at (6.3, 5.35) the path becomes (6.65, 0.4), (6.65, 5.35),
        // then the market.
        _path.emplace_back(SIDE_X, _seller.y());
        _path.emplace_back(SIDE_X, target.y());
    }
    _path.push_back(target);
    _redraw();
    // Announced last, so a subscriber already finds the seller walking.
    if (was_home && _dist(target, home_pos()) >= NEAR) left_stove.announce();
}

void IsoStall::step(double delta) {
    if (_path.empty()) return;
    double budget = _data.cfg(defaults::WALK_SPEED) * delta;
    // Distance left over at a waypoint is spent on the next leg, so a long frame rounds the corner
    // instead of stopping at it. A waypoint at distance zero takes the first branch, which keeps
    // the division below away from zero.
    while (budget > 0 && !_path.empty()) {
        const QPointF next = _path.front();
        const double d = _dist(_seller, next);
        if (d <= budget) {
            _seller = next;
            budget -= d;
            _path.pop_front();
        } else {
            _seller += (next - _seller) * (budget / d);
            budget = 0;
        }
    }
    _step_timer += delta;
    if (_step_timer > STEP_EVERY) {
        _step_timer = 0;
        if (_audio) _audio->play("step");
    }
    // Runs once per walk, because the next call returns at the empty path. Stopping anywhere but
    // the stove or the market announces an empty spot.
    if (_path.empty()) {
        std::string spot;
        if (_dist(_seller, home_pos()) < NEAR) {
            spot = "stove";
            _carrying = false;
        } else if (_dist(_seller, PASAR_SPOT) < NEAR) {
            spot = "pasar";
        }
        _redraw();
        arrived.announce(spot);
    }
    _redraw();
}

void IsoStall::update(double delta) {
    _clock += delta;
    step(delta);
    if (whole_picture_moves()) _redraw();
}

bool IsoStall::needs_redraw() const { return _state.rain || whole_picture_moves(); }

bool IsoStall::steaming() const { return std::find(_state.pots.begin(), _state.pots.end(), 1) != _state.pots.end(); }

void IsoStall::tap(QPointF t) {
    if (!_walk_enabled) return;
    // The market answers to taps half a tile beyond its footprint: x from 6.3 to 8.45, y from 4.25
    // to 6.25.
    if (t.x() >= PASAR_X - 0.5 && t.x() < PASAR_X + PASAR_W + 0.5 && t.y() >= PASAR_Y - 0.5 &&
        t.y() < PASAR_Y + PASAR_D + 0.5)
        walk_to_pasar();
    else if (t.y() < 2.3 && t.x() > 1.2 && t.x() < SIDE_X)
        walk_home();
    else
        walk_to(t);
}

void IsoStall::press_walk_button() {
    if (!_walk_enabled) return;
    // The last waypoint is the destination, and is_walking keeps back() off an empty path.
    // Pressing the button on the way home turns the seller round to the market.
    const bool heading_home = is_walking() && _dist(_path.back(), home_pos()) < 1e-9;
    if (at_stove() || heading_home)
        walk_to_pasar();
    else
        walk_home();
}

std::string IsoStall::walk_button_label() const {
    const bool heading_home = is_walking() && _dist(_path.back(), home_pos()) < 1e-9;
    return (at_stove() || heading_home) ? i18n::tr("Ke Pasar") : i18n::tr("Balik ke Kompor");
}

// ---- projection

IsoStall::Projection IsoStall::fit(double w, double h) {
    Projection p;
    // The tighter side sets the tile size: 740 by 596 pixels gives 100 from both, so tiles are 100
    // by 50. The floor of 1 keeps to_tile from dividing by zero.
    p.tile_w = std::max(1.0, std::min(w / 7.4, (h - 16) / 5.8));
    p.tile_h = p.tile_w * 0.5;
    p.scale = p.tile_w / 64;
    // Puts the front corner of the floor, tile (8, 6), six pixels above the bottom edge.
    p.origin = QPointF(w * 0.5 - (GRID_W - GRID_D) * p.tile_w * 0.25, h - (GRID_W + GRID_D) * p.tile_h * 0.5 - 6);
    return p;
}

QPointF IsoStall::Projection::to_screen(double x, double y, double z) const {
    return origin + QPointF((x - y) * tile_w / 2, (x + y) * tile_h / 2 - z * scale);
}

QPointF IsoStall::Projection::to_tile(QPointF s) const {
    const QPointF d = s - origin;
    // Undoes to_screen for points on the floor (z = 0): a is x - y and b is x + y, so half their
    // sum is x and half their difference is y.
    const double a = 2 * d.x() / tile_w;
    const double b = 2 * d.y() / tile_h;
    return {(a + b) * 0.5, (b - a) * 0.5};
}
