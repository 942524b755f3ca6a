/*
 * Builds the raw meshes of the houses and props from boxes, frustums, balls, capsules, lathes and
 * extrusions. A role name is matched first against the house prefix and then against a map of
 * builder functions; each builder fills a Kit of its own and hands over the finished mesh, so
 * builders share no mesh between calls. In the local frame y points up from the ground at 0 and +z
 * faces the street. The model library rescales the result along one axis, so a part that sticks
 * out on that axis changes the size of the whole model.
 */
#include "game/world/prop_models.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "game/world/mesh_builder.h"

namespace {

// Degrees per radian. The Xform rotations take degrees while the standard functions work in
// radians, so an angle is divided by DEG on its way into sin or cos and multiplied by it on its
// way out of atan2.
constexpr float DEG = 180.0f / std::numbers::pi_v<float>;

// A builder with the placements the props use most: boxes standing on a height, upright
// frustums, balls by their three radii.
struct Kit {
    MeshBuilder b;

    // y is the underside here, so parts stack by adding heights: a box at y 0.42 that is 0.06 high
    // ends at 0.48. The overload taking an Xform centres the box on the placement instead, so
    // swapping one for the other shifts the part by half its height.
    void box(float x, float y, float z, float w, float h, float d, const Rgba& c) {
        b.box(Xform::at(x, y + h / 2, z), w, h, d, c);
    }
    void box(const Xform& at, float w, float h, float d, const Rgba& c) { b.box(at, w, h, d, c); }
    void cyl(float x, float y, float z, float r0, float r1, float h, int seg, const Rgba& c) {
        b.frustum(Xform::at(x, y, z), r0, r1, h, seg, c);
    }
    // A unit sphere stretched by the three radii. y is the centre, so a ball rests on the ground
    // only when y equals ry.
    void ball(float x, float y, float z, float rx, float ry, float rz, const Rgba& c, int seg = 8, int rings = 5) {
        b.sphere(Xform::at(x, y, z).scaled(rx, ry, rz), 1.0f, seg, rings, c);
    }
    Mesh done() { return b.take(); }
};

// ---- the house fronts

enum class Roof { GABLE, FLAT };
enum class Ground { SHUTTER, DOOR_WINDOW, WARUNG };
enum class Upper { WINDOWS, BALCONY };

// The four colours point at string literals, which live as long as the program, so a style can be
// copied and returned by value.
struct HouseStyle {
    const char *wall, *trim, *accent, *roof;
    int storeys;
    Roof roof_kind;
    Ground ground;
    Upper upper;
    bool ac;
};

HouseStyle house_style(char letter) {
    switch (letter) {
    case 'b': return {"#b2dfdb", "#e0f2f1", "#00695c", "#78909c", 1, Roof::GABLE, Ground::DOOR_WINDOW, Upper::WINDOWS, false};
    case 'c': return {"#f8bbd0", "#fce4ec", "#ad1457", "#1e88e5", 2, Roof::FLAT, Ground::DOOR_WINDOW, Upper::WINDOWS, true};
    case 'd': return {"#bbdefb", "#e3f2fd", "#1565c0", "#bf360c", 2, Roof::GABLE, Ground::SHUTTER, Upper::WINDOWS, false};
    case 'e': return {"#fff59d", "#fffde7", "#ef6c00", "#ef6c00", 1, Roof::FLAT, Ground::WARUNG, Upper::WINDOWS, false};
    case 'f': return {"#ffccbc", "#fbe9e7", "#6d4c41", "#42a5f5", 2, Roof::FLAT, Ground::DOOR_WINDOW, Upper::BALCONY, false};
    case 'g': return {"#d1c4e9", "#ede7f6", "#4527a0", "#8d6e63", 1, Roof::GABLE, Ground::DOOR_WINDOW, Upper::WINDOWS, false};
    case 'h': return {"#dcedc8", "#f1f8e9", "#33691e", "#c1502e", 2, Roof::GABLE, Ground::WARUNG, Upper::WINDOWS, true};
    // This is the look of 'a' as well as of every letter without a case of its own.
    default: return {"#f5deb3", "#fff8e1", "#2e7d32", "#c1502e", 2, Roof::GABLE, Ground::SHUTTER, Upper::BALCONY, false};
    }
}

constexpr float HW = 3.8f;    // the house's wall width
constexpr float HD = 2.2f;    // its depth
constexpr float STOREY = 2.7f;
// The z of the wall's street face, 1.1. Everything fixed to the front is placed at FRONT plus a
// small offset that sets how far it stands out.
constexpr float FRONT = HD / 2;
constexpr float TERRACE = 0.95f;  // how far the terrace reaches in front of the wall
// Both roof kinds end at this depth behind the middle, z -1.18, and the terrace ends at z 2.05 in
// front, so every style has the same raw depth of 3.23. A part that reaches past either end breaks
// the common front line.
constexpr float BACK = HD / 2 + 0.08f;  // the roof's reach behind the wall

// A window with a frame, dark glass, a cross of bars and a shutter open at each side.
void window(Kit& k, float x, float y, float w, float h, const HouseStyle& s) {
    const Rgba trim = hex(s.trim), accent = hex(s.accent), glass = hex("#3e5866");
    // y is the pane's lower edge. The front faces step outward, with the frame at FRONT + 0.06,
    // the pane at 0.07 and the bar at 0.095, so no two of them share a plane and fight for the
    // same pixels.
    k.box(x, y - 0.06f, FRONT + 0.03f, w + 0.14f, h + 0.12f, 0.06f, trim);
    k.box(x, y, FRONT + 0.05f, w, h, 0.04f, glass);
    k.box(x, y + h * 0.55f, FRONT + 0.08f, w, 0.05f, 0.03f, trim);
    // A shutter is half the pane's width. Its inner edge lies 0.5 w + 0.09 from the middle and the
    // frame ends at 0.5 w + 0.07, which leaves a gap of 0.02 at any width.
    for (float side : {-1.0f, 1.0f}) k.box(x + side * (w * 0.75f + 0.09f), y, FRONT + 0.05f, w * 0.5f, h, 0.05f, accent);
    k.box(x, y - 0.12f, FRONT + 0.09f, w + 0.3f, 0.06f, 0.16f, shade(trim, -0.1f));
}

void door(Kit& k, float x, float w, const HouseStyle& s) {
    const Rgba trim = hex(s.trim), accent = hex(s.accent);
    // The frame and the leaf start at 0.25, the top of the darker base that runs around the house.
    // The frame is 0.1 higher than the leaf and 0.07 wider at each side, so it shows as a border.
    k.box(x, 0.25f, FRONT + 0.03f, w + 0.14f, 2.15f, 0.06f, trim);
    k.box(x, 0.25f, FRONT + 0.05f, w, 2.05f, 0.05f, shade(accent, -0.15f));
    k.box(x, 1.35f, FRONT + 0.08f, w * 0.7f, 0.55f, 0.02f, hex("#3e5866"));  // its little window
    k.box(x + w * 0.35f, 1.1f, FRONT + 0.1f, 0.05f, 0.12f, 0.04f, hex("#ffd54f"));  // the handle
    k.box(x, 0.0f, FRONT + 0.2f, w + 0.3f, 0.12f, 0.4f, hex("#9e9e9e"));            // the step
}

// A sloping awning over the ground floor, striped or of plain zinc.
void awning(Kit& k, float x, float w, float y, const Rgba& a, const Rgba& b, int stripes) {
    const float depth = 0.95f, tilt = 18.0f;
    // The turn about x lowers the street side. The panel is centred on this placement, so z moves
    // out by half the depth as foreshortened by the tilt, which brings the back edge to the wall.
    const Xform base = Xform::at(x, y, FRONT + depth / 2 * std::cos(tilt / DEG)).rot_x(tilt);
    for (int i = 0; i < stripes; ++i) {
        // A width of 3.4 in 4 stripes gives 0.85 each, centred at -1.275, -0.425, 0.425 and 1.275.
        // They are moved inside the tilted frame, so they stay in one plane. Colours alternate
        // from a, and an odd count also ends on a.
        const float sw = w / float(stripes);
        k.box(base.moved(-w / 2 + sw * (float(i) + 0.5f), 0, 0), sw, 0.05f, depth, i % 2 ? b : a);
    }
    // the scalloped valance along its front edge, as a row of short flaps
    const Xform edge = Xform::at(x, y - depth * std::sin(tilt / DEG) - 0.12f, FRONT + depth * std::cos(tilt / DEG));
    k.box(edge, w, 0.22f, 0.04f, shade(a, -0.1f));
}

void rolling_shutter(Kit& k, float x, float w, float h) {
    const Rgba metal = hex("#90a4ae"), rib = hex("#607d8b");
    k.box(x, 0.25f, FRONT + 0.03f, w, h, 0.05f, metal);
    // The ribs sit at the inner fifths of the height: for h 2.0 they are at 0.65, 1.05, 1.45 and
    // 1.85, with none on the two ends.
    for (int i = 1; i < 5; ++i) k.box(x, 0.25f + h * float(i) / 5.0f, FRONT + 0.06f, w, 0.035f, 0.03f, rib);
    k.box(x, 0.25f + h, FRONT + 0.1f, w + 0.1f, 0.24f, 0.2f, shade(metal, -0.25f));  // its drum
    k.box(x, 0.3f, FRONT + 0.07f, 0.3f, 0.06f, 0.04f, hex("#37474f"));             // the pull handle
}

// A small warung in the front room: the shutter rolled up, a counter and goods on shelves.
void warung(Kit& k, float w, const HouseStyle& s) {
    const Rgba dark = hex("#3b2f2a"), counter = hex("#8d6e63");
    k.box(0, 0.25f, FRONT + 0.02f, w, 2.0f, 0.04f, dark);
    k.box(0, 0.25f, FRONT + 0.18f, w - 0.2f, 0.85f, 0.3f, counter);
    k.box(0, 1.1f, FRONT + 0.18f, w - 0.1f, 0.05f, 0.36f, shade(counter, 0.2f));
    const char* goods[] = {"#e53935", "#fdd835", "#43a047", "#1e88e5", "#fb8c00", "#8e24aa"};
    // The colour index moves on by two per row, giving 0 to 4 below and 2, 3, 4, 5, 0 above, so no
    // good stands over another of its own colour. With w 3.0 the columns run from -1.1 to 1.1 in
    // steps of 0.55.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5; ++i)
            k.box(-w / 2 + 0.4f + float(i) * (w - 0.8f) / 4.0f, 1.35f + 0.38f * float(row), FRONT + 0.06f, 0.3f, 0.28f, 0.04f,
                  hex(goods[(i + row * 2) % 6]));
    // the sachets hanging along the top, and the rolled-up shutter
    for (int i = 0; i < 4; ++i)
        k.box(-w / 2 + 0.5f + float(i) * (w - 1.0f) / 3.0f, 1.95f, FRONT + 0.12f, 0.16f, 0.26f, 0.02f, hex(goods[(i + 3) % 6]));
    k.box(0, 2.25f, FRONT + 0.1f, w + 0.1f, 0.24f, 0.2f, hex("#78909c"));
    awning(k, 0, w + 0.3f, 2.62f, hex(s.accent), hex("#fafafa"), 7);
}

void balcony(Kit& k, const HouseStyle& s) {
    const Rgba trim = hex(s.trim), rail = hex("#37474f");
    // The floor level is the top of the ledge between the storeys, which starts at STOREY and is
    // 0.16 high. The slab hangs 0.12 below it, while the door, the window and the rail are
    // measured up from it.
    const float y = STOREY + 0.16f, w = 2.8f, d = 0.6f;
    k.box(0, y - 0.12f, FRONT + d / 2, w, 0.12f, d, shade(trim, -0.12f));
    k.box(0, y + 0.9f, FRONT + d - 0.03f, w, 0.05f, 0.05f, rail);
    // Six posts for five gaps. The 0.03 and 0.06 pull the end posts in by their own width so that
    // they stay on the slab.
    for (int i = 0; i <= 5; ++i) k.box(-w / 2 + 0.03f + float(i) * (w - 0.06f) / 5.0f, y, FRONT + d - 0.03f, 0.03f, 0.9f, 0.03f, rail);
    for (float side : {-1.0f, 1.0f}) k.box(side * (w / 2 - 0.02f), y + 0.9f, FRONT + d / 2, 0.05f, 0.05f, d, rail);
    // a door onto it, and laundry drying on the rail
    k.box(-0.55f, y, FRONT + 0.03f, 0.85f, 2.0f, 0.05f, shade(hex(s.accent), -0.15f));
    window(k, 0.75f, y + 0.75f, 0.9f, 0.95f, s);
    const char* cloth[] = {"#ef5350", "#fafafa", "#42a5f5"};
    for (int i = 0; i < 2; ++i) k.box(-0.9f + 0.6f * float(i), y + 0.45f, FRONT + d - 0.01f, 0.4f, 0.45f, 0.02f, hex(cloth[i * 2]));
}

void ac_unit(Kit& k, float x, float y) {
    k.box(x, y, FRONT + 0.17f, 0.72f, 0.46f, 0.3f, hex("#eceff1"));
    // Turned by 90 about x, the frustum's axis points to the street. It starts at FRONT + 0.32,
    // exactly the front face of the housing.
    k.b.frustum(Xform::at(x + 0.12f, y + 0.23f, FRONT + 0.32f).rot_x(90), 0.16f, 0.16f, 0.02f, 8, hex("#78909c"));
}

Mesh house_mesh(char letter) {
    const HouseStyle s = house_style(letter);
    Kit k;
    const Rgba wall = hex(s.wall), trim = hex(s.trim), roof = hex(s.roof);
    // The top of the wall, where the roof begins: 2.95 for one storey and 5.65 for two. The 0.25
    // is the raised base under the ground floor.
    const float h = float(s.storeys) * STOREY + 0.25f;
    k.box(0, 0, 0, HW, h, HD, wall);
    k.box(0, 0, 0, HW + 0.04f, 0.25f, HD + 0.04f, shade(wall, -0.35f));
    // the tiled terrace in front: every house reaches the same way forward and back, so the
    // fronts stand in one line once the street centres each house on its bounds
    k.box(0, 0, FRONT + TERRACE / 2, HW, 0.1f, TERRACE, hex("#bcaaa4"));
    k.box(0, 0.1f, FRONT + TERRACE - 0.04f, HW, 0.06f, 0.08f, hex("#8d6e63"));
    // the pillars at each side of the front, so neighbours read apart
    for (float side : {-1.0f, 1.0f}) k.box(side * (HW / 2 - 0.09f), 0.25f, FRONT + 0.04f, 0.18f, h - 0.25f, 0.08f, trim);

    switch (s.ground) {
    case Ground::SHUTTER:
        rolling_shutter(k, -0.35f, 2.5f, 2.0f);
        door(k, 1.3f, 0.7f, s);
        awning(k, 0, 3.4f, 2.6f, hex("#b0bec5"), hex("#cfd8dc"), 4);
        break;
    case Ground::DOOR_WINDOW:
        door(k, -1.0f, 0.9f, s);
        window(k, 0.75f, 1.05f, 1.2f, 1.0f, s);
        // a ventilation block row above the door and window
        for (int i = 0; i < 6; ++i) k.box(-1.45f + 0.58f * float(i), 2.45f, FRONT + 0.03f, 0.4f, 0.14f, 0.05f, shade(wall, -0.25f));
        break;
    case Ground::WARUNG: warung(k, 3.0f, s); break;
    }

    // Houses with one storey skip this block, so the upper and ac fields of their styles have no
    // effect.
    if (s.storeys > 1) {
        k.box(0, STOREY, 0, HW + 0.08f, 0.16f, HD + 0.14f, trim);  // the ledge between the floors
        if (s.upper == Upper::BALCONY) {
            balcony(k, s);
        } else {
            window(k, -0.85f, STOREY + 0.75f, 1.0f, 1.15f, s);
            window(k, 0.95f, STOREY + 0.75f, 1.0f, 1.15f, s);
        }
        if (s.ac) ac_unit(k, -1.4f, STOREY + 0.25f);
    }

    if (s.roof_kind == Roof::GABLE) {
        // half is how far the front eaves lie from the ridge, 1.45, which with a rise of 1.3 gives
        // a slope of about 42 degrees. The tile rows below are tilted by the same angle to lie
        // flat on it.
        const float half = HD / 2 + 0.35f, rise = 1.3f, angle = std::atan2(rise, half) * DEG;
        // the ridge over the wall's middle; the eaves reach further out at the front than at the back
        k.b.extrude(Xform::at(0, h, 0).rot_y(-90), {{-BACK, 0}, {half, 0}, {0, rise}, {-BACK, rise * (half - BACK) / half}}, 4.0f, roof);
        // rows of tiles on the slope toward the street, and the ridge
        for (float t : {0.3f, 0.62f}) {
            // t goes up the front slope from the eaves: at 0.3 the row is 0.39 above the wall top
            // and 1.45 * 0.7 = 1.015 in front of the ridge. The added 0.03 and 0.02 lift it out of
            // the roof surface.
            const Xform at = Xform::at(0, h + rise * t + 0.03f, half * (1 - t) + 0.02f).rot_x(angle);
            k.box(at, 4.0f, 0.05f, 0.1f, shade(roof, -0.22f));
        }
        k.box(0, h + rise - 0.06f, 0, 4.0f, 0.12f, 0.16f, shade(roof, -0.3f));
        k.box(0, h - 0.12f, half - 0.04f, 4.0f, 0.14f, 0.06f, shade(trim, -0.05f));  // the eaves board
    } else {
        // Each part starts where the one below it ends: the parapet reaches h + 0.5, its cap h +
        // 0.56, the stand h + 0.86 and the tank h + 1.66. A change to one height has to be carried
        // to everything above it.
        k.box(0, h, 0, HW + 0.1f, 0.5f, HD + 0.1f, trim);  // the parapet
        k.box(0, h + 0.5f, 0, HW + 0.16f, 0.06f, 2 * BACK, shade(trim, -0.15f));
        // the water tank on its stand
        k.box(1.0f, h + 0.56f, -0.3f, 0.7f, 0.3f, 0.7f, hex("#616161"));
        k.cyl(1.0f, h + 0.86f, -0.3f, 0.42f, 0.42f, 0.8f, 10, roof);
        k.cyl(1.0f, h + 1.66f, -0.3f, 0.2f, 0.12f, 0.08f, 10, shade(roof, -0.2f));
    }
    return k.done();
}

// ---- the street

Mesh tree() {
    Kit k;
    const Rgba bark = hex("#6d4c41");
    k.cyl(0, 0, 0, 0.2f, 0.13f, 2.3f, 8, bark);
    // The negative turn leans this branch toward +x and the positive one below leans the other
    // toward -x. Both ends, like the top of the trunk at 2.3, lie inside the balls of the crown,
    // so no cut end shows.
    k.b.frustum(Xform::at(0, 1.6f, 0).rot_z(-40), 0.08f, 0.05f, 0.9f, 6, bark);
    k.b.frustum(Xform::at(0, 1.8f, 0).rot_z(35), 0.08f, 0.05f, 0.8f, 6, bark);
    const Rgba g1 = hex("#2e7d32"), g2 = hex("#388e3c"), g3 = hex("#43a047");
    k.ball(0, 3.05f, 0, 1.15f, 0.95f, 1.1f, g2, 9, 6);
    k.ball(-0.75f, 2.7f, 0.2f, 0.8f, 0.7f, 0.8f, g1);
    k.ball(0.8f, 2.75f, -0.1f, 0.8f, 0.72f, 0.8f, g3);
    k.ball(0.1f, 3.55f, 0.35f, 0.7f, 0.6f, 0.65f, g3);
    k.ball(0.2f, 2.6f, 0.7f, 0.6f, 0.5f, 0.5f, g1);
    return k.done();
}

Mesh planter() {
    Kit k;
    const Rgba concrete = hex("#b0aaa2");
    k.box(0, 0, 0, 1.0f, 0.42f, 0.5f, concrete);
    k.box(0, 0.42f, 0, 1.04f, 0.06f, 0.54f, shade(concrete, 0.15f));
    k.box(0, 0.42f, 0, 0.92f, 0.04f, 0.42f, hex("#5d4037"));
    const Rgba leaf = hex("#43a047"), leaf2 = hex("#2e7d32");
    // Odd and even bushes sit on opposite sides of the middle line, which breaks up the row. They
    // are 0.32 wide but only 0.24 apart, so they run into one hedge.
    for (int i = 0; i < 4; ++i) k.ball(-0.36f + 0.24f * float(i), 0.58f, (i % 2 ? 0.06f : -0.05f), 0.16f, 0.17f, 0.15f, i % 2 ? leaf : leaf2, 7, 4);
    const char* flowers[] = {"#e91e63", "#ffeb3b", "#ff5722", "#e91e63", "#fff59d"};
    for (int i = 0; i < 5; ++i) k.ball(-0.38f + 0.19f * float(i), 0.74f, (i % 2 ? -0.08f : 0.1f), 0.045f, 0.045f, 0.045f, hex(flowers[i]), 5, 3);
    return k.done();
}

Mesh trashcan() {
    Kit k;
    const Rgba green = hex("#2e7d32");
    // The can widens upward, and the white band further down has to follow it: at height 0.4 the
    // can's radius is 0.2416 and the band's 0.245. Both have 10 segments so that their flat sides
    // line up; with other counts the can's corners would break through so thin a gap.
    k.cyl(0, 0, 0, 0.22f, 0.26f, 0.74f, 10, green);
    k.cyl(0, 0.74f, 0, 0.28f, 0.27f, 0.05f, 10, shade(green, -0.25f));
    k.b.lathe(Xform::at(0, 0.79f, 0), {{0.27f, 0}, {0.2f, 0.05f}, {0, 0.06f}}, 10, shade(green, 0.1f));
    k.box(0, 0.83f, 0, 0.18f, 0.02f, 0.05f, shade(green, -0.35f));
    k.b.frustum(Xform::at(0, 0.4f, 0), 0.245f, 0.25f, 0.08f, 10, hex("#fafafa"), false);  // the white band
    k.box(0, 0.42f, 0.25f, 0.16f, 0.06f, 0.02f, hex("#1b5e20"));
    return k.done();
}

Mesh bench() {
    Kit k;
    const Rgba wood = hex("#a1683a"), metal = hex("#37474f");
    // Slats 0.11 deep at steps of 0.14 leave gaps of 0.03. They rest on the legs, which end at
    // 0.42.
    for (int i = 0; i < 3; ++i) k.box(0, 0.42f, -0.14f + 0.14f * float(i), 1.6f, 0.04f, 0.11f, shade(wood, i % 2 ? -0.08f : 0.0f));
    for (int i = 0; i < 2; ++i) {
        // The two back slats lie in one leaning plane: 0.03 back for every 0.14 up is the slope of
        // 12 degrees.
        const Xform at = Xform::at(0, 0.62f + 0.14f * float(i), -0.23f - 0.03f * float(i)).rot_x(-12);
        k.box(at, 1.6f, 0.1f, 0.035f, shade(wood, i ? -0.08f : 0.0f));
    }
    for (float x : {-0.68f, 0.68f}) {
        k.box(x, 0, 0.17f, 0.05f, 0.42f, 0.05f, metal);
        k.box(x, 0, -0.2f, 0.05f, 0.42f, 0.05f, metal);
        k.box(Xform::at(x, 0.6f, -0.25f).rot_x(-12), 0.05f, 0.42f, 0.04f, metal);
        k.box(x, 0.6f, -0.02f, 0.05f, 0.04f, 0.42f, metal);  // the armrest
        k.box(x, 0.44f, -0.02f, 0.04f, 0.16f, 0.04f, metal);
    }
    return k.done();
}

// ---- food

Mesh bowl_soup() {
    Kit k;
    const Rgba white = hex("#fafafa");
    // The profile runs from the centre of the foot out and up to the rim, then down the inside to
    // the centre again. It starts and ends at radius 0, which closes the surface and gives the
    // wall its thickness.
    k.b.lathe(Xform{}, {{0, 0}, {0.075f, 0}, {0.078f, 0.018f}, {0.155f, 0.085f}, {0.175f, 0.115f}, {0.162f, 0.115f}, {0.14f, 0.085f},
                        {0.06f, 0.03f}, {0, 0.03f}},
              12, white);
    k.b.frustum(Xform::at(0, 0.098f, 0), 0.171f, 0.172f, 0.01f, 12, hex("#d32f2f"), false);  // the red band of the rim
    // The soup's top edge has radius 0.15, between the inside of the wall there at about 0.145 and
    // the outside at about 0.16. It ends within the wall, so no gap shows around it.
    k.cyl(0, 0.08f, 0, 0.148f, 0.15f, 0.012f, 12, hex("#e64a19"));                           // the soup
    const char* bits[] = {"#fff59d", "#ffffff", "#ff8a65", "#aed581", "#ffcc80"};
    for (int i = 0; i < 5; ++i) {
        // 1.26 radians is about a fifth of a turn, which spreads the five bits evenly. Their
        // centres lie just above the surface at 0.092, so they look half sunk.
        const float a = float(i) * 1.26f;
        k.ball(0.08f * std::cos(a), 0.094f, 0.08f * std::sin(a), 0.028f, 0.012f, 0.022f, hex(bits[i]), 5, 3);
    }
    return k.done();
}

Mesh egg() {
    Kit k;
    k.ball(0, 0.062f, 0, 0.05f, 0.062f, 0.05f, hex("#f3e0c0"), 8, 6);
    // The top of this ball, 0.085 + 0.045, makes the height 0.13; the larger ball below ends at
    // 0.124 and sets the foot at 0.
    k.ball(0, 0.085f, 0, 0.044f, 0.045f, 0.044f, hex("#f7e8d0"), 8, 4);  // the narrower top
    return k.done();
}

Mesh sausage() {
    // three sausages in a little pile
    Kit k;
    const Rgba red = hex("#d84315");
    // A capsule stands along y, so the turn by 90 about z lays it along x. Its centre is one
    // radius above the ground, which makes it just touch.
    for (float z : {-0.036f, 0.036f}) k.b.capsule(Xform::at(0, 0.036f, z).rot_z(90), 0.036f, 0.3f, 8, 2, red);
    // Its centre is about 0.068 from each of the lower two, less than two radii (0.072), so it
    // sinks slightly into both rather than floating. Its top at 0.094 + 0.036 gives the pile its
    // height of 0.13.
    k.b.capsule(Xform::at(0.0f, 0.094f, 0).rot_z(90), 0.036f, 0.27f, 8, 2, shade(red, 0.08f));
    for (float x : {-0.06f, 0.03f}) k.box(Xform::at(x, 0.124f, 0).rot_y(20), 0.012f, 0.006f, 0.05f, hex("#5d1c0c"));  // grill marks
    return k.done();
}

Mesh mushroom() {
    Kit k;
    k.cyl(0, 0, 0, 0.028f, 0.022f, 0.07f, 8, hex("#efebe9"));
    // The cap starts at 0.055 while the stem goes on to 0.07, so the stem's end is hidden inside.
    // The first two profile points, both at height 0, make the flat underside.
    k.b.lathe(Xform::at(0, 0.055f, 0), {{0.0f, 0.0f}, {0.055f, 0.0f}, {0.065f, 0.02f}, {0.055f, 0.05f}, {0.03f, 0.07f}, {0, 0.075f}}, 10,
              hex("#a1887f"));
    return k.done();
}

Mesh egg_half() {
    // a halved boiled egg standing with its cut face to the street
    Kit k;
    // The turn sends the profile's height onto z, so the negative heights of the next line lie
    // behind the cut.
    const Xform dome = Xform::at(0, 0.065f, 0).rot_x(90);  // the round side to the back
    // The profile ends at radius 0.052 and not at 0, so the shell stays open toward the street;
    // the thin white ellipsoid sits across that opening.
    k.b.lathe(dome, {{0, -0.045f}, {0.03f, -0.04f}, {0.048f, -0.02f}, {0.052f, 0}}, 8, hex("#f5f5f5"));
    k.b.sphere(Xform::at(0, 0.065f, 0).scaled(0.048f, 0.062f, 0.01f), 1, 8, 4, hex("#ffffff"));
    // Centred 0.008 forward, the yolk reaches z 0.016 while the white ends at 0.01, so it stands
    // out from the cut face.
    k.b.sphere(Xform::at(0, 0.06f, 0.008f).scaled(0.024f, 0.026f, 0.008f), 1, 8, 4, hex("#ffb300"));
    return k.done();
}

Mesh frying_pan() {
    // the wajan: a deep steel bowl with two ear handles
    Kit k;
    const Rgba steel = hex("#37474f");
    // Out along the underside, over the rim at 0.12 and back along the inside, starting and ending
    // on the axis so that the steel has two sides.
    k.b.lathe(Xform{}, {{0, 0}, {0.08f, 0}, {0.16f, 0.05f}, {0.205f, 0.1f}, {0.21f, 0.12f}, {0.195f, 0.12f}, {0.15f, 0.065f},
                        {0.07f, 0.022f}, {0, 0.02f}},
              12, steel);
    for (float side : {-1.0f, 1.0f}) {
        // The grips reach 0.25 to each side and so set the pan's full width of 0.5, the measure it
        // is fitted by. The small lugs in the loop below span from the rim to the grip.
        k.box(side * 0.23f, 0.1f, 0, 0.04f, 0.025f, 0.1f, hex("#212121"));
        for (float z : {-0.045f, 0.045f}) k.box(side * 0.215f, 0.1f, z, 0.03f, 0.02f, 0.02f, hex("#212121"));
    }
    return k.done();
}

Mesh cabbage() {
    Kit k;
    k.ball(0, 0.1f, 0, 0.11f, 0.1f, 0.11f, hex("#9ccc65"), 8, 5);
    for (int i = 0; i < 3; ++i) {
        // 2.1 radians is about a third of a turn, so the three leaf balls surround the core. Their
        // height radius equals their centre height, which makes them rest on the ground.
        const float a = float(i) * 2.1f;
        k.ball(0.03f * std::cos(a), 0.085f, 0.03f * std::sin(a), 0.1f, 0.085f, 0.09f, hex(i % 2 ? "#7cb342" : "#aed581"), 7, 4);
    }
    return k.done();
}

Mesh carrot() {
    Kit k;
    k.b.frustum(Xform::at(-0.06f, 0.035f, 0).rot_z(90), 0.035f, 0.004f, 0.19f, 8, hex("#fb8c00"));
    for (int i = 0; i < 3; ++i)
        k.box(Xform::at(-0.09f, 0.05f, -0.015f + 0.015f * float(i)).rot_z(-35 + 15 * float(i)), 0.07f, 0.012f, 0.01f, hex("#43a047"));
    return k.done();
}

Mesh corn() {
    Kit k;
    // Lying along x, the cob spans -0.09 to 0.11. The husks cover its lower end and reach on to
    // -0.125, where the stalk sits.
    k.b.capsule(Xform::at(0.01f, 0.04f, 0).rot_z(90), 0.038f, 0.2f, 8, 2, hex("#fdd835"));
    for (float z : {-0.03f, 0.03f})
        k.ball(-0.07f, 0.035f, z, 0.055f, 0.02f, 0.025f, hex("#7cb342"), 6, 3);
    k.cyl(-0.125f, 0.025f, 0, 0.012f, 0.01f, 0.02f, 6, hex("#8d6e63"));
    return k.done();
}

Mesh bag() {
    // a jute sack of rice, tied at the top
    Kit k;
    const Rgba jute = hex("#c8a165");
    // The last two points share the height 0.58, closing the sack with a small flat disc that the
    // tie around the neck hides.
    k.b.lathe(Xform{}, {{0, 0}, {0.18f, 0}, {0.23f, 0.08f}, {0.24f, 0.3f}, {0.2f, 0.48f}, {0.09f, 0.56f}, {0.06f, 0.58f}, {0, 0.58f}}, 10, jute);
    k.cyl(0, 0.56f, 0, 0.065f, 0.06f, 0.05f, 8, hex("#8d6e63"));
    // It widens from 0.05 to 0.11 like gathered cloth above the tie. It starts where the tie ends
    // and brings the sack to its full height of 0.70.
    k.cyl(0, 0.61f, 0, 0.05f, 0.11f, 0.09f, 8, shade(jute, 0.1f));
    // The band must stay outside the sack's widest point: at height 0.3 the sack measures 0.24 and
    // the band about 0.2413. Raising the sack's radius alone would bury it.
    k.b.frustum(Xform::at(0, 0.22f, 0), 0.24f, 0.242f, 0.12f, 10, hex("#e53935"), false);  // its printed band
    return k.done();
}

Mesh meat_cooked() {
    // a roast on its board
    Kit k;
    k.box(0, 0, 0, 0.45f, 0.03f, 0.3f, hex("#a1683a"));
    // The underside is at 0.1 - 0.085 = 0.015, below the board's top at 0.03, so the roast sits in
    // the board and no gap shows under its curve.
    k.ball(-0.02f, 0.1f, 0, 0.16f, 0.085f, 0.11f, hex("#8d4e2a"), 9, 5);
    for (int i = 0; i < 3; ++i) k.box(Xform::at(-0.1f + 0.08f * float(i), 0.18f, 0).rot_z(8), 0.018f, 0.012f, 0.18f, hex("#4e2410"));
    // The bone starts inside the roast and leans up a little; the ball after it forms the knuckle.
    // That knuckle passes the board's edge, 0.245 against 0.225, and so counts in the width the
    // model is scaled by.
    k.b.capsule(Xform::at(0.17f, 0.1f, 0).rot_z(80), 0.022f, 0.12f, 6, 2, hex("#fff8e1"));
    k.ball(0.215f, 0.11f, 0, 0.03f, 0.03f, 0.03f, hex("#fff8e1"), 6, 3);
    return k.done();
}

Mesh barrel() {
    // the blue plastic drum every kampung keeps water in
    Kit k;
    const Rgba blue = hex("#1565c0");
    // The steps between 0.29 and 0.3 make two narrow hoops, at heights 0.22 and 0.53, and a broad
    // swell between them. Both ends of the profile lie on the axis, so the drum is closed.
    k.b.lathe(Xform{}, {{0, 0}, {0.25f, 0}, {0.28f, 0.06f}, {0.29f, 0.2f}, {0.3f, 0.22f}, {0.29f, 0.24f}, {0.3f, 0.375f}, {0.29f, 0.51f},
                        {0.3f, 0.53f}, {0.29f, 0.55f}, {0.28f, 0.69f}, {0.25f, 0.74f}, {0.2f, 0.75f}, {0, 0.75f}},
              12, blue);
    k.cyl(0.12f, 0.745f, 0.05f, 0.04f, 0.04f, 0.005f, 6, shade(blue, -0.3f));
    return k.done();
}

Mesh shopping_basket() {
    // a woven market basket with its arched handle
    Kit k;
    const Rgba straw = hex("#d7b377"), band = hex("#a5753a");
    k.b.lathe(Xform{}, {{0, 0}, {0.16f, 0}, {0.22f, 0.26f}, {0.2f, 0.26f}, {0.14f, 0.03f}, {0, 0.03f}}, 12, straw);
    // 0.23 is the slope of the basket's wall, (0.22 - 0.16) / 0.26, so a band keeps the same
    // distance at any height. At y 0.08 the wall's radius is 0.178 and the band's 0.195.
    for (float y : {0.08f, 0.17f}) k.b.frustum(Xform::at(0, y, 0), 0.177f + y * 0.23f, 0.18f + y * 0.23f, 0.025f, 12, band, false);
    k.b.frustum(Xform::at(0, 0.25f, 0), 0.222f, 0.222f, 0.02f, 12, band, false);
    std::vector<MeshBuilder::Point2> arch;
    // The outer edge of the handle, a half ellipse from the right side over the top to the left.
    // Its top, 0.24 above the rim at 0.26, gives the basket its height of 0.5.
    for (int i = 0; i <= 8; ++i) {
        const float a = std::numbers::pi_v<float> * float(i) / 8.0f;
        arch.push_back({0.2f * std::cos(a), 0.24f * std::sin(a)});
    }
    // The inner edge has to run backwards, from left to right, so that the 18 points form one
    // simple outline. In the same direction as the outer edge it would cross itself, which extrude
    // does not accept.
    for (int i = 8; i >= 0; --i) {
        const float a = std::numbers::pi_v<float> * float(i) / 8.0f;
        arch.push_back({0.17f * std::cos(a), 0.21f * std::sin(a)});
    }
    k.b.extrude(Xform::at(0, 0.26f, 0), arch, 0.03f, band);
    return k.done();
}

// ---- furniture

Mesh table_cloth() {
    Kit k;
    const Rgba red = hex("#c62828"), white = hex("#fafafa");
    for (float x : {-0.62f, 0.62f})
        for (float z : {-0.33f, 0.33f}) k.box(x, 0, z, 0.05f, 0.74f, 0.05f, hex("#6d4c41"));
    k.box(0, 0.74f, 0, 1.4f, 0.03f, 0.8f, red);
    for (int i = 0; i < 4; ++i) k.box(-0.525f + 0.35f * float(i), 0.77f, 0, 0.12f, 0.004f, 0.8f, white);  // the checks
    // These stripes start at 0.774, where the ones along the depth end. At the same height their
    // tops would coincide wherever two stripes cross.
    for (int i = 0; i < 3; ++i) k.box(0, 0.774f, -0.27f + 0.27f * float(i), 1.4f, 0.004f, 0.1f, white);
    for (float side : {-1.0f, 1.0f}) {  // the cloth hanging down on every side
        k.box(0, 0.52f, side * 0.405f, 1.4f, 0.25f, 0.012f, red);
        k.box(side * 0.705f, 0.52f, 0, 0.012f, 0.25f, 0.82f, red);
    }
    // a bottle of sauce and a box of tissues on it
    k.cyl(0.3f, 0.77f, 0.05f, 0.03f, 0.03f, 0.14f, 6, hex("#e53935"));
    k.cyl(0.3f, 0.91f, 0.05f, 0.012f, 0.008f, 0.04f, 6, hex("#fafafa"));
    k.box(-0.25f, 0.77f, -0.05f, 0.2f, 0.08f, 0.12f, hex("#81d4fa"));
    return k.done();
}

Mesh stool_bar() {
    Kit k;
    const Rgba seat = hex("#e53935"), metal = hex("#9e9e9e");
    k.cyl(0, 0.49f, 0, 0.16f, 0.17f, 0.06f, 10, seat);
    k.cyl(0, 0.47f, 0, 0.06f, 0.06f, 0.02f, 8, metal);
    for (int i = 0; i < 4; ++i) {
        const float a = 45.0f + 90.0f * float(i);
        // The chain turns first and then moves along the turned x axis, so the same numbers put
        // one leg on each diagonal. The tilt comes last and acts about the leg's own middle.
        k.box(Xform::at(0, 0.24f, 0).rot_y(a).moved(0.11f, 0, 0).rot_z(-6), 0.025f, 0.48f, 0.025f, metal);
    }
    for (int i = 0; i < 4; ++i) k.box(Xform::at(0, 0.16f, 0).rot_y(90.0f * float(i)).moved(0, 0, 0.088f), 0.17f, 0.015f, 0.015f, metal);
    return k.done();
}

Mesh potted_plant() {
    Kit k;
    const Rgba pot = hex("#bf5a36");
    k.cyl(0, 0, 0, 0.16f, 0.22f, 0.36f, 10, pot);
    k.cyl(0, 0.36f, 0, 0.24f, 0.24f, 0.05f, 10, shade(pot, 0.1f));
    k.cyl(0, 0.39f, 0, 0.21f, 0.21f, 0.02f, 10, hex("#4e342e"));
    // long leaves fanning out
    const char* greens[] = {"#2e7d32", "#43a047", "#388e3c", "#66bb6a"};
    for (int i = 0; i < 7; ++i) {
        // 51.4 degrees is a seventh of a turn. Odd leaves are longer and stand steeper, so the
        // crown does not look regular.
        const float yaw = float(i) * 51.4f, lean = i % 2 ? 18.0f : 30.0f, len = i % 2 ? 0.46f : 0.4f;
        // The scale acts first and makes the unit sphere a leaf of half length len; the move by
        // len then brings its lower tip to the pivot on the soil, and only then does it lean and
        // turn. With scaled() before moved() in the chain, the move itself would be shrunk.
        const Xform leaf = Xform::at(0, 0.4f, 0).rot_y(yaw).rot_x(lean).moved(0, len, 0).scaled(0.09f, len, 0.025f);
        k.b.sphere(leaf, 1, 6, 4, hex(greens[i % 4]));
    }
    // The upright middle leaf reaches from 0.4 to 1.3 and sets the height of the whole plant.
    k.b.sphere(Xform::at(0, 0.85f, 0).scaled(0.07f, 0.45f, 0.03f), 1, 6, 4, hex("#43a047"));
    return k.done();
}

Mesh radio() {
    // a portable speaker radio with two woofers and a handle
    Kit k;
    const Rgba body = hex("#263238"), grille = hex("#546e7a");
    k.box(0, 0, 0, 0.5f, 0.3f, 0.18f, body);
    for (float x : {-0.14f, 0.14f}) {
        // Turned to face the street, the grille starts on the body's front at z 0.09 and ends at
        // 0.102. The cone on the next line starts at 0.1, so it overlaps the grille slightly and
        // leaves no slit.
        k.b.frustum(Xform::at(x, 0.14f, 0.09f).rot_x(90), 0.095f, 0.095f, 0.012f, 10, grille);
        k.b.frustum(Xform::at(x, 0.14f, 0.1f).rot_x(90), 0.035f, 0.02f, 0.012f, 8, hex("#90a4ae"));
    }
    k.box(0, 0.22f, 0.09f, 0.12f, 0.05f, 0.02f, hex("#4dd0e1"));  // the tuning display
    k.box(0, 0.06f, 0.09f, 0.1f, 0.03f, 0.02f, hex("#ff7043"));
    for (float x : {-0.2f, 0.2f}) k.box(x, 0.3f, 0, 0.03f, 0.08f, 0.04f, body);
    k.box(0, 0.37f, 0, 0.43f, 0.03f, 0.05f, body);
    // Leaning to the right, the aerial reaches x 0.272 while the body ends at 0.25. The mesh is
    // therefore about 0.522 wide, and fitting it to 0.5 leaves the body itself near 0.48.
    k.box(Xform::at(0.22f, 0.42f, -0.05f).rot_z(-20), 0.008f, 0.28f, 0.008f, hex("#b0bec5"));  // the aerial
    return k.done();
}

Mesh cardboard_closed() {
    Kit k;
    const Rgba card = hex("#c69c6d");
    k.box(0, 0, 0, 0.4f, 0.3f, 0.3f, card);
    k.box(0, 0.3f, 0, 0.4f, 0.004f, 0.006f, shade(card, -0.3f));  // where the flaps meet
    // At 0.006 the tape is thicker than the dark line's 0.004, so it covers the line where the two
    // cross.
    k.box(0, 0.3f, 0, 0.08f, 0.006f, 0.302f, hex("#e0c9a6"));    // tape over it
    k.box(0, 0.155f, 0.15f, 0.08f, 0.15f, 0.006f, hex("#e0c9a6"));
    k.box(-0.1f, 0.09f, 0.152f, 0.1f, 0.06f, 0.004f, hex("#5d4037"));  // a printed mark
    return k.done();
}

Mesh cardboard_open() {
    Kit k;
    const Rgba card = hex("#c69c6d"), inside = hex("#a67c4d");
    const float w = 0.38f, d = 0.3f, h = 0.28f, t = 0.012f;
    k.box(0, 0, 0, w, t, d, inside);
    for (float side : {-1.0f, 1.0f}) {
        // The walls are set in by half their thickness, so their outer faces keep the full w and
        // d. They overlap at the corners and leave no open seam.
        k.box(0, 0, side * (d / 2 - t / 2), w, h, t, card);
        k.box(side * (w / 2 - t / 2), 0, 0, t, h, d, card);
    }
    // the flaps, folded out and down
    for (float side : {-1.0f, 1.0f}) {
        // Multiplying the angle by side mirrors it, so on both sides the outer end goes down. The
        // offset of 0.055 brings the flap's inner end to the wall's outer face at 0.19.
        k.box(Xform::at(side * (w / 2 + 0.055f), h - 0.02f, 0).rot_z(side * -25), 0.12f, t, d - 0.02f, shade(card, 0.05f));
        k.box(Xform::at(0, h - 0.02f, side * (d / 2 + 0.05f)).rot_x(side * 25), w - 0.02f, t, 0.11f, shade(card, 0.05f));
    }
    // The tallest of the three ends at 0.012 + 0.24 = 0.252, below the rim at 0.28, so the
    // contents stay inside the box.
    for (int i = 0; i < 3; ++i) k.box(-0.1f + 0.1f * float(i), t, 0, 0.08f, 0.2f + 0.02f * float(i), 0.2f, hex(i == 1 ? "#e53935" : "#fdd835"));
    return k.done();
}

Mesh hand_truck() {
    Kit k;
    const Rgba frame = hex("#d32f2f"), rubber = hex("#212121"), grey = hex("#9e9e9e");
    const float lean = -12.0f;
    // The rail is moved by half its length after the lean, so it pivots about its lower end at y
    // 0.06. The crossbars and the grip repeat the same chain with other distances, which keeps
    // them in the plane of the rails; a change to the lean reaches them all.
    for (float x : {-0.17f, 0.17f}) k.box(Xform::at(x, 0.06f, 0).rot_x(lean).moved(0, 0.42f, 0), 0.035f, 0.84f, 0.035f, frame);
    for (float y : {0.3f, 0.55f}) k.box(Xform::at(0, 0.06f, 0).rot_x(lean).moved(0, y, 0), 0.34f, 0.03f, 0.03f, frame);
    k.box(Xform::at(0, 0.06f, 0).rot_x(lean).moved(0, 0.84f, 0), 0.42f, 0.035f, 0.035f, frame);  // the grip
    k.box(0, 0.0f, 0.14f, 0.36f, 0.02f, 0.24f, grey);                                              // the nose plate
    for (float x : {-0.22f, 0.22f}) {
        // The turn by -90 points the frustum toward +x, so starting at x - 0.03 centres the 0.06
        // wide tyre on x. The hub is 0.07 wide and shows 0.005 at each side.
        k.b.frustum(Xform::at(x - 0.03f, 0.1f, -0.07f).rot_z(-90), 0.1f, 0.1f, 0.06f, 10, rubber);
        k.b.frustum(Xform::at(x - 0.035f, 0.1f, -0.07f).rot_z(-90), 0.05f, 0.05f, 0.07f, 8, grey);
    }
    // 0.4 long once turned, it ends at x 0.2 on each side, inside tyres that begin at 0.19.
    k.box(Xform::at(0, 0.1f, -0.07f).rot_z(90), 0.02f, 0.4f, 0.02f, grey);  // the axle
    return k.done();
}

// ---- the shop

struct ShelfFrame {
    float w = 1.2f, h = 1.8f, d = 0.42f;
    int shelves = 4;
    // The top face of board i, on which goods stand. With the defaults the boards lie 0.4 apart,
    // at 0.12, 0.52, 0.92, 1.32 and 1.72; shelves must not be 0.
    float shelf_y(int i) const { return 0.12f + (h - 0.2f) * float(i) / float(shelves); }
};

void shelf_frame(Kit& k, const ShelfFrame& f, const Rgba& c) {
    const Rgba back = shade(c, -0.18f);
    k.box(0, 0, -f.d / 2 + 0.015f, f.w, f.h, 0.03f, back);
    for (float x : {-f.w / 2 + 0.02f, f.w / 2 - 0.02f}) k.box(x, 0, 0, 0.04f, f.h, f.d, c);
    // One board more than there are shelves, the last closing the top. Each hangs 0.03 below
    // shelf_y, so goods placed at shelf_y touch it without sinking in. That leaves 0.37 of clear
    // height between boards.
    for (int i = 0; i <= f.shelves; ++i) k.box(0, f.shelf_y(i) - 0.03f, 0, f.w, 0.03f, f.d, c);
    k.box(0, f.h - 0.22f, f.d / 2, f.w, 0.16f, 0.02f, hex("#c62828"));  // the header board
}

Mesh shelf_boxes() {
    Kit k;
    ShelfFrame f;
    shelf_frame(k, f, hex("#eceff1"));
    const char* colours[] = {"#ef5350", "#ffca28", "#42a5f5", "#66bb6a", "#ab47bc", "#ff7043"};
    for (int s = 0; s < 3; ++s)
        for (int i = 0; i < 4; ++i) {
            // The heights cycle through 0.20, 0.24 and 0.28, shifted by one on each shelf, and all
            // fit the 0.37 between boards.
            const float w = 0.22f, h = 0.2f + 0.04f * float((i + s) % 3);
            // Stepping the colour by two per shelf keeps a box from standing over one of the same
            // colour. The front is at 0.02 + 0.15 = 0.17, exactly where the label of the next line
            // begins.
            k.box(-0.42f + 0.28f * float(i), f.shelf_y(s), 0.02f, w, h, 0.3f, hex(colours[(i + 2 * s) % 6]));
            k.box(-0.42f + 0.28f * float(i), f.shelf_y(s) + h * 0.45f, 0.172f, w * 0.6f, h * 0.3f, 0.004f, hex("#fafafa"));
        }
    return k.done();
}

Mesh display_cans() {
    Kit k;
    ShelfFrame f;
    shelf_frame(k, f, hex("#cfd8dc"));
    const char* colours[] = {"#e53935", "#fdd835", "#43a047", "#1e88e5"};
    // Five cans 0.22 apart run from -0.44 to 0.44. Six segments each are few because fifteen cans
    // multiply every vertex.
    for (int s = 0; s < 3; ++s)
        for (int i = 0; i < 5; ++i)
            k.cyl(-0.44f + 0.22f * float(i), f.shelf_y(s), 0.05f, 0.07f, 0.07f, 0.2f, 6, hex(colours[(i + s) % 4]));
    return k.done();
}

Mesh shelf_bags() {
    Kit k;
    ShelfFrame f;
    shelf_frame(k, f, hex("#d7ccc8"));
    const char* colours[] = {"#ff7043", "#ffee58", "#26c6da", "#ec407a", "#9ccc65"};
    for (int s = 0; s < 3; ++s)
        for (int i = 0; i < 3; ++i) {
            const float x = -0.36f + 0.36f * float(i), y = f.shelf_y(s);
            const Rgba c = hex(colours[(i + s) % 5]);
            // The three parts of a bag are tilted separately, each about its own middle, so their
            // z values have to follow the lean: 0.15 higher means about 0.02 further back, which
            // is where the sealed top is placed.
            k.box(Xform::at(x, y + 0.14f, 0.04f).rot_x(-8), 0.28f, 0.28f, 0.12f, c);
            k.box(Xform::at(x, y + 0.29f, 0.02f).rot_x(-8), 0.29f, 0.03f, 0.06f, shade(c, -0.2f));  // the sealed top
            k.box(Xform::at(x, y + 0.13f, 0.105f).rot_x(-8), 0.14f, 0.1f, 0.004f, hex("#fafafa"));    // the label
        }
    return k.done();
}

Mesh freezers_standing() {
    // two glass-door drink coolers side by side
    Kit k;
    const Rgba body = hex("#eceff1"), red = hex("#c62828"), dark = hex("#263238");
    const float w = 1.2f, h = 1.95f, d = 0.65f, front = d / 2;
    k.box(0, 0, 0, w, h, d, body);
    k.box(0, h - 0.28f, front + 0.01f, w, 0.24f, 0.02f, red);
    k.box(0, h - 0.2f, front + 0.025f, w * 0.6f, 0.08f, 0.01f, hex("#fafafa"));
    k.box(0, 0, front + 0.01f, w, 0.14f, 0.02f, hex("#455a64"));  // the vent below
    const char* drinks[] = {"#e53935", "#fb8c00", "#43a047", "#fdd835", "#1e88e5", "#8e24aa"};
    for (float side : {-1.0f, 1.0f}) {
        // The middle of this cooler, a quarter of the full width from the centre. All the parts
        // below are placed from it, and side mirrors those that differ between left and right.
        const float cx = side * w / 4;
        k.box(cx, 0.18f, front + 0.005f, w / 2 - 0.08f, h - 0.5f, 0.02f, dark);  // the cold inside
        // The right cooler starts three colours further on, so the two do not show the same rows.
        // The drinks stand out to front + 0.03, past the dark panel's face at front + 0.015.
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 3; ++i)
                k.box(cx - 0.16f + 0.16f * float(i), 0.26f + 0.45f * float(row), front + 0.02f, 0.1f, 0.32f, 0.02f,
                      hex(drinks[(i + row + (side > 0 ? 3 : 0)) % 6]));
        for (int row = 1; row < 3; ++row) k.box(cx, 0.23f + 0.45f * float(row), front + 0.03f, w / 2 - 0.1f, 0.015f, 0.01f, hex("#b0bec5"));
        // the door frame and handle
        k.box(cx, 0.16f, front + 0.04f, w / 2 - 0.04f, 0.04f, 0.02f, body);
        k.box(cx, h - 0.34f, front + 0.04f, w / 2 - 0.04f, 0.04f, 0.02f, body);
        k.box(cx - side * (w / 4 - 0.03f), 0.16f, front + 0.04f, 0.04f, h - 0.46f, 0.02f, body);
        k.box(cx + side * (w / 4 - 0.03f), 0.16f, front + 0.04f, 0.04f, h - 0.46f, 0.02f, body);
        // Subtracting side times the offset puts the handle toward the middle, at x 0.08 on each
        // cooler, so the two doors have their handles next to each other.
        k.box(cx - side * (w / 4 - 0.08f), 0.8f, front + 0.07f, 0.03f, 0.4f, 0.04f, hex("#90a4ae"));
    }
    return k.done();
}

