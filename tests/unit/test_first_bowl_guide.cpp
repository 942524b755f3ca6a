// The guided first bowl: the guide's steps worked out from the station (any road to the bowl leads
// to the right next step), and the day cycle around it — the first customer's patience held, the
// guide ending on the serve or a skip, stored with the settings, and when it is due at all.
#include <gtest/gtest.h>

#include "game/first_bowl_guide.h"
#include "game/main.h"
#include "services/services.h"
#include "station_fixture.h"
#include "test_support.h"

namespace {

using Step = FirstBowlGuide::Step;

class GuideSteps : public StationTest {};

TEST_F(GuideSteps, EachChangeOfTheStationLeadsToTheNextStep) {
    setup(1);
    FirstBowlGuide g;
    const Order order{{"ceker", "bakso"}, 2, "", ""};
    EXPECT_FALSE(g.update(&order, *station)) << "a guide that never began says nothing";
    EXPECT_FALSE(g.active());

    g.begin();
    EXPECT_EQ(g.step(), Step::Wait);
    EXPECT_FALSE(g.update(nullptr, *station)) << "still waiting for the first customer";
    g.follow(7);
    g.follow(8);  // the second customer is not the guided one
    EXPECT_EQ(g.card_key(), 7);

    struct Case {
        std::function<void()> act;
        Step step;
        const char* target;
        bool take_back;
    };
    Wajan* w = nullptr;
    const Case cases[] = {
        {[] {}, Step::Topping, "ceker", false},
        {[&] { station->add_topping("sosis"); }, Step::Topping, "ceker", false},  // what is missing comes first
        {[&] { station->add_topping("ceker"); station->add_topping("bakso"); }, Step::Topping, "sosis", true},
        {[&] { station->remove_topping("sosis"); }, Step::Chili, "", false},
        {[&] { station->add_chili(); }, Step::Chili, "", false},
        {[&] { station->add_chili(); station->add_chili(); }, Step::Chili, "", true},  // one too many
        {[&] { station->remove_chili(); }, Step::Cook, "", false},
        {[&] { station->cook(); w = station->active_wajan(); }, Step::Stir, "", false},
        {[&] { w->doneness = station->zone.min - 0.01; }, Step::Stir, "", false},
        {[&] { w->doneness = station->zone.min; }, Step::Lift, "", false},
        {[&] { w->doneness = station->zone.max + 0.05; }, Step::Lift, "", false},  // late, but still lift
        {[&] { w->lift(); }, Step::Serve, "", false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        cases[i].act();
        g.update(&order, *station);
        EXPECT_EQ(g.step(), cases[i].step) << FirstBowlGuide::step_name(g.step());
        EXPECT_EQ(g.target(), cases[i].target);
        EXPECT_EQ(g.take_back(), cases[i].take_back);
    }
    EXPECT_FALSE(g.update(&order, *station)) << "nothing changed, nothing to redraw";

    // A dish thrown away sends the player back to the bowl.
    w->clear();
    g.update(&order, *station);
    EXPECT_EQ(g.step(), Step::Topping);
    g.finish();
    EXPECT_FALSE(g.active());
    EXPECT_EQ(g.card_key(), -1);
}

// The day cycle on the shipped catalog, with the guide offered as the window offers it.
struct GuideDay : ::testing::Test {
    TempDir dir;
    std::unique_ptr<Services> svc;
    std::unique_ptr<Main> game;

    void SetUp() override { boot(); }
    void boot() {
        game.reset();
        svc = std::make_unique<Services>();
        svc->saves.set_paths(dir.path() + "/user/save");
        svc->saves.sync_to_disk = false;
        game = std::make_unique<Main>(*svc);
        game->offer_guide = true;
        game->start(3);
        svc->state.player["gender"] = "f";
    }
    void frames(double seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5) && game->phase == Main::Phase::SERVICE; ++i) game->_process(1.0 / 60);
    }
    CustomerCard& first() {
        game->_start_day();
        game->spawn_timer = 1e9;  // nobody else comes unless a test brings them
        game->_spawn_customer();
        return *game->cards.front();
    }
    // Cooks the guided order through the station's own actions, as the guide asks.
    void cook_guided(CustomerCard& card) {
        const Order& o = *card.customer()->order;
        for (const std::string& t : o.toppings) game->station.add_topping(t);
        for (int i = 0; i < o.spice; ++i) game->station.add_chili();
        frames(0.1);
        ASSERT_EQ(game->guide.step(), Step::Cook);
        game->station.cook();
        frames(0.1);
        ASSERT_EQ(game->guide.step(), Step::Stir);
        Wajan* w = game->station.active_wajan();
        w->doneness = 0.7;
        frames(0.05);
        ASSERT_EQ(game->guide.step(), Step::Lift);
        w->lift();
        frames(0.05);
        ASSERT_EQ(game->guide.step(), Step::Serve);
    }
};

