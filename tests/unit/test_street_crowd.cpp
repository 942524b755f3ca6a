// StreetWorld's crowd: customer figures at their wait spots and walking off, the nearest thing
// to act on, neighbours' lines, wanderers, the serving marker and the popups.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/world/street_world.h"
#include "services/services.h"
#include "test_support.h"

namespace {

// One frame at 60 frames per second. The times in these tests are turned into whole numbers of
// such updates.
constexpr double DT = 1.0 / 60.0;

// Members are destroyed in reverse order, so the world goes before the services it was built from,
// and the directory with the catalog goes last.
struct Crowd : ::testing::Test {
    TempDir dir;
    std::unique_ptr<Services> svc;
    std::unique_ptr<StreetWorld> world;

    void SetUp() override {
        // The catalog has to be on disk before Services is created over the directory. bu_rt has
        // three lines so that a fourth talk shows the wrap, while sepi has neither a name nor
        // lines.
        dir.write_json("data/npcs.json", Json::parse(R"({
            "pasar_stalls": [{"id": "sayur", "x": -4.5}],
            "vendors": [{"id": "cak_man", "name": "Cak Man", "pos": [6.0, 4.2], "lines": ["Bakso!"]}],
            "neighbors": [{"id": "bu_rt", "name": "Bu RT", "pos": [-5.6, -1.9], "lines": ["satu", "dua", "tiga"]},
                          {"id": "sepi", "pos": [-8.0, 1.0]}]})"));
        LogCapture quiet;  // the other catalog files are left out
        svc = std::make_unique<Services>(dir.path() + "/");
        world = std::make_unique<StreetWorld>(svc->data, svc->state, svc->economy, 3);
    }

    // Rounds to the nearest whole frame: 0.45 s gives 27 updates and 0.05 s gives 3. Without the
    // added 0.5, a quotient a hair below a whole number would lose a frame.
    void run(double seconds) {
        for (int i = 0; i < int(seconds / DT + 0.5); ++i) world->update(DT);
    }
    void add(int key, const Json& data = Json::object()) { world->add_customer(key, data); }
    // Searches the waiting customers, so a key that has left or was not added throws and fails the
    // test instead of handing back a bad reference. The result is mutable because some tests move
    // the figure by hand.
    Actor& figure(int key) {
        for (const auto& c : world->customers())
            if (c.key == key) return *c.fig;
        throw std::runtime_error("no figure");
    }
};

}  // namespace

