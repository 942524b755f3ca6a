// ModelLibrary: every role the street places has its own mesh, at the size the street asks of it
// and with real proportions; bottom centre on the origin, so fitting changes nothing at the main
// place; low-poly, well-formed meshes; names that are not roles are not found; the fallback
// shapes for the roles that have one.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "game/world/mesh_builder.h"
#include "game/world/model_library.h"
#include "game/world/scene.h"
#include "game/world/street_world.h"
#include "services/services.h"

namespace {

enum Axis { X = 0, Y = 1, Z = 2 };

// Where the street places each role: the wanted size along an axis (several for a role used at
// two places, the first one being its main place).
struct Use {
    const char* role;
    Axis axis;
    float size;
};
const Use USES[] = {
    {"city/building-type-a", X, 4.0f}, {"city/building-type-b", X, 4.0f}, {"city/building-type-c", X, 4.0f},
    {"city/building-type-d", X, 4.0f}, {"city/building-type-e", X, 4.0f}, {"city/building-type-f", X, 4.0f},
    {"city/building-type-g", X, 4.0f}, {"city/building-type-h", X, 4.0f}, {"city/tree-large", Y, 4.2f},
    {"city/planter", X, 1.0f}, {"furniture/trashcan", Y, 0.85f}, {"furniture/bench", X, 1.6f},
    {"food/bowl-soup", X, 0.35f}, {"food/bowl-soup", X, 0.45f}, {"food/egg", Y, 0.13f}, {"food/egg", X, 0.12f},
    {"food/sausage", Y, 0.13f}, {"food/sausage", X, 0.3f}, {"food/mushroom", Y, 0.13f}, {"food/egg-half", Y, 0.13f},
    {"furniture/tableCloth", X, 1.4f}, {"furniture/stoolBar", Y, 0.55f}, {"shop/shelf-boxes", X, 1.2f},
    {"shop/display-cans", X, 1.2f}, {"shop/shelf-bags", X, 1.2f}, {"shop/freezers-standing", X, 1.2f},
    {"shop/freezers-standing", X, 1.3f}, {"shop/cash-register", X, 0.5f}, {"shop/display-bread", X, 0.55f},
    {"furniture/pottedPlant", Y, 1.3f}, {"food/frying-pan", X, 0.5f}, {"shop/freezer", X, 0.8f},
    {"furniture/radio", X, 0.5f}, {"shop/display-fruit", X, 0.7f}, {"food/cabbage", X, 0.25f},
    {"food/carrot", X, 0.25f}, {"food/corn", X, 0.25f}, {"food/bag", Y, 0.7f}, {"food/meat-cooked", X, 0.45f},
    {"furniture/cardboardBoxClosed", X, 0.4f}, {"furniture/cardboardBoxOpen", X, 0.5f}, {"shop/hand-truck", Y, 0.9f},
    {"food/barrel", Y, 0.75f}, {"shop/shopping-basket", Y, 0.5f},
};

// What each thing measures in life, in metres: width, height and depth ranges.
struct Real {
    const char* role;
    float w0, w1, h0, h1, d0, d1;
};
const Real REAL[] = {
    {"city/building-type-a", 3.9f, 4.0f, 5.5f, 7.5f, 3.1f, 3.4f},  // two storeys and a tiled roof
    {"city/building-type-b", 3.9f, 4.0f, 3.0f, 5.0f, 3.1f, 3.4f},  // one storey
    {"city/building-type-c", 3.9f, 4.0f, 5.5f, 7.5f, 3.1f, 3.4f},
    {"city/building-type-e", 3.9f, 4.0f, 3.0f, 5.0f, 3.1f, 3.4f},
    {"city/tree-large", 2.0f, 4.0f, 4.2f, 4.2f, 2.0f, 4.0f},
    {"city/planter", 1.0f, 1.0f, 0.5f, 1.0f, 0.4f, 0.7f},
    {"furniture/trashcan", 0.4f, 0.7f, 0.85f, 0.85f, 0.4f, 0.7f},
    {"furniture/bench", 1.6f, 1.6f, 0.7f, 1.0f, 0.4f, 0.7f},
    {"food/bowl-soup", 0.35f, 0.35f, 0.08f, 0.16f, 0.3f, 0.36f},
    {"food/egg", 0.08f, 0.12f, 0.13f, 0.13f, 0.08f, 0.12f},
    {"food/sausage", 0.3f, 0.3f, 0.13f, 0.13f, 0.1f, 0.2f},
    {"food/mushroom", 0.09f, 0.16f, 0.13f, 0.13f, 0.09f, 0.16f},
    {"food/egg-half", 0.08f, 0.12f, 0.13f, 0.13f, 0.03f, 0.08f},
    {"furniture/tableCloth", 1.4f, 1.4f, 0.7f, 1.0f, 0.7f, 0.9f},
    {"furniture/stoolBar", 0.25f, 0.45f, 0.55f, 0.55f, 0.25f, 0.45f},
    {"shop/shelf-boxes", 1.2f, 1.2f, 1.5f, 2.2f, 0.3f, 0.6f},
    {"shop/freezers-standing", 1.2f, 1.2f, 1.7f, 2.2f, 0.5f, 0.9f},
    {"shop/cash-register", 0.5f, 0.5f, 0.25f, 0.5f, 0.3f, 0.5f},
    {"furniture/pottedPlant", 0.4f, 1.2f, 1.3f, 1.3f, 0.4f, 1.2f},
    {"food/frying-pan", 0.5f, 0.5f, 0.08f, 0.16f, 0.38f, 0.46f},
    {"shop/freezer", 0.8f, 0.8f, 0.7f, 1.0f, 0.5f, 0.7f},
    {"furniture/radio", 0.5f, 0.5f, 0.25f, 0.6f, 0.12f, 0.3f},
    {"food/cabbage", 0.25f, 0.25f, 0.15f, 0.25f, 0.2f, 0.25f},
    {"food/carrot", 0.25f, 0.25f, 0.05f, 0.12f, 0.05f, 0.1f},
    {"food/bag", 0.35f, 0.6f, 0.7f, 0.7f, 0.35f, 0.6f},
    {"furniture/cardboardBoxClosed", 0.4f, 0.4f, 0.25f, 0.4f, 0.25f, 0.4f},
    {"shop/hand-truck", 0.4f, 0.6f, 0.9f, 0.9f, 0.25f, 0.5f},
    {"food/barrel", 0.5f, 0.65f, 0.75f, 0.75f, 0.5f, 0.65f},
    {"shop/shopping-basket", 0.4f, 0.5f, 0.5f, 0.5f, 0.4f, 0.5f},
};

}  // namespace

