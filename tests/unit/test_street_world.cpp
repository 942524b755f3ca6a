// StreetWorld: the two maps, steering and planned walks, collision, the gate, travel between
// the maps, spot events, the camera, the day's state and the scenery's layout.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/world/street_world.h"
#include "services/services.h"
#include "test_support.h"

namespace {

// One frame at 60 frames per second, the step for the helpers here and for the planner test's own
// loop.
constexpr double DT = 1.0 / 60.0;

// Two market stalls and nobody in the alley, so that planned routes depend on the tier's scenery
// and staff alone. The second stall has no goods.
Json small_npcs() {
    return Json::parse(R"({
        "pasar_stalls": [{"id": "sayur", "x": -4.5, "goods": ["telur"]}, {"id": "daging", "x": 0.0}],
        "vendors": [],
        "neighbors": []})");
}

// A world over a small catalog; no vendors or neighbours unless a test adds them.
struct Street : ::testing::Test {
    TempDir dir;
    std::unique_ptr<Services> svc;
    std::unique_ptr<StreetWorld> world;
    // Filled by the subscriptions in make(). Building another world does not empty it, so tests
    // that look at a later stretch clear it themselves.
    std::vector<std::string> events;  // what the world reported, in order

    void SetUp() override { make(small_npcs()); }

    // Builds a fresh world for a tier with the given upgrades and staff. A test may call it again,
    // also in a loop, and each call puts the seller back at the stove.
    void make(const Json& npcs, int tier = 1, const std::vector<std::string>& upgrades = {},
              const std::vector<std::string>& staff = {}) {
        // The old world goes first, because it was built from the services that are replaced below
        // and must not outlive them.
        world.reset();
        dir.write_json("data/npcs.json", npcs);
        // Small catalogs with the tiers, upgrades and staff these tests use. An owned id that is
        // not listed here places nothing in the street.
        dir.write_json("data/tiers.json", Json::parse(R"([{"tier": 1, "stoves": 1}, {"tier": 2, "stoves": 2},
            {"tier": 3, "stoves": 3, "name": "Kios Seblak"}, {"tier": 4, "stoves": 3}, {"tier": 5, "stoves": 4}])"));
        dir.write_json("data/upgrades.json", Json::parse(R"([{"id": "kursi_plastik"}, {"id": "spanduk"},
            {"id": "lampu_hias"}, {"id": "speaker"}])"));
        dir.write_json("data/staff.json", Json::parse(R"([{"id": "asisten"}, {"id": "pelayan"}, {"id": "tukang_belanja"}])"));
        LogCapture quiet;  // the other catalog files are left out
        svc = std::make_unique<Services>(dir.path() + "/");
        // Set before the world is constructed, because the scenery is built then, and tests read
        // the obstacles and woks right after make().
        svc->state.tier = tier;
        svc->state.upgrades = upgrades;
        svc->state.staff = staff;
        world = std::make_unique<StreetWorld>(svc->data, svc->state, svc->economy, 7);
        // Subscribed after the construction, so whatever the world reports while it is being built
        // is not in the list.
        world->left_stove.subscribe([this] { events.push_back("left_stove"); });
        world->arrived.subscribe([this](const std::string& s) { events.push_back("arrived " + s); });
        world->map_changed.subscribe([this](const std::string& m) { events.push_back("map " + m); });
        world->gate_blocked.subscribe([this] { events.push_back("gate_blocked"); });
        // Spot events are reported while walking is enabled, so most tests need it on; those about
        // the camera or silent moves switch it off.
        world->set_walk_enabled(true);
    }

    // Frames until the condition holds; false when it never did within the time.
    template <class F>
    bool run_until(F done, double seconds = 30) {
        // The condition is tested before each update, so one that already holds costs no frame.
        // The last call outside the loop covers the final update.
        for (int i = 0; i < int(seconds / DT); ++i) {
            if (done()) return true;
            world->update(DT);
        }
        return done();
    }
    // Rounds to the nearest whole number of frames, so 0.36 s becomes 22 updates.
    void run(double seconds) {
        for (int i = 0; i < int(seconds / DT + 0.5); ++i) world->update(DT);
    }
    int count(const std::string& e) const { return int(std::count(events.begin(), events.end(), e)); }
    // Finds the first obstacle of that name, or null. The pointer leads into the scene's own list,
    // so it has to be looked up again after a build.
    const Obstacle* obstacle(const std::string& what) const {
        for (const Obstacle& o : world->scene().obstacles)
            if (o.what == what) return &o;
        return nullptr;
    }
};

