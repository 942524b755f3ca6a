// A service day played headless on the 3D street: Main's day cycle and market trip run on a
// StreetWorld installed in the stall picture's place, through the day cycle's own calls.
#include <gtest/gtest.h>

#include <set>

#include "game/main.h"
#include "game/world/street_world.h"
#include "services/services.h"
#include "test_support.h"

namespace {

constexpr double DT = 1.0 / 60.0;

// Counts the frames the screen hands to its subclass.
class CountingMain : public Main {
public:
    using Main::Main;
    // Overrides the screen's frame hook. The count runs on across phases, so a test compares
    // running totals.
    void _on_frame(double) override { ++frames; }
    int frames = 0;
};

// Builds the services, the screen and the street for each test. The services are declared before
// the screen that uses them and therefore outlive it.
struct WorldDay : ::testing::Test {
    TempDir dir;
    std::unique_ptr<Services> svc;
    std::unique_ptr<CountingMain> game;
    // Not owned: the screen holds the street once it is installed, so this pointer is valid only
    // as long as game is.
    StreetWorld* world = nullptr;

    void SetUp() override {
        svc = std::make_unique<Services>();
        // Saves go into the temporary directory, so a test neither reads nor changes a player's
        // own files.
        svc->saves.set_paths(dir.path() + "/user/save");
        svc->saves.sync_to_disk = false;
        game = std::make_unique<CountingMain>(*svc);
        auto w = std::make_unique<StreetWorld>(svc->data, svc->state, svc->economy, 5);
        // The pointer has to be taken before the move, which leaves w empty.
        world = w.get();
        game->install_stall(std::move(w));
        game->start(11);
        svc->state.player["gender"] = "f";
    }

    // Steps frames until the condition holds, the time is used up or the day leaves SERVICE. The
    // last check after the loop counts a condition met by the final frame, or by the one that
    // ended the day.
    template <class F>
    bool run_until(F done, double seconds) {
        for (int i = 0; i < int(seconds / DT) && game->phase == Main::Phase::SERVICE; ++i) {
            if (done()) return true;
            game->_process(DT);
        }
        return done();
    }
};

}  // namespace

TEST_F(WorldDay, MarketTripAndBackThroughTheDayCycle) {
    game->_start_day();
    ASSERT_EQ(game->phase, Main::Phase::SERVICE);
    EXPECT_TRUE(world->walk_enabled());
    EXPECT_TRUE(world->at_stove());

    // This only sets the seller walking; the frames run below carry out the trip. The two waits
    // separate leaving the stove from arriving at a stall.
    world->walk_to_pasar();
    ASSERT_TRUE(run_until([&] { return game->_away; }, 2)) << "leaving the stove sets the seller away";
    ASSERT_TRUE(run_until([&] { return game->pasar_shown; }, 30)) << "the market panel opens at a market stall";
    EXPECT_EQ(world->current_map(), "pasar");
    EXPECT_TRUE(world->at_pasar());

    // buy the first pack the panel offers
    const Entry* pack = nullptr;
    // Takes the first enabled tile, since a disabled one is not on offer to buy.
    for (const Entry* e : game->pasar_panel.body.all(Entry::Kind::Tile))
        if (e->enabled) {
            pack = e;
            break;
        }
    ASSERT_NE(pack, nullptr);
    // Kept from before the purchase, so the check needs no fixed price.
    const int64_t money = svc->state.money;
    ASSERT_TRUE(game->activate(game->pasar_panel, pack->action));
    EXPECT_LT(svc->state.money, money);
    EXPECT_TRUE(world->carrying());
    EXPECT_TRUE(world->player.bag()) << "the seller carries the bag";

    const Entry* back = game->pasar_panel.body.find_text("Balik ke Kompor");
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(game->activate(game->pasar_panel, back->action));
    // The seller still counts as away during the walk home; the flag clears on arrival at the
    // stove.
    ASSERT_TRUE(run_until([&] { return !game->_away; }, 30)) << "the walk home arrives at the stove";
    EXPECT_TRUE(world->at_stove());
    EXPECT_EQ(world->current_map(), "gang");
    EXPECT_FALSE(world->carrying()) << "the bag is put down at the stove";
    EXPECT_FALSE(game->pasar_shown);

    // the day goes on and ends with the seller put back
    std::set<int> keys;
    while (game->phase == Main::Phase::SERVICE) {
        // Cards are sampled before every frame because they come and go during the day. The set
        // keeps each key once, so its size counts different cards, not frames.
        for (const auto& c : game->cards) keys.insert(c->key());
        game->_process(DT);
    }
    EXPECT_GE(keys.size(), 3u) << "customers came, each card with its own key";
    EXPECT_EQ(game->phase, Main::Phase::SUMMARY);
    EXPECT_FALSE(world->walk_enabled());
    EXPECT_TRUE(world->at_stove());
}

TEST_F(WorldDay, FrameHookRunsInEveryPhaseButPause) {
    game->_process(DT);
    EXPECT_EQ(game->frames, 1) << "between days";
    game->_start_day();
    game->_process(DT);
    EXPECT_EQ(game->frames, 2) << "during service";
    game->_pause();
    // The call is made as usual while paused, and the unchanged total shows that the hook was
    // skipped.
    game->_process(DT);
    EXPECT_EQ(game->frames, 2) << "not while paused";
    game->_resume();
    // Ends the service without playing out the day, so the next frame already belongs to the
    // summary.
    game->_close_early();
    game->_process(DT);
    EXPECT_EQ(game->frames, 3) << "on the summary";
}