TEST(ModelLibrary, EveryPlacedRoleFitsTheStreetsSizeAtItsBottomCentre) {
    ModelLibrary lib;
    std::set<std::string> placed;
    for (const Use& u : USES) {
        SCOPED_TRACE(u.role);
        const bool main_place = placed.insert(u.role).second;
        ASSERT_TRUE(lib.has(u.role));
        const Aabb b = lib.bounds(u.role);
        ASSERT_FALSE(b.empty);
        // the scaling the street does: uniform, size over the extent along the axis
        const float k = lib.fit(u.role, u.size, u.axis);
        EXPECT_NEAR(b.extent(u.axis) * k, u.size, 1e-4);
        if (main_place) {
            EXPECT_NEAR(k, 1.0f, 1e-4);  // built at the main place's size
        }
        EXPECT_NEAR(b.min[1], 0.0f, 1e-5);
        EXPECT_NEAR(b.centre()[0], 0.0f, 1e-5);
        EXPECT_NEAR(b.centre()[2], 0.0f, 1e-5);
    }
    // and the library has no role the street does not place
    std::set<std::string> known;
    for (const auto& s : ModelLibrary::roles()) known.insert(s.role);
    EXPECT_EQ(known, placed);
}

TEST(ModelLibrary, EveryPropTheStreetBuildsHasAModel) {
    // the shipped catalog, every tier, with everything bought and everyone hired
    Services svc;
    svc.state.upgrades = {"kursi_plastik", "spanduk", "lampu_hias", "speaker"};
    svc.state.staff = {"asisten", "pelayan", "tukang_belanja"};
    ModelLibrary lib;
    std::set<std::string> seen;
    for (int tier = 1; tier <= 5; ++tier) {
        svc.state.tier = tier;
        StreetWorld world(svc.data, svc.state, svc.economy, 1);
        world.build(tier);
        for (const SceneProp& p : world.scene().props) {
            EXPECT_TRUE(lib.has(p.role)) << p.role << " at tier " << tier;
            // asked for along the axis and near the size the model was made for
            const float k = lib.fit(p.role, float(p.size), p.axis);
            EXPECT_TRUE(k > 0.75f && k < 1.35f) << p.role << " scaled by " << k;
            seen.insert(p.role);
        }
    }
    EXPECT_TRUE(lib.has(SceneWok::ROLE));
    EXPECT_GE(seen.size(), 30u);  // the street did place its props
}

