// ShapeFigure: five posable parts at their hips and shoulders, a figure of the right height on
// its feet, and each variety of look showing where it belongs.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "game/world/mesh_builder.h"
#include "game/world/shape_figure.h"

namespace {

bool same(const Rgba& a, const Rgba& b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
}

// Bounds of the vertices of a colour in the rest pose.
Aabb bounds_of(const Mesh& m, const Rgba& c) {
    Aabb b;
    for (std::size_t i = 0; i < m.vertex_count(); ++i)
        if (same(m.color(i), c)) b.add(m.position(i));
    return b;
}

}  // namespace

TEST(ShapeFigure, FivePartsHangFromHipsAndShoulders) {
    const ShapeFigure fig{ShapeFigure::Look{}};
    ASSERT_EQ(fig.parts().size(), 5u);
    struct Case {
        ShapeFigure::PartId id;
        Vec3f pivot;
        float lowest;  // how far below its pivot the part reaches
    };
    const Case cases[] = {
        {ShapeFigure::LEFT_LEG, {-0.1f, 0.78f, 0}, 0.78f},  {ShapeFigure::RIGHT_LEG, {0.1f, 0.78f, 0}, 0.78f},
        {ShapeFigure::LEFT_ARM, {-0.29f, 1.38f, 0}, 0.66f}, {ShapeFigure::RIGHT_ARM, {0.29f, 1.38f, 0}, 0.66f},
    };
    for (const Case& c : cases) {
        const auto& p = fig.part(c.id);
        EXPECT_EQ(p.id, c.id);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(p.pivot[i], c.pivot[i], 1e-5);
        // the limb hangs under its pivot, centred on it, so turning it about the origin swings it
        EXPECT_NEAR(p.mesh.bounds.max[1], 0.0f, 0.035f);
        EXPECT_NEAR(p.mesh.bounds.min[1], -c.lowest, 0.03f);
        EXPECT_NEAR(p.mesh.bounds.centre()[0], 0.0f, 1e-4);
    }
    // standing: the feet on the ground, the top of the hair at about 1.88
    const Aabb all = fig.merged().bounds;
    EXPECT_NEAR(all.min[1], 0.0f, 0.01f);
    EXPECT_NEAR(all.max[1], 1.88f, 0.02f);
    EXPECT_LT(fig.merged().vertex_count(), 1000u);
}

TEST(ShapeFigure, EachPartOfTheLookShowsWhereItBelongs) {
    const Rgba red = hex("#d50000"), black = hex("#111111");
    struct Case {
        std::string what;
        std::function<void(ShapeFigure::Look&)> dress;
        Rgba color;       // the feature's colour
        float y0, y1;     // where it sits, in height
        float front;      // how far forward it reaches at least
    };
    const std::vector<Case> cases = {
        {"cap", [&](ShapeFigure::Look& l) { l.hat = red; }, red, 1.8f, 1.92f, 0.15f},
        {"helmet", [&](ShapeFigure::Look& l) { l.helmet = red; }, red, 1.64f, 1.95f, 0.15f},
        {"head scarf", [&](ShapeFigure::Look& l) { l.hijab = true, l.hair = red; }, red, 1.2f, 1.9f, 0.15f},
        {"apron", [&](ShapeFigure::Look& l) { l.apron = red; }, red, 0.7f, 1.4f, 0.2f},
        {"glasses", [&](ShapeFigure::Look& l) { l.glasses = true; }, black, 1.66f, 1.74f, 0.17f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShapeFigure::Look plain, look;
        c.dress(look);
        EXPECT_TRUE(bounds_of(ShapeFigure(plain).merged(), c.color).empty);
        const Aabb b = bounds_of(ShapeFigure(look).merged(), c.color);
        ASSERT_FALSE(b.empty);
        EXPECT_GE(b.min[1], c.y0);
        EXPECT_LE(b.max[1], c.y1);
        EXPECT_GE(b.max[2], c.front);
    }
    // a head scarf leaves a face: skin in front of the scarf, and no hair on top
    ShapeFigure::Look scarf;
    scarf.hijab = true;
    const Mesh m = ShapeFigure(scarf).merged();
    EXPECT_GT(bounds_of(m, scarf.skin).max[2], 0.2f);
    EXPECT_FALSE(bounds_of(m, scarf.hair).empty);
}

TEST(ShapeFigure, HeightAndGirthChangeTheFigure) {
    ShapeFigure::Look tall, broad, child;
    tall.height = 1.1f;
    broad.girth = 1.3f;
    child.height = 0.72f;
    const Aabb base = ShapeFigure(ShapeFigure::Look{}).merged().bounds;
    EXPECT_NEAR(ShapeFigure(tall).merged().bounds.max[1], base.max[1] * 1.1f, 0.01f);
    EXPECT_NEAR(ShapeFigure(child).merged().bounds.max[1], base.max[1] * 0.72f, 0.01f);
    EXPECT_NEAR(ShapeFigure(child).part(ShapeFigure::LEFT_ARM).pivot[1], 1.38f * 0.72f, 1e-4);
    EXPECT_GT(ShapeFigure(broad).merged().bounds.extent(0), base.extent(0) + 0.05f);
    EXPECT_NEAR(ShapeFigure(broad).merged().bounds.max[1], base.max[1], 0.01f);
}