Mesh cash_register() {
    Kit k;
    const Rgba body = hex("#37474f"), light = hex("#cfd8dc");
    k.box(0, 0, 0, 0.5f, 0.12f, 0.42f, body);                         // the drawer box
    k.box(0, 0.03f, 0.211f, 0.4f, 0.06f, 0.004f, shade(body, 0.15f));  // the drawer's front
    k.box(Xform::at(0, 0.17f, 0.06f).rot_x(18), 0.44f, 0.08f, 0.26f, light);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            k.box(Xform::at(-0.12f + 0.08f * float(c), 0.215f - 0.028f * float(r), 0.04f + 0.07f * float(r)).rot_x(18), 0.05f, 0.02f,
                  0.045f, c == 3 ? hex("#43a047") : hex("#fafafa"));
    // The post rises from the top of the drawer box at 0.12 to 0.28, where the tilted display
    // begins.
    k.box(0.1f, 0.12f, -0.14f, 0.04f, 0.16f, 0.04f, body);
    k.box(Xform::at(0.1f, 0.33f, -0.13f).rot_x(-10), 0.22f, 0.1f, 0.03f, body);  // the customer display
    k.box(Xform::at(0.1f, 0.33f, -0.112f).rot_x(-10), 0.18f, 0.06f, 0.004f, hex("#76ff03"));
    return k.done();
}

