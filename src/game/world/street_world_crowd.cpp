// StreetWorld: the crowd — waiting customers, neighbours and vendors, wanderers, the serving
// marker and the popups over customers.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "services/data.h"
#include "street_world.h"

using namespace jsonu;

namespace {

// The default look of each customer type; the last row serves every other type.
struct TypeLook {
    const char* type;
    // Both lists need at least one entry in each row, because add_customer takes a remainder by
    // their sizes.
    std::vector<const char*> skins;
    std::vector<const char*> models;
    Actor::Look look;
};

// The table is built on the first call and kept for the rest of the run, so references to its rows
// stay valid. The row with the empty type must stay last, since type_look falls back to the last
// one.
const std::vector<TypeLook>& type_looks() {
    static const std::vector<TypeLook> looks = [] {
        std::vector<TypeLook> t;
        Actor::Look l;
        l.body = "#42a5f5";
        l.legs = "#1565c0";
        t.push_back({"mahasiswa", {"skaterMaleA", "skaterFemaleA"}, {"male-a", "female-b", "male-c", "female-c"}, l});
        l = {};
        l.body = "#eceff1";
        l.legs = "#37474f";
        t.push_back({"pekerja", {"humanFemaleA", "survivorMaleB"}, {"male-d", "female-f"}, l});
        l = {};
        l.body = "#ec407a";
        l.hijab = true;
        l.hair = "#ad1457";
        t.push_back({"ibu_ibu", {"survivorFemaleA"}, {"female-d", "female-a"}, l});
        l = {};
        l.body = "#43a047";
        l.helmet = "#2e7d32";
        t.push_back({"ojol", {"criminalMaleA"}, {"male-e"}, l});
        l = {};
        l.body = "#8e24aa";
        l.hair = "#9e9e9e";
        t.push_back({"rewel", {"survivorMaleB", "humanFemaleA"}, {"male-f", "female-a"}, l});
        l = {};
        l.body = "#ffca28";
        l.hat = "#ff7043";
        t.push_back({"vlogger", {"skaterFemaleA"}, {"female-e"}, l});
        l = {};
        l.body = "#212121";
        l.legs = "#212121";
        l.glasses = true;
        t.push_back({"vip", {"humanMaleA"}, {"male-g"}, l});
        t.push_back({"", {"humanMaleA"}, {"male-a"}, Actor::Look{}});
        return t;
    }();
    return looks;
}

const TypeLook& type_look(const std::string& type) {
    const auto& all = type_looks();
    for (const TypeLook& t : all)
        if (type == t.type) return t;
    return all.back();
}

// Starts fast and slows down: 0 gives 0, 0.5 gives 0.875, 1 gives 1. An argument above 1 would
// overshoot 1, so Popup::pos caps it first.
double ease_out_cubic(double t) {
    const double u = 1 - t;
    return 1 - u * u * u;
}

}  // namespace

// ---- customers

StreetWorld::Customer* StreetWorld::_customer(int key) {
    // The result points into the vector. Adding, removing or clearing customers can leave it
    // dangling, so callers use it at once and don't store it.
    for (Customer& c : _customers)
        if (c.key == key) return &c;
    return nullptr;
}

const StreetWorld::Customer* StreetWorld::_customer(int key) const {
    for (const Customer& c : _customers)
        if (c.key == key) return &c;
    return nullptr;
}

void StreetWorld::add_customer(int key, const Json& data) {
    // A key that is already registered keeps its figure, spot and text; the new record is ignored.
    if (_customer(key)) return;
    // The lowest free wait spot; when the first six are taken the last one is shared.
    int spot = 0;
    const auto taken = [&](int i) {
        return std::any_of(_customers.begin(), _customers.end(), [i](const Customer& c) { return c.spot == i; });
    };
    while (spot < int(WAIT_SPOTS.size()) - 1 && taken(spot)) ++spot;

    // The type's row gives the defaults, and non-empty fields of the record replace them one by
    // one below.
    const TypeLook& tl = type_look(text(data, "type"));
    Actor::Look look = tl.look;
    if (const std::string b = text(data, "body"); !b.empty()) look.body = b;
    if (const std::string h = text(data, "hair"); !h.empty()) look.hair = h;
    // Widened before taking the absolute value, because the lowest int has no positive counterpart
    // in int.
    const int64_t k = std::abs(int64_t(key));
    const std::string model = text(data, "model");
    look.model = character_model(!model.empty() ? model : tl.models[size_t(k % int64_t(tl.models.size()))]);
    const std::string skin = text(data, "skin");
    // Derived from the key, so the same key and type give the same look without a random draw. The
    // model changes with every key, the skin with every seventh: key 9 of "mahasiswa" gives model
    // index 9 % 4 = 1, "female-b", and skin index (9 / 7) % 2 = 1, "skaterFemaleA".
    look.skin = !skin.empty() ? skin : tl.skins[size_t(std::abs(int64_t(key / 7)) % int64_t(tl.skins.size()))];

    auto fig = std::make_unique<Actor>();
    fig->setup(look, asset_check);
    fig->position = {SPAWN_X[_rng.randf() < 0.5 ? 0 : 1], 0, 0.9 + 0.7 * _rng.randf()};
    std::string name = text(data, "name");
    if (const std::string tag = text(data, "tag"); !tag.empty()) name += "  [" + tag + "]";
    fig->set_name_text(name);
    fig->say(text(data, "text"));
    fig->set_patience(1.0);
    // The callback holds the figure's own address. That address survives the move into _customers
    // and any regrowth of the vector, while the local fig is empty after the move. The figure
    // turns towards negative z because the counter line lies at a lower z than the wait spots.
    Actor* a = fig.get();
    fig->walk_to(WAIT_SPOTS[size_t(spot)], [a] { a->face({0, 0, -1}); });
    _customers.push_back({key, std::move(fig), spot});
}

