// StreetKit: the composed pieces stand where the street expects them, at their sizes, with
// their parts in place, and stay low-poly.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "game/world/mesh_builder.h"
#include "game/world/street_kit.h"

namespace {

bool has_colour(const Mesh& m, const Rgba& c) {
    for (std::size_t i = 0; i < m.vertex_count(); ++i) {
        const Rgba v = m.color(i);
        if (std::abs(v.r - c.r) < 1e-4f && std::abs(v.g - c.g) < 1e-4f && std::abs(v.b - c.b) < 1e-4f) return true;
    }
    return false;
}

}  // namespace

TEST(StreetKit, PiecesHaveTheStreetsSizes) {
    struct Case {
        std::string name;
        Mesh mesh;
        float w0, w1, h0, h1, d0, d1;  // extents along x, y, z
        float bottom = 0;               // where it starts above the ground
    };
    const Case cases[] = {
        {"motorbike", StreetKit::motorbike(), 1.3f, 1.45f, 0.85f, 1.05f, 0.4f, 0.7f},  // its obstacle is 1.4 by 0.5
        {"vendor cart", StreetKit::vendor_cart(hex("#795548")), 2.4f, 3.0f, 2.6f, 2.9f, 2.4f, 2.41f},  // the umbrella
        {"tent", StreetKit::tent(hex("#2e7d32")), 2.4f, 2.45f, 2.5f, 2.7f, 1.28f, 1.4f},
        {"carousel base", StreetKit::carousel_base(), 3.0f, 3.0f, 2.8f, 2.8f, 2.9f, 3.0f},
        {"carousel top", StreetKit::carousel_top(), 3.45f, 3.5f, 3.3f, 3.6f, 3.4f, 3.5f, 0.32f},  // in the base's frame
        {"stall cart", StreetKit::stall_cart(), 2.5f, 2.5f, 2.6f, 2.6f, 1.2f, 1.2f},
        {"shop", StreetKit::shop(3), 6.1f, 6.1f, 3.4f, 3.4f, 3.2f, 3.21f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Aabb& b = c.mesh.bounds;
        EXPECT_NEAR(b.min[1], c.bottom, 1e-4);
        EXPECT_GE(b.extent(0), c.w0 - 1e-3);
        EXPECT_LE(b.extent(0), c.w1 + 1e-3);
        EXPECT_GE(b.extent(1), c.h0 - 1e-3);
        EXPECT_LE(b.extent(1), c.h1 + 1e-3);
        EXPECT_GE(b.extent(2), c.d0 - 1e-3);
        EXPECT_LE(b.extent(2), c.d1 + 1e-3);
        EXPECT_LT(c.mesh.vertex_count(), 1100u);
    }
}

TEST(StreetKit, ShopsAndCartsWearTheirColours) {
    // the tier's wall and counter colours; a tier outside 3 to 5 builds tier 3's; only tier 5 has gold
    EXPECT_TRUE(has_colour(StreetKit::shop(3), hex("#ffe0b2")));
    EXPECT_TRUE(has_colour(StreetKit::shop(4), hex("#4e342e")));
    EXPECT_TRUE(has_colour(StreetKit::shop(5), hex("#ffd54f")));
    EXPECT_FALSE(has_colour(StreetKit::shop(4), hex("#ffd54f")));
    EXPECT_TRUE(has_colour(StreetKit::shop(9), hex("#ffe0b2")));
    const Rgba stall = hex("#1565c0");
    EXPECT_TRUE(has_colour(StreetKit::vendor_cart(stall), stall));
    EXPECT_TRUE(has_colour(StreetKit::tent(stall), stall));
    EXPECT_TRUE(has_colour(StreetKit::tent(stall), hex("#fafafa")));
    // the shop's counter stands 0.8 deep in front of the side walls' middle, walls at x ±2.9
    const Aabb shop = StreetKit::shop(3).bounds;
    EXPECT_NEAR(shop.max[2], 0.4f + 0.03f, 1e-3);  // the counter top's lip
    EXPECT_NEAR(shop.max[0], 3.05f, 1e-3);
}

TEST(StreetKit, TheCarouselsBulbsRingItsRoof) {
    const auto bulbs = StreetKit::carousel_bulbs();
    ASSERT_EQ(bulbs.size(), 16u);
    for (const Vec3f& p : bulbs) EXPECT_NEAR(std::hypot(p[0], p[2]), 1.7f, 1e-4);
}
