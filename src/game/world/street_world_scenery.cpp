// StreetWorld: the scenery — what build places in the alley, the pop-up market, the morning
// market and the player's stall, every obstacle the seller collides with, and the scenery's
// animations (the carousel, the bulb chase, the pulsing "VIRAL!" label).
//
// The exact place of a decorative prop is free; what exists where, every obstacle rectangle and
// the texts of the signs are not.
#include <QFile>
#include <QString>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "services/data.h"
#include "services/economy.h"
#include "services/game_state.h"
#include "services/i18n.h"
#include "street_world.h"

using namespace jsonu;

namespace {

constexpr const char* BULB_PALE = "#fff59d";
constexpr const char* BULB_AMBER = "#ff8f00";
constexpr double BLINK_EVERY = 0.35;  // seconds between swaps of the chase

// A colour mixed toward white (amount > 0) or black (amount < 0); a colour that is not
// "#rrggbb" stays as it is.
std::string shade(const std::string& colour, double amount) {
    // Eight-digit colours with an alpha pair also come back unchanged, so a caller that wants a
    // shaded see-through colour shades first and appends the alpha afterwards, as the roof in
    // _stall does.
    if (colour.size() != 7 || colour[0] != '#') return colour;
    bool ok = false;
    const unsigned v = QString::fromStdString(colour.substr(1)).toUInt(&ok, 16);
    if (!ok) return colour;
    int c[3] = {int(v >> 16 & 0xff), int(v >> 8 & 0xff), int(v & 0xff)};
    // Upward, a channel covers the given share of its distance to 255; downward, it loses that
    // share of itself. With amount within -1..1 it stays in 0..255, so two hex digits are enough.
    // Shading "#ffe0b2" by -0.15 turns 255, 224, 178 into 217, 190, 151, which is "#d9be97".
    for (int& k : c) k = int(std::lround(amount >= 0 ? k + (255 - k) * amount : k * (1 + amount)));
    // Exactly '#', six digits and the terminating zero.
    char out[8];
    std::snprintf(out, sizeof out, "#%02x%02x%02x", c[0], c[1], c[2]);
    return out;
}

// Reads "pos" as [x, z] on the ground: the second number becomes z, not y, and y is 0. A list that
// is too short gives 0 for what it lacks.
Vec3d pos_of(const Json& rec) {
    const Json& p = list(rec, "pos");
    return {p.size() > 0 ? num_value(p[0], 0) : 0, 0, p.size() > 1 ? num_value(p[1], 0) : 0};
}

}  // namespace

// Takes a bare name or one that already has the prefix, and gives the same path for both: "male-d"
// and "characters/character-male-d" end up as the latter. An empty result means no model.
std::string StreetWorld::character_model(const std::string& name) {
    static const std::string prefix = "characters/character-";
    if (name.empty()) return "";
    const bool role = name.rfind(prefix, 0) == 0;
    // The prefix holds a slash of its own, so it comes off before the check and only the part that
    // varies is judged.
    const std::string stem = role ? name.substr(prefix.size()) : name;
    if (!Data::safe_id(stem)) return "";  // a name from a data file never leaves its folder
    return prefix + stem;
}

// Owning is not enough: the upgrade must also have a record in the data, so an id that the data no
// longer knows places nothing in the scene. _hired applies the same rule to staff.
bool StreetWorld::_owns(const char* upgrade) const {
    return _economy.owns(upgrade) && !_data.upgrade(upgrade).empty();
}

bool StreetWorld::_hired(const char* staff) const {
    return _economy.hired(staff) && !_data.staff_member(staff).empty();
}

bool StreetWorld::_icon_exists(const std::string& id) const {
    const QString path = _data.icon_path(id);
    return !path.isEmpty() && QFile::exists(path);
}

// ---- building blocks

SceneProp& StreetWorld::_prop(const std::string& role, Vec3d pos, double size, int axis, double turn) {
    // The builders return a reference to the new entry so that the caller can set further fields.
    // Finish with it before adding another entry of the same kind, because a growing vector moves
    // its elements.
    _scene.props.push_back({role, pos, size, axis, turn});
    return _scene.props.back();
}

SceneSign& StreetWorld::_sign(Vec3d pos, const std::string& text, const std::string& colour, int px) {
    SceneSign s;
    s.text = text;
    s.pos = pos;
    s.colour = colour;
    s.px = px;
    _scene.signs.push_back(std::move(s));
    return _scene.signs.back();
}

SceneShape& StreetWorld::_box(Vec3d pos, Vec3d size, const std::string& colour) {
    _scene.shapes.push_back({SceneShape::Kind::box, pos, size, colour});
    return _scene.shapes.back();
}

SceneShape& StreetWorld::_cyl(Vec3d pos, double top, double bottom, double height, const std::string& colour, bool glowing) {
    // A cylinder reuses the size vector: x is the top radius, y the height, z the bottom radius. A
    // top radius of 0 makes a cone, which the carousel roof and the cart's umbrella use.
    _scene.shapes.push_back({SceneShape::Kind::cylinder, pos, {top, height, bottom}, colour, glowing});
    return _scene.shapes.back();
}

SceneShape& StreetWorld::_sphere(Vec3d pos, double radius, const std::string& colour, bool glowing) {
    // Same layout as a cylinder, so y is the full height of the ball and x and z are radii.
    _scene.shapes.push_back({SceneShape::Kind::sphere, pos, {radius, 2 * radius, radius}, colour, glowing});
    return _scene.shapes.back();
}

