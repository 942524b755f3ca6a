#include "game/world/street_kit.h"

#include <cmath>
#include <numbers>

#include "game/world/mesh_builder.h"

namespace {

constexpr float PI = std::numbers::pi_v<float>;

void block(MeshBuilder& b, float x, float y, float z, float w, float h, float d, const Rgba& c) {
    b.box(Xform::at(x, y + h / 2, z), w, h, d, c);
}

// A wheel standing upright, its axle along z.
void wheel(MeshBuilder& b, float x, float y, float z, float r, float w, const Rgba& tyre, const Rgba& hub) {
    b.frustum(Xform::at(x, y, z - w / 2).rot_x(90), r, r, w, 12, tyre);
    b.frustum(Xform::at(x, y, z - w / 2 - 0.005f).rot_x(90), r * 0.5f, r * 0.5f, w + 0.01f, 8, hub);
}

}  // namespace

namespace StreetKit {

Mesh motorbike() {
    MeshBuilder b;
    const Rgba red = hex("#d32f2f"), black = hex("#212121"), grey = hex("#9e9e9e"), tyre = hex("#263238");
    wheel(b, -0.5f, 0.2f, 0, 0.2f, 0.09f, tyre, grey);
    wheel(b, 0.5f, 0.2f, 0, 0.2f, 0.09f, tyre, grey);
    // the body: a low step-through frame, the rear cowl under the seat, the front shield
    b.extrude(Xform::at(0, 0, 0),
              {{-0.62f, 0.3f}, {-0.2f, 0.28f}, {0.25f, 0.28f}, {0.38f, 0.45f}, {0.45f, 0.9f}, {0.33f, 0.92f},
               {0.25f, 0.45f}, {-0.05f, 0.42f}, {-0.15f, 0.62f}, {-0.62f, 0.62f}, {-0.7f, 0.45f}},
              0.3f, red);
    block(b, -0.38f, 0.62f, 0, 0.56f, 0.08f, 0.26f, black);                     // the seat
    b.box(Xform::at(0.5f, 0.55f, 0).rot_z(-20), 0.05f, 0.7f, 0.05f, grey);       // the fork
    block(b, 0.42f, 0.92f, 0, 0.06f, 0.06f, 0.62f, grey);                        // the handlebars
    for (float z : {-0.31f, 0.31f}) block(b, 0.42f, 0.9f, z, 0.08f, 0.1f, 0.06f, black);  // the grips
    b.frustum(Xform::at(0.5f, 0.85f, 0).rot_z(-90), 0.07f, 0.06f, 0.04f, 8, hex("#fff59d"));  // the lamp
    block(b, -0.58f, 0.5f, 0, 0.08f, 0.06f, 0.2f, hex("#ff5252"));                // the tail light
    return b.take();
}

Mesh vendor_cart(const Rgba& color) {
    MeshBuilder b;
    const Rgba light = shade(color, 0.35f), dark = shade(color, -0.3f), black = hex("#212121");
    block(b, 0, 0.25f, 0, 1.9f, 0.7f, 0.8f, color);
    block(b, 0, 0.95f, 0, 1.96f, 0.04f, 0.86f, dark);   // the counter top
    block(b, 0, 0.45f, 0.41f, 1.6f, 0.3f, 0.02f, light);  // the painted panel
    for (float x : {-0.6f, 0.6f}) wheel(b, x, 0.25f, 0.4f, 0.25f, 0.08f, black, hex("#9e9e9e"));
    block(b, -0.9f, 0, -0.3f, 0.06f, 0.25f, 0.06f, dark);  // the stand
    block(b, 0.9f, 0, -0.3f, 0.06f, 0.25f, 0.06f, dark);
    b.frustum(Xform::at(0.7f, 0.99f, 0), 0.025f, 0.025f, 1.5f, 6, hex("#bdbdbd"));  // the pole
    b.frustum(Xform::at(0.7f, 2.3f, 0), 1.2f, 0.05f, 0.45f, 12, light, true);   // the umbrella
    b.frustum(Xform::at(0.7f, 2.28f, 0), 1.2f, 1.2f, 0.03f, 12, dark, false);
    return b.take();
}

Mesh tent(const Rgba& color) {
    MeshBuilder b;
    const Rgba white = hex("#fafafa"), pole = hex("#9e9e9e");
    for (float x : {-1.05f, 1.05f})
        for (float z : {-0.5f, 0.5f}) b.frustum(Xform::at(x, 0, z), 0.03f, 0.03f, 2.5f, 6, pole);
    // six stripes across, each 0.4 wide, sloping a little to the front
    for (int i = 0; i < 6; ++i) {
        const float x = -1.0f + 0.4f * float(i);
        b.box(Xform::at(x, 2.56f, 0).rot_x(6), 0.4f, 0.04f, 1.3f, i % 2 ? white : color);
        block(b, x, 2.3f, 0.64f, 0.4f, 0.22f, 0.02f, i % 2 ? color : white);  // the valance at the front
    }
    return b.take();
}

Mesh carousel_base() {
    MeshBuilder b;
    b.frustum(Xform{}, 1.5f, 1.45f, 0.3f, 16, hex("#fdd835"));
    b.frustum(Xform::at(0, 0.3f, 0), 1.3f, 1.3f, 0.02f, 16, hex("#fff59d"), false);
    b.frustum(Xform::at(0, 0.3f, 0), 0.12f, 0.12f, 2.5f, 8, hex("#fafafa"));
    return b.take();
}

Mesh carousel_top() {
    MeshBuilder b;
    const char* horses[] = {"#ef5350", "#42a5f5", "#66bb6a", "#ffca28", "#ab47bc", "#ff7043"};
    b.frustum(Xform::at(0, 2.8f, 0), 1.75f, 0.0f, 0.9f, 16, hex("#c62828"));
    b.frustum(Xform::at(0, 2.62f, 0), 1.75f, 1.75f, 0.18f, 16, hex("#fafafa"), false);  // the rim under it
    b.sphere(Xform::at(0, 3.75f, 0), 0.12f, 8, 4, hex("#ffd54f"));
    for (int i = 0; i < 6; ++i) {
        const float a = 2 * PI * float(i) / 6.0f, x = 1.1f * std::cos(a), z = 1.1f * std::sin(a);
        const float lift = i % 2 ? 0.12f : 0.0f;
        const float yaw = -a * 180.0f / PI;  // each horse runs around the pole
        b.frustum(Xform::at(x, 0.32f, z), 0.025f, 0.025f, 2.3f, 6, hex("#ffd54f"));
        const Xform horse = Xform::at(x, 0.95f + lift, z).rot_y(yaw);
        const Rgba c = hex(horses[i]);
        b.box(horse, 0.18f, 0.2f, 0.5f, c);                                  // the body
        b.box(horse.moved(0, 0.18f, 0.27f).rot_x(-30), 0.1f, 0.3f, 0.12f, c);  // the neck and head
        for (float dz : {-0.18f, 0.18f}) b.box(horse.moved(0, -0.2f, dz), 0.14f, 0.25f, 0.05f, c);  // the legs, in pairs
    }
    return b.take();
}

std::vector<Vec3f> carousel_bulbs() {
    std::vector<Vec3f> out;
    for (int i = 0; i < 16; ++i) {
        const float a = 2 * PI * float(i) / 16.0f;
        out.push_back({1.7f * std::cos(a), 2.6f, 1.7f * std::sin(a)});
    }
    return out;
}

Mesh stall_cart() {
    MeshBuilder b;
    const Rgba body = hex("#d84315"), dark = shade(body, -0.3f), yellow = hex("#fbc02d"), post = hex("#eceff1");
    block(b, 0, 0.12f, 0, 2.2f, 0.6f, 0.85f, body);
    block(b, 0, 0.72f, 0, 2.26f, 0.04f, 0.9f, hex("#fafafa"));  // the counter top
    block(b, 0, 0.12f, 0.1f, 2.0f, 0.03f, 0.7f, dark);           // the lower shelf
    for (float x : {-0.75f, 0.75f}) wheel(b, x, 0.2f, 0.43f, 0.2f, 0.07f, hex("#212121"), hex("#9e9e9e"));
    // the glass case on the counter
    block(b, -0.55f, 0.76f, 0.1f, 0.9f, 0.4f, 0.5f, hex("#b3e5fc80"));
    block(b, -0.55f, 1.16f, 0.1f, 0.92f, 0.03f, 0.52f, hex("#90a4ae"));
    for (float x : {-1.05f, 1.05f})
        for (float z : {-0.38f, 0.38f}) b.frustum(Xform::at(x, 0.76f, z), 0.025f, 0.025f, 1.76f, 6, post);
    block(b, 0, 2.52f, 0, 2.5f, 0.08f, 1.2f, yellow);
    block(b, 0, 2.42f, 0.585f, 2.5f, 0.12f, 0.03f, shade(yellow, -0.2f));  // its front edge
    return b.take();
}

Mesh shop(int tier) {
    const char* walls[] = {"#ffe0b2", "#bcaaa4", "#eceff1"};
    const char* counters[] = {"#6d4c41", "#4e342e", "#37474f"};
    const int t = tier >= 3 && tier <= 5 ? tier - 3 : 0;
    const Rgba wall = hex(walls[t]), beam = shade(wall, -0.15f), counter = hex(counters[t]);
    MeshBuilder b;
    // side walls at x ±2.9, 2.4 deep, and the top beam over them, all centred 1.175 behind the
    // counter's middle (the walls stand on z -3.0 when the counter's middle is at -1.825)
    for (float x : {-2.9f, 2.9f}) block(b, x, 0, -1.175f, 0.3f, 3.2f, 2.4f, wall);
    block(b, 0, 3.2f, -1.175f, 6.0f, 0.2f, 3.2f, beam);
    block(b, 0, 0, 0, 3.6f, 1.1f, 0.8f, counter);
    block(b, 0, 1.1f, 0, 3.7f, 0.05f, 0.86f, shade(counter, 0.25f));
    if (t == 2) block(b, 0, 1.05f, 0.405f, 3.6f, 0.06f, 0.02f, hex("#ffd54f"));  // the gold strip of the best shop
    block(b, 0, 0.3f, 0.41f, 3.2f, 0.5f, 0.02f, shade(counter, 0.12f));             // the counter's panel
    return b.take();
}

}  // namespace StreetKit