// Compares axis by axis, so the tolerance holds for each coordinate and not for the distance.
void expect_near(const Vec3d& a, const Vec3d& b, double tol, const std::string& what = "") {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

}  // namespace

// ---- collision

TEST_F(Street, CollisionPushesOutOfRectanglesInListOrder) {
    // The shop walls in the cases below exist from tier 3 on.
    make(small_npcs(), 3);
    struct Case {
        const char* what;
        Vec3d in, out;
    };
    // Where two edges are equally near, the order of the tests for the edges decides, which the
    // two ties pin down. Both maps lie in one coordinate space, so the x of the input also picks
    // the bounds: 20 is clamped to the alley's 13.6, and 200 to the market's 108.5.
    const Case cases[] = {
        {"open ground stays", {5, 0, 1.5}, {5, 0, 1.5}},
        {"inside the bench, near and far tie: out past the near edge", {-6.6, 0, -3.5}, {-6.6, 0, -4.05}},
        {"inside a shop wall, left and right tie: out to the left", {2.9, 0, -2.2}, {2.45, 0, -2.2}},
        {"touching the trash can's side: moved to the radius", {-2.0, 0, -3.5}, {-1.85, 0, -3.5}},
        {"outside the alley: clamped into its bounds", {20, 0, 0}, {13.6, 0, 0}},
        {"outside the market: clamped into its bounds", {200, 0, 10}, {108.5, 0, 4.5}},
        {"a height is dropped", {5, 2, 1.5}, {5, 0, 1.5}},
    };
    for (const Case& c : cases) expect_near(world->_collide(c.in), c.out, 1e-9, c.what);
}

// ---- steering

TEST_F(Street, SteeringThresholdAndSpeed) {
    struct Case {
        Vec2d stick;
        double speed;  // units per second
    };
    // A push of 0.1 is inside the dead zone. Beyond it the speed follows the push, half of 3.4 at
    // 0.5, and the length is capped at 1: the diagonal, 1.41 long, gives 3.4 and not 4.8.
    const Case cases[] = {{{0.1, 0}, 0.0}, {{0.5, 0}, 1.7}, {{0, -1}, 3.4}, {{1, 1}, 3.4}};
    for (const Case& c : cases) {
        // Every case starts from the same open point, so the distance walked is the stick's alone:
        // at most 3.4 x 0.25 = 0.85.
        world->player.position = {3, 0, 1.5};
        world->move_input = c.stick;
        world->step(0.25);
        EXPECT_NEAR(flat_distance(world->player.position, {3, 0, 1.5}), c.speed * 0.25, 1e-9) << c.stick.x << "," << c.stick.y;
    }
    // The camera looks along the diagonal, so up on the screen is -x and -z together.
    const Vec3d up = StreetWorld::input_to_world({0, -1});
    EXPECT_LT(up.x, 0);
    EXPECT_LT(up.z, 0) << "pushing up walks away from the camera";
}

TEST_F(Street, SteeringCancelsTheWalkButKeepsTheMarketTarget) {
    // Sets two things: the waypoints to the gate on this map and the pending target beyond it.
    // Steering drops the first and keeps the second.
    world->walk_to_pasar();
    ASSERT_TRUE(world->pending_target());
    world->move_input = {0.6, 0};
    world->step(DT);
    EXPECT_TRUE(world->waypoints().empty());
    EXPECT_TRUE(world->pending_target()) << "a target on the other map waits for the gate";
    world->move_input = {};
    // Put just before the gate, so that steering alone, without a planned route, takes the seller
    // through.
    world->player.position = {12.9, 0, 0.6};
    world->move_input = {1, 1};  // right and down on screen: +x along the lane
    ASSERT_TRUE(run_until([&] { return world->current_map() == "pasar"; }, 2));
    // The stick has to be let go here, since steering would cancel the walk that is planned anew
    // on the market side.
    world->move_input = {};
    ASSERT_TRUE(run_until([&] { return world->pasar_stall() == "sayur"; }, 5)) << "the walk resumed in the market";
}

