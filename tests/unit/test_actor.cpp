// Actor: walking with callbacks, turning, the body's source and heights, the patience bar, the
// animation clock.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/world/actor.h"

namespace {

constexpr double DT = 1.0 / 60.0;

void run(Actor& a, double seconds) {
    // Adding 0.5 rounds to the nearest whole step: 3 s is 180 steps, even if the division gives a
    // little under 180.
    for (int i = 0; i < int(seconds / DT + 0.5); ++i) a.update(DT);
}

Actor::AssetCheck assets(std::set<std::string> roles) {
    // The set is captured by copy, since the returned check outlives the parameter.
    return [roles](const std::string& r) { return roles.count(r) > 0; };
}

}  // namespace

TEST(Actor, WalkToReplacesTargetAndCallback) {
    Actor a;
    a.setup({});
    int first = 0, second = 0;
    a.walk_to({3, 5, 0}, [&] { ++first; });
    // Replaces the first walk before any update, so that walk's callback must be gone for good,
    // not called late.
    a.walk_to({-2, 0, 1}, [&] { ++second; });
    EXPECT_EQ(*a.target(), (Vec3d{-2, 0, 1})) << "the target lies on the ground";
    run(a, 3.0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1) << "called once";
    EXPECT_FALSE(a.walking());
    EXPECT_EQ(a.position, (Vec3d{-2, 0, 1})) << "put exactly on the target";
}