// x and z are the corner with the smallest coordinates, while shapes are placed by their centre. A
// box centred on x with width w therefore needs x - w / 2 here.
void StreetWorld::_obstacle(double x, double z, double w, double d, const std::string& what) {
    _scene.obstacles.push_back({x, z, w, d, what});
}

void StreetWorld::_square_obstacle(Vec3d c, const std::string& what) { _obstacle(c.x - 0.25, c.z - 0.25, 0.5, 0.5, what); }

void StreetWorld::_stall_sign(Vec3d pos, double width, const std::string& title, const std::string& subtitle) {
    constexpr double h = 0.72;
    // The layers are stacked along z so that none hides the next: the yellow frame behind, the red
    // board with its front at +0.035, the texts at +0.04 and the pictures at +0.05. The frame is
    // 0.14 larger than the board both ways and shows as an even border.
    _box(pos + Vec3d{0, 0, -0.05}, {width + 0.14, 0.86, 0.05}, "#fdd835");
    _box(pos, {width, h, 0.07}, "#c62828");
    SceneSign& t = _sign(pos + Vec3d{0, 0.09, 0.04}, title, "#ffeb3b", 130);
    t.scale = 0.0042;
    t.outline = 26;
    t.outline_colour = "#7f0000";
    t.board = true;
    SceneSign& s = _sign(pos + Vec3d{0, -0.22, 0.04}, subtitle, "#ffffff", 46);
    s.scale = 0.0042;
    s.outline = 10;
    s.outline_colour = "#7f0000";
    s.board = true;
    // Without the icon's file the sign is built with text only, rather than with pictures that
    // cannot be loaded.
    if (_icon_exists("cabai")) {
        _scene.pictures.push_back({"cabai", pos + Vec3d{-width / 2 + 0.22, 0, 0.05}, 0.0016, false});
        _scene.pictures.push_back({"cabai", pos + Vec3d{width / 2 - 0.22, 0, 0.05}, 0.0016, true});
    }
    // The number of gaps between bulbs, about 0.24 wide. The small addend keeps a width that is an
    // exact multiple from losing a gap to rounding, and the minimum of 1 keeps the division by n
    // below valid. A width of 2.2 gives 9 gaps, so 10 columns and 20 bulbs.
    const int n = std::max(1, int(std::floor(width / 0.24 + 1e-9)));
    for (int k = 0; k <= n; ++k) {
        const double x = pos.x - width / 2 + k * width / n;
        // Top and bottom of a column must be added one right after the other: _animate_scenery
        // finds the columns by counting blinking bulbs in pairs.
        _scene.bulbs.push_back({{x, pos.y + h / 2 + 0.07, pos.z + 0.04}, 0.045, BULB_PALE, true});
        _scene.bulbs.push_back({{x, pos.y - h / 2 - 0.07, pos.z + 0.04}, 0.045, BULB_PALE, true});
    }
}

void StreetWorld::_tent(double x, double z, const std::string& colour) {
    for (double dx : {-1.05, 1.05})
        for (double dz : {-0.5, 0.5}) _cyl({x + dx, 1.25, z + dz}, 0.035, 0.035, 2.5, "#9e9e9e");
    // Six strips of 0.4 side by side reach from x - 1.2 to x + 1.2, a little past the posts at
    // 1.05. Even strips take the stall's colour.
    for (int i = 0; i < 6; ++i)
        _box({x - 1.0 + 0.4 * i, 2.55, z}, {0.4, 0.05, 1.3}, i % 2 == 0 ? colour : "#fafafa");
}

void StreetWorld::_carousel(Vec3d at) {
    // Kept beside the shapes because carousel_yaw is only an angle; the centre that the turning
    // group belongs to has to be known as well.
    carousel_at = at;
    _cyl(at + Vec3d{0, 0.15, 0}, 1.5, 1.5, 0.3, "#fdd835");
    _cyl(at + Vec3d{0, 1.6, 0}, 0.08, 0.08, 2.6, "#fafafa");
    // Marks a shape as part of the turning group. The base, the centre pole and the sign are left
    // out of it on purpose of standing still.
    const auto top = [](SceneShape& s) { s.group = SceneShape::GROUP_CAROUSEL; };
    top(_cyl(at + Vec3d{0, 2.95, 0}, 0.0, 1.75, 0.7, "#e53935"));
    static const char* horse_colours[6] = {"#fafafa", "#8d6e63", "#ffcc80", "#90caf9", "#f48fb1", "#a5d6a7"};
    for (int i = 0; i < 6; ++i) {
        const double a = i * std::numbers::pi / 3;
        const Vec3d p = at + Vec3d{1.1 * std::cos(a), 0, 1.1 * std::sin(a)};
        const double lift = i % 2 == 0 ? 0 : 0.12;
        top(_cyl(p + Vec3d{0, 1.45, 0}, 0.025, 0.025, 2.3, "#ffd54f"));
        SceneShape& body = _box(p + Vec3d{0, 0.95 + lift, 0}, {0.16, 0.28, 0.55}, horse_colours[i]);
        // The angle a is in radians and turn in degrees. The minus sign keeps each horse's long
        // side along the circle instead of pointing at the pole; the second horse, at 60 degrees,
        // gets -60.
        body.turn = -a * 180 / std::numbers::pi;
        top(body);
    }
    for (int i = 0; i < 16; ++i) {
        const double a = i * std::numbers::pi / 8;
        // These lamps are glowing spheres in the turning group, not entries of _scene.bulbs, so
        // they ride along with the roof and the bulb chase never recolours them.
        top(_sphere(at + Vec3d{1.7 * std::cos(a), 2.62, 1.7 * std::sin(a)}, 0.06, i % 2 == 0 ? "#fff176" : "#ffb74d", true));
    }
    _sign(at + Vec3d{0, 3.5, 0}, i18n::tr("KOMEDI PUTAR"), "#fff176", 54);
}