TEST(ModelLibrary, HouseFrontsStandInOneLine) {
    // the street centres each house on its bounds: with every house reaching equally far forward
    // and back, their front walls stand in one line
    ModelLibrary lib;
    float front = 0;
    for (char letter = 'a'; letter <= 'h'; ++letter) {
        const std::string role = std::string("city/building-type-") + letter;
        const Aabb b = lib.bounds(role);
        if (letter == 'a') front = b.max[2];
        EXPECT_NEAR(b.max[2], front, 0.02f) << role;
        EXPECT_NEAR(b.min[2], -front, 0.02f) << role;
    }
}

TEST(ModelLibrary, ModelsHaveTheProportionsOfWhatTheyName) {
    ModelLibrary lib;
    for (const Real& r : REAL) {
        SCOPED_TRACE(r.role);
        const Aabb b = lib.bounds(r.role);
        EXPECT_GE(b.extent(X), r.w0 - 1e-4);
        EXPECT_LE(b.extent(X), r.w1 + 1e-4);
        EXPECT_GE(b.extent(Y), r.h0 - 1e-4);
        EXPECT_LE(b.extent(Y), r.h1 + 1e-4);
        EXPECT_GE(b.extent(Z), r.d0 - 1e-4);
        EXPECT_LE(b.extent(Z), r.d1 + 1e-4);
    }
}

TEST(ModelLibrary, MeshesAreLowPolyAndWellFormed) {
    ModelLibrary lib;
    for (const auto& s : ModelLibrary::roles()) {
        SCOPED_TRACE(s.role);
        const Mesh& m = lib.mesh(s.role);
        EXPECT_EQ(&m, &lib.mesh(s.role));  // built once
        const bool house = s.role.rfind("city/building-type-", 0) == 0;
        EXPECT_LE(m.vertex_count(), house ? 1300u : 1000u);
        EXPECT_GT(m.triangle_count(), 10u);
        ASSERT_EQ(m.normals.size(), m.positions.size());
        ASSERT_EQ(m.colors.size(), m.vertex_count() * 4);
        ASSERT_EQ(m.indices.size() % 3, 0u);
        for (uint32_t i : m.indices) ASSERT_LT(i, m.vertex_count());
        for (float c : m.colors) ASSERT_TRUE(c >= 0.0f && c <= 1.0f);
        for (std::size_t i = 0; i < m.vertex_count(); ++i) {
            const Vec3f n = m.normal(i);
            ASSERT_NEAR(n[0] * n[0] + n[1] * n[1] + n[2] * n[2], 1.0f, 1e-3);
        }
    }
    EXPECT_GT(lib.total_vertices(), 0u);
}