TEST(Actor, ArrivalCallbackChainsTheNextLeg) {
    Actor a;
    a.setup({});
    a.speed = 2.0;
    int calls = 0;
    a.walk_to({1, 0, 0}, [&] {
        ++calls;
        // An actor that cleared its target after calling back would wipe out this new one.
        a.walk_to({1, 0, 2});
    });
    // At speed 2 the first leg takes 0.5 s, so 0.6 s is enough to arrive and too short for the
    // second leg, which takes 1 s more.
    run(a, 0.6);
    ASSERT_EQ(calls, 1);
    EXPECT_TRUE(a.walking()) << "the next leg started from inside the callback";
    EXPECT_EQ(*a.target(), (Vec3d{1, 0, 2}));
    run(a, 2.0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(a.position, (Vec3d{1, 0, 2}));
}

TEST(Actor, WalksAtItsSpeedAndFacesTheStep) {
    Actor a;
    a.setup({});
    a.speed = 1.5;
    a.walk_to({10, 0, 0});
    run(a, 2.0);
    EXPECT_NEAR(a.position.x, 3.0, 1e-6);
    EXPECT_NEAR(a.yaw, M_PI / 2, 1e-9) << "a shape figure turns at once toward +x";
    a.face({0, 0, 0});
    EXPECT_NEAR(a.yaw, M_PI / 2, 1e-9) << "a zero direction keeps the heading";
}

TEST(Actor, BodySourceAndHeights) {
    struct Case {
        const char* what;
        std::set<std::string> roles;
        bool small;
        Actor::Body body;
        double height, scale;
    };
    // The rows go down the order of choice: the rig needs both its mesh and the skin, else the
    // model is used, else shapes, which need no asset.
    const Case cases[] = {
        {"rig and skin", {"people/characterMedium", "people/skins/humanMaleA", "characters/character-male-a"}, false,
         Actor::Body::rigged, 1.7, 1.0},
        {"skin texture missing: the model", {"people/characterMedium", "characters/character-male-a"}, false,
         Actor::Body::model, 1.3, 1.0},
        {"neither: shapes", {}, false, Actor::Body::shape, 1.65, 1.0},
        {"a child of shapes", {}, true, Actor::Body::shape, 1.65, 0.72},
    };
    for (const Case& c : cases) {
        Actor::Look look;
        look.skin = "humanMaleA";
        look.model = "characters/character-male-a";
        look.small = c.small;
        Actor a;
        a.setup(look, assets(c.roles));
        EXPECT_EQ(a.body(), c.body) << c.what;
        EXPECT_DOUBLE_EQ(a.body_height(), c.height) << c.what;
        // The scale applies to the offset above the head too, while body_height stays unscaled:
        // the child reports 1.65, but its name is at (1.65 + 0.5) * 0.72 = 1.548.
        EXPECT_NEAR(a.name_height(), (c.height + 0.5) * c.scale, 1e-12) << c.what;
        EXPECT_NEAR(a.bar_height(), (c.height + 0.67) * c.scale, 1e-12) << c.what;
        EXPECT_NEAR(a.bubble_height(), (c.height + 0.97) * c.scale, 1e-12) << c.what;
    }
}

TEST(Actor, PatienceBarColourAndClamp) {
    struct Case {
        double ratio;
        bool visible;
        double width;
        const char* colour;
    };
    // 0.31 and 0.3 pin the colour limit, with 0.3 itself already low. The width is kept between
    // 0.02 and 1, so an empty bar still shows a sliver; a negative ratio or NaN hides the bar
    // instead.
    const Case cases[] = {
        {1.0, true, 1.0, Actor::BAR_GOOD}, {0.31, true, 0.31, Actor::BAR_GOOD}, {0.3, true, 0.3, Actor::BAR_LOW},
        {0.01, true, 0.02, Actor::BAR_LOW}, {0.0, true, 0.02, Actor::BAR_LOW}, {1.7, true, 1.0, Actor::BAR_GOOD},
        {-1, false, 0, nullptr}, {NAN, false, 0, nullptr},
    };
    for (const Case& c : cases) {
        Actor a;
        a.setup({});
        a.set_patience(c.ratio);
        EXPECT_EQ(a.bar_visible(), c.visible) << c.ratio;
        if (!c.visible) continue;
        EXPECT_DOUBLE_EQ(a.bar_ratio(), c.width) << c.ratio;
        // A bar scaled about its middle has to move by half of what it loses: 0.31 gives -0.4 *
        // 0.69 = -0.276.
        EXPECT_DOUBLE_EQ(a.bar_offset(), -0.4 * (1 - c.width)) << "shrinks toward its left end";
        EXPECT_STREQ(a.bar_colour(), c.colour) << c.ratio;
    }
}

TEST(Actor, ClipsOfAModel) {
    Actor a;
    Actor::Look look;
    look.model = "characters/character-female-a";
    a.setup(look, assets({"characters/character-female-a"}));
    ASSERT_TRUE(a.has_player());
    a.face({1, 0, 0});
    EXPECT_DOUBLE_EQ(a.yaw, 0) << "a figure with a player turns over the frames";
    a.animate(0.05, false);
    EXPECT_NEAR(a.yaw, M_PI / 2 * 0.5, 1e-9) << "half of the way at 10 x delta = 0.5";
    EXPECT_STREQ(a.clip(), "idle");
    a.set_holding(true);
    a.animate(DT, false);
    EXPECT_STREQ(a.clip(), "holding-both");
    // Half the walking speed, kept between 0.6 and 1.7: 1.0 would give 0.5 and 5.0 would give 2.5.
    // Holding is still set here, so the walk clip has to win over the holding one.
    const std::pair<double, double> speeds[] = {{2.2, 1.1}, {1.0, 0.6}, {5.0, 1.7}};
    for (auto [speed, clip_speed] : speeds) {
        a.speed = speed;
        a.animate(DT, true);
        EXPECT_STREQ(a.clip(), "walk");
        EXPECT_DOUBLE_EQ(a.clip_speed(), clip_speed) << speed;
    }
}

TEST(Actor, ShapeFigureSwingsBobsAndBreathes) {
    Actor a;
    a.setup({});
    // Walking, the clock runs at 9 per second, so 0.1 s gives 0.9.
    a.animate(0.1, true);
    EXPECT_DOUBLE_EQ(a.limb_clock(), 0.9);
    EXPECT_DOUBLE_EQ(a.leg_swing(), std::sin(0.9) * 0.6);
    EXPECT_DOUBLE_EQ(a.arm_angle(), -0.8 * std::sin(0.9) * 0.6) << "both arms swing together";
    // The absolute value makes the body rise twice in each cycle and never sink below its rest
    // height.
    EXPECT_DOUBLE_EQ(a.body_rise(), std::abs(std::sin(0.9)) * 0.04);
    a.set_holding(true);
    a.animate(0.1, false);
    EXPECT_DOUBLE_EQ(a.limb_clock(), 1.1) << "standing, the clock runs at 2 per second";
    EXPECT_DOUBLE_EQ(a.leg_swing(), 0);
    EXPECT_DOUBLE_EQ(a.arm_angle(), -0.9) << "the bowl is carried in front";
    EXPECT_DOUBLE_EQ(a.body_rise(), std::sin(1.1) * 0.01);

    Actor seller;
    seller.setup({});
    seller.driven = true;
    seller.update(0.5);
    EXPECT_DOUBLE_EQ(seller.limb_clock(), 0) << "an idle driven actor is animated by its owner only";
}

TEST(Actor, LookFromARecordKeepsDefaultsForOddValues) {
    // Wrong types, null and an empty colour each have to fall back to the default without an
    // error; the string "yes" is not taken as true.
    const Json rec = {{"body", 5}, {"hair", "#123456"}, {"small", "yes"}, {"hijab", true}, {"hat", nullptr}, {"legs", ""}};
    const Actor::Look l = Actor::Look::from_json(rec);
    EXPECT_EQ(l.body, "#42a5f5");
    EXPECT_EQ(l.hair, "#123456");
    EXPECT_EQ(l.legs, "#37474f");
    EXPECT_FALSE(l.small);
    EXPECT_TRUE(l.hijab);
    EXPECT_EQ(l.hat, "");
    EXPECT_NO_THROW(Actor::Look::from_json(Json::array({1, 2})));
}