void StreetWorld::_motorbike(Vec3d pos) {
    _box(pos + Vec3d{0, 0.5, 0}, {1.1, 0.3, 0.3}, "#d32f2f");
    _box(pos + Vec3d{-0.15, 0.7, 0}, {0.5, 0.1, 0.28}, "#212121");
    _box(pos + Vec3d{0.5, 0.95, 0}, {0.05, 0.05, 0.6}, "#9e9e9e");
    // Tilting by 90 lays the cylinder on its side as a wheel. Its centre height equals its radius,
    // so it just touches the ground.
    for (double dx : {-0.45, 0.45}) _cyl(pos + Vec3d{dx, 0.25, 0}, 0.25, 0.25, 0.1, "#212121").tilt = 90;
}

Actor& StreetWorld::_staff_figure(Vec3d pos, const std::string& body, const std::string& model, const std::string& skin) {
    Actor::Look look;
    look.skin = skin;
    look.model = character_model(model);
    look.body = body;
    auto fig = std::make_unique<Actor>();
    fig->setup(look, asset_check);
    fig->position = pos;
    fig->face({0, 0, 1}, true);
    // _extras owns the figure. The returned reference is to the heap object, so it survives growth
    // of the list and ends when build clears _extras.
    _extras.push_back(std::move(fig));
    return *_extras.back();
}

// ---- build

void StreetWorld::build(int for_tier) {
    tier = for_tier;
    // tier keeps the number as it was asked for; the stall is built from the clamped one, because
    // _stall picks its colours by t - 3 and needs a tier within range.
    _built_tier = clamp_tier(for_tier);
    // Every build starts from nothing. The lists of figures must be emptied here too, since the
    // steps below append to them and a second build would otherwise double the people.
    _scene.clear();
    _neighbors.clear();
    _vendor_ids.clear();
    _vendor_pos.clear();
    _wanderers.clear();
    _extras.clear();
    // Both are indices into the signs just cleared. Until _stall sets them again, -1 tells
    // _animate_scenery that there is no sign to touch.
    _viral_sign = _tutup_sign = -1;

    _alley();
    _gang_exit();
    // Vendors go into _neighbors during this step, so they come before the neighbours added from
    // the data further down.
    _pasar_kaget();
    _pasar_map();
    for (const Json& rec : list(_data.npcs, "neighbors")) _add_neighbor(rec);
    _stall(_built_tier);

    rain.on = false;
    raining = false;
    // Raised last, when the new scene is complete, so a changed number stands for a finished
    // build.
    ++_revision;
}

void StreetWorld::_alley() {
    // ground
    _box({2, -0.01, 1}, {48, 0.02, 24}, "#55585d");
    // Each ground layer ends at its own height, so overlapping faces do not flicker: the road at
    // 0, the dashes at 0.011, the pavements at 0.015 and the kerb at 0.02.
    _box({2, 0.005, -2.6}, {48, 0.02, 3.2}, "#a9a39a");
    _box({2, 0.01, -0.98}, {48, 0.02, 0.1}, "#d7d2c8");
    _box({2, 0.005, 6.2}, {48, 0.02, 2.0}, "#a9a39a");
    for (int x = -20; x <= 24; x += 4) _box({double(x), 0.006, 2.6}, {1.6, 0.01, 0.12}, "#f5f5f5");

    // the back: a wall and a row of houses
    _box({0, 1.5, -8.6}, {60, 3.0, 0.3}, "#d7ccc8");
    static const char letters[] = "abcdefgh";
    int i = 0;
    // Twelve houses fit from -22 to 24.2. There are eight models, so the last four houses repeat a
    // to d.
    for (double x = -22; x < 26; x += 4.2, ++i)
        _prop(std::string("city/building-type-") + letters[i % 8], {x, 0, -6.3}, 4.0, 0);
    // One rectangle, x from -30 to 30 and z from -10 to -4, stands for the back wall and all the
    // houses; the row needs no obstacle per house.
    _obstacle(-30, -10, 60, 6.0, "houses");

    // trees and planters
    for (const Vec3d& t : {Vec3d{-8.2, 0, -3.3}, Vec3d{7.0, 0, -3.4}, Vec3d{-14.0, 0, 5.6}, Vec3d{9.5, 0, 5.8}}) {
        _prop("city/tree-large", t, 4.2, 1);
        // Only half a unit around the trunk blocks, so the seller can walk under the crown. The
        // planters below get no obstacle.
        _square_obstacle(t, "tree");
    }
    for (double x : {-12.0, -10.6, 12.6, 14.0}) _prop("city/planter", {x, 0, -3.7}, 1.0, 0);

    // street furniture
    _prop("furniture/trashcan", {-2.4, 0, -3.5}, 0.85, 1);
    _square_obstacle({-2.4, 0, -3.5}, "trash_can");
    for (double x : {-4.8, 4.6}) _cyl({x, 3.2, -3.9}, 0.08, 0.1, 6.4, "#9e9e9e");
    for (double y : {6.0, 5.7}) _box({-0.1, y, -3.9}, {9.4, 0.02, 0.02}, "#212121");
    _motorbike({-3.6, 0, -2.6});
    // The length runs from wheel edge to wheel edge: 0.45 to the wheel's centre plus its radius of
    // 0.25 gives 0.7 on each side of -3.6.
    _obstacle(-4.3, -2.85, 1.4, 0.5, "motorbike");
    _cyl({-1.9, 1.6, -3.4}, 0.05, 0.06, 3.2, "#616161");
    _box({-1.6, 3.15, -3.4}, {0.6, 0.05, 0.05}, "#616161");
    _sphere({-1.3, 3.05, -3.4}, 0.12, "#fff59d", true);
    _prop("furniture/bench", {-6.6, 0, -3.55}, 1.6, 0);
    _obstacle(-7.4, -3.75, 1.6, 0.5, "bench");
}

