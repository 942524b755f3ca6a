// lumbaroka-world-dump: prints the 3D street's scene model for a tier as text, one item a line,
// each line starting with the item's kind and followed by its numbers, then its names. The
// obstacles come first, in the order the seller is pushed out of them, so a change of layout
// shows up as a diff.
//
//   lumbaroka-world-dump --tier N [--map gang|pasar] [--own UPGRADE]... [--hire STAFF]...
//
// The catalog is the packaged one; a tier outside 1..5 is the nearest of them.
#include <QCoreApplication>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/world/street_world.h"
#include "services/services.h"

namespace {

// A number with at most three decimals and no trailing zeros ("-5.05", "60", "0").
std::string n(double v) {
    // With "%.3f" there is a decimal point in every finite number, so stripping zeros stops there
    // and cannot eat into the whole part: 60 becomes "60.000", then "60.", then "60", while -5.05
    // goes from "-5.050" to "-5.05".
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A small negative such as -0.0004 rounds to "-0.000" and is stripped to "-0"; folding it into
    // "0" keeps rounding noise around zero from showing as a difference between two dumps.
    if (s == "-0") s = "0";
    return s;
}

std::string p3(const Vec3d& p) { return n(p.x) + " " + n(p.y) + " " + n(p.z); }

// Returns the exit status as well as printing, so main can leave with a single return statement on
// any bad argument.
int usage(const char* argv0) {
    std::fprintf(stderr, "usage: %s --tier N [--map gang|pasar] [--own UPGRADE]... [--hire STAFF]...\n", argv0);
    return 2;
}

const char* kind_of(SceneShape::Kind k) {
    switch (k) {
    case SceneShape::Kind::box: return "box";
    case SceneShape::Kind::cylinder: return "cylinder";
    case SceneShape::Kind::sphere: return "sphere";
    }
    // Reached only by a value outside the cases above, so a kind added to the enum prints "?"
    // until it gets its own case.
    return "?";
}

const char* kind_of(SceneEmitter::Kind k) {
    switch (k) {
    case SceneEmitter::Kind::steam: return "steam";
    case SceneEmitter::Kind::smoke: return "smoke";
    case SceneEmitter::Kind::rain: return "rain";
    }
    return "?";
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A driver already chosen in the environment is kept, unlike the Qt platform above, which is
    // overwritten. Both are set before the application and the services are constructed, so
    // whatever reads them there sees these values.
    if (qEnvironmentVariableIsEmpty("ALSOFT_DRIVERS")) qputenv("ALSOFT_DRIVERS", "null");
    QCoreApplication app(argc, argv);

    // Zero means that no tier was given; a parsed tier is clamped to 1..5 and so cannot be
    // mistaken for it.
    int tier = 0;
    std::string map;
    std::vector<std::string> own, hire;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that comes last without its value matches none of the branches and ends in the
        // usage message.
        const bool has_value = i + 1 < argc;
        if (a == "--tier" && has_value) {
            char* end = nullptr;
            const long t = std::strtol(argv[++i], &end, 10);
            if (!end || *end != '\0') return usage(argv[0]);
            // The long is limited before it is narrowed to int, so a huge argument cannot wrap
            // round into a valid tier: 5000000000 becomes 1000 and then 5. Trailing characters, as
            // in "3x", were refused above.
            tier = StreetWorld::clamp_tier(int(std::clamp(t, -1000L, 1000L)));
        } else if (a == "--map" && has_value) {
            map = argv[++i];
            if (map != "gang" && map != "pasar") return usage(argv[0]);
        } else if (a == "--own" && has_value) {
            own.push_back(argv[++i]);
        } else if (a == "--hire" && has_value) {
            hire.push_back(argv[++i]);
        } else {
            return usage(argv[0]);
        }
    }
    if (tier == 0) return usage(argv[0]);

    Services svc;
    // The world is constructed from this state, so tier, upgrades and staff have to be filled in
    // before that.
    svc.state.tier = tier;
    svc.state.upgrades = own;
    svc.state.staff = hire;
    StreetWorld world(svc.data, svc.state, svc.economy, 1);
    const Scene& sc = world.scene();
    // Only x decides which map an item belongs to; without --map everything is printed.
    const auto shown = [&](double x) { return map.empty() || StreetWorld::map_of({x, 0, 0}) == map; };
    const auto out = [](const std::string& line) { std::printf("%s\n", line.c_str()); };