TEST_F(GuideDay, FirstCustomerWaitsAsLongAsItTakesAndTheServeEndsTheGuideForGood) {
    CustomerCard& card = first();
    ASSERT_TRUE(game->guide.active());
    EXPECT_EQ(game->guide.card_key(), card.key());
    EXPECT_NE(game->feedback().toStdString().find("Ketuk "), std::string::npos) << "the feedback line speaks the step";
    const double patience = card.patience_left();
    frames(card.patience_max() + 5);
    ASSERT_EQ(game->cards.size(), 1u) << "held patience: the first customer never walks out";
    EXPECT_DOUBLE_EQ(card.patience_left(), patience);
    game->_spawn_customer();
    EXPECT_FALSE(game->cards.back()->patience_held) << "only the first customer is held";

    cook_guided(card);
    card.press_serve();
    EXPECT_FALSE(game->guide.active());
    EXPECT_EQ(game->stats.served_correct, 1);
    EXPECT_NE(game->feedback().toStdString().find("Mangkuk pertamamu tersaji"), std::string::npos);
    EXPECT_TRUE(jsonu::flag(svc->state.settings, "guide_done", false));

    game->_end_day();
    game->_on_summary_next();
    boot();  // the app opened again: the closing save holds it
    EXPECT_TRUE(jsonu::flag(svc->state.settings, "guide_done", false));
    game->_start_day();
    EXPECT_FALSE(game->guide.active()) << "never shown again";
}

TEST_F(GuideDay, SkippingReleasesTheCustomerAndADayEndedUnservedBringsItBack) {
    CustomerCard& card = first();
    game->skip_guide();
    EXPECT_FALSE(game->guide.active());
    EXPECT_FALSE(card.patience_held);
    EXPECT_TRUE(jsonu::flag(svc->state.settings, "guide_done", false));
    game->_end_day();

    svc->state.settings["guide_done"] = false;
    first();
    ASSERT_TRUE(game->guide.active());
    game->_end_day();  // closed before the bowl was served
    EXPECT_FALSE(game->guide.active());
    EXPECT_FALSE(jsonu::flag(svc->state.settings, "guide_done", true)) << "not done: tomorrow guides again";
}

TEST_F(GuideDay, WhenTheGuideIsDue) {
    struct Case {
        Json key;  // null: a save from before the guide
        int day;
        bool offered;
        bool due;
    };
    const Case cases[] = {
        {nullptr, 1, true, true},     // a new game
        {nullptr, 3, true, false},    // an old game past its first day
        {false, 3, true, true},       // stored as not done
        {true, 1, true, false},       // done or skipped
        {"yes", 1, true, true},       // a wrongly typed key reads as missing
        {"yes", 2, true, false},
        {nullptr, 1, false, false},   // the simulator and headless runs play without it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key.dump() << " day " << c.day << " offered " << c.offered);
        if (c.key.is_null())
            svc->state.settings.erase("guide_done");
        else
            svc->state.settings["guide_done"] = c.key;
        svc->state.day = c.day;
        game->offer_guide = c.offered;
        EXPECT_EQ(game->_guide_due(), c.due);
    }
}

}  // namespace