void StreetWorld::update_customer(int key, double ratio) {
    // Clamping can't repair NaN, so a ratio that isn't finite counts as 0; this holds for positive
    // infinity too.
    if (Customer* c = _customer(key)) c->fig->set_patience(std::clamp(std::isfinite(ratio) ? ratio : 0.0, 0.0, 1.0));
}

void StreetWorld::set_customer_text(int key, const std::string& text) {
    if (Customer* c = _customer(key)) c->fig->say(text);
}

void StreetWorld::remove_customer(int key, const std::string& line, bool got_bowl) {
    auto it = std::find_if(_customers.begin(), _customers.end(), [key](const Customer& c) { return c.key == key; });
    if (it == _customers.end()) return;
    // Allocated on its own so that the pointer captured by the walk callbacks stays valid while
    // _leaving grows or shrinks around it.
    auto l = std::make_unique<Leaving>();
    l->fig = std::move(it->fig);
    _customers.erase(it);  // the spot is free for the next customer at once
    Actor& f = *l->fig;
    f.set_patience(-1);
    f.set_holding(got_bowl);
    f.say(line);
    // The side depends on where the figure stands now: from x = 1.2 it leaves by -12.5, from x =
    // 3.1 by 16.5.
    l->exit = {f.position.x < 1.5 ? SPAWN_X[0] : SPAWN_X[1], 0, 1.2 + 0.5 * _rng.randf()};
    f.speed = LEAVE_SPEED;
    Leaving* p = l.get();
    // Two legs: first straight along z to 1.3, clear of the wait spots by the counter, then to the
    // exit. The last callback just sets a flag; _update_crowd erases the record after its loop
    // over _leaving, so the figure isn't destroyed from inside its own callback.
    f.walk_to({f.position.x, 0, 1.3}, [p] { p->fig->walk_to(p->exit, [p] { p->done = true; }); });
    _leaving.push_back(std::move(l));
}

// The figures vanish at once, without the walk out. Those already in _leaving carry on, and a
// marker on a cleared customer hides at the next _update_marker.
void StreetWorld::clear_customers() { _customers.clear(); }

std::optional<Vec3d> StreetWorld::customer_position(int key) const {
    if (const Customer* c = _customer(key)) return c->fig->position;
    return std::nullopt;
}

std::vector<int> StreetWorld::customer_keys() const {
    std::vector<int> keys;
    keys.reserve(_customers.size());
    for (const Customer& c : _customers) keys.push_back(c.key);
    return keys;
}

bool StreetWorld::customer_arrived(int key) const {
    const Customer* c = _customer(key);
    // False for an unknown key as well as for a figure still on its way.
    return c && !c->fig->walking();
}

bool StreetWorld::near_customer(int key) const {
    const Customer* c = _customer(key);
    // Counts a customer who is still walking, unlike nearest_interaction, which skips those.
    return c && flat_distance(player.position, c->fig->position) < TALK_RADIUS;
}

int StreetWorld::customer_spot(int key) const {
    const Customer* c = _customer(key);
    return c ? c->spot : -1;
}

// ---- what the seller can act on