// ---- the gate and travel

TEST_F(Street, LockedGateTurnsBackAndReportsOnceUntilRearmed) {
    world->gate_locked = true;
    world->walk_to_pasar();
    // At 3.4 units per second 8 s are enough for some 27 units, about twice the way from the stove
    // to the gate.
    run(8);
    // The seller is set back to x 12.8, and the refused trip is dropped whole, pending target
    // included.
    EXPECT_NEAR(world->player.position.x, 12.8, 1e-9);
    EXPECT_FALSE(world->pending_target());
    EXPECT_TRUE(world->waypoints().empty());
    EXPECT_EQ(count("gate_blocked"), 1);
    world->move_input = {1, 1};
    run(1);
    EXPECT_EQ(count("gate_blocked"), 1) << "pushing on fires nothing more";
    // The report is armed again left of x 12.05, so the seller walks back past 12.0 before the
    // second try.
    world->move_input = {-1, -1};
    ASSERT_TRUE(run_until([&] { return world->player.position.x < 12.0; }, 2));
    world->move_input = {1, 1};
    run(1);
    EXPECT_EQ(count("gate_blocked"), 2) << "back left of 12.05, the gate reports again";
    EXPECT_EQ(world->current_map(), "gang");
}

TEST_F(Street, OpenGateLeadsToTheMarketOnlyThroughItsOpening) {
    // behind the counter line the same x does not lead out
    world->player.position = {12.5, 0, -1.5};
    // Reaching x 13.5 is not enough to leave: at z -1.5 the seller stays in the alley, while at z
    // 2.0 the same x changes the map.
    world->walk_to({13.5, 0, -1.5});
    run(1);
    EXPECT_NEAR(world->player.position.x, 13.5, 0.08);
    EXPECT_EQ(world->current_map(), "gang");

    world->player.position = {13.0, 0, 2.0};
    world->walk_to({13.5, 0, 2.0});
    ASSERT_TRUE(run_until([&] { return world->current_map() == "pasar"; }, 1));
    // run_until() stops on the very frame the map changes. The seller has not walked on yet, so
    // the point matches exactly, and the camera must already be at its goal instead of easing
    // across both maps.
    EXPECT_EQ(world->player.position, StreetWorld::ARRIVE_PASAR);
    EXPECT_EQ(events.back(), "map pasar");
    expect_near(world->camera.position, world->camera_goal(), 1e-9, "the camera snapped");
}

TEST_F(Street, MarketTripPlansExitsAndComesBack) {
    world->walk_to_pasar();
    // The waypoints cover the current map only. The market spot stays the pending target until the
    // seller is through the gate and the rest can be planned.
    ASSERT_EQ(world->waypoints().size(), 3u) << "round the cart, then to the gate";
    EXPECT_EQ(world->waypoints().back(), (Vec3d{13.55, 0, 0.6}));
    EXPECT_EQ(*world->pending_target(), StreetWorld::PASAR_SPOT);
    ASSERT_TRUE(run_until([&] { return world->at_pasar(); }));
    EXPECT_EQ(events, (std::vector<std::string>{"left_stove", "map pasar", "arrived pasar"}));
    EXPECT_EQ(world->pasar_stall(), "sayur") << "the spot of a stall at x -4.5 is the market's end point";
    EXPECT_FALSE(world->pending_target());

    world->set_carrying(true);
    events.clear();
    // The way back is planned likewise: first to the market's exit at x 91.2, with the stove
    // pending.
    world->walk_home();
    EXPECT_EQ(world->waypoints().back(), (Vec3d{91.2, 0, 0.6}));
    EXPECT_EQ(*world->pending_target(), StreetWorld::STOVE_SPOT);
    // The stove's reach is entered before the last waypoint, so the end of the walk is awaited as
    // well.
    ASSERT_TRUE(run_until([&] { return world->at_stove() && !world->is_walking(); }));
    // Leaving the market's spot has no event of its own, so the return trip reports two things
    // where the way out reported three.
    EXPECT_EQ(events, (std::vector<std::string>{"map gang", "arrived stove"}));
    EXPECT_FALSE(world->carrying()) << "arriving at the stove puts the bag down";
}