void StreetWorld::_gang_exit() {
    for (double z : {-0.9, 3.9}) _cyl({13.4, 1.5, z}, 0.1, 0.1, 3.0, "#6d4c41");
    _box({13.4, 3.05, 1.5}, {0.25, 0.25, 5.0}, "#2e7d32");
    // The arrow is added outside the translated text, so the lookup key stays the plain word.
    _sign({13.0, 3.05, 1.5}, i18n::tr("PASAR") + "  >", "#fff176", 80);
    SceneSign& arrows = _sign({12.4, 0.15, 2.4}, ">>>", "#ffffff99", 90);
    arrows.flat = true;
}

void StreetWorld::_pasar_kaget() {
    _vendor_ids.clear();
    _wanderers.clear();
    for (const Json& rec : list(_data.npcs, "vendors"))
        if (rec.is_object()) _vendor_stall(rec);

    _carousel({-7.6, 0, 3.9});
    // A square centred on the carousel: 1.6 each way, the base radius of 1.5 plus a margin of 0.1.
    _obstacle(-9.2, 2.3, 3.2, 3.2, "carousel");

    // the entrance at the alley's left end
    for (double z : {-0.9, 4.6}) _cyl({-9.3, 1.6, z}, 0.1, 0.1, 3.2, "#6d4c41");
    _box({-9.3, 3.2, 1.85}, {0.25, 0.3, 5.8}, "#c62828");
    _sign({-9.3, 3.6, 1.85}, i18n::tr("PASAR KAGET"), "#fff176", 96);

    // strings of lights across the alley
    static const char* colours[4] = {"#fff176", "#ff8a65", "#80deea", "#f48fb1"};
    for (double sx : {-5.5, -0.6, 3.8, 8.6})
        for (int k = 0; k < 14; ++k) {
            // Dividing by 13 puts the first of the 14 bulbs at t = 0 and the last at t = 1. The
            // sine lets the string hang from 3.3 at both ends to about 2.7 in the middle. These
            // bulbs do not blink.
            const double t = k / 13.0;
            _scene.bulbs.push_back({{sx + 1.4 * t, 3.3 - 0.6 * std::sin(t * std::numbers::pi), -3.4 + 8.4 * t}, 0.06,
                                    colours[k % 4], false});
        }

    // the crowd that strolls between the stalls
    static const char* skins[WANDERERS] = {"humanFemaleA", "skaterMaleA", "survivorFemaleA", "humanMaleA",
                                           "skaterFemaleA", "survivorMaleB", "criminalMaleA", "humanFemaleA"};
    _wanderers.reserve(WANDERERS);
    // The skin list must name as many skins as WANDERERS: a slot without an initialiser is a null
    // pointer, which cannot become a string.
    for (const char* skin : skins) {
        Actor::Look look;
        look.skin = skin;
        Wanderer w;
        w.fig = std::make_unique<Actor>();
        w.fig->setup(look, asset_check);
        // Speeds from 1.1 to 1.5 and a first wait of up to 3 seconds keep the crowd from moving in
        // step. The draws come from _rng in this order, so reordering them changes the crowd that
        // a given seed yields.
        w.fig->speed = 1.1 + 0.4 * _rng.randf();
        w.fig->position = _wander_spot();
        w.wait = 3.0 * _rng.randf();
        _wanderers.push_back(std::move(w));
    }
}

