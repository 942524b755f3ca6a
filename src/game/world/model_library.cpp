/*
 * Serves meshes by role name, each built on first request, resized and then kept in a map. A
 * request passes the name check and the size table before any model code runs; the raw mesh is
 * then scaled along its role's axis and moved so that its bottom centre is the origin. Bounds, fit
 * and the vertex total go through the same path, so asking for them may build meshes. The fallback
 * shapes stand apart and use neither the size table nor the kept meshes.
 */
#include "game/world/model_library.h"

#include <algorithm>
#include <cmath>

#include "game/world/mesh_builder.h"
#include "game/world/prop_models.h"

namespace {

const std::string HOUSE_PREFIX = "city/building-type-";

bool starts_with(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// Scales the mesh uniformly to the size along the axis and puts its bottom centre on the origin.
void settle(Mesh& m, int axis, float size) {
    const Aabb b = m.bounds;
    const float extent = b.extent(axis);
    // An empty mesh, or one that is flat along the axis, is left as it is: there is no extent to
    // divide by.
    if (b.empty || extent <= 0) return;
    const float k = size / extent;
    const Vec3f c = b.centre();
    Aabb now;
    for (std::size_t i = 0; i < m.vertex_count(); ++i) {
        float* p = &m.positions[3 * i];
        p[0] = (p[0] - c[0]) * k;
        // x and z are measured from the centre but y from the lowest point, which puts the mesh on
        // y 0. One factor serves all three axes, so the proportions hold and the normals need no
        // change.
        p[1] = (p[1] - b.min[1]) * k;
        p[2] = (p[2] - c[2]) * k;
        now.add(Vec3f{p[0], p[1], p[2]});
    }
    m.bounds = now;
}

}  // namespace

bool ModelLibrary::valid_role(const std::string& role) {
    if (role.empty() || role.size() > 64 || role.front() == '/' || role.back() == '/') return false;
    char prev = 0;
    for (char ch : role) {
        const bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' ||
                        ch == '-' || ch == '/';
        // prev holds the character before this one, so "food//egg" fails at its second slash.
        if (!ok || (ch == '/' && prev == '/')) return false;
        prev = ch;
    }
    return true;
}

const std::vector<ModelLibrary::RoleSize>& ModelLibrary::roles() {
    static const std::vector<RoleSize> all = [] {
        std::vector<RoleSize> v;
        for (char letter = 'a'; letter <= 'h'; ++letter) v.push_back({HOUSE_PREFIX + letter, 0, 4.0f});
        const std::vector<RoleSize> props = {
            {"city/tree-large", 1, 4.2f},
            {"city/planter", 0, 1.0f},
            {"furniture/trashcan", 1, 0.85f},
            {"furniture/bench", 0, 1.6f},
            {"food/bowl-soup", 0, 0.35f},
            {"food/egg", 1, 0.13f},
            {"food/sausage", 1, 0.13f},
            {"food/mushroom", 1, 0.13f},
            {"food/egg-half", 1, 0.13f},
            {"furniture/tableCloth", 0, 1.4f},
            {"furniture/stoolBar", 1, 0.55f},
            {"shop/shelf-boxes", 0, 1.2f},
            {"shop/display-cans", 0, 1.2f},
            {"shop/shelf-bags", 0, 1.2f},
            {"shop/freezers-standing", 0, 1.2f},
            {"shop/cash-register", 0, 0.5f},
            {"shop/display-bread", 0, 0.55f},
            {"furniture/pottedPlant", 1, 1.3f},
            {"food/frying-pan", 0, 0.5f},
            {"shop/freezer", 0, 0.8f},
            {"furniture/radio", 0, 0.5f},
            {"shop/display-fruit", 0, 0.7f},
            {"food/cabbage", 0, 0.25f},
            {"food/carrot", 0, 0.25f},
            {"food/corn", 0, 0.25f},
            {"food/bag", 1, 0.7f},
            {"food/meat-cooked", 0, 0.45f},
            {"furniture/cardboardBoxClosed", 0, 0.4f},
            {"furniture/cardboardBoxOpen", 0, 0.5f},
            {"shop/hand-truck", 1, 0.9f},
            {"food/barrel", 1, 0.75f},
            {"shop/shopping-basket", 1, 0.5f},
        };
        v.insert(v.end(), props.begin(), props.end());
        return v;
    }();
    return all;
}

namespace {

// The pointer leads into the static list of roles(), which is not changed once built, so it stays
// good for the rest of the run.
const ModelLibrary::RoleSize* find_role(const std::string& role) {
    if (!ModelLibrary::valid_role(role)) return nullptr;
    for (const auto& s : ModelLibrary::roles())
        if (s.role == role) return &s;
    return nullptr;
}

}  // namespace

bool ModelLibrary::has(const std::string& role) const { return find_role(role) != nullptr; }

const Mesh& ModelLibrary::mesh(const std::string& role) {
    static const Mesh none;
    const RoleSize* size = find_role(role);
    // Unknown names leave before the map is touched, so they add no entries to it.
    if (!size) return none;
    auto it = _meshes.find(role);
    if (it != _meshes.end()) return it->second;
    Mesh m = PropModels::prop(role);
    settle(m, size->axis, size->size);
    // An unordered_map keeps references to its elements valid when it grows, so meshes handed out
    // earlier survive later builds.
    return _meshes.emplace(role, std::move(m)).first->second;
}

Aabb ModelLibrary::bounds(const std::string& role) { return mesh(role).bounds; }

float ModelLibrary::fit(const std::string& role, float size, int axis) {
    if (!has(role)) return 0.0f;
    // The bench is built 1.6 wide, so a wanted width of 0.8 gives 0.8 / 1.6 = 0.5. The floor of
    // 0.001 keeps a mesh without extent from dividing by zero.
    return size / std::max(0.001f, bounds(role).extent(axis));
}

std::size_t ModelLibrary::total_vertices() {
    std::size_t n = 0;
    for (const auto& s : roles()) n += mesh(s.role).vertex_count();
    return n;
}

std::optional<ModelLibrary::Fallback> ModelLibrary::fallback(const std::string& role) {
    if (!valid_role(role)) return std::nullopt;
    Fallback f;
    auto box = [&](float w, float h, float d, const char* col) {
        f.shape = Fallback::BOX;
        f.size = {w, h, d};
        f.color = f.alt_color = hex(col);
    };
    auto cylinder = [&](float top, float bottom, float h, const char* col) {
        f.shape = Fallback::CYLINDER;
        f.top_radius = top, f.bottom_radius = bottom, f.height = h;
        f.color = f.alt_color = hex(col);
    };
    // Any suffix will do here, so "city/building-type-z" gets a box although has() refuses it; the
    // bare prefix gets none.
    if (starts_with(role, HOUSE_PREFIX) && role.size() > HOUSE_PREFIX.size()) {
        box(4.1f, 3.0f, 2.6f, "#e8d5b5");
        f.offset = {0, 0, 0.3f};  // a little in front of the house line
    } else if (role == "city/tree-large") {
        cylinder(0.13f, 0.13f, 1.8f, "#6d4c41");
    } else if (role == "furniture/bench") {
        box(1.6f, 0.08f, 0.4f, "#8d6e63");
        f.offset = {0, 0.42f, 0};
    } else if (role == "furniture/tableCloth") {
        box(1.4f, 0.06f, 0.8f, "#eceff1");
        f.offset = {0, 0.72f, 0};
    } else if (role == "food/frying-pan") {
        cylinder(0.26f, 0.1f, 0.12f, "#263238");
    } else if (role == "shop/freezer") {
        box(0.7f, 0.6f, 0.5f, "#1e88e5");
    } else if (role == "furniture/stoolBar") {
        cylinder(0.16f, 0.16f, 0.45f, "#e53935");
        // Must follow the cylinder() call, which sets both colours to the same value.
        f.alt_color = hex("#1e88e5");
    } else if (role == "furniture/radio") {
        box(0.35f, 0.7f, 0.35f, "#212121");
    } else {
        return std::nullopt;
    }
    return f;
}

Mesh ModelLibrary::fallback_mesh(const Fallback& f, bool alternate) {
    MeshBuilder b;
    const Rgba& c = alternate ? f.alt_color : f.color;
    // The builder centres a box on its placement but starts a frustum at y 0, so only the box is
    // raised by half its height.
    if (f.shape == Fallback::BOX)
        b.box(Xform::at(0, f.size[1] / 2, 0), f.size[0], f.size[1], f.size[2], c);
    else
        b.frustum(Xform{}, f.bottom_radius, f.top_radius, f.height, 12, c);
    return b.take();
}