// ---- the planner

TEST_F(Street, CounterDetourByTier) {
    struct Case {
        int tier;
        std::vector<std::string> staff;
        Vec3d target;
        double side;
    };
    // The side is the sign of start x plus target x. From the stove at x 0, a target at -3 leads
    // round the left end, and one at 0 round the right. The detour widens with the tier: 1.6,
    // 1.85, then 2.3.
    const Case cases[] = {
        {1, {}, {0, 0, 1.0}, 1.6},  // the sum of the x values is 0: the right side
        {2, {}, {0, 0, 1.0}, 1.85},
        {3, {}, {0, 0, 1.0}, 2.3},
        {3, {}, {-3, 0, 1.0}, -2.3},
        {5, {"asisten"}, {-3, 0, 1.0}, 2.3},  // the assistant stands in the left lane behind the counter
    };
    for (const Case& c : cases) {
        make(small_npcs(), c.tier, {}, c.staff);
        world->walk_to(c.target);
        // Along behind the counter to its end, forward past it, then straight to the target.
        const std::vector<Vec3d> expected = {{c.side, 0, -2.85}, {c.side, 0, -0.8}, c.target};
        EXPECT_EQ(world->waypoints(), expected) << "tier " << c.tier << " to x " << c.target.x;
        ASSERT_TRUE(run_until([&] { return world->waypoints().empty(); }, 10)) << "tier " << c.tier;
        // A walk counts as done a little before its point, hence the loose tolerance.
        expect_near(world->player.position, c.target, 0.08, "arrived");
    }
    // on one side of the counter the walk is straight
    world->player.position = {-5, 0, 1};
    // Start and target are both in front of the counter, so one waypoint is enough.
    world->walk_to({4, 0, 2});
    EXPECT_EQ(world->waypoints(), (std::vector<Vec3d>{{4, 0, 2}}));
    world->walk_to({500, 0, -50});
    // x 500 lies on the market's side, so its bounds apply; the target is still pending because
    // the seller is in the alley.
    EXPECT_EQ(*world->pending_target(), (Vec3d{108.5, 0, -3.4})) << "a target outside the maps is clamped";
}

// The shipped catalog with every upgrade and every staff member: the walk to the market and back
// arrives at every tier, from wherever the seller comes back into the alley.
TEST(StreetPlanner, ReachesTheMarketAndBackAtEveryTier) {
    // Owning everything places the most obstacles a tier can have from these lists, which is the
    // hardest case for the planner.
    for (int tier = 1; tier <= 5; ++tier) {
        Services svc;
        svc.state.tier = tier;
        svc.state.upgrades = {"kursi_plastik", "spanduk", "lampu_hias", "speaker"};
        svc.state.staff = {"asisten", "pelayan", "tukang_belanja"};
        StreetWorld w(svc.data, svc.state, svc.economy, uint64_t(tier));
        w.set_walk_enabled(true);
        std::string last;
        w.arrived.subscribe([&](const std::string& s) { last = s; });
        // Clears the last arrival first, so an earlier one at the same spot cannot pass for the
        // new one. A walk that is stuck runs out of time and returns false.
        const auto run_until = [&](const std::string& spot, double seconds) {
            last.clear();
            for (int i = 0; i < int(seconds / DT) && last != spot; ++i) w.update(DT);
            return last == spot;
        };
        w.walk_to_pasar();
        ASSERT_TRUE(run_until("pasar", 20)) << "tier " << tier << " stuck at " << w.player.position.x << ","
                                            << w.player.position.z;
        w.walk_home();
        ASSERT_TRUE(run_until("stove", 20)) << "tier " << tier << " stuck at " << w.player.position.x << ","
                                            << w.player.position.z;
        // from everywhere in the alley, in front of and behind the counter line
        for (double x = -9; x <= 13; x += 2.2)
            for (double z = -3.5; z <= 5; z += 1.7) {
                // The grid point itself may lie inside an obstacle, so the seller starts where the
                // collision would put him.
                const Vec3d from = w._collide({x, 0, z});
                // Pushing out of one rectangle can end in another or behind the alley's edge. A
                // point that moves again when collided a second time is skipped.
                if (w._collide(from) != from || from.z < StreetWorld::BOUNDS_MIN_Z) continue;  // no place to stand
                w.player.position = from;
                // One frame lets the world take note of the jump before the walk is planned.
                w.update(DT);
                w.walk_home();
                // A start within the stove's reach brings no new arrival, so at_stove() is asked
                // first; waiting for the event would fail there.
                EXPECT_TRUE(w.at_stove() || run_until("stove", 20))
                    << "tier " << tier << " from " << from.x << "," << from.z << " stuck at " << w.player.position.x << ","
                    << w.player.position.z;
            }
    }
}

