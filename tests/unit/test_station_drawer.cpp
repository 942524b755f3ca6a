// StationDrawer: the world screen's drawer — the order bar of the target, the bowl compared with
// it, the tiles' borders and the big button that follows the active wok.
#include <gtest/gtest.h>

#include <set>

#include "game/station_drawer.h"
#include "station_fixture.h"

namespace {

// The station in the drawer layout, and the drawer that shows it.
class DrawerTest : public StationTest {
protected:
    // The base class has made the station by the time this body runs. The drawer layout is
    // switched on before the StationDrawer is built on the station, and each test then calls setup
    // itself.
    DrawerTest() {
        station->drawer = true;
        drawer = std::make_unique<StationDrawer>(*station);
    }
    // Declared in the derived class, so it is destroyed before the station it refers to.
    std::unique_ptr<StationDrawer> drawer;
};

}  // namespace

TEST_F(DrawerTest, SetTargetEveryFrameChangesNothingUntilTheOrderDoes) {
    setup(1);
    int changes = 0;
    QObject::connect(drawer.get(), &StationDrawer::target_changed, [&] { ++changes; });
    EXPECT_FALSE(drawer->has_target());

    auto o = std::make_shared<Order>(order({"ceker"}, 2));
    // Ten frames with the same target count as one change. The index starts at 0 and the bar
    // counts from 1, so 0 of 2 reads "1/2".
    for (int i = 0; i < 10; ++i) station->set_target("Rina", o, 0, 2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(drawer->order_bar_text(), "Rina (1/2):");
    EXPECT_TRUE(drawer->target_step_enabled());
    EXPECT_EQ(drawer->target_spice_text(), "x2");

    // The pointer stays the same, so only a comparison of the order's contents can notice this.
    o->spice = 0;  // the customer changed the order in place
    station->set_target("Rina", o, 0, 2);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(drawer->target_spice_text(), "tidak pedas");

    // With a single order there is nothing to step to. The new count is the third change and
    // clearing the target below is the fourth.
    station->set_target("Rina", o, 0, 1);
    EXPECT_FALSE(drawer->target_step_enabled());
    station->set_target("", nullptr, 0, 0);
    EXPECT_FALSE(drawer->has_target());
    EXPECT_EQ(drawer->order_bar_text(), "Belum ada pesanan");
    EXPECT_EQ(changes, 4);

    std::vector<int> steps;
    station->target_step.subscribe([&](int s) { steps.push_back(s); });
    // The station only passes the step on to its subscribers; which order comes next is decided by
    // them.
    station->step_target(-1);
    station->step_target(1);
    EXPECT_EQ(steps, (std::vector<int>{-1, 1}));
}

TEST_F(DrawerTest, DrawerComparesTheBowlWithTheTarget) {
    setup(1, true);
    auto o = std::make_shared<Order>(order({"bakso", "ceker"}, 1, "kuah"));
    station->set_target("Rina", o, 0, 1);
    // An empty bowl gets no verdict, although it does not match the order either.
    EXPECT_EQ(drawer->summary_text(), "");
    EXPECT_EQ(drawer->spice_text(), "Pedas 0 / 1");
    EXPECT_EQ(drawer->spice_color(), "#fff3e0");
    EXPECT_EQ(drawer->main_color(), "#5d4037");  // MASAK, disabled
    EXPECT_FALSE(drawer->second_enabled());

    station->add_topping("ceker");
    EXPECT_EQ(drawer->summary_text(), "Belum cocok dengan pesanan.");
    EXPECT_EQ(drawer->summary_color(), "#5d2e0c");
    EXPECT_EQ(drawer->main_color(), "#6d4c41");
    auto rel = [&](int i) { return drawer->relation(station->controls()[size_t(i)]); };
    // Controls 0, 1 and 2 are ceker, bakso and sosis: in the bowl and ordered, ordered but
    // missing, and neither. Adding sosis, which nobody ordered, turns the last one bad.
    EXPECT_EQ(rel(0), "good");
    EXPECT_EQ(rel(1), "need");
    EXPECT_EQ(rel(2), "plain");
    station->add_topping("sosis");
    EXPECT_EQ(rel(2), "bad");
    // Taken out again, since one topping too many would keep the bowl from matching.
    station->remove_topping("sosis");

    station->add_topping("bakso");
    station->add_chili();
    EXPECT_TRUE(station->bowl_matches_target());
    EXPECT_EQ(drawer->summary_text(), "Cocok dengan pesanan Rina! Tekan Masak.");
    EXPECT_EQ(drawer->summary_color(), "#2e7d32");
    EXPECT_EQ(drawer->spice_text(), "Pedas 1 / 1");
    EXPECT_EQ(drawer->spice_color(), "#a5d6a7");
    EXPECT_EQ(drawer->main_text(), "MASAK");
    EXPECT_EQ(drawer->main_color(), "#43a047");
    EXPECT_EQ(drawer->main_icon(), "ui_cook");
}

TEST_F(DrawerTest, DrawerBigButtonFollowsTheActiveWok) {
    // Set before setup, so that the woks are made for serving.
    station->serve_from_wok = true;
    setup(1);
    EXPECT_FALSE(drawer->wok_cards_visible());  // a single wok: no wok cards in the drawer
    int bounces = 0;
    QObject::connect(drawer.get(), &StationDrawer::main_bounced, [&] { ++bounces; });
    EXPECT_TRUE(station->wajans[0]->card_only);
    EXPECT_TRUE(station->wajans[0]->serve_mode);

    Wajan* w = cook({"ceker"});
    // A step of zero time lets the drawer see the filled wok without cooking it further.
    station->update(0.0);
    struct Case {
        double doneness;
        const char* text;
        const char* colour;  // "" where it pulses
    };
    // The text changes somewhere between 0.3 and 0.6 and again between 0.85 and 0.9; 0.6 and 0.85
    // lie in the same zone.
    const Case cases[] = {
        {0.3, "ANGKAT (belum)", "#8d6e63"}, {0.6, "ANGKAT SEKARANG!", ""}, {0.85, "ANGKAT SEKARANG!", ""},
        {0.9, "ANGKAT! GOSONG!", "#c62828"},
    };
    for (const Case& c : cases) {
        // Doneness is set by hand and followed by a single frame, too short to carry the wok into
        // the next zone.
        w->doneness = c.doneness;
        station->update(1.0 / 60);
        EXPECT_EQ(drawer->main_text(), c.text) << c.doneness;
        EXPECT_EQ(drawer->main_icon(), "ui_lift");
        EXPECT_EQ(drawer->second_text(), "Ulang");
        EXPECT_TRUE(drawer->main_enabled());
        if (*c.colour) {
            EXPECT_EQ(drawer->main_color(), c.colour);
        }
    }
    // in the green zone the colour pulses between the two greens
    w->doneness = 0.7;
    std::set<QString> shades;
    for (int i = 0; i < 30; ++i) {
        station->update(1.0 / 60);
        shades.insert(drawer->main_color());
        // These are string comparisons. They work because the colours are lower-case hex of equal
        // length, where digits sort before letters, so the red part decides first.
        EXPECT_GE(drawer->main_color(), "#2e7d32");
        EXPECT_LE(drawer->main_color(), "#66bb6a");
    }
    // Half a second of frames has to give more than five shades, so a plain switch between the two
    // greens would fail.
    EXPECT_GT(shades.size(), 5u);

    station->main_action();  // lift
    EXPECT_EQ(drawer->main_text(), "SAJIKAN");
    EXPECT_EQ(drawer->main_color(), "#f9a825");
    EXPECT_EQ(drawer->main_icon(), "ui_serve");
    EXPECT_EQ(drawer->second_text(), "Buang");
    EXPECT_TRUE(drawer->second_enabled());
    // MASAK -> ANGKAT (belum) -> SEKARANG -> GOSONG -> SEKARANG -> SAJIKAN: one bounce per new text
    EXPECT_EQ(bounces, 5);
}

