/*
 * Moves the seller through two maps, the alley and the market, that share one ground plane and are
 * told apart by x alone. walk_to() plans waypoints round the stall and the obstacles; step()
 * follows them or the steering input, resolves collisions, then checks the exits and the spots
 * that announce events. A target on the other map is kept in _pending, and _travel() resumes the
 * walk after the crossing. update() runs one frame in a fixed order, with the seller moved before
 * the camera that follows him. set_state() applies the day's pots, weather and light to the built
 * scene.
 */
#include "street_world.h"

#include <algorithm>
#include <cmath>

#include "services/data.h"
#include "services/economy.h"
#include "services/game_state.h"
#include "services/i18n.h"

using namespace jsonu;

namespace {

const std::string STOVE = "stove";
const std::string PASAR = "pasar";
const std::string GANG = "gang";
// Returned by reference when no stall is in reach, so it has to outlive the call.
const std::string NONE;

bool in_market(const Vec3d& p) { return p.x > StreetWorld::MARKET_FROM_X; }

// Distance on the ground from point p to the rectangle o (0 inside).
double rect_distance(double px, double pz, const Obstacle& o) {
    // Clamping the point to the rectangle gives the rectangle's nearest point; inside, that is the
    // point itself and the distance is 0.
    const double dx = px - std::clamp(px, o.x, o.x + o.w);
    const double dz = pz - std::clamp(pz, o.z, o.z + o.d);
    return std::hypot(dx, dz);
}

// Distance from point p to the segment a-b on the ground.
double segment_point_distance(const Vec3d& a, const Vec3d& b, double px, double pz) {
    const double ex = b.x - a.x, ez = b.z - a.z;
    const double len2 = ex * ex + ez * ez;
    // A segment of no length would divide by zero; t = 0 measures from its single point instead.
    double t = len2 > 0 ? ((px - a.x) * ex + (pz - a.z) * ez) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(a.x + ex * t - px, a.z + ez * t - pz);
}

// Distance from the segment a-b to the rectangle o on the ground (0 when they touch).
double segment_rect_distance(const Vec3d& a, const Vec3d& b, const Obstacle& o) {
    // Does the segment pass through the rectangle? Clip it against the two slabs.
    double t0 = 0, t1 = 1;
    const double d[2] = {b.x - a.x, b.z - a.z};
    const double s[2] = {a.x, a.z};
    const double lo[2] = {o.x, o.z}, hi[2] = {o.x + o.w, o.z + o.d};
    bool through = true;
    for (int k = 0; k < 2 && through; ++k) {
        // A segment parallel to this slab has no crossing to compute: it lies between the two
        // sides all the way or misses the rectangle.
        if (std::abs(d[k]) < 1e-12) {
            if (s[k] < lo[k] || s[k] > hi[k]) through = false;
            continue;
        }
        // u0 and u1 are where the line enters and leaves the slab, as fractions of a-b. The
        // segment crosses the rectangle if the ranges for x and z still overlap within 0..1.
        double u0 = (lo[k] - s[k]) / d[k], u1 = (hi[k] - s[k]) / d[k];
        if (u0 > u1) std::swap(u0, u1);
        t0 = std::max(t0, u0);
        t1 = std::min(t1, u1);
        if (t0 > t1) through = false;
    }
    if (through) return 0;
    // When the two do not touch, the shortest gap starts at an end of the segment or at a corner
    // of the rectangle, so checking those six points is enough.
    double best = std::min(rect_distance(a.x, a.z, o), rect_distance(b.x, b.z, o));
    const double cx[2] = {o.x, o.x + o.w}, cz[2] = {o.z, o.z + o.d};
    for (double x : cx)
        for (double z : cz) best = std::min(best, segment_point_distance(a, b, x, z));
    return best;
}

}  // namespace