TEST(ModelLibrary, NamesThatAreNoRoleAreNotFound) {
    ModelLibrary lib;
    for (const char* role : {"city/building-type-z", "city/building-type-", "furniture/Bench", "", "../city/planter",
                             "city/planter.glb", "food/egg ", "furniture//bench", "/city/planter", "city/planter/",
                             "city/pl\xc3\xa4nter", "food/egg\n"}) {
        SCOPED_TRACE(role);
        EXPECT_FALSE(lib.has(role));
        EXPECT_EQ(lib.mesh(role).vertex_count(), 0u);
        EXPECT_TRUE(lib.bounds(role).empty);
        EXPECT_EQ(lib.fit(role, 1.0f, 1), 0.0f);
    }
    EXPECT_TRUE(ModelLibrary::valid_role("furniture/cardboardBoxOpen"));  // the street's names are camel-cased
}

TEST(ModelLibrary, FallbackShapes) {
    struct Case {
        const char* role;
        ModelLibrary::Fallback::Shape shape;
        Vec3f size;  // for a cylinder: top radius, bottom radius, height
        const char* color;
        const char* alt;
    };
    using F = ModelLibrary::Fallback;
    const Case cases[] = {
        {"city/building-type-a", F::BOX, {4.1f, 3.0f, 2.6f}, "#e8d5b5", "#e8d5b5"},
        {"city/building-type-q", F::BOX, {4.1f, 3.0f, 2.6f}, "#e8d5b5", "#e8d5b5"},  // a letter past h too
        {"city/tree-large", F::CYLINDER, {0.13f, 0.13f, 1.8f}, "#6d4c41", "#6d4c41"},
        {"furniture/tableCloth", F::BOX, {1.4f, 0.06f, 0.8f}, "#eceff1", "#eceff1"},
        {"food/frying-pan", F::CYLINDER, {0.26f, 0.1f, 0.12f}, "#263238", "#263238"},
        {"shop/freezer", F::BOX, {0.7f, 0.6f, 0.5f}, "#1e88e5", "#1e88e5"},
        {"furniture/stoolBar", F::CYLINDER, {0.16f, 0.16f, 0.45f}, "#e53935", "#1e88e5"},
        {"furniture/radio", F::BOX, {0.35f, 0.7f, 0.35f}, "#212121", "#212121"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        const auto f = ModelLibrary::fallback(c.role);
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(f->shape, c.shape);
        const Vec3f got = f->shape == F::BOX ? f->size : Vec3f{f->top_radius, f->bottom_radius, f->height};
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(got[i], c.size[i]);
        const Rgba want = hex(c.color), alt = hex(c.alt);
        EXPECT_FLOAT_EQ(f->color.r, want.r);
        EXPECT_FLOAT_EQ(f->color.b, want.b);
        EXPECT_FLOAT_EQ(f->alt_color.b, alt.b);
        // as a mesh: the same size, standing on the origin
        const Aabb b = ModelLibrary::fallback_mesh(*f).bounds;
        const float w = f->shape == F::BOX ? f->size[0] : 2 * std::max(f->top_radius, f->bottom_radius);
        const float h = f->shape == F::BOX ? f->size[1] : f->height;
        EXPECT_NEAR(b.extent(X), w, 1e-4);
        EXPECT_NEAR(b.extent(Y), h, 1e-4);
        EXPECT_NEAR(b.min[1], 0.0f, 1e-5);
    }
    // the bench is a brown plank at seat height, the house box a little in front of the line
    const auto bench = ModelLibrary::fallback("furniture/bench");
    ASSERT_TRUE(bench);
    EXPECT_GT(bench->size[0], 4 * bench->size[1]);
    EXPECT_GT(bench->offset[1], 0.3f);
    EXPECT_GT(bench->color.r, bench->color.b);
    EXPECT_GT(ModelLibrary::fallback("city/building-type-c")->offset[2], 0.0f);
    // the other props have none, and neither has a name that is no role
    for (const char* role : {"shop/cash-register", "food/egg", "city/planter", "../city/tree-large", "city/building-type-a.glb"})
        EXPECT_FALSE(ModelLibrary::fallback(role).has_value()) << role;
}