// ---- spot events

TEST_F(Street, SpotEvents) {
    world->walk_to({5, 0, 1});
    ASSERT_TRUE(run_until([&] { return !world->at_stove(); }, 3));
    EXPECT_EQ(events, (std::vector<std::string>{"left_stove"})) << "leaving the stove's reach during a walk";
    // Time to reach the target, so that the walk home starts from a standstill.
    run(5);
    world->set_carrying(true);
    world->walk_home();
    ASSERT_TRUE(run_until([&] { return world->at_stove(); }, 10));
    EXPECT_EQ(events.back(), "arrived stove");
    EXPECT_FALSE(world->carrying());

    events.clear();
    // The jump and the way back happen between two frames, so no update sees the seller away from
    // the stove.
    world->player.position = {6, 0, 2};
    world->reset_seller();
    world->update(DT);
    EXPECT_TRUE(events.empty()) << "putting the seller back emits nothing";

    // Two jumps, one of them onto the market's spot, pass in silence. The last known spots still
    // follow, and that is why switching walking on again does not report an arrival that is long
    // past.
    world->set_walk_enabled(false);
    world->player.position = {6, 0, 2};
    world->update(DT);
    world->player.position = StreetWorld::PASAR_SPOT;
    world->update(DT);
    EXPECT_TRUE(events.empty()) << "with walking off only the last known spots follow";
    world->set_walk_enabled(true);
    world->update(DT);
    EXPECT_TRUE(events.empty());
}

// ---- the camera

TEST_F(Street, CameraFollowsWithClampsShiftAndEasing) {
    const double a = StreetWorld::ISO_YAW;
    // d points level from the look point towards the camera, and r to the right on the screen. At
    // 45 degrees d is (0.71, 0, 0.71) and r is (0.71, 0, -0.71).
    const Vec3d d{std::sin(a), 0, std::cos(a)}, r{std::cos(a), 0, -std::sin(a)};
    // at the stove: focus z clamped to -2.5
    expect_near(world->camera_look_goal(), Vec3d{0, 0.4, -2.9} - d * 2.8, 1e-9);
    // Three equal parts of 23.094 make a distance of 40, since 23.094 times the square root of 3
    // is 40.
    expect_near(world->camera_goal() - world->camera_look_goal(), {23.094, 23.094, 23.094}, 1e-3);
    expect_near(world->camera.position, world->camera_goal(), 1e-9, "snapped when the seller was put back");

    // The look point stops before the map's end: x 12 is held at 9.0 in the alley, and 108 at 104
    // in the market.
    world->player.position = {12, 0, 3};
    expect_near(world->camera_look_goal(), Vec3d{9.0, 0.4, 1.6} - d * 2.8, 1e-9);
    world->player.position = {108, 0, -3};
    expect_near(world->camera_look_goal(), Vec3d{104, 0.4, -2.9} - d * 2.8, 1e-9);
    // The shift moves the look point along the screen's right and not along x, by its full 2
    // units.
    world->frame_shift_x = 2.0;
    expect_near(world->camera_look_goal(), Vec3d{104, 0.4, -2.9} - d * 2.8 + r * 2.0, 1e-9);

    // Both are copied before the update, which moves the camera. The seller stands still, so the
    // goal does not change during the frame.
    const Vec3d before = world->camera.position, goal = world->camera_goal();
    world->set_walk_enabled(false);
    world->update(0.1);
    expect_near(world->camera.position, before + (goal - before) * 0.4, 1e-9, "40 % of the way at 4 x 0.1");
}