void StreetWorld::_vendor_stall(const Json& rec) {
    const Vec3d at = pos_of(rec);
    const double x = at.x, z = at.z;
    // Every offset along z is multiplied by f, so one layout serves both sides of the lane. A
    // stall at z = 4 has f = -1: its sign hangs at 3.45, toward the lane, and the seller stands
    // behind it at 4.8.
    const double f = z > 0 ? -1 : 1;  // from the stall toward the lane
    const std::string kind = text(rec, "kind", "cart");
    std::string colour = text(rec, "color", "#795548");
    // The default above covers a missing colour; this line covers one that is present but empty.
    if (colour.empty()) colour = "#795548";
    const std::string id = text(rec, "id");

    if (kind == "cart") {
        _box({x, 0.75, z}, {1.9, 0.7, 0.8}, colour);
        for (double dx : {-0.6, 0.6}) _cyl({dx + x, 0.22, z + 0.42 * f}, 0.22, 0.22, 0.08, "#212121").tilt = 90;
        _cyl({x, 1.75, z}, 0.03, 0.03, 1.3, "#9e9e9e");
        _cyl({x, 2.55, z}, 0.0, 1.2, 0.45, shade(colour, 0.35));
        _prop("food/bowl-soup", {x + 0.5, 1.1, z}, 0.35, 0);
    } else if (kind == "grill") {
        _box({x, 0.45, z}, {1.6, 0.9, 0.7}, "#616161");
        _box({x, 0.92, z}, {1.5, 0.04, 0.6}, "#ff7043");
        for (int k = 0; k < 8; ++k) _box({x - 0.6 + k * 0.17, 0.96, z}, {0.03, 0.03, 0.5}, "#8d6e63");
        _scene.emitters.push_back({SceneEmitter::Kind::smoke, {x, 1.1, z}, true});
        _tent(x, z, colour);
    } else if (kind == "tent") {
        _box({x, 0.4, z}, {1.9, 0.8, 0.8}, "#6d4c41");
        static const char* trays[3] = {"#d2b48c", "#5d4037", "#fdd835"};
        for (int k = 0; k < 3; ++k) _cyl({x - 0.55 + k * 0.55, 0.82, z}, 0.22, 0.22, 0.03, trays[k]);
        _tent(x, z, colour);
    } else if (kind == "toys") {
        _box({x, 0.4, z}, {1.9, 0.8, 0.8}, "#fff8e1");
        static const char* balloons[6] = {"#e53935", "#fdd835", "#1e88e5", "#43a047", "#f06292", "#fb8c00"};
        for (int k = 0; k < 6; ++k) {
            const double bx = x - 0.75 + k * 0.3, by = 2.0 + (k % 2) * 0.3;
            // The string runs from the table top at 0.8 up to the balloon, and a box is placed by
            // its centre. For by = 2.0 that is a centre at 1.4 and a length of 1.2.
            _box({bx, (0.8 + by) / 2, z - 0.2 * f}, {0.01, by - 0.8, 0.01}, "#eeeeee");
            _sphere({bx, by, z - 0.2 * f}, 0.16, balloons[k]);
        }
        for (int k = 0; k < 3; ++k) _box({x - 0.5 + k * 0.5, 0.92, z + 0.1 * f}, {0.22, 0.22, 0.22}, k == 1 ? "#42a5f5" : "#ef5350");
    } else if (kind == "rack") {
        for (double dx : {-0.85, 0.85}) _cyl({x + dx, 0.9, z}, 0.03, 0.03, 1.8, "#9e9e9e");
        _cyl({x, 1.75, z}, 0.025, 0.025, 1.7, "#9e9e9e").tilt = 90;
        static const char* shirts[6] = {"#e53935", "#1e88e5", "#fdd835", "#43a047", "#8e24aa", "#fafafa"};
        for (int k = 0; k < 6; ++k) _box({x - 0.7 + k * 0.28, 1.4, z}, {0.24, 0.6, 0.05}, shirts[k]);
        _box({x, 0.2, z + 0.55 * f}, {0.6, 0.4, 0.4}, "#a1887f");
    }
    // Any other kind builds no body: the sign, the obstacle and the seller still come.

    _sign({x, 2.95, z + 0.55 * f}, _data.txt_of(rec, "sells"), "#ffffff", 46);
    // The rectangle is the same for every kind, whatever the body looks like. The tag carries the
    // vendor's id.
    _obstacle(x - 1.05, z - 0.5, 2.1, 1.0, "vendor:" + id);

    Actor::Look look;
    look.skin = text(rec, "skin", "humanMaleA");
    auto fig = std::make_unique<Actor>();
    fig->setup(look, asset_check);
    fig->position = {x, 0, z - 0.8 * f};
    fig->face({0, 0, f}, true);
    fig->set_name_text(text(rec, "name"));
    _neighbors.push_back({id, std::move(fig), true});
    // Ids and positions are appended together, so the same index in both lists means the same
    // vendor.
    _vendor_ids.push_back(id);
    _vendor_pos.push_back(at);
}