Mesh display_bread() {
    Kit k;
    const Rgba wood = hex("#a1683a"), crust = hex("#d18b47");
    k.box(0, 0, 0, 0.55f, 0.06f, 0.36f, wood);
    for (float side : {-1.0f, 1.0f}) {
        k.box(side * 0.265f, 0.06f, 0, 0.02f, 0.08f, 0.36f, wood);
        k.box(0, 0.06f, side * 0.17f, 0.55f, 0.08f, 0.02f, wood);
    }
    // The loaves lie along z, 0.16 long and 0.16 apart, so the two rows meet end to end. The scale
    // of 0.8 acts before the turn, on the axis that becomes the height, and flattens the loaf
    // rather than narrowing it.
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < 3; ++i)
            k.b.capsule(Xform::at(-0.17f + 0.17f * float(i), 0.1f + 0.02f * float(r), -0.08f + 0.16f * float(r)).rot_x(90).scaled(1, 1, 0.8f),
                        0.055f, 0.16f, 8, 2, shade(crust, r ? 0.06f : -0.04f));
    // a clear cover's frame over it
    for (float side : {-1.0f, 1.0f}) k.box(side * 0.265f, 0.14f, 0.17f, 0.015f, 0.16f, 0.015f, hex("#eceff1"));
    k.box(0, 0.3f, 0.17f, 0.545f, 0.015f, 0.015f, hex("#eceff1"));
    return k.done();
}