StreetWorld::StreetWorld(const Data& data, GameState& state, const Economy& economy, uint64_t seed)
    : _data(data), _state(state), _economy(economy), _book(state, data) {
    // Seed 0 leaves the generator as it was constructed.
    if (seed != 0) _rng.seed(seed);
    _waypoints.reserve(8);
    _customers.reserve(16);
    _leaving.reserve(16);
    _talk_timers.reserve(16);
    _popups.reserve(16);
    for (const Json& s : list(data.npcs, "pasar_stalls")) {
        const std::string id = text(s, "id");
        // Records without an id are skipped, because an empty id stands for "at no stall" in the
        // spot checks.
        if (s.is_object() && !id.empty()) _stalls.push_back({id, stall_spot(s)});
    }
    rain.kind = SceneEmitter::Kind::rain;
    rain.pos = {0, 9, 1};
    // The scene comes first, then the actor, then the reset, which places the actor and snaps the
    // camera to it.
    build(state.tier);
    _setup_player();
    reset_seller();
}

// ---- the seller

void StreetWorld::_setup_player() {
    const bool male = text(_state.player, "gender", "f") == "m";
    Actor::Look look;
    look.skin = male ? "humanMaleA" : "humanFemaleA";
    look.model = character_model(male ? "male-c" : "female-c");
    look.body = male ? "#26a69a" : "#ff7043";
    look.legs = "#3e2723";
    look.hair = male ? "#212121" : "#ad1457";
    look.hijab = !male;
    if (male) look.hat = "#d32f2f";
    // A rebuilt actor keeps its place; the first one starts at the stove.
    const Vec3d at = _player_made ? player.position : STOVE_SPOT;
    player = Actor();
    player.setup(look, asset_check);
    player.position = at;
    player.set_name_text(i18n::tr("Kamu"));
    player.driven = true;
    player.speed = walk_speed;
    // The new Actor knows nothing of the old one's load, so bag and dish are restored from the
    // world's own flags.
    player.set_bag(_carrying);
    player.set_holding(_has_dish);
    _player_made = true;
}

void StreetWorld::reset_seller() {
    // Builds again only when the tier has changed; refresh_stall() is the way to force a build at
    // the same tier.
    if (tier != _state.tier) build(_state.tier);
    player.position = STOVE_SPOT;
    player.face({0, 0, 1}, true);
    _waypoints.clear();
    move_input = {};
    set_carrying(false);
    set_has_dish(false);
    // The seller is put at the stove, so this is recorded as already known; otherwise the next
    // spot check would announce an arrival nobody walked.
    _last_at_stove = true;
    _last_stall.clear();
    _pending.reset();
    _moved = false;
    _snap_camera();
}

void StreetWorld::refresh_stall() {
    build(_state.tier);
    _setup_player();
    reset_seller();
}

void StreetWorld::set_carrying(bool on) {
    _carrying = on;
    player.set_bag(on);
}

void StreetWorld::set_has_dish(bool on) {
    _has_dish = on;
    player.set_holding(on);
}

bool StreetWorld::at_stove() const { return flat_distance(player.position, STOVE_SPOT) < STATION_RADIUS; }

const std::string& StreetWorld::_pasar_stall_id() const {
    // Where the circles of two stalls overlap, the one listed first in the data wins.
    for (const Stall& s : _stalls)
        if (flat_distance(player.position, s.spot) < STALL_RADIUS) return s.id;
    return NONE;
}

// ---- maps

Vec3d StreetWorld::stall_spot(const Json& stall) { return {PASAR_X + num(stall, "x", 0), 0, -0.9}; }

const Json& StreetWorld::stall_info(const Data& data, const std::string& id) {
    for (const Json& s : list(data.npcs, "pasar_stalls"))
        if (s.is_object() && text(s, "id") == id) return s;
    return empty_record();
}

// Turns a screen vector by the camera's yaw onto the ground. r and d are unit vectors at right
// angles, so the length of the input is kept: (1, 0) becomes exactly r.
Vec3d StreetWorld::input_to_world(Vec2d v) {
    const Vec3d r{std::cos(ISO_YAW), 0, -std::sin(ISO_YAW)};
    const Vec3d d{std::sin(ISO_YAW), 0, std::cos(ISO_YAW)};
    return r * v.x + d * v.y;
}