void StreetWorld::_pasar_map() {
    // The morning market lies in the same scene as the alley, shifted along x by this offset;
    // places here are given relative to it.
    constexpr double o = PASAR_X;
    _box({o, -0.01, 2.0}, {44, 0.02, 34}, "#8a8178");
    for (int k = 0; k < 12; ++k) _box({o - 16.5 + 3 * k, 0.003, 2.0}, {0.04, 0.005, 34}, "#7a7168");

    // shop fronts along the back
    static const char* walls[5] = {"#ffe0b2", "#c5cae9", "#dcedc8", "#ffccbc", "#f0f4c3"};
    for (int k = 0; k < 6; ++k) {
        const double x = o - 10 + 4 * k;
        _box({x, 2.0, -5.1}, {3.9, 4.0, 1.0}, walls[k % 5]);
        _box({x, 2.9, -4.2}, {3.9, 0.1, 0.8}, k % 2 == 0 ? "#ef6c00" : "#00897b");
        _box({x, 1.0, -4.58}, {0.9, 2.0, 0.05}, "#3e2723");
    }
    _sign({o, 4.6, -3.9}, i18n::tr("PASAR PAGI"), "#fff176", 120);

    // the market stalls
    for (const Json& rec : list(_data.npcs, "pasar_stalls")) {
        // Records that are not objects are skipped, so one bad entry does not cost the other
        // stalls.
        if (!rec.is_object()) continue;
        const double x = o + num(rec, "x", 0);
        const std::string id = text(rec, "id");
        std::string canopy = text(rec, "canopy", "#2e7d32");
        if (canopy.empty()) canopy = "#2e7d32";
        _box({x, 0.45, -2.2}, {2.6, 0.9, 1.0}, "#8d6e63");
        for (double dx : {-1.25, 1.25})
            for (double dz : {-0.45, 0.45}) _cyl({x + dx, 1.25, -2.2 + dz}, 0.035, 0.035, 2.5, "#9e9e9e");
        for (int k = 0; k < 7; ++k) _box({x - 1.2 + 0.4 * k, 2.55, -2.2}, {0.4, 0.05, 1.4}, k % 2 == 0 ? canopy : "#fafafa");
        _sign({x, 3.05, -1.5}, _data.txt_of(rec, "name"), "#ffffff", 46);
        // Covers the counter with a small margin. Goods that stand beside it, such as the bag, the
        // extra freezer and the hand truck, lie outside and do not block.
        _obstacle(x - 1.35, -2.75, 2.7, 1.1, "pasar_stall:" + id);
        // Only these three ids have goods of their own; a stall with another id still gets its
        // counter, canopy, sign and obstacle. The counter top is at 0.9, the height the goods on
        // it use.
        if (id == "sayur") {
            _prop("shop/display-fruit", {x - 0.8, 0.9, -2.25}, 0.7, 0);
            _prop("food/cabbage", {x - 0.1, 0.9, -2.3}, 0.25, 0);
            _prop("food/carrot", {x + 0.25, 0.9, -2.3}, 0.25, 0);
            _prop("food/corn", {x + 0.6, 0.9, -2.3}, 0.25, 0);
            for (int k = 0; k < 4; ++k) _prop("food/egg", {x + 0.1 + 0.15 * k, 0.9, -1.95}, 0.12, 0);
            _prop("food/bag", {x + 1.6, 0, -1.9}, 0.7, 1);
        } else if (id == "daging") {
            for (int k = 0; k < 4; ++k) _prop("food/sausage", {x - 1.0 + 0.2 * k, 0.9, -2.2}, 0.3, 0, 90);
            _prop("food/bowl-soup", {x, 0.9, -2.2}, 0.45, 0);
            _prop("food/meat-cooked", {x + 0.65, 0.9, -2.2}, 0.45, 0);
            _prop("shop/freezer", {x + 1.85, 0, -2.3}, 0.8, 0);
        } else if (id == "grosir") {
            _prop("shop/freezers-standing", {x, 0, -3.3}, 1.3, 0);
            _prop("furniture/cardboardBoxClosed", {x - 0.7, 0.9, -2.2}, 0.4, 0);
            _prop("furniture/cardboardBoxOpen", {x + 0.1, 0.9, -2.2}, 0.5, 0);
            _prop("shop/hand-truck", {x + 1.75, 0, -1.9}, 0.9, 1);
        }
    }

    // decoration and trees
    _prop("food/barrel", {o - 7.0, 0, -2.6}, 0.75, 1);
    _prop("shop/shopping-basket", {o + 7.6, 0, -2.4}, 0.5, 1);
    for (double dx : {-8.3, 8.0}) {
        _prop("city/tree-large", {o + dx, 0, 4.0}, 4.2, 1);
        _square_obstacle({o + dx, 0, 4.0}, "tree");
    }

    // shoppers standing still
    struct Shopper {
        const char* skin;
        double dx, z, turn;
    };
    static const Shopper shoppers[4] = {{"skaterFemaleA", -3.0, 0.8, 160},
                                        {"humanMaleA", 2.4, 1.4, 200},
                                        {"survivorFemaleA", 6.8, 0.3, 150},
                                        {"skaterMaleA", -6.2, 2.6, 90}};
    for (const Shopper& s : shoppers) {
        Actor::Look look;
        look.skin = s.skin;
        auto fig = std::make_unique<Actor>();
        fig->setup(look, asset_check);
        fig->position = {o + s.dx, 0, s.z};
        // The table gives degrees and yaw is in radians.
        fig->yaw = s.turn * std::numbers::pi / 180;
        // The obstacle must come before the move below, which leaves fig empty. It can be fixed
        // because these figures go into _extras, not among the strolling _wanderers.
        _square_obstacle(fig->position, "shopper");
        _extras.push_back(std::move(fig));
    }

    // the way back to the alley
    for (double z : {-0.9, 3.9}) _cyl({PASAR_EXIT_X - 0.2, 1.5, z}, 0.1, 0.1, 3.0, "#6d4c41");
    _box({PASAR_EXIT_X - 0.2, 3.05, 1.5}, {0.25, 0.25, 5.0}, "#6d4c41");
    // This x is a plain number and does not follow PASAR_EXIT_X as the posts and the beam do.
    _sign({91.9, 3.05, 1.5}, "<  " + i18n::tr("GANG"), "#fff176", 80);
}

