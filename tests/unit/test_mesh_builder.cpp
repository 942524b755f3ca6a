// MeshBuilder: each solid's bounds, faces wound outward whatever the transform (mirrors too),
// unit normals, concave outlines filled exactly, and colours and transforms applied.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "game/world/mesh_builder.h"

namespace {

Vec3f sub(const Vec3f& a, const Vec3f& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vec3f cross(const Vec3f& a, const Vec3f& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
float dot(const Vec3f& a, const Vec3f& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// For a convex solid: every triangle faces away from the given inner point.
int inward_faces(const Mesh& m, const Vec3f& inner) {
    int bad = 0;
    for (std::size_t k = 0; k < m.indices.size(); k += 3) {
        const Vec3f a = m.position(m.indices[k]), b = m.position(m.indices[k + 1]), c = m.position(m.indices[k + 2]);
        const Vec3f mid{(a[0] + b[0] + c[0]) / 3, (a[1] + b[1] + c[1]) / 3, (a[2] + b[2] + c[2]) / 3};
        if (dot(cross(sub(b, a), sub(c, a)), sub(mid, inner)) <= 0) ++bad;
    }
    return bad;
}

// Area of the triangles whose normal points along +z (an extrusion's front cap).
double front_area(const Mesh& m) {
    double sum = 0;
    for (std::size_t k = 0; k < m.indices.size(); k += 3) {
        const Vec3f a = m.position(m.indices[k]), b = m.position(m.indices[k + 1]), c = m.position(m.indices[k + 2]);
        const Vec3f n = cross(sub(b, a), sub(c, a));
        if (n[2] > 1e-6 && std::abs(n[0]) < 1e-6 && std::abs(n[1]) < 1e-6) sum += n[2] / 2;
    }
    return sum;
}

}  // namespace

TEST(MeshBuilder, EachSolidHasItsBoundsAndFacesOutward) {
    struct Case {
        std::string name;
        std::function<void(MeshBuilder&, const Xform&)> build;
        Vec3f min, max;
        Vec3f inner;  // a point inside, in the solid's own frame
    };
    const Rgba red = hex("#e53935");
    const std::vector<Case> cases = {
        {"box", [&](MeshBuilder& b, const Xform& x) { b.box(x, 2, 1, 0.5f, red); }, {-1, -0.5f, -0.25f}, {1, 0.5f, 0.25f}, {0, 0, 0}},
        {"cylinder", [&](MeshBuilder& b, const Xform& x) { b.frustum(x, 0.5f, 0.5f, 2, 8, red); }, {-0.5f, 0, -0.5f}, {0.5f, 2, 0.5f}, {0, 1, 0}},
        {"cone", [&](MeshBuilder& b, const Xform& x) { b.frustum(x, 1, 0, 1, 4, red); }, {-1, 0, -1}, {1, 1, 1}, {0, 0.2f, 0}},
        {"sphere", [&](MeshBuilder& b, const Xform& x) { b.sphere(x, 0.5f, 8, 4, red); }, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {0, 0, 0}},
        {"capsule", [&](MeshBuilder& b, const Xform& x) { b.capsule(x, 0.25f, 1.5f, 8, 3, red); }, {-0.25f, -0.75f, -0.25f}, {0.25f, 0.75f, 0.25f}, {0, 0, 0}},
        {"lathe", [&](MeshBuilder& b, const Xform& x) { b.lathe(x, {{0, 0}, {0.4f, 0}, {0.6f, 0.3f}, {0.3f, 0.5f}, {0, 0.5f}}, 8, red); },
         {-0.6f, 0, -0.6f}, {0.6f, 0.5f, 0.6f}, {0, 0.25f, 0}},
        {"prism", [&](MeshBuilder& b, const Xform& x) { b.extrude(x, {{0, 0}, {0, 1}, {1, 0}}, 0.2f, red); },  // clockwise on purpose
         {0, 0, -0.1f}, {1, 1, 0.1f}, {0.25f, 0.25f, 0}},
    };
    // the same solids moved, turned and mirrored: still closed toward the outside
    const Xform mirrored = Xform::at(3, 1, -2).rot_y(30).scaled(-1, 1, 1);
    for (const Case& c : cases) {
        MeshBuilder plain;
        c.build(plain, Xform{});
        const Mesh& m = plain.mesh();
        ASSERT_GT(m.triangle_count(), 0u) << c.name;
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(m.bounds.min[i], c.min[i], 1e-5) << c.name << " axis " << i;
            EXPECT_NEAR(m.bounds.max[i], c.max[i], 1e-5) << c.name << " axis " << i;
        }
        EXPECT_EQ(inward_faces(m, c.inner), 0) << c.name;
        for (std::size_t i = 0; i < m.vertex_count(); ++i) EXPECT_NEAR(dot(m.normal(i), m.normal(i)), 1.0, 1e-4) << c.name;
        EXPECT_EQ(m.colors.size(), 4 * m.vertex_count());
        EXPECT_FLOAT_EQ(m.color(0).r, 0xe5 / 255.0f);

        MeshBuilder moved;
        c.build(moved, mirrored);
        EXPECT_EQ(inward_faces(moved.mesh(), mirrored.point(c.inner)), 0) << c.name << " mirrored";
        // normals still point outward: the same side as the face's winding
        const Mesh& mm = moved.mesh();
        for (std::size_t k = 0; k < mm.indices.size(); k += 3) {
            const Vec3f a = mm.position(mm.indices[k]), b = mm.position(mm.indices[k + 1]), cc = mm.position(mm.indices[k + 2]);
            ASSERT_GT(dot(cross(sub(b, a), sub(cc, a)), mm.normal(mm.indices[k])), -1e-6) << c.name;
        }
    }
}

TEST(MeshBuilder, ConcaveOutlinesAreFilledExactly) {
    // an L and a house gable with a notch: the front cap covers the outline's own area
    struct Case {
        std::vector<MeshBuilder::Point2> outline;
        double area;
    };
    const Case cases[] = {
        {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 4.0},
        {{{0, 0}, {4, 0}, {4, 3}, {2, 4.5f}, {0, 3}, {0, 2}, {1, 2}, {1, 1}, {0, 1}}, 4 * 3 + 3.0 - 1.0},
    };
    for (const Case& c : cases) {
        MeshBuilder b;
        b.extrude(Xform{}, c.outline, 0.1f, hex("#ffffff"));
        EXPECT_NEAR(front_area(b.mesh()), c.area, 1e-4);
    }
}

TEST(MeshBuilder, TransformsChainFromTheOutsideIn) {
    // scaled first, then turned a quarter about y, then moved
    const Xform x = Xform::at(1, 2, 3).rot_y(90).scaled(2, 1, 1);
    const Vec3f p = x.point({1, 0, 0});
    EXPECT_NEAR(p[0], 1, 1e-5);
    EXPECT_NEAR(p[1], 2, 1e-5);
    EXPECT_NEAR(p[2], 3 - 2, 1e-5);  // +x turned by +90 degrees about y points to -z
    MeshBuilder b;
    b.box(Xform{}, 1, 1, 1, hex("#000000"));
    Mesh unit_box = b.take();
    EXPECT_EQ(b.mesh().vertex_count(), 0u);
    b.append(x, unit_box);
    EXPECT_NEAR(b.mesh().bounds.extent(0), 1, 1e-5);  // the 2-long side now lies along z
    EXPECT_NEAR(b.mesh().bounds.extent(2), 2, 1e-5);
}

// Each solid's triangles start where the mesh says, once per solid however it was drawn (a
// frustum draws through lathe), and an appended mesh brings its own solids along.
TEST(MeshBuilder, RecordsWhereEachSolidBegins) {
    MeshBuilder part;
    part.box(Xform{}, 1, 1, 1, hex("#ff0000"));
    part.sphere(Xform::at(0, 2, 0), 0.5f, 6, 4, hex("#00ff00"));
    const Mesh p = part.take();
    ASSERT_EQ(p.solids.size(), 2u);

    MeshBuilder b;
    b.box(Xform{}, 1, 1, 1, hex("#ffffff"));
    const auto after_box = uint32_t(b.mesh().indices.size());
    b.frustum(Xform{}, 0.5f, 0.2f, 1, 8, hex("#ffffff"));
    const auto after_frustum = uint32_t(b.mesh().indices.size());
    b.append(Xform::at(3, 0, 0), p);
    Mesh none;  // a mesh made without a builder counts as one solid
    none.positions = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    none.normals = {0, 0, 1, 0, 0, 1, 0, 0, 1};
    none.colors = std::vector<float>(12, 1.0f);
    none.indices = {0, 1, 2};
    const auto before_none = uint32_t(b.mesh().indices.size());
    b.append(Xform{}, none);
    const Mesh m = b.take();
    const std::vector<uint32_t> want{0, after_box, after_frustum, after_frustum + p.solids[1], before_none};
    EXPECT_EQ(m.solids, want);
    for (std::size_t k = 1; k < m.solids.size(); ++k) EXPECT_EQ(m.solids[k] % 3, 0u);
}

TEST(MeshBuilder, HexColours) {
    const Rgba c = hex("#ff800040");
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_NEAR(c.g, 128 / 255.0, 1e-6);
    EXPECT_NEAR(c.a, 64 / 255.0, 1e-6);
    for (const char* bad : {"", "ff8000", "#ff80", "#gg0000", "#ff8000x"}) {
        const Rgba w = hex(bad);
        EXPECT_TRUE(w.r == 1 && w.g == 1 && w.b == 1 && w.a == 1) << bad;
    }
    const Rgba d = shade(hex("#808080"), -0.5f);
    EXPECT_NEAR(d.r, 128 / 255.0 / 2, 1e-6);
}
