// The relaxed mode: customers wait half as long again and the wok's green zone is a quarter of
// its width wider on each side; nothing else of the day changes, and nothing at all when it is off.
#include <gtest/gtest.h>

#include "game/main.h"
#include "game/scoring.h"
#include "services/services.h"
#include "test_support.h"

namespace {

// One game on the shipped catalog, in its own folder, with the relaxed setting as given.
struct Game {
    // Main is built on the Services, so it is declared after them and destroyed first; the folder
    // outlasts both.
    TempDir dir;
    std::unique_ptr<Services> svc;
    std::unique_ptr<Main> main;

    // The environment variable belongs to the whole process, so it is set just before the Services
    // are built; a second Game replaces it. Both kinds of game start with the same 21, which the
    // comparison of customers relies on. The relaxed setting is in place before a test calls
    // _start_day.
    explicit Game(bool relaxed) {
        qputenv("LUMBAROKA_USER_DIR", dir.path().toUtf8());
        svc = std::make_unique<Services>();
        svc->saves.sync_to_disk = false;
        main = std::make_unique<Main>(*svc);
        main->start(21);
        svc->state.player["gender"] = "f";
        if (relaxed) svc->state.settings["relaxed"] = true;
    }
};

}  // namespace

TEST(RelaxedMode, ZoneIsAQuarterWiderOnEachSideAndGradesFollowIt) {
    const Scoring::Zone off = Scoring::perfect_zone(false), on = Scoring::perfect_zone(true);
    EXPECT_EQ(off, (Scoring::Zone{Scoring::PERFECT_MIN, Scoring::PERFECT_MAX}));
    // The ordinary zone runs from 0.6 to 0.85, a width of 0.25. A quarter of that is 0.0625, which
    // gives 0.6 - 0.0625 = 0.5375 and 0.85 + 0.0625 = 0.9125.
    EXPECT_DOUBLE_EQ(on.min, 0.5375);
    EXPECT_DOUBLE_EQ(on.max, 0.9125);
    struct Case {
        double doneness;
        const char* off;
        const char* on;
    };
    // Both edges belong to the zone, ordinary or relaxed. Only the borders next to the green zone
    // move: 0.39 stays raw and 1.0 stays burnt either way.
    for (const Case& c : {Case{0.39, "mentah", "mentah"}, Case{0.45, "kurang", "kurang"}, Case{0.53, "kurang", "kurang"},
                          Case{0.5375, "kurang", "pas"}, Case{0.59, "kurang", "pas"}, Case{0.6, "pas", "pas"},
                          Case{0.85, "pas", "pas"}, Case{0.9, "lewat", "pas"}, Case{0.9125, "lewat", "pas"},
                          Case{0.92, "lewat", "lewat"}, Case{1.0, "gosong", "gosong"}}) {
        EXPECT_STREQ(Scoring::doneness_grade(c.doneness, off), c.off) << c.doneness;
        // Without a zone argument the ordinary zone applies.
        EXPECT_STREQ(Scoring::doneness_grade(c.doneness), c.off) << c.doneness;
        EXPECT_STREQ(Scoring::doneness_grade(c.doneness, on), c.on) << c.doneness;
    }
}

TEST(RelaxedMode, ChangesOnlyPatienceAndTheZoneOfTheSameDay) {
    Game plain(false), relaxed(true);
    relaxed.svc->state.quests = plain.svc->state.quests;  // the same day's conditions for both
    for (Game* g : {&plain, &relaxed}) {
        // Both games take the same steps in the same order, so their customers can be compared
        // pair by pair.
        g->main->_start_day();
        for (int i = 0; i < 3; ++i) g->main->_spawn_customer();
    }
    Main& a = *plain.main;
    Main& b = *relaxed.main;
    EXPECT_FALSE(a.relaxed_today);
    EXPECT_TRUE(b.relaxed_today);
    EXPECT_EQ(a.station.zone, Scoring::perfect_zone(false));
    EXPECT_EQ(b.station.zone, Scoring::perfect_zone(true));
    for (const auto& w : b.station.wajans) EXPECT_EQ(w->zone, Scoring::perfect_zone(true));
    for (const auto& w : a.station.wajans) EXPECT_EQ(w->zone, Scoring::perfect_zone(false));
    // Exact equality is meant here: these values must not be scaled at all, not even by a rounding
    // error.
    EXPECT_EQ(a.time_left, b.time_left);
    EXPECT_EQ(a.spawn_timer, b.spawn_timer);
    EXPECT_EQ(a.env.patience_mult, b.env.patience_mult);
    EXPECT_EQ(a.station.cook_time * a.station.cook_mult, b.station.cook_time * b.station.cook_mult);
    // The loop indexes both lists by the same i, so a difference in length has to stop the test.
    ASSERT_EQ(a.cards.size(), b.cards.size());
    for (size_t i = 0; i < a.cards.size(); ++i) {
        const Customer& x = *a.cards[i]->customer();
        const Customer& y = *b.cards[i]->customer();
        EXPECT_EQ(x.type, y.type);
        EXPECT_EQ(x.order->toppings, y.order->toppings);
        EXPECT_EQ(x.order->spice, y.order->spice);
        EXPECT_EQ(x.price, y.price);
        EXPECT_EQ(x.tip_mult, y.tip_mult);
        EXPECT_DOUBLE_EQ(y.patience, x.patience * 1.5) << x.type;
        // The card's own maximum must grow with the customer's patience, or the two would disagree
        // about how much waiting is left.
        EXPECT_DOUBLE_EQ(b.cards[i]->patience_max(), a.cards[i]->patience_max() * 1.5);
    }
}

TEST(RelaxedMode, ADishLiftedPastTheOrdinaryZoneIsPerfectOnlyWhenRelaxed) {
    for (bool relaxed : {false, true}) {
        Game g(relaxed);
        Main& m = *g.main;
        m._start_day();
        m._spawn_customer();
        CustomerCard& card = *m.cards.back();
        // A copy, so the dish is cooked from the order as it stood, whatever serving does to the
        // card's customer.
        const Order order = *card.customer()->order;
        std::vector<ServeResult> served;
        // Subscribed before serving, since the result is collected through this event.
        g.svc->events.order_served.subscribe([&](ServeResult& r) { served.push_back(r); });
        Wajan* w = m.station.free_wajan();
        ASSERT_NE(w, nullptr);
        w->start(order.toppings, order.spice, 5.0, order.style, order.drink);
        // Set by hand between start and lift, in place of waiting for the cooking. The value 0.9
        // is past the ordinary end of 0.85 but within the relaxed end of 0.9125.
        w->doneness = 0.9;
        w->lift();
        EXPECT_EQ(w->dish().grade, relaxed ? "pas" : "lewat");
        card.press_serve();
        ASSERT_EQ(served.size(), 1u);
        EXPECT_EQ(served[0].grade, relaxed ? "pas" : "lewat");
        EXPECT_TRUE(served[0].correct);  // an overdone dish is still eaten
    }
}