double StreetWorld::stall_half_width(int t) {
    switch (clamp_tier(t)) {
    case 1: return 1.6;
    case 2: return 1.85;
    default: return 2.3;
    }
}

// ---- walking

void StreetWorld::step(double delta) {
    // Written as a negation so that NaN ends up as 0 too, along with negative times.
    if (!(delta > 0)) delta = 0;
    Vec3d dir;
    // Input up to 0.1 is ignored. Between that and 1 the seller walks proportionally slower, and
    // longer vectors are cut to full speed, so a diagonal is no faster.
    if (_walk_enabled && move_input.length() > 0.1) {
        dir = input_to_world(move_input);
        const double l = dir.flat_length();
        if (l > 1) dir = dir * (1 / l);
        _waypoints.clear();  // steering cancels an automatic walk; a target on the other map stays
    } else if (_walk_enabled && !_waypoints.empty()) {
        const Vec3d to = (_waypoints.front() - player.position).flat();
        const double l = to.flat_length();
        // Within 0.08 the waypoint counts as reached and is dropped. Otherwise the step is
        // shortened near the end: at speed 2 and delta 0.1 a step covers 0.2, so with 0.1 left dir
        // gets length 0.5.
        if (l < 0.08)
            _waypoints.erase(_waypoints.begin());
        else  // the last step lands on the waypoint instead of overshooting it
            dir = to * (1 / l) * std::min(1.0, l / std::max(0.001, walk_speed * delta));
    }
    _moved = dir.flat_length() > 0.01;
    if (_moved) {
        // Collision comes before the exit check, so an exit is judged by where the seller really
        // ends up.
        player.position = _collide(player.position + dir * (walk_speed * delta));
        player.face(dir);
        _check_exits();
    }
    player.animate(delta, _moved);
    // Runs on still frames as well, since the position can also change without a step.
    _check_spots();
}

Vec3d StreetWorld::_collide(Vec3d p) const {
    double x = p.x, z = p.z;
    if (in_market(p)) {
        x = std::clamp(x, PASAR_MIN_X, PASAR_MAX_X);
        z = std::clamp(z, PASAR_MIN_Z, PASAR_MAX_Z);
    } else {
        x = std::clamp(x, BOUNDS_MIN_X, BOUNDS_MAX_X);
        z = std::clamp(z, BOUNDS_MIN_Z, BOUNDS_MAX_Z);
    }
    // The obstacles are handled in order, each push starting from where the one before left the
    // point.
    for (const Obstacle& o : _scene.obstacles) {
        const double nx = std::clamp(x, o.x, o.x + o.w), nz = std::clamp(z, o.z, o.z + o.d);
        const double dx = x - nx, dz = z - nz;
        const double d = std::hypot(dx, dz);
        if (d >= PLAYER_RADIUS) continue;
        // With the centre inside there is no direction to push along, and dividing by d would
        // fail.
        if (d < 0.0001) {
            // The centre is inside: out past the nearest edge, the first of left, right, near, far on a tie.
            const double edges[4] = {x - o.x, o.x + o.w - x, z - o.z, o.z + o.d - z};
            int e = 0;
            for (int k = 1; k < 4; ++k)
                if (edges[k] < edges[e]) e = k;
            if (e == 0) x = o.x - PLAYER_RADIUS;
            else if (e == 1) x = o.x + o.w + PLAYER_RADIUS;
            else if (e == 2) z = o.z - PLAYER_RADIUS;
            else z = o.z + o.d + PLAYER_RADIUS;
        } else {
            // Pushes straight away from the nearest point until the radius fits. Movement along
            // the edge is untouched, which makes the seller slide along it.
            x = nx + dx / d * PLAYER_RADIUS;
            z = nz + dz / d * PLAYER_RADIUS;
        }
    }
    return {x, 0, z};
}