// Expects a tier from 1 to 5: 1 and 2 have their own branches, and the last branch indexes
// three-entry tables with t - 3. Upgrades and staff are read while building, so a purchase needs
// another build for this code to place it.
void StreetWorld::_stall(int t) {
    const std::string sign_title = "SEBLAK";
    if (t == 1) {
        _box({0, 0.56, -1.825}, {2.2, 0.72, 0.85}, "#d84315");
        _box({0, 0.25, -1.825}, {2.0, 0.04, 0.75}, "#bf360c");
        for (double x : {-0.75, 0.75}) _cyl({x, 0.2, -1.38}, 0.2, 0.2, 0.08, "#212121").tilt = 90;
        static const char* foods[4] = {"food/egg", "food/sausage", "food/mushroom", "food/egg-half"};
        for (int k = 0; k < 4; ++k) _prop(foods[k], {0.35 + 0.18 * k, 0.92, -1.55}, 0.13, 1, 40.0 * k);
        _box({0.6, 1.05, -1.6}, {0.9, 0.26, 0.4}, "#b3e5fc66");
        for (double x : {-1.05, 1.05})
            for (double z : {-2.2, -1.45}) _cyl({x, 1.62, z}, 0.03, 0.03, 1.8, "#9e9e9e");
        _box({0, 2.52, -1.825}, {2.5, 0.06, 1.2}, "#fbc02d");
        _stall_sign({0, 2.05, -1.2}, 2.2, sign_title, i18n::tr("PEDAS NAMPOL!"));
        // The counter's obstacle adds 0.05 at each end and keeps the same depth, z from -2.3 to
        // -1.35, in every tier; only its width grows.
        _obstacle(-1.15, -2.3, 2.3, 0.95, "counter");
    } else if (t == 2) {
        _box({0, 0.475, -1.825}, {2.6, 0.95, 0.85}, "#795548");
        for (double x : {-3.0, 3.0})
            for (double z : {-3.3, 1.3}) _cyl({x, 1.4, z}, 0.05, 0.05, 2.8, "#9e9e9e");
        // the roofs are see-through, so the seller and the woks under them stay in view
        _box({0, 2.84, -1.0}, {6.3, 0.08, 4.8}, "#1e88e599");
        _stall_sign({0, 2.3, 1.38}, 2.8, sign_title, i18n::tr("PEDAS NAMPOL!"));
        _prop("furniture/tableCloth", {-2.6, 0, 1.6}, 1.4, 0);
        for (double x : {-3.0, -2.2}) _prop("furniture/stoolBar", {x, 0, 2.25}, 0.55, 1);
        _obstacle(-1.35, -2.3, 2.7, 0.95, "counter");
        _obstacle(-3.3, 1.25, 1.4, 0.7, "table");
    } else {
        static const char* wall_colours[3] = {"#ffe0b2", "#bcaaa4", "#eceff1"};
        static const char* counter_colours[3] = {"#6d4c41", "#4e342e", "#37474f"};
        const std::string wall = wall_colours[t - 3], counter = counter_colours[t - 3];
        for (double x : {-2.9, 2.9}) _box({x, 1.6, -3.0}, {0.3, 3.2, 2.4}, wall);
        // Shaded first and given its alpha after, because shade leaves anything but six-digit
        // colours alone.
        _box({0, 3.3, -3.0}, {6.0, 0.25, 3.2}, shade(wall, -0.15) + "99");
        _box({0, 0.55, -1.825}, {3.6, 1.1, 0.8}, counter);
        if (t == 5) _box({0, 1.115, -1.825}, {3.6, 0.03, 0.8}, "#ffd54f");
        static const char* shelves[4] = {"shop/shelf-boxes", "shop/display-cans", "shop/shelf-bags", "shop/freezers-standing"};
        static const double shelf_x[4] = {-2.1, -0.7, 0.7, 2.1};
        for (int k = 0; k < 4; ++k) _prop(shelves[k], {shelf_x[k], 0, -3.75}, 1.2, 0);
        _prop("shop/cash-register", {1.3, 1.1, -1.9}, 0.5, 0);
        if (t >= 4) {
            _prop("shop/display-bread", {-1.3, 1.1, -1.9}, 0.55, 0);
            for (double x : {-3.4, 3.4}) _prop("furniture/pottedPlant", {x, 0, -1.3}, 1.3, 1);
        }
        const std::string name = _data.txt_of(_data.tier_info(t), "name");
        // Upper-cased through QString, which knows letters beyond ASCII; changing the UTF-8 bytes
        // one by one would not.
        _stall_sign({0, 3.3, -0.95}, 3.8, sign_title, QString::fromStdString(name).toUpper().toStdString());
        if (t >= 4) {
            _obstacle(-3.75, -1.65, 0.7, 0.7, "plant");
            _obstacle(3.05, -1.65, 0.7, 0.7, "plant");
        }
        // The walls' obstacles end at 2.75 from the middle and the counter's at 1.85, which leaves
        // a gap of 0.9 at each end of the counter as the way in.
        _obstacle(-3.05, -4.2, 0.3, 2.4, "shop_wall");
        _obstacle(2.75, -4.2, 0.3, 2.4, "shop_wall");
        _obstacle(-1.85, -2.3, 3.7, 0.95, "counter");
    }

    // the woks on their burners
    const int stoves = std::clamp(_economy.stoves(), 0, 12);
    const double burner = t <= 2 ? 1.0 : 1.12;
    for (int k = 0; k < stoves; ++k) {
        // Woks stand 0.55 apart, and each further stove also moves the whole row 0.2 to the left.
        // One stove stands at -0.55, two at -0.75 and -0.2, three at -0.95, -0.4 and 0.15.
        const double x = -0.55 + 0.55 * k - (stoves - 1) * 0.2;
        _cyl({x, burner, -2.0}, 0.16, 0.16, 0.03, "#212121");
        SceneWok w;
        w.pos = {x, burner, -2.1};
        w.burner_y = burner;
        // Woks are added in stove order, so their index is the stove's number. That does not hold
        // for the emitters, where smoke from the grills may come first.
        _scene.woks.push_back(w);
        _scene.emitters.push_back({SceneEmitter::Kind::steam, {x, burner + 0.15, -2.1}, false});
    }

    // the stock freezer
    _prop("shop/freezer", {2.15, 0, -3.4}, 0.8, 0);
    _sign({2.15, 1.3, -2.95}, i18n::tr("STOK"), "#ffffff", 40);
    _obstacle(1.75, -3.7, 0.8, 0.55, "freezer");

    // stools for the first wait spots; they never block
    const int stools = _owns("kursi_plastik") ? 4 : 2;
    for (int k = 0; k < stools; ++k) {
        const Vec3d& s = WAIT_SPOTS[size_t(k)];
        _cyl({s.x, 0.225, s.z + 0.4}, 0.2, 0.17, 0.45, k % 2 == 0 ? "#e53935" : "#1e88e5");
    }

    if (_owns("spanduk")) {
        _box({0, 0.62, -1.4}, {1.6, 0.4, 0.02}, "#fafafa");
        SceneSign& b = _sign({0, 0.62, -1.38}, "SEBLAK PEDAS!", "#c62828", 40);
        b.board = true;
        b.outline = 0;
    }
    if (_owns("lampu_hias")) {
        static const char* colours[3] = {"#fff176", "#ff8a65", "#80deea"};
        for (int k = 0; k < 10; ++k)
            _scene.bulbs.push_back({{-1.2 + 0.27 * k, 2.45 - 0.1 * std::sin(0.35 * k), -1.24}, 0.05, colours[k % 3], false});
    }
    if (_owns("speaker")) {
        _prop("furniture/radio", {-1.5, 0, -2.9}, 0.5, 0);
        _obstacle(-1.7, -3.1, 0.4, 0.4, "radio");
    }

    // the staff
    struct Staff {
        const char* id;
        Vec3d pos;
        const char* body;
        const char* model;
    };
    static const Staff staff[3] = {{"asisten", {-0.9, 0, -2.85}, "#fafafa", "worker"},
                                   {"pelayan", {-3.0, 0, -0.6}, "#263238", "male-d"},
                                   {"tukang_belanja", {9.4, 0, -1.2}, "#8d6e63", "worker"}};
    for (const Staff& s : staff) {
        // Someone not hired leaves neither a figure nor an obstacle, so the place stays free to
        // walk through.
        if (!_hired(s.id)) continue;
        _staff_figure(s.pos, s.body, s.model);
        _square_obstacle(s.pos, std::string("staff:") + s.id);
    }

    _scene.lights.push_back({{0, 2.3, -1.2}, "#ffcc80", 1.4, 4.5});

    SceneSign& viral = _sign({0, 3.9, -1.8}, "VIRAL!", "#ff4081", 90);
    viral.id = "viral";
    viral.visible = false;
    // Taken right after the sign is added, while it is still the last one. An index stays valid
    // when more signs are added, which a reference might not. Both signs start hidden.
    _viral_sign = int(_scene.signs.size()) - 1;
    SceneSign& closed = _sign({0, 2.9, -1.0}, i18n::tr("TUTUP"), "#ff5252", 110);
    closed.id = "tutup";
    closed.visible = false;
    _tutup_sign = int(_scene.signs.size()) - 1;
}