    // An obstacle is stored by its edge, so the filter takes its middle: x 2 and width 4 are
    // tested at 4. One that straddles both maps is therefore listed under just one of them.
    for (const Obstacle& o : sc.obstacles)
        if (shown(o.x + o.w / 2)) out("obstacle " + n(o.x) + " " + n(o.z) + " " + n(o.w) + " " + n(o.d) + " " + o.what);
    for (const SceneWok& w : sc.woks)
        if (shown(w.pos.x)) out("wok " + p3(w.pos) + " " + n(w.burner_y) + " " + SceneWok::ROLE);
    for (const SceneProp& p : sc.props)
        if (shown(p.pos.x)) out("prop " + p3(p.pos) + " " + n(p.size) + " " + std::to_string(p.axis) + " " + n(p.turn) + " " + p.role);
    // Optional words appear only when they apply, and a hidden sign is still listed, marked as
    // such. The text comes last and in quotes because it may contain spaces.
    for (const SceneSign& s : sc.signs)
        if (shown(s.pos.x))
            out("sign " + p3(s.pos) + " " + std::to_string(s.px) + " " + s.colour + (s.id.empty() ? "" : " id=" + s.id) +
                (s.visible ? "" : " hidden") + (s.flat ? " flat" : "") + (s.board ? " board" : "") + " \"" + s.text + "\"");
    for (const ScenePicture& p : sc.pictures)
        if (shown(p.pos.x)) out("picture " + p3(p.pos) + " " + p.icon + (p.mirrored ? " mirrored" : ""));
    for (const SceneLight& l : sc.lights)
        if (shown(l.pos.x)) out("light " + p3(l.pos) + " " + n(l.energy) + " " + n(l.range) + " " + l.colour);
    for (const SceneEmitter& e : sc.emitters)
        if (shown(e.pos.x)) out("emitter " + p3(e.pos) + " " + kind_of(e.kind) + (e.on ? " on" : " off"));
    for (const SceneBulb& b : sc.bulbs)
        if (shown(b.pos.x)) out("bulb " + p3(b.pos) + " " + n(b.radius) + " " + b.colour + (b.blinks ? " blinks" : ""));
    for (const SceneShape& s : sc.shapes)
        if (shown(s.pos.x))
            out("shape " + p3(s.pos) + " " + p3(s.size) + " " + n(s.turn) + " " + n(s.tilt) + " " + kind_of(s.kind) + " " +
                s.colour + (s.glow ? " glow" : "") + (s.group == SceneShape::GROUP_CAROUSEL ? " carousel" : ""));

    // interaction spots
    const auto spot = [&](const std::string& name, const Vec3d& p, double r) {
        // Shares the map filter with the scene items, so callers pass every spot without testing
        // it first.
        if (shown(p.x)) out("spot " + p3(p) + " " + n(r) + " " + name);
    };
    spot("stove", StreetWorld::STOVE_SPOT, StreetWorld::STATION_RADIUS);
    spot("shelf", StreetWorld::SHELF_SPOT, StreetWorld::STATION_RADIUS);
    for (const Json& s : jsonu::list(svc.data.npcs, "pasar_stalls"))
        if (s.is_object()) spot("pasar:" + jsonu::text(s, "id"), StreetWorld::stall_spot(s), StreetWorld::STALL_RADIUS);
    // Waiting places are numbered from 0 in array order and printed with radius 0, so reordering
    // the array changes the names in the dump.
    for (size_t i = 0; i < StreetWorld::WAIT_SPOTS.size(); ++i) spot("wait:" + std::to_string(i), StreetWorld::WAIT_SPOTS[i], 0);

    // figures
    const auto figure = [&](const std::string& what, const Actor& a) {
        if (shown(a.position.x))
            out("figure " + p3(a.position) + " " + n(a.yaw) + " " + what + " skin=" + a.look().skin +
                " model=" + a.look().model + " \"" + a.name_text() + "\"");
    };
    // The world is not advanced between its construction and here, so the figures are printed
    // where they were first placed.
    for (const auto& nb : world.neighbors()) figure((nb.vendor ? "vendor:" : "neighbor:") + nb.id, *nb.fig);
    for (const auto& e : world.extras()) figure("extra", *e);
    for (const auto& w : world.wanderers()) figure("wanderer", *w.fig);
    return 0;
}