void StreetWorld::_check_exits() {
    Vec3d& p = player.position;
    if (!in_market(p)) {
        // The notice is armed again only 1.2 before the gate, while a locked gate pushes back just
        // 0.45. Steering on against it therefore announces once, not on each bump.
        if (p.x < GANG_EXIT_X - 1.2) _gate_armed = true;
        if (p.x >= GANG_EXIT_X && p.z > -1.0) {
            if (gate_locked) {
                p.x = GANG_EXIT_X - 0.45;
                _waypoints.clear();
                _pending.reset();
                if (_gate_armed) {
                    _gate_armed = false;
                    gate_blocked.announce();
                }
            } else {
                _travel(PASAR);
            }
        }
    } else if (p.x <= PASAR_EXIT_X) {
        _travel(GANG);
    }
}

void StreetWorld::_travel(const std::string& to_map) {
    player.position = to_map == PASAR ? ARRIVE_PASAR : ARRIVE_GANG;
    _waypoints.clear();
    _snap_camera();
    map_changed.announce(to_map);
    // The target now lies on the seller's own map, so walk_to() plans the rest of the way; it
    // clears _pending itself, hence the copy.
    if (_pending) {
        const Vec3d t = *_pending;
        walk_to(t);
    }
}

void StreetWorld::walk_to(Vec3d target) {
    // A new order replaces the old walk at once, so a target that is not finite simply stops the
    // seller.
    _waypoints.clear();
    _pending.reset();
    // A target outside the maps is brought to the nearest point of the map it lies toward.
    if (!std::isfinite(target.x) || !std::isfinite(target.z)) return;
    Vec3d t{target.x, 0, target.z};
    if (in_market(t)) {
        t.x = std::clamp(t.x, PASAR_MIN_X, PASAR_MAX_X);
        t.z = std::clamp(t.z, PASAR_MIN_Z, PASAR_MAX_Z);
    } else {
        t.x = std::clamp(t.x, BOUNDS_MIN_X, BOUNDS_MAX_X);
        t.z = std::clamp(t.z, BOUNDS_MIN_Z, BOUNDS_MAX_Z);
    }
    const Vec3d from = player.position;
    Vec3d legs[3];
    int n = 0;
    if (in_market(from) != in_market(t)) {
        // The real target waits while the walk aims 0.3 past the exit line. That is more than the
        // 0.08 at which a waypoint counts as reached, so the line is crossed first; z 0.6 also
        // meets the alley gate's condition of z above -1.
        _pending = t;
        t = in_market(from) ? Vec3d{PASAR_EXIT_X - 0.3, 0, 0.6} : Vec3d{GANG_EXIT_X + 0.3, 0, 0.6};
    }
    if (!in_market(from)) {
        // Around the stall: a walk into or out of the stall (behind the counter line, between its
        // sides) goes round the side of the counter the walk leans to. When a radio or the
        // assistant blocks that side's lane behind the counter, the other side is taken.
        const double s = stall_half_width(_built_tier);
        const auto in_stall = [&](const Vec3d& p) { return p.z < COUNTER_Z && std::abs(p.x) < s + 0.6; };
        if (in_stall(from) != in_stall(t)) {
            const Vec3d& inside = in_stall(from) ? from : t;
            // Tests the sideways stretch behind the counter, from the inside point to the chosen
            // side at the same z.
            const auto inner_blocked = [&](double side) {
                const Vec3d corner{side, 0, inside.z};
                for (const Obstacle& o : _scene.obstacles)
                    if (segment_rect_distance(inside, corner, o) < PLAYER_RADIUS - 0.01) return true;
                return false;
            };
            // The sum of both x values shows the lean: from 0.5 to -2 gives -1.5, so the left side
            // is taken, at -1.6 for tier 1. If both lanes are blocked, the first choice stays.
            double side = from.x + t.x >= 0 ? s : -s;
            if (inner_blocked(side) && !inner_blocked(-side)) side = -side;
            // Leaving, the seller goes sideways at his own depth and then forward to z -0.8;
            // entering runs the other way round. With the target itself this makes three legs at
            // most, the size of the array.
            legs[n++] = {side, 0, in_stall(from) ? from.z : -0.8};
            legs[n++] = {side, 0, in_stall(t) ? t.z : -0.8};
        }
    }
    legs[n++] = t;
    // A leg that runs into an obstacle is replaced by a way round the obstacles' corners.
    Vec3d prev = from;
    for (int i = 0; i < n; ++i) {
        _route(prev, legs[i], _waypoints);
        prev = legs[i];
    }
}