Mesh freezer() {
    // a chest freezer with a sliding glass lid
    Kit k;
    const Rgba white = hex("#fafafa"), blue = hex("#1565c0");
    const float w = 0.8f, h = 0.82f, d = 0.58f;
    // The chest starts at 0.05, and the dark foot below it is set in by 0.03 on each side.
    k.box(0, 0.05f, 0, w, h - 0.05f, d, white);
    k.box(0, 0, 0, w - 0.06f, 0.05f, d - 0.06f, hex("#616161"));
    // The band covers the first 0.01 in front of the chest and the white plate starts where it
    // ends, so neither face lies in the plane of another.
    k.box(0, 0.42f, d / 2 + 0.005f, w, 0.16f, 0.01f, blue);
    k.box(0, 0.47f, d / 2 + 0.012f, 0.3f, 0.06f, 0.004f, white);
    k.box(0, h, 0, w - 0.04f, 0.02f, d - 0.04f, hex("#b3e5fc"));  // the glass
    k.box(0, h, 0, 0.02f, 0.025f, d - 0.04f, hex("#90a4ae"));     // where the two lids meet
    for (int i = 0; i < 3; ++i) k.box(-0.22f + 0.22f * float(i), h - 0.06f, 0.05f * float(i % 2), 0.14f, 0.06f, 0.2f, hex(i % 2 ? "#ef9a9a" : "#fff59d"));
    k.box(0, h - 0.12f, d / 2 + 0.01f, 0.18f, 0.03f, 0.03f, hex("#90a4ae"));
    return k.done();
}