StreetWorld::Interaction StreetWorld::nearest_interaction() const {
    Interaction best;
    double best_d = 0;
    // Candidates in a fixed order; a later one wins only when it is strictly nearer.
    const auto offer = [&](const char* kind, const Vec3d& pos, double reach, auto&& fill) {
        const double d = flat_distance(player.position, pos);
        // The reach is exclusive. Stove and shelf are 2.0 apart with a radius of 1.0, so a seller
        // exactly halfway gets neither.
        if (!(d < reach) || (!best.kind.empty() && !(d < best_d))) return;
        // Rebuilt whole, so the stall, key or id of an earlier, farther candidate doesn't linger;
        // fill then sets the one field its kind needs.
        best = Interaction{kind, pos, reach, "", -1, ""};
        fill(best);
        best_d = d;
    };
    const auto nothing = [](Interaction&) {};
    offer("stove", STOVE_SPOT, STATION_RADIUS, nothing);
    offer("shelf", SHELF_SPOT, STATION_RADIUS, nothing);
    for (const Stall& s : _stalls) offer("pasar", s.spot, STALL_RADIUS, [&](Interaction& i) { i.stall = s.id; });
    for (const Customer& c : _customers)
        if (!c.fig->walking()) offer("customer", c.fig->position, TALK_RADIUS, [&](Interaction& i) { i.key = c.key; });
    // A vendor's wider reach decides whether it is a candidate, but the winner is still chosen by
    // plain distance.
    for (const Neighbor& n : _neighbors)
        offer("neighbor", n.fig->position, n.vendor ? VENDOR_RADIUS : TALK_RADIUS, [&](Interaction& i) { i.id = n.id; });
    return best;
}

// ---- neighbours

const Actor* StreetWorld::neighbor_figure(const std::string& id) const {
    for (const Neighbor& n : _neighbors)
        if (n.id == id) return n.fig.get();
    return nullptr;
}

int StreetWorld::talk_count(const std::string& id) const {
    for (const auto& [who, n] : _talks)
        if (who == id) return n;
    return 0;
}

std::string StreetWorld::talk_neighbor(const std::string& id) {
    Actor* fig = nullptr;
    for (Neighbor& n : _neighbors)
        if (n.id == id) {
            fig = n.fig.get();
            break;
        }
    // Leaves before the count is touched, so an unknown id adds no entry to _talks.
    if (!fig) return "";
    auto it = std::find_if(_talks.begin(), _talks.end(), [&](const auto& t) { return t.first == id; });
    if (it == _talks.end()) it = _talks.insert(_talks.end(), {id, 0});
    // The line is picked with the count before this talk: the first talk passes 0, the second 1,
    // while talk_count already reports one more.
    const int n = it->second++;
    const std::string line = _book.neighbor_line(id, n);
    fig->say(line);
    fig->face(player.position - fig->position);
    // The timer remembers the figure's serial instead of a pointer, so a timer that outlives its
    // figure finds no match and does nothing.
    _talk_timers.push_back({fig->serial(), TALK_SHOWS});
    return line;
}

void StreetWorld::_add_neighbor(const Json& rec) {
    if (!rec.is_object()) return;
    Actor::Look look;
    look.body = text(rec, "body", "#795548");
    look.hair = text(rec, "hair", "#212121");
    look.small = flag(rec, "small", false);
    look.model = character_model(text(rec, "model"));
    look.skin = text(rec, "skin");
    const Json& pos = list(rec, "pos");
    auto fig = std::make_unique<Actor>();
    fig->setup(look, asset_check);
    // The record's pair is x and z: [3, 1.5] stands at x 3, z 1.5. A missing coordinate becomes 0.
    fig->position = {pos.size() > 0 ? num_value(pos[0], 0) : 0, 0, pos.size() > 1 ? num_value(pos[1], 0) : 0};
    fig->face({0, 0, 1}, true);
    fig->set_name_text(text(rec, "name"));
    _neighbors.push_back({text(rec, "id"), std::move(fig), false});
}

// ---- wanderers

Vec3d StreetWorld::_wander_spot() {
    const double r = _rng.randf();
    const auto uniform = [this](double a, double b) { return a + (b - a) * _rng.randf(); };
    // One draw picks the kind of place. Without vendors, a value below 0.55 falls through to the
    // next branch, which then covers everything below 0.7.
    if (r < 0.55 && !_vendor_pos.empty()) {
        const Vec3d& v = _vendor_pos[size_t(_rng.randi_range(0, int64_t(_vendor_pos.size()) - 1))];
        // The spot lies on the lane side of the stall: a stall at z = 3 gives 1.7, one at z = -3
        // gives -1.6.
        return {v.x + uniform(-0.6, 0.6), 0, v.z > 0 ? v.z - 1.3 : v.z + 1.4};
    }
    if (r < 0.7) return {-7.6 + uniform(-1.0, 1.0), 0, 2.0};
    const double x = uniform(-8.0, 12.0);
    return {x, 0, uniform(1.4, 2.8)};
}