// ---- the day's state

TEST_F(Street, StateDrivesWoksWeatherAndViral) {
    make(small_npcs(), 3);
    ASSERT_EQ(world->scene().woks.size(), 3u);
    const double xs[3] = {-0.95, -0.4, 0.15};
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(world->scene().woks[size_t(k)].pos.x, xs[k], 1e-9);
    StallState s;
    // Pot state 1 shows steam and 2 shows glow. The third wok has no entry and falls back to 0.
    s.pots = {1, 2};
    s.rain = true;
    s.viral = true;
    world->set_state(s);
    const auto& woks = world->scene().woks;
    EXPECT_TRUE(woks[0].steam && !woks[0].glow);
    EXPECT_TRUE(!woks[1].steam && woks[1].glow);
    EXPECT_EQ(woks[2].state, 0) << "a short list leaves the rest empty";
    EXPECT_TRUE(world->rain.on);
    EXPECT_EQ(world->sun_energy, 0.55);
    EXPECT_STREQ(world->background, "#8fa3b5");
    // Rain is still set in the same state, so the values below show which of the two wins.
    s.blackout = true;
    world->set_state(s);
    EXPECT_EQ(world->sun_energy, 0.3) << "a blackout comes before the rain";
    EXPECT_STREQ(world->background, "#2b2f3a");
    EXPECT_EQ(world->ambient_energy, 0.25);
    // Stays false when there is no sign with this id, so a missing sign fails the test as a hidden
    // one does.
    bool viral = false;
    for (const SceneSign& sg : world->scene().signs)
        if (sg.id == "viral") viral = sg.visible;
    EXPECT_TRUE(viral);
    // The state is not applied again by the build itself; the caller has to send it once more,
    // even if nothing in it changed.
    world->build(3);
    EXPECT_FALSE(world->rain.on) << "a rebuild switches the rain off";
    world->set_state(s);
    EXPECT_TRUE(world->rain.on) << "and the next state with rain switches it on again";
}

// ---- the scenery's layout

TEST_F(Street, StallSignBulbsBlinkInPairsOfColumns) {
    struct Case {
        int tier;
        size_t bulbs;  // two per column
    };
    // Ten columns at tier 1 and sixteen at tier 3. Other bulbs in the scene do not blink, so they
    // are filtered out.
    for (const Case& c : {Case{1, 20}, Case{3, 32}}) {
        make(small_npcs(), c.tier);
        std::vector<const SceneBulb*> border;
        for (const SceneBulb& b : world->scene().bulbs)
            if (b.blinks) border.push_back(&b);
        EXPECT_EQ(border.size(), c.bulbs) << "tier " << c.tier;
    }
    world->set_walk_enabled(false);
    run(0.36);  // just past the first 0.35 s: phase 1
    // The loop above ended with tier 3, so these are that sign's first four blinking bulbs.
    std::vector<std::string> colours;
    for (const SceneBulb& b : world->scene().bulbs)
        if (b.blinks && colours.size() < 4) colours.push_back(b.colour);
    EXPECT_EQ(colours, (std::vector<std::string>{"#ff8f00", "#ff8f00", "#fff59d", "#fff59d"}));
}

TEST_F(Street, UpgradesAndStaffPlaceWhatTheyOwn) {
    // One known and one unknown id in each list: the unknown ones must be passed over without
    // disturbing the others.
    make(small_npcs(), 2, {"speaker", "not_in_catalog"}, {"tukang_belanja", "nobody"});
    const Obstacle* radio = obstacle("radio");
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->x, -1.7);
    const Obstacle* shopper = obstacle("staff:tukang_belanja");
    ASSERT_NE(shopper, nullptr);
    // An obstacle is stored by its corner, so half its size is added to get the point where the
    // figure stands.
    EXPECT_DOUBLE_EQ(shopper->x + shopper->w / 2, 9.4);
    EXPECT_DOUBLE_EQ(shopper->z + shopper->d / 2, -1.2);
    EXPECT_EQ(world->scene().obstacles.back().what, "staff:tukang_belanja") << "staff come last";
    EXPECT_EQ(obstacle("staff:nobody"), nullptr);
    size_t staff_figures = 0;
    // Adds one for each figure with the worker model; a figure for the unknown staff id would make
    // it 2.
    for (const auto& e : world->extras()) staff_figures += e->look().model == "characters/character-worker";
    EXPECT_EQ(staff_figures, 1u);

    // an owned upgrade the catalog does not know places nothing
    svc->state.upgrades = {"speaker"};
    // The build reads the catalog as it is at that moment, so emptying the list is enough to make
    // the radio disappear.
    svc->data.upgrades = Json::array();
    world->build(2);
    EXPECT_EQ(obstacle("radio"), nullptr);
}