Mesh display_fruit() {
    Kit k;
    const Rgba wood = hex("#8d6e63");
    // two crates on a stand, the back one higher and both tipped to the street
    k.box(0, 0, 0, 0.7f, 0.3f, 0.5f, shade(wood, -0.15f));
    const char* fruit[] = {"#fb8c00", "#e53935", "#fdd835"};
    for (int row = 0; row < 2; ++row) {
        // Row 0 is the front crate at z 0.12 and y 0.3; row 1 lies 0.24 behind it and 0.12 higher,
        // so its fruit shows over the first.
        const float z = 0.12f - 0.24f * float(row), y = 0.3f + 0.12f * float(row);
        k.box(Xform::at(0, y + 0.05f, z).rot_x(12), 0.68f, 0.1f, 0.24f, wood);
        for (int i = 0; i < 4; ++i) {
            const float x = -0.24f + 0.16f * float(i);
            if (row == 1 && i % 2) {  // bananas
                k.b.capsule(Xform::at(x, y + 0.13f, z).rot_z(80).rot_x(20), 0.03f, 0.16f, 6, 2, hex("#fdd835"));
            } else {
                // An index of 2 is replaced by 0, so the balls are only ever orange or red and
                // yellow is left to the bananas. The front row comes out as 0, 1, 0, 0, and the
                // two balls behind as 1 and 0.
                k.ball(x, y + 0.14f, z, 0.065f, 0.06f, 0.065f, hex(fruit[(i + row) % 3 == 2 ? 0 : (i + row) % 3]), 7, 4);
            }
        }
    }
    return k.done();
}

