/*
 * Advances a street figure frame by frame. setup chooses the kind of body, and that decides
 * whether animate selects named clips or runs a limb clock. update steps towards the target, sets
 * the heading through face and hands the frame to animate. The pose getters then work from the
 * clock and the flags that animate stored last.
 */
#include "actor.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

using namespace jsonu;

namespace {

int next_serial() {
    static int last = 0;
    return ++last;
}

// The angle from a to b the short way round, in (-pi, pi].
double short_turn(double a, double b) {
    constexpr double two_pi = 2 * std::numbers::pi;
    // From 3.0 to -3.0 the difference is -6.0, which lies below -pi, so a full turn is added and
    // the result is 0.283.
    double d = std::fmod(b - a, two_pi);
    if (d > std::numbers::pi) d -= two_pi;
    if (d <= -std::numbers::pi) d += two_pi;
    return d;
}

std::string colour_of(const Json& rec, const char* key, const std::string& def) {
    const std::string v = text(rec, key, def);
    // An empty colour counts as missing, unlike an empty hat or skin, which means none.
    return v.empty() ? def : v;
}

}  // namespace

Actor::Look Actor::Look::from_json(const Json& rec) {
    Look l;
    l.skin = text(rec, "skin");
    l.model = text(rec, "model");
    l.small = flag(rec, "small", false);
    l.body = colour_of(rec, "body", l.body);
    l.legs = colour_of(rec, "legs", l.legs);
    l.hair = colour_of(rec, "hair", l.hair);
    l.hijab = flag(rec, "hijab", false);
    l.hat = text(rec, "hat");
    l.helmet = text(rec, "helmet");
    l.glasses = flag(rec, "glasses", false);
    return l;
}

Actor::Actor() : _serial(next_serial()) {}

// ---- building

void Actor::setup(const Look& look, const AssetCheck& exists) {
    _look = look;
    _body_scale = look.small ? SMALL_SCALE : 1.0;
    const auto have = [&](const std::string& role) { return exists && !role.empty() && exists(role); };
    // The skin name is tested by itself because the prefixed role is never empty. Rig and skin
    // must both exist, or the next source is tried.
    if (!look.skin.empty() && have(RIG_ROLE) && have("people/skins/" + look.skin)) {
        _body = Body::rigged;
        _body_height = RIGGED_HEIGHT;
    } else if (have(look.model)) {
        _body = Body::model;
        _body_height = MODEL_HEIGHT;
    } else {
        _body = Body::shape;
        _body_height = SHAPE_HEIGHT;
    }
    // Setting up again drops these extras, while the name, the heading and a walk in progress
    // stay.
    _holding = _bag = false;
    _bubble.clear();
    _bar_visible = false;
    _clip = "";
}

bool Actor::_has_clip(const char* name) const {
    const auto is = [name](const char* clip) { return std::strcmp(name, clip) == 0; };
    switch (_body) {
    case Body::rigged: return is("idle") || is("run") || is("walk");
    case Body::model: return is("walk") || is("idle") || is("holding-both");
    case Body::shape: return false;
    }
    return false;
}

// ---- walking and turning

void Actor::walk_to(Vec3d pos, std::function<void()> then) {
    // A new walk replaces an unfinished one, whose callback is dropped without being called.
    _target = Vec3d{pos.x, 0, pos.z};
    _on_arrive = std::move(then);
}

void Actor::stop() {
    _target.reset();
    _on_arrive = nullptr;
}

void Actor::face(Vec3d dir, bool instant) {
    // A direction shorter than 0.01 units gives no usable heading, so the old one stays.
    if (dir.x * dir.x + dir.z * dir.z <= 0.0001) return;
    _yaw_target = std::atan2(dir.x, dir.z);
    if (instant || !has_player()) yaw = *_yaw_target;
}

void Actor::update(double delta) {
    if (!_target) {
        if (!driven) animate(delta, false);
        return;
    }
    const Vec3d to = (*_target - position).flat();
    const double dist = to.flat_length();
    if (dist < ARRIVE) {
        position.x = _target->x;
        position.z = _target->z;
        _target.reset();
        animate(delta, false);
        // Moved out first, since the callback may call walk_to and so assign _on_arrive while it
        // is still running.
        std::function<void()> then = std::move(_on_arrive);
        _on_arrive = nullptr;
        if (then) then();
        return;
    }
    // Capped at the distance left, so the actor cannot overshoot; the distance is at least ARRIVE
    // here, so the division below is sound.
    const double step = std::min(dist, speed * delta);
    position = position + to * (step / dist);
    face(to);
    animate(delta, true);
}

void Actor::animate(double delta, bool moving) {
    // Covers a share of the remaining angle: 16 percent in a frame of 0.016 s, all of it from 0.1
    // s on. Without the cap a long frame would swing past the target.
    if (_yaw_target) yaw += short_turn(yaw, *_yaw_target) * std::min(1.0, 10 * delta);
    if (has_player()) {
        const char* wanted = moving ? "walk" : _holding ? "holding-both" : "idle";
        // The rigged body has no holding clip and falls back to idle.
        if (!_has_clip(wanted)) wanted = moving ? "walk" : "idle";
        if (std::strcmp(wanted, _clip) != 0 && _has_clip(wanted)) {
            _clip = wanted;
            _clip_speed = 1;
        }
        if (moving) _clip_speed = std::clamp(speed / 2, 0.6, 1.7);
        return;
    }
    _limb_clock += delta * (moving ? 9 : 2);
    _posed = true;
    _pose_moving = moving;
    _pose_holding = _holding;
}

double Actor::leg_swing() const { return _pose_moving ? std::sin(_limb_clock) * 0.6 : 0; }

double Actor::arm_angle() const {
    if (!_posed) return 0;
    return _pose_holding ? -0.9 : -0.8 * leg_swing();
}

double Actor::body_rise() const {
    if (!_posed) return 0;
    // The absolute value gives two rises per leg cycle, one for each step.
    return _pose_moving ? std::abs(std::sin(_limb_clock)) * 0.04 : std::sin(_limb_clock) * 0.01;
}

// ---- the extras

void Actor::set_patience(double ratio) {
    if (!(ratio >= 0)) {  // negative (or not a number): hidden
        _bar_visible = false;
        return;
    }
    _bar_visible = true;
    _bar_ratio = std::clamp(ratio, 0.02, 1.0);
    // A ratio of exactly 0.3 already shows the low colour.
    _bar_colour = ratio > 0.3 ? BAR_GOOD : BAR_LOW;
}