bool StreetWorld::_clear(const Vec3d& a, const Vec3d& b) const {
    // The slack of 0.02 lets a seller whom the collision left exactly one radius from an edge
    // still start a clear leg along it.
    for (const Obstacle& o : _scene.obstacles)
        if (segment_rect_distance(a, b, o) < PLAYER_RADIUS - 0.02) return false;
    return true;
}

// Appends the way from a to b to out, leaving out a itself; whatever the outcome, b is the last
// point added.
void StreetWorld::_route(const Vec3d& a, const Vec3d& b, std::vector<Vec3d>& out) const {
    if (_clear(a, b)) {
        out.push_back(b);
        return;
    }
    // The shortest way over the corners of the obstacles of this map, each corner a little more
    // than the seller's radius out from its rectangle (Dijkstra over a visibility graph).
    const bool market = in_market(b);
    const double lo_x = market ? PASAR_MIN_X : BOUNDS_MIN_X, hi_x = market ? PASAR_MAX_X : BOUNDS_MAX_X;
    const double lo_z = market ? PASAR_MIN_Z : BOUNDS_MIN_Z, hi_z = market ? PASAR_MAX_Z : BOUNDS_MAX_Z;
    constexpr double m = PLAYER_RADIUS + 0.06;
    // Index 0 is the start and index 1 the goal; the search and the walk back below rely on this.
    std::vector<Vec3d> nodes{a, b};
    for (const Obstacle& o : _scene.obstacles) {
        // Obstacles are assigned to a map by their centre, and those of the other map add no
        // corners.
        if (in_market({o.x + o.w / 2, 0, 0}) != market) continue;
        for (double x : {o.x - m, o.x + o.w + m})
            for (double z : {o.z - m, o.z + o.d + m}) {
                if (x < lo_x || x > hi_x || z < lo_z || z > hi_z) continue;
                // A corner where the seller would overlap some other obstacle cannot be stood on
                // and is left out.
                const bool free = std::none_of(_scene.obstacles.begin(), _scene.obstacles.end(), [&](const Obstacle& q) {
                    return rect_distance(x, z, q) < PLAYER_RADIUS;
                });
                if (free) nodes.push_back({x, 0, z});
            }
    }
    const size_t n = nodes.size();
    std::vector<double> dist(n, INFINITY);
    std::vector<int> prev(n, -1);
    std::vector<bool> done(n, false);
    dist[0] = 0;
    for (;;) {
        size_t u = n;
        for (size_t i = 0; i < n; ++i)
            if (!done[i] && std::isfinite(dist[i]) && (u == n || dist[i] < dist[u])) u = i;
        // Stops when nothing reachable is left, or when the goal is the nearest open node, as its
        // distance can then no longer shrink.
        if (u == n || u == 1) break;
        done[u] = true;
        for (size_t v = 0; v < n; ++v) {
            if (done[v]) continue;
            const double nd = dist[u] + flat_distance(nodes[u], nodes[v]);
            // The cheap length test comes first, so the scan over all obstacles runs only for a
            // connection that would shorten the way.
            if (nd < dist[v] && _clear(nodes[u], nodes[v])) {
                dist[v] = nd;
                prev[v] = int(u);
            }
        }
    }
    if (prev[1] < 0) {  // no way round: straight on, and the collision slides along
        out.push_back(b);
        return;
    }
    std::vector<Vec3d> path;
    // The links lead from the goal back to the start, so the path is collected backwards and
    // appended in reverse.
    for (int v = 1; v != 0; v = prev[size_t(v)]) path.push_back(nodes[size_t(v)]);
    out.insert(out.end(), path.rbegin(), path.rend());
}

// ---- spot events