// The keys have to match the names in the library's size table letter for letter. A role listed
// there without an entry here would get an empty mesh, which is passed on without an error.
const std::map<std::string, std::function<Mesh()>>& builders() {
    static const std::map<std::string, std::function<Mesh()>> all = {
        {"city/tree-large", tree},
        {"city/planter", planter},
        {"furniture/trashcan", trashcan},
        {"furniture/bench", bench},
        {"food/bowl-soup", bowl_soup},
        {"food/egg", egg},
        {"food/sausage", sausage},
        {"food/mushroom", mushroom},
        {"food/egg-half", egg_half},
        {"furniture/tableCloth", table_cloth},
        {"furniture/stoolBar", stool_bar},
        {"shop/shelf-boxes", shelf_boxes},
        {"shop/display-cans", display_cans},
        {"shop/shelf-bags", shelf_bags},
        {"shop/freezers-standing", freezers_standing},
        {"shop/cash-register", cash_register},
        {"shop/display-bread", display_bread},
        {"furniture/pottedPlant", potted_plant},
        {"food/frying-pan", frying_pan},
        {"shop/freezer", freezer},
        {"furniture/radio", radio},
        {"shop/display-fruit", display_fruit},
        {"food/cabbage", cabbage},
        {"food/carrot", carrot},
        {"food/corn", corn},
        {"food/bag", bag},
        {"food/meat-cooked", meat_cooked},
        {"furniture/cardboardBoxClosed", cardboard_closed},
        {"furniture/cardboardBoxOpen", cardboard_open},
        {"shop/hand-truck", hand_truck},
        {"food/barrel", barrel},
        {"shop/shopping-basket", shopping_basket},
    };
    return all;
}

}  // namespace

namespace PropModels {

Mesh house(char letter) { return house_mesh(letter); }

Mesh prop(const std::string& role) {
    static const std::string house_prefix = "city/building-type-";
    // Exactly one character may follow the prefix, and it is not checked here: an unknown letter
    // gets the default house. The model library lets only 'a' to 'h' through to this point.
    if (role.size() == house_prefix.size() + 1 && role.compare(0, house_prefix.size(), house_prefix) == 0)
        return house_mesh(role.back());
    const auto& all = builders();
    const auto it = all.find(role);
    // The function runs anew on every call and nothing is kept here; the library holds on to the
    // result.
    return it == all.end() ? Mesh{} : it->second();
}

}  // namespace PropModels