TEST_F(Street, TiersOutsideTheCatalogClampToTheNearest) {
    // Tiers 0 and -4 build tier 1, and 6 and 9 build tier 5, each told by an obstacle of that
    // tier.
    const std::pair<int, const char*> cases[] = {{0, "counter"}, {-4, "counter"}, {9, "shop_wall"}, {6, "plant"}};
    for (auto [t, what] : cases) {
        world->build(t);
        EXPECT_EQ(world->tier, t) << "the tier asked for is remembered";
        EXPECT_NE(obstacle(what), nullptr) << t;
    }
    world->build(0);
    // The build before this one had shop walls, so their absence shows that a build starts from an
    // empty scene.
    EXPECT_EQ(obstacle("shop_wall"), nullptr);
    EXPECT_EQ(obstacle("counter")->w, 2.3) << "tier 0 builds the cart";
}

TEST_F(Street, WronglyTypedCatalogBuildsWithDefaults) {
    // Each field has a type the builder does not expect, and two list entries are not records at
    // all. The build must go through and use its defaults.
    const Json npcs = Json::parse(R"({
        "pasar_stalls": [{"id": "odd", "x": "far", "canopy": 3}, 7, {"x": 2}],
        "vendors": [{"id": "v", "pos": "here", "kind": 5, "color": [1], "skin": null},
                    {"id": "w", "pos": [1.0], "kind": "spaceship"}],
        "neighbors": [{"id": "n", "pos": {"x": 1}, "small": "yes", "body": 4}, "not a record"]})");
    ASSERT_NO_THROW(make(npcs));
    const Obstacle* v = obstacle("vendor:v");
    ASSERT_NE(v, nullptr);
    // A vendor's obstacle starts 1.05 to the left of its position, which gives -1.05 for x 0.
    EXPECT_EQ(v->x, -1.05) << "a position that is not a list is (0, 0)";
    const Obstacle* w = obstacle("vendor:w");
    ASSERT_NE(w, nullptr);
    // A position with a single number still supplies its x.
    EXPECT_EQ(w->x, 1.0 - 1.05) << "an unknown kind still gets its obstacle";
    EXPECT_EQ(world->vendor_ids(), (std::vector<std::string>{"v", "w"}));
    ASSERT_NE(world->neighbor_figure("n"), nullptr);
    EXPECT_EQ(world->neighbor_figure("n")->look().body, "#795548");
    EXPECT_NE(obstacle("pasar_stall:odd"), nullptr);
    // An x that is not a number counts as 0, which is 100 in the world, where the market's
    // coordinates start.
    EXPECT_EQ(StreetWorld::stall_spot(StreetWorld::stall_info(svc->data, "odd")).x, 100.0);
    EXPECT_TRUE(StreetWorld::stall_info(svc->data, "nothing").empty());
}

TEST(StreetWorldNames, CharacterModelRoles) {
    // A bare role gets the folder and prefix, and a full model name passes unchanged. Text of
    // neither form gives an empty name, as the last two rows show.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"female-c", "characters/character-female-c"},
        {"characters/character-male-a", "characters/character-male-a"},
        {"../../etc/passwd", ""},
        {"Male A", ""},
    };
    for (auto [in, out] : cases) EXPECT_EQ(StreetWorld::character_model(in), out) << in;
    // The border between the maps is x 50, and the point exactly on it still belongs to the alley.
    EXPECT_EQ(StreetWorld::map_of({50.0, 0, 0}), "gang");
    EXPECT_EQ(StreetWorld::map_of({50.01, 0, 0}), "pasar");
}