// Eight customers meet seven spots, 0 to 6, so the seventh and the eighth both get spot 6.
TEST_F(Crowd, WaitSpotsFillInOrderAndShareTheLast) {
    for (int k = 1; k <= 8; ++k) add(k);
    std::vector<int> spots;
    for (int k = 1; k <= 8; ++k) spots.push_back(world->customer_spot(k));
    EXPECT_EQ(spots, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 6}));
    run(15);
    // Customers 7 and 8 share a spot, so both must end at exactly the same point. The arrival is
    // asserted first because the position is an optional that is dereferenced on the next line.
    for (int k : {7, 8}) {
        ASSERT_TRUE(world->customer_arrived(k));
        EXPECT_EQ(*world->customer_position(k), (Vec3d{4.6, 0, 0.9})) << k;
        EXPECT_NEAR(figure(k).yaw, M_PI, 1e-9) << "facing the stall";
    }
    world->remove_customer(1, "Makasih!", true);
    // -1 is the answer for a key that is not waiting.
    EXPECT_EQ(world->customer_spot(1), -1);
    add(9);
    EXPECT_EQ(world->customer_spot(9), 0) << "spot 0 is free at once, though 1 to 3 are taken";
    EXPECT_EQ(world->customer_keys(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
    add(9, {{"name", "twice"}});
    EXPECT_EQ(world->customer_keys().size(), 8u) << "a key already known is not added again";
}

// Keys 1 to 7 are added in order to an empty street, so the customer at spot s has key s + 1.
TEST_F(Crowd, LeavingCustomersWalkToTheNearerEnd) {
    struct Case {
        int spot;
        double exit_x;
    };
    // spot 1 stands at x 1.2, below 1.5: it leaves to the left
    const Case cases[] = {{0, -12.5}, {1, -12.5}, {3, 16.5}, {6, 16.5}};
    for (int k = 1; k <= 7; ++k) add(k);
    run(15);
    for (const Case& c : cases) {
        const int key = c.spot + 1;
        // Copied before the removal, because the key no longer belongs to a waiting customer
        // afterwards and the first walking target is checked against this x.
        const Vec3d at = *world->customer_position(key);
        // Even spots leave served, odd ones unserved. Each end of the alley thus gets one of both:
        // 0 served and 1 unserved to the left, 6 served and 3 unserved to the right.
        const bool served = c.spot % 2 == 0;
        world->remove_customer(key, served ? "Makasih!" : "Lama banget...", served);
        // The newest leaver is the last in the list. No frame runs inside this loop, so none of
        // the earlier ones has dropped out yet.
        const Actor& f = *world->leaving().back()->fig;
        EXPECT_FALSE(f.bar_visible());
        EXPECT_EQ(f.holding(), served);
        EXPECT_EQ(f.bubble_text(), served ? "Makasih!" : "Lama banget...");
        EXPECT_EQ(*f.target(), (Vec3d{at.x, 0, 1.3})) << "first out to the lane";
        EXPECT_EQ(f.speed, 2.2);
        EXPECT_EQ(world->leaving().back()->exit.x, c.exit_x) << "spot " << c.spot;
    }
    // At speed 2.2 this is at most 3.3 units of walking, which has to cover the short first leg to
    // z 1.3 for every leaver.
    run(1.5);
    for (const auto& l : world->leaving()) EXPECT_TRUE(std::abs(l->fig->target()->x) > 12) << "then along the lane";
    // The longest way out is well covered: from x 1.2 to -12.5 is 13.7 units, a little over 6 s at
    // speed 2.2.
    run(12);
    EXPECT_TRUE(world->leaving().empty()) << "out of the alley, the figures are gone";
}

TEST_F(Crowd, ClearingRemovesWaitingFiguresOnly) {
    add(1);
    add(2);
    // Customer 2 moves to the leaving list before the clearing, which is why it is the one that
    // remains.
    world->remove_customer(2, "bye");
    world->clear_customers();
    EXPECT_TRUE(world->customer_keys().empty());
    EXPECT_EQ(world->leaving().size(), 1u) << "one already walking away walks on";
    EXPECT_FALSE(world->customer_position(1));
    // Key 1 is unknown after the clearing. Removing or updating it must do nothing, above all not
    // add a second leaver.
    world->remove_customer(1, "ignored");
    world->update_customer(1, 0.5);
    EXPECT_EQ(world->leaving().size(), 1u);
    add(3);
    world->build(2);
    EXPECT_EQ(world->customer_keys(), (std::vector<int>{3})) << "customers survive a rebuild";
    EXPECT_NE(world->neighbor_figure("bu_rt"), nullptr);
}

// The two mahasiswa records differ in model and skin but share the body colour, so the key varies
// the first two and the type sets the last. A negative key must still pick a valid look, although
// the remainder of a negative number in C++ can be negative. Fields in the record win over the
// type, and an unknown type or a wrongly typed field falls back to defaults.
TEST_F(Crowd, LooksByTypeKeyAndRecord) {
    struct Case {
        int key;
        Json data;
        const char* model;
        const char* skin;
        const char* body;
    };
    const Case cases[] = {
        {3, {{"type", "ojol"}}, "characters/character-male-e", "criminalMaleA", "#43a047"},
        {9, {{"type", "mahasiswa"}}, "characters/character-female-b", "skaterFemaleA", "#42a5f5"},
        {-15, {{"type", "mahasiswa"}}, "characters/character-female-c", "skaterMaleA", "#42a5f5"},
        {4, {{"type", "alien"}}, "characters/character-male-a", "humanMaleA", "#42a5f5"},
        {5, {{"type", "vip"}, {"body", "#123456"}, {"model", "female-a"}, {"skin", "zombie"}}, "characters/character-female-a",
         "zombie", "#123456"},
        {6, {{"type", 12}, {"body", false}}, "characters/character-male-a", "humanMaleA", "#42a5f5"},
    };
    for (const Case& c : cases) {
        add(c.key, c.data);
        const Actor& f = figure(c.key);
        EXPECT_EQ(f.look().model, c.model) << c.key;
        EXPECT_EQ(f.look().skin, c.skin) << c.key;
        EXPECT_EQ(f.look().body, c.body) << c.key;
    }
    // Extras come with the type: the vip record replaces body, model and skin and still keeps the
    // glasses.
    EXPECT_EQ(figure(3).look().helmet, "#2e7d32");
    EXPECT_TRUE(figure(5).look().glasses);

    add(20, {{"name", "Rina"}, {"tag", "Langganan"}, {"text", "Sosis pedes 2"}});
    const Actor& rina = figure(20);
    EXPECT_EQ(rina.name_text(), "Rina  [Langganan]");
    EXPECT_EQ(rina.bubble_text(), "Sosis pedes 2");
    EXPECT_TRUE(rina.bar_visible());
    EXPECT_EQ(rina.bar_ratio(), 1.0);
    // Read before any update has run, so the figure still stands exactly at its entry point.
    // Either end is accepted.
    const double x = rina.position.x;
    EXPECT_TRUE(x == -12.5 || x == 16.5) << "enters at one end of the alley";
    world->set_customer_text(20, "Ganti: pedes 3");
    // The second argument is the share of the bar that is left: it starts at 1.0, and 0.2 is
    // already in the low colour.
    world->update_customer(20, 0.2);
    EXPECT_EQ(rina.bubble_text(), "Ganti: pedes 3");
    EXPECT_STREQ(rina.bar_colour(), Actor::BAR_LOW);
}

// Checks which thing is offered when several are near, and that a distance equal to the reach is
// already too far.
TEST_F(Crowd, NearestInteractionOrderAndStrictReach) {
    add(1);
    world->player.position = {-1.2, 0, 0.3};
    // still walking in from the end of the alley: near, but not offered
    figure(1).position = {-1.2, 0, 0.8};
    // near_customer() counts a figure that is still walking, while nearest_interaction() waits
    // until it has arrived.
    EXPECT_TRUE(world->near_customer(1));
    EXPECT_EQ(world->nearest_interaction().kind, "");
    run(8);
    ASSERT_TRUE(world->customer_arrived(1));

    struct Case {
        const char* what;
        Vec3d seller;
        Vec3d customer;
        const char* kind;
    };
    // The first two rows differ by 0.001: at 0.5 from both, the stove wins, and at 0.499 the
    // customer does. The neighbour at z -1.9 is 2.0 away from z 0.1 and 1.5 away from z -0.4.
    // Market x values are the catalog's plus 100, so the stall at -4.5 is met at 95.5.
    const Case cases[] = {
        {"stove and customer at the same distance: the stove", {0.5, 0, -2.85}, {1.0, 0, -2.85}, "stove"},
        {"the customer a hair nearer", {0.5, 0, -2.85}, {0.999, 0, -2.85}, "customer"},
        {"exactly at the stove's and the shelf's reach: nothing", {1.0, 0, -2.85}, {-1.2, 0, -0.5}, ""},
        {"a vendor from 2.0", {6.0, 0, 7.0}, {-1.2, 0, -0.5}, "neighbor"},
        {"an alley neighbour not from 2.0", {-5.6, 0, 0.1}, {-1.2, 0, -0.5}, ""},
        {"an alley neighbour from 1.5", {-5.6, 0, -0.4}, {-1.2, 0, -0.5}, "neighbor"},
        {"a market stall", {95.5, 0, -0.2}, {-1.2, 0, -0.5}, "pasar"},
    };
    // Both figures are placed directly and no frame runs, so the customer stays arrived wherever
    // it is put.
    for (const Case& c : cases) {
        world->player.position = c.seller;
        figure(1).position = c.customer;
        EXPECT_EQ(world->nearest_interaction().kind, c.kind) << c.what;
    }
    world->player.position = {0.5, 0, -2.85};
    figure(1).position = {0.999, 0, -2.85};
    // Each kind fills its own field: key for a customer, id for a neighbour or vendor, stall for
    // the market.
    const StreetWorld::Interaction it = world->nearest_interaction();
    EXPECT_EQ(it.key, 1);
    EXPECT_EQ(it.r, StreetWorld::TALK_RADIUS);
    world->player.position = {6.0, 0, 7.0};
    EXPECT_EQ(world->nearest_interaction().id, "cak_man");
    EXPECT_EQ(world->nearest_interaction().r, 2.1);
    world->player.position = {95.5, 0, -0.2};
    EXPECT_EQ(world->nearest_interaction().stall, "sayur");
}

TEST_F(Crowd, NeighboursSayTheirLinesInTurn) {
    std::vector<std::string> said;
    for (int i = 0; i < 4; ++i) said.push_back(world->talk_neighbor("bu_rt"));
    EXPECT_EQ(said, (std::vector<std::string>{"satu", "dua", "tiga", "satu"}));
    EXPECT_EQ(world->talk_count("bu_rt"), 4);
    const Actor* rt = world->neighbor_figure("bu_rt");
    EXPECT_EQ(rt->bubble_text(), "satu");
    // Yaw is atan2(x, z), so 0 looks along +z and a half turn looks along -z.
    const Vec3d to_seller = world->player.position - rt->position;
    EXPECT_NEAR(rt->yaw, std::atan2(to_seller.x, to_seller.z), 1e-9) << "turned to the seller";
    // An unknown id yields an empty text and is not counted either.
    EXPECT_EQ(world->talk_neighbor("nobody"), "");
    EXPECT_EQ(world->talk_count("nobody"), 0);
    EXPECT_EQ(world->talk_neighbor("sepi"), "") << "a neighbour without lines";
    EXPECT_FALSE(world->neighbor_figure("sepi")->bubble_visible());

    // The four talks above happened at the same moment, so their timers end together, between 3.9
    // s and 4.1 s.
    run(3.9);
    EXPECT_EQ(rt->bubble_text(), "satu");
    run(0.2);
    EXPECT_EQ(rt->bubble_text(), "") << "cleared 4 s after the talk";

    // The second talk comes at 2.0 s and the check at 4.1 s. The first timer ended at 4.0 s, when
    // the second line had been up for 2 s.
    world->talk_neighbor("bu_rt");
    run(2.0);
    world->talk_neighbor("bu_rt");
    run(2.1);
    EXPECT_EQ(rt->bubble_text(), "") << "every talk keeps its own timer: the first one clears the bubble";
}

TEST_F(Crowd, WanderersStrollByTheLane) {
    ASSERT_EQ(world->wanderers().size(), 8u);
    std::vector<Vec3d> start;
    for (const auto& w : world->wanderers()) {
        EXPECT_GE(w.fig->speed, 1.1);
        EXPECT_LE(w.fig->speed, 1.5);
        start.push_back(w.fig->position);
    }
    bool left_for_lane = false;
    // Looked at frame by frame for 20 s, because a wanderer may be past its first leg by the end.
    for (int i = 0; i < 20 * 60; ++i) {
        world->update(DT);
        for (const auto& w : world->wanderers())
            if (w.leg == 1 && w.fig->target()) left_for_lane |= w.fig->target()->z == 1.9;
    }
    EXPECT_TRUE(left_for_lane) << "the first leg goes out to the lane";
    for (size_t i = 0; i < start.size(); ++i)
        EXPECT_GT(flat_distance(start[i], world->wanderers()[i].fig->position), 0.0) << "wanderer " << i << " walked";
    // A figure that stands still must be in the lane or beside the vendor. One that is walking may
    // be anywhere in between, so it is let through.
    for (const auto& w : world->wanderers()) {
        const Vec3d& p = w.fig->position;
        const bool lane = p.z >= 1.4 && p.z <= 2.8;
        const bool by_vendor = std::abs(p.z - 2.9) < 1e-9;  // the lane side of the vendor at z 4.2
        EXPECT_TRUE(lane || by_vendor || w.fig->walking()) << p.x << "," << p.z;
    }
}

TEST_F(Crowd, MarkerFollowsItsCustomer) {
    add(1);
    run(12);
    world->set_marker(1, true);
    run(0.5);
    // Held by reference, because the checks after each later set_marker() read the marker's new
    // state through it.
    const auto& m = world->marker();
    EXPECT_TRUE(m.visible);
    EXPECT_STREQ(m.colour, "#76ff03");
    const Vec3d p = *world->customer_position(1);
    // The cone bobs around 3.05 between 2.90 and 3.20, driven by the world's clock, which also
    // turns it.
    EXPECT_NEAR(m.cone.y, 3.05 + 0.15 * std::sin(5 * world->clock), 1e-9);
    EXPECT_EQ(m.ring, (p + Vec3d{0, 0.03, 0}));
    EXPECT_NEAR(m.cone_yaw, 2 * world->clock, 1e-9);
    // The flag picks the colour and leaves the marker in place; the key -1 hides it.
    world->set_marker(1, false);
    EXPECT_STREQ(m.colour, "#ffab40");
    world->set_marker(-1);
    EXPECT_FALSE(m.visible);
    world->set_marker(1);
    world->remove_customer(1, "bye");
    run(DT);
    EXPECT_FALSE(m.visible) << "a customer who left hides the marker";
}

TEST_F(Crowd, PopupsRiseFadeAndGo) {
    // The last argument is the starting height, added to the point: y 0 becomes 2.3.
    world->popup_text({1, 0, 2}, "+Rp 5.000", "#a5ff6e", 2.3);
    ASSERT_EQ(world->popups().size(), 1u);
    EXPECT_EQ(world->popups()[0].pos(), (Vec3d{1, 2.3, 2}));
    // Full opacity holds for the first 0.5 s, then the popup fades over 1.5 s. At 1.5 s it has
    // faded for 1.0 s, which leaves one third.
    run(0.45);
    EXPECT_EQ(world->popups()[0].opacity(), 1.0);
    run(0.05);
    run(1.0);
    // Taken anew after the runs and not used after the next one, since an expired popup leaves the
    // list.
    const StreetWorld::Popup& p = world->popups()[0];
    EXPECT_NEAR(p.pos().y, 2.3 + 1.3, 1e-6) << "risen 1.3 after 1.5 s";
    EXPECT_NEAR(p.opacity(), 1 - 1.0 / 1.5, 1e-6);
    // This makes 1.95 s, just short of the end; the next 0.1 s passes it.
    run(0.45);
    EXPECT_EQ(world->popups().size(), 1u);
    run(0.1);
    EXPECT_TRUE(world->popups().empty()) << "gone 2.0 s after it appeared";
}

TEST_F(Crowd, ClosedSign) {
    EXPECT_FALSE(world->closed_shown());
    world->set_closed(true);
    EXPECT_TRUE(world->closed_shown());
    world->set_closed(false);
    EXPECT_FALSE(world->closed_shown());
}