void StreetWorld::_check_spots() {
    const bool stove = at_stove();
    const std::string& stall = _pasar_stall_id();
    // While walking is disabled the spots are recorded silently, so enabling it again does not
    // announce a place the seller was already at.
    if (!_walk_enabled) {
        _last_at_stove = stove;
        if (_last_stall != stall) _last_stall = stall;
        return;
    }
    if (stove != _last_at_stove) {
        _last_at_stove = stove;
        if (stove) {
            // The bag is put down before the announcement, so a listener already finds the seller
            // without it.
            set_carrying(false);
            arrived.announce(STOVE);
        } else {
            left_stove.announce();
        }
    }
    // Announces on a change only: going from one stall straight to another counts as a new
    // arrival, leaving a stall says nothing.
    if (stall != _last_stall) {
        _last_stall = stall;
        if (!stall.empty()) arrived.announce(PASAR);
    }
}

// ---- camera

Vec3d StreetWorld::camera_look_goal() const {
    const Vec3d& p = player.position;
    // The view stops following near the ends of each map, so a seller at the edge moves off centre
    // instead of dragging the camera along.
    const double fx = in_market(p) ? std::clamp(p.x, PASAR_X - 4.0, PASAR_X + 4.0) : std::clamp(p.x, -4.5, 9.0);
    const double fz = std::clamp(p.z, -2.5, 2.0);
    const Vec3d r{std::cos(ISO_YAW), 0, -std::sin(ISO_YAW)};
    const Vec3d d{std::sin(ISO_YAW), 0, std::cos(ISO_YAW)};
    // Moving the looked-at point 2.8 up the screen places the seller below the middle of the
    // picture.
    return Vec3d{fx, 0.4, fz - 0.4} - d * 2.8 + r * frame_shift_x;
}

Vec3d StreetWorld::camera_goal() const {
    // This vector has length 1 for any yaw and pitch, so the camera's goal is exactly ISO_DIST
    // from the looked-at point.
    const Vec3d back{std::sin(ISO_YAW) * std::cos(ISO_PITCH), std::sin(ISO_PITCH), std::cos(ISO_YAW) * std::cos(ISO_PITCH)};
    return camera_look_goal() + back * ISO_DIST;
}

void StreetWorld::_update_camera(double delta) {
    // Covers a share of the remaining way: 0.016 s gives 6.4 percent. From 0.25 s on the share is
    // capped at 1, so a long frame lands on the goal instead of overshooting.
    const double f = std::min(1.0, 4 * delta);
    camera.position = camera.position + (camera_goal() - camera.position) * f;
    camera.look = camera_look_goal();
}

// For jumps such as a reset or a change of map, where easing would glide across the scene.
void StreetWorld::_snap_camera() {
    camera.position = camera_goal();
    camera.look = camera_look_goal();
}

// ---- the day's state

void StreetWorld::set_state(const StallState& s) {
    for (size_t k = 0; k < _scene.woks.size(); ++k) {
        SceneWok& w = _scene.woks[k];
        // Woks without a matching pot are shown empty, and pots beyond the number of woks are
        // ignored.
        w.state = k < s.pots.size() ? s.pots[k] : 0;
        w.steam = w.state == 1;
        w.glow = w.state == 2;
    }
    if (s.rain != raining) {
        raining = s.rain;
        rain.on = raining;
    }
    // A blackout decides the light even when it rains; the rain itself was switched above and
    // keeps falling.
    if (s.blackout) {
        sun_energy = 0.3;
        background = "#2b2f3a";
        ambient_energy = 0.25;
    } else if (s.rain) {
        sun_energy = 0.55;
        background = "#8fa3b5";
        ambient_energy = 0.4;
    } else {
        sun_energy = 0.85;
        background = "#f3c98b";
        ambient_energy = 0.4;
    }
    // A negative index means the scene has no such sign; a valid one must match the current order
    // of _scene.signs.
    if (_viral_sign >= 0) _scene.signs[size_t(_viral_sign)].visible = s.viral;
}

// ---- the frame

void StreetWorld::update(double delta) {
    if (!(delta > 0)) delta = 0;
    clock += delta;
    step(delta);
    _update_camera(delta);
    // Set after the camera update, so the rain uses this frame's view and not the last one's.
    rain.pos.x = camera.look.x;  // the rain falls over what the camera sees
    _animate_scenery(delta);
    _update_crowd(delta);
    _update_marker();
}
