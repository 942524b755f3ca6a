/*
 * Turns a Look into five meshes that a view can pose separately, and can join them again into one
 * still figure. The constructor does the building: it scales simple solids by the clamped height
 * and girth, then stores each part with its pivot. The body is modelled from the feet up, the
 * limbs around their own hip or shoulder at the origin. merged() adds the pivots back, so mesh and
 * pivot must carry the same height scale.
 */
#include "game/world/shape_figure.h"

#include <algorithm>

#include "game/world/mesh_builder.h"

namespace {

// A NaN fails the comparison inside std::max and comes out as lo.
float clampf(float v, float lo, float hi) { return std::min(hi, std::max(lo, v)); }

}  // namespace

ShapeFigure::Look::Look()
    : body(hex("#42a5f5")), legs(hex("#37474f")), hair(hex("#212121")), skin(hex("#e0ac69")) {}

ShapeFigure::ShapeFigure(const Look& look) {
    // Looks outside these ranges are still built, at the nearest limit: a height of 2 is drawn at
    // 1.5.
    const float s = clampf(look.height, 0.5f, 1.5f), g = clampf(look.girth, 0.6f, 1.5f);
    const Xform scale = Xform{}.scaled(s, s, s);
    const Rgba shoes = hex("#263238");

    // the body: everything above the hips that moves as one
    MeshBuilder body;
    const Xform root = scale;
    // Girth widens the torso but not its height, and depth grows at 0.85 of the width, so a broad
    // figure stays flatter front to back.
    body.capsule(root.moved(0, 1.12f, 0).scaled(g, 1, g * 0.85f), 0.22f, 0.78f, 10, 2, look.body);
    body.frustum(root.moved(0, 1.47f, 0), 0.07f, 0.07f, 0.08f, 8, look.skin);  // the neck
    body.sphere(root.moved(0, 1.68f, 0), 0.17f, 10, 6, look.hijab ? look.hair : look.skin);
    if (look.hijab) {
        body.sphere(root.moved(0, 1.66f, -0.02f).scaled(0.2f, 0.22f, 0.2f), 1, 10, 6, look.hair);
        body.capsule(root.moved(0, 1.42f, 0).scaled(1.15f * g, 0.5f, 1.0f * g), 0.22f, 0.5f, 10, 2, look.hair);  // over the shoulders
        body.sphere(root.moved(0, 1.67f, 0.1f).scaled(0.12f, 0.11f, 0.12f), 1, 8, 5, look.skin);
    } else {
        body.sphere(root.moved(0, 1.78f, -0.03f).scaled(0.18f, 0.1f, 0.18f), 1, 10, 5, look.hair);
    }
    if (look.hat) {
        body.frustum(root.moved(0, 1.81f, 0), 0.19f, 0.16f, 0.1f, 10, *look.hat);
        body.box(root.moved(0, 1.83f, 0.18f), 0.22f, 0.03f, 0.18f, shade(*look.hat, -0.2f));
    }
    if (look.helmet) body.sphere(root.moved(0, 1.79f, -0.02f).scaled(0.21f, 0.15f, 0.21f), 1, 10, 5, *look.helmet);
    // The eyes must just break the surface of the face. The scarf's face sphere is set 0.1 forward
    // and reaches z 0.22, while the bare head ends at 0.17.
    const float face_z = look.hijab ? 0.21f : 0.165f;
    if (look.glasses) {
        body.box(root.moved(0, 1.7f, 0.16f), 0.26f, 0.06f, 0.04f, hex("#111111"));
    } else {
        for (float x : {-0.06f, 0.06f}) body.box(root.moved(x, 1.7f, face_z - 0.01f), 0.03f, 0.04f, 0.02f, hex("#3e2723"));
    }
    if (look.apron) {
        body.box(root.moved(0, 1.0f, 0.2f * g), 0.34f * g, 0.56f, 0.03f, *look.apron);
        body.box(root.moved(0, 1.33f, 0.19f * g), 0.2f, 0.12f, 0.03f, *look.apron);
        body.box(root.moved(0, 0.92f, 0.22f * g), 0.2f, 0.12f, 0.012f, shade(*look.apron, -0.2f));  // its pocket
    }
    _parts.push_back({BODY, {0, 0, 0}, body.take()});

    // the legs hang from the hips, the arms from the shoulders
    for (float side : {-1.0f, 1.0f}) {
        MeshBuilder leg;
        leg.capsule(scale.moved(0, -0.36f, 0).scaled(g, 1, g), 0.09f, 0.75f, 8, 2, look.legs);
        // The sole ends at -0.745 - 0.035 = -0.78, so with the hip 0.78 up the shoes rest on y 0.
        leg.box(scale.moved(0, -0.745f, 0.04f), 0.15f * g, 0.07f, 0.26f, shoes);
        // The mesh is already scaled but the pivot is not, hence the factor s here; at height 0.72
        // the hip lies at 0.56.
        _parts.push_back({side < 0 ? LEFT_LEG : RIGHT_LEG, {side * 0.1f * s, 0.78f * s, 0}, leg.take()});
    }
    for (float side : {-1.0f, 1.0f}) {
        MeshBuilder arm;
        arm.capsule(scale.moved(0, -0.28f, 0).scaled(g, 1, g), 0.07f, 0.62f, 8, 2, shade(look.body, -0.1f));
        arm.sphere(scale.moved(0, -0.6f, 0), 0.06f, 6, 4, look.skin);
        // The shoulder moves out with the torso's radius of 0.22 * g and stays 0.07 beyond it:
        // girth 1.2 gives 0.334 before the height scale.
        _parts.push_back({side < 0 ? LEFT_ARM : RIGHT_ARM, {side * (0.29f + 0.22f * (g - 1)) * s, 1.38f * s, 0}, arm.take()});
    }
    // the parts sit in PartId order
    std::sort(_parts.begin(), _parts.end(), [](const Part& a, const Part& b) { return a.id < b.id; });
}

Mesh ShapeFigure::merged() const {
    MeshBuilder b;
    // A translation is enough, since the meshes already have their final size.
    for (const Part& p : _parts) b.append(Xform::at(p.pivot[0], p.pivot[1], p.pivot[2]), p.mesh);
    return b.take();
}

std::vector<std::pair<std::string, ShapeFigure::Look>> ShapeFigure::sample_looks() {
    std::vector<std::pair<std::string, Look>> out;
    Look seller;
    seller.body = hex("#fafafa");
    seller.apron = hex("#d84315");
    seller.hat = hex("#c62828");
    out.push_back({"seller", seller});
    Look student;
    student.body = hex("#7e57c2");
    student.legs = hex("#263238");
    student.hair = hex("#f06292");
    student.hijab = true;
    student.skin = hex("#c68642");
    student.height = 0.95f;
    student.girth = 0.9f;
    out.push_back({"student", student});
    Look rider;
    rider.body = hex("#2e7d32");
    rider.helmet = hex("#388e3c");
    rider.glasses = true;
    rider.skin = hex("#8d5524");
    rider.girth = 1.2f;
    out.push_back({"rider", rider});
    Look child;
    child.body = hex("#ffca28");
    child.legs = hex("#1e88e5");
    child.hair = hex("#4e342e");
    child.skin = hex("#f1c27d");
    child.height = 0.72f;
    out.push_back({"child", child});
    return out;
}