// ---- animations

void StreetWorld::_animate_scenery(double delta) {
    // At 0.7 radians per second a full turn takes about 9 seconds. Wrapping keeps the angle small
    // however long the game runs.
    carousel_yaw = std::fmod(carousel_yaw + 0.7 * delta, 2 * std::numbers::pi);

    // The chase: on the frame that passes a multiple of BLINK_EVERY (and on the first frame), pairs of neighbouring bulbs
    // (a column of a sign's border, top and bottom) swap between pale and amber.
    // The swap is found by the count of whole periods, so a frame that lands a hair past a
    // multiple (or a hair before it, by rounding) never skips one.
    blink_clock += delta;
    const int64_t period = int64_t(blink_clock / BLINK_EVERY);
    if (period != _blink_period) {
        _blink_period = period;
        // Only the parity matters, so a long frame that passes several periods lands on the right
        // colours without replaying the swaps between.
        const int phase = int(period % 2);
        int i = 0;
        for (SceneBulb& b : _scene.bulbs) {
            // Steady bulbs are skipped before i is counted; otherwise the light strings would
            // shift the pairs and split a column's top from its bottom.
            if (!b.blinks) continue;
            // i / 2 is the column. In phase 0 the even columns are pale and the odd ones amber; in
            // phase 1 it is the reverse.
            b.colour = (i / 2) % 2 == phase ? BULB_PALE : BULB_AMBER;
            ++i;
        }
    }

    if (_viral_sign >= 0) {
        SceneSign& v = _scene.signs[size_t(_viral_sign)];
        // Swings between 0.4 and 1.0, a little under once a second. A hidden sign, or the still
        // setting, gets full opacity, so it is never left half faded.
        v.opacity = v.visible && !still ? 0.7 + 0.3 * std::sin(6 * clock) : 1.0;
    }
}