void StreetWorld::_start_wander(int i) {
    Wanderer& w = _wanderers[size_t(i)];
    if (w.leg >= 3) return;
    // The leg advances before the walk starts, so the arrival callback finds the next one; after
    // the third, the check above ends the chain.
    const Vec3d to = w.legs[size_t(w.leg++)];
    // Captures the index, not the reference, which would dangle if _wanderers regrew. The order of
    // _wanderers must not change while a walk is under way.
    w.fig->walk_to(to, [this, i] { _start_wander(i); });
}

// ---- the marker and the popups

void StreetWorld::set_marker(int key, bool good) {
    _marker.made = true;
    // An unknown key becomes -1, which hides the marker until set_marker is called again.
    _marker.key = _customer(key) ? key : -1;
    _marker.colour = good ? "#76ff03" : "#ffab40";
    _update_marker();
}

void StreetWorld::_update_marker() {
    const Customer* c = _marker.made && _marker.key >= 0 ? _customer(_marker.key) : nullptr;
    _marker.visible = c != nullptr;
    if (!c) return;
    const Vec3d& p = c->fig->position;
    // The cone bobs between 2.90 and 3.20 above the figure's position, or stays at 3.05 with
    // reduced motion.
    _marker.cone = p + Vec3d{0, 3.05 + (still ? 0.0 : 0.15 * std::sin(5 * clock)), 0};
    _marker.cone_yaw = still ? 0.0 : 2 * clock;
    _marker.ring = p + Vec3d{0, 0.03, 0};
}

void StreetWorld::popup_text(Vec3d at, const std::string& text, const std::string& col, double height) {
    // The motion setting is stored with the popup, so switching it later doesn't make one already
    // shown jump.
    _popups.push_back({at + Vec3d{0, height, 0}, text, col, 0, !still});
}

// A rising popup climbs 1.3 units; a still one stands at half that height from the start.
Vec3d StreetWorld::Popup::pos() const {
    const double lift = rises ? 1.3 * ease_out_cubic(std::min(1.0, age / 1.5)) : 0.65;
    return at + Vec3d{0, lift, 0};
}

double StreetWorld::Popup::opacity() const {
    if (!rises && age < STILL_FADE_IN) return std::max(0.0, age / STILL_FADE_IN);
    // Full until 0.5 seconds, then a linear fade over 1.5: age 1.25 gives 0.5. It reaches 0 at age
    // 2.0, which equals POPUP_LIFE, so popups are invisible when removed; change these numbers
    // together.
    return age <= 0.5 ? 1.0 : std::max(0.0, 1 - (age - 0.5) / 1.5);
}

void StreetWorld::set_closed(bool on) {
    // The index is -1 when the scene has no such sign; the call then does nothing, and
    // closed_shown reports false.
    if (_tutup_sign >= 0) _scene.signs[size_t(_tutup_sign)].visible = on;
}

bool StreetWorld::closed_shown() const { return _tutup_sign >= 0 && _scene.signs[size_t(_tutup_sign)].visible; }

// ---- every frame

void StreetWorld::_update_crowd(double delta) {
    // wanderers: a standing one waits, then walks to a new spot by the lane
    for (size_t i = 0; i < _wanderers.size(); ++i) {
        Wanderer& w = _wanderers[i];
        if (w.fig->walking()) continue;
        w.wait -= delta;
        if (w.wait > 0) continue;
        // Drawn at departure but counted down after arrival, since a walking figure skips the
        // countdown.
        w.wait = 2.0 + 4.0 * _rng.randf();
        const Vec3d spot = _wander_spot();
        // Out to the lane at z = 1.9, along it, then in to the spot. From (3, -1.6) to (-5, 1.7)
        // the legs end at (3, 1.9), (-5, 1.9) and (-5, 1.7).
        w.legs = {Vec3d{w.fig->position.x, 0, 1.9}, Vec3d{spot.x, 0, 1.9}, spot};
        // Must be reset before _start_wander, which returns at once while leg is 3.
        w.leg = 0;
        _start_wander(int(i));
    }
    for (Customer& c : _customers) c.fig->update(delta);
    for (auto& l : _leaving) l->fig->update(delta);
    std::erase_if(_leaving, [](const std::unique_ptr<Leaving>& l) { return l->done; });
    for (Neighbor& n : _neighbors) n.fig->update(delta);
    for (Wanderer& w : _wanderers) w.fig->update(delta);
    for (auto& e : _extras) e->update(delta);

    for (Popup& p : _popups) p.age += delta;
    std::erase_if(_popups, [](const Popup& p) { return p.age >= POPUP_LIFE; });

    for (TalkTimer& t : _talk_timers) {
        t.left -= delta;
        if (t.left > 0) continue;
        for (Neighbor& n : _neighbors)
            if (n.fig->serial() == t.serial) n.fig->say("");
    }
    std::erase_if(_talk_timers, [](const TalkTimer& t) { return t.left <= 0; });
}
