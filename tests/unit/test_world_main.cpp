// The street screen's controller, headless: WorldMain driven by _process with fixed frames on the
// shipped catalog — the layout and visibility rules, input and the action button, the cooking
// panel, the gate and the market trip, the stall's rebuild, and serving customers and regulars.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/json_util.h"
#include "core/util.h"
#include "game/scoring.h"
#include "game/world_main.h"
#include "services/services.h"
#include "test_support.h"

namespace {

// The frame length for every step the tests drive by hand; the helpers below turn seconds into a
// count of these frames.
constexpr double DT = 1.0 / 60.0;

// Members are destroyed in reverse order, so the screen goes before the services it refers to, and
// the temporary directory goes last. `world` is borrowed from `game` and is valid only until the
// next make(), which sets it again.
struct WorldMainTest : ::testing::Test {
    TempDir dir;
    std::unique_ptr<Services> svc;
    std::unique_ptr<WorldMain> game;
    StreetWorld* world = nullptr;

    void SetUp() override { make(); }

    // npcs: replaces the catalog's regulars section before the screen is made.
    // without_lines: the shipped catalog without its lines file.
    void make(const Json* npcs = nullptr, bool without_lines = false) {
        // The old screen holds a reference to the old services, so it has to go before `svc` is
        // replaced. This matters because tests call make() again after SetUp has already run it.
        game.reset();
        if (without_lines) {
            // Copies every shipped JSON file except lines.json into the temporary directory, which
            // then serves as the catalog root. The shipped data is only read.
            QDir from(source_dir() + "/data");
            for (const QString& f : from.entryList({"*.json"}, QDir::Files))
                if (f != "lines.json") {
                    QFile in(from.filePath(f));
                    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
                    dir.write("data/" + f, in.readAll().toStdString());
                }
            svc = std::make_unique<Services>(dir.path() + "/");
        } else {
            svc = std::make_unique<Services>();
        }
        // Saves go under the temporary directory, so a test neither reads nor overwrites a
        // player's files.
        svc->saves.set_paths(dir.path() + "/user/save");
        svc->saves.sync_to_disk = false;
        if (npcs) svc->data.npcs = *npcs;
        // A fixed seed makes the choice among alternative lines repeat from run to run.
        svc->data.seed_lines(3);
        game = std::make_unique<WorldMain>(*svc, nullptr, 5);
        game->start(11);
        // Fixes the starting value that the stall rebuild test later changes to "m"; without a
        // known start that change might be no change at all.
        svc->state.player["gender"] = "f";
        world = game->world;
    }

    // Adding 0.5 rounds to the nearest frame: 0.2 seconds is 12 frames even if the division lands
    // just under 12, and frames(DT) is exactly one. Outside service it runs nothing, and it stops
    // early if the day ends.
    void frames(double seconds) {
        for (int i = 0; i < int(seconds / DT + 0.5) && game->phase == Main::Phase::SERVICE; ++i) game->_process(DT);
    }

    // Tests the condition before each frame, so one that already holds costs no time, and the
    // state is left exactly as it was on the frame that made it true. Tests rely on this to read
    // values that change on the next frame.
    template <class F>
    bool run_until(F done, double seconds) {
        for (int i = 0; i < int(seconds / DT) && game->phase == Main::Phase::SERVICE; ++i) {
            if (done()) return true;
            game->_process(DT);
        }
        // Checked once more so that the result of the last frame counts, and also when service
        // ended before the time ran out.
        return done();
    }

    // Walks the seller to a point by the street's own planned walk.
    bool walk(Vec3d to, double seconds = 20) {
        // Steering and a planned walk compete for the seller, so the stick is centred first.
        game->set_stick(0, 0);
        world->move_input = {};  // last frame's steering would cancel the walk
        world->walk_to(to);
        // Gives false when the walk is still going after the time limit or when service ends on
        // the way, so callers assert on the result.
        return run_until([&] { return world->waypoints().empty() && !world->pending_target(); }, seconds);
    }

    // A customer of the given type arrives now and reaches its wait spot.
    CustomerCard& arrive(const char* type = "mahasiswa") {
        game->spawn_timer = 1000;  // nobody else comes meanwhile
        game->_spawn_customer(svc->data.customer_type(type));
        // The new card is the last one. Cards are held through pointers, so the returned reference
        // stays good when later arrivals extend the list, but not once this customer has been
        // served or has left.
        CustomerCard& card = *game->cards.back();
        const int key = card.key();
        // Real frames pass here, so the day's clock and the other customers' patience run on while
        // this one walks up.
        EXPECT_TRUE(run_until([&] { return world->customer_arrived(key); }, 20));
        return card;
    }

    // A ready dish in a free wok: exactly the order, or with a spice too many.
    Wajan& cook_for(const Order& o, bool correct = true, double doneness = 0.7) {
        Wajan* w = game->station.free_wajan();
        EXPECT_NE(w, nullptr);
        // Toppings, style and drink are the same either way; only the spice differs. An order with
        // spice 0 gets a dish with spice 1 when `correct` is false.
        w->start(o.toppings, correct ? o.spice : o.spice + 1, 5.0, o.style, o.drink);
        // Doneness is set directly instead of cooking for some seconds. The default 0.7 lies in
        // the zone the wok strip marks PAS, and it has to be in place before lift() turns the wok
        // into a ready dish.
        w->doneness = doneness;
        w->lift();
        return *w;
    }

    // Finds the first departing figure whose bubble is exactly this line, or null when there is
    // none. The pointer is borrowed from the street's list, so use it before running more frames.
    const Actor* leaving_with(const std::string& line) const {
        for (const auto& l : world->leaving())
            if (l->fig->bubble_text() == line) return l->fig.get();
        return nullptr;
    }

    // Joins text and colour with a bar so that one comparison covers both; the order is that of
    // the street's own list.
    std::vector<std::string> popup_texts() const {
        std::vector<std::string> out;
        for (const auto& p : world->popups()) out.push_back(p.text + "|" + p.colour);
        return out;
    }

    // The shipped lines of a key, as the catalog file holds them.
    static Json lines_of(const std::string& key) {
        QFile f(source_dir() + "/data/lines.json");
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return jsonu::list(Json::parse(f.readAll().toStdString()), key);
    }

    // Which of several lines is shown is a matter of chance, so a text passes if it equals any
    // line of the key, each put through the catalog's own txt() first.
    static bool has_line(const Services& s, const std::string& key, const std::string& text) {
        for (const Json& l : lines_of(key))
            if (s.data.txt(l) == text) return true;
        return false;
    }
};

}  // namespace

TEST_F(WorldMainTest, PanelOpenFoldedAndClosedDecideWhatShowsAndWhetherTheSellerWalks) {
    game->_start_day();
    struct Case {
        const char* name;
        bool open, fold;
        bool stick, action, strip, message, walks;
        // The shift is half the covered width over 1080, times 11: for the open panel 800 * 0.5 =
        // 400, 400 / 1080 = 0.370, and 0.370 * 11 = 4.074. The folded column uses 230 and gives
        // 1.171; its action button also moves left by that 230, from 1630 to 1400.
        double shift, action_x, cards_right;
    };
    const Case cases[] = {
        {"closed", false, false, true, true, true, true, true, 0.0, 1630, 470},
        {"open", true, false, false, false, false, false, false, 800 * 0.5 / 1080 * 11.0, 1630, 820},
        {"folded", true, true, true, true, false, true, true, 230 * 0.5 / 1080 * 11.0, 1400, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass has to begin at the stove with the panel closed: the panel opens only there,
        // and the fold of the pass before must not carry over.
        world->reset_seller();
        game->_close_cooking();
        if (c.open) game->_open_cooking();
        if (c.fold) game->_set_fold(true);
        EXPECT_EQ(game->cooking_open(), c.open);
        EXPECT_EQ(game->stick_visible(), c.stick);
        EXPECT_EQ(game->action_visible(), c.action);
        EXPECT_EQ(game->wok_strip_visible(), c.strip);
        EXPECT_EQ(game->message_visible(), c.message);
        EXPECT_NEAR(world->frame_shift_x, c.shift, 1e-9);
        EXPECT_DOUBLE_EQ(game->action_rect().x(), c.action_x);
        EXPECT_DOUBLE_EQ(1920 - game->cards_rect().right(), c.cards_right);

        // The D key steers right-and-down the screen; the seller moves only when not blocked.
        const Vec3d before = world->player.position;
        game->key_down(Qt::Key_D);
        frames(0.2);
        game->key_up(Qt::Key_D);
        // One frame with the key up, so the steering of the last frame is cleared before the
        // seller is put back.
        frames(DT);
        EXPECT_EQ(flat_distance(before, world->player.position) > 0.05, c.walks);

        // The action keys act only with the panel closed: back at the stove, E opens it.
        world->reset_seller();
        frames(DT);
        game->key_down(Qt::Key_E);
        game->key_up(Qt::Key_E);
        // Closed, E opens the panel; open, it changes nothing and the panel stays unfolded, so
        // both give true. Folded, the panel counts as open but also as folded, which gives false.
        EXPECT_EQ(game->cooking_open() && !game->folded(), c.open ? !c.fold : true) << "E with the panel " << c.name;
        if (c.fold) {
            EXPECT_TRUE(game->folded()) << "the action key does nothing while folded";
        }
    }
    EXPECT_NEAR(800 * 0.5 / 1080 * 11.0, 4.074, 1e-3);
    EXPECT_NEAR(230 * 0.5 / 1080 * 11.0, 1.171, 1e-3);
}

// Key A stays down for the whole test, so -1 shows up whenever the stick gives way and any other
// value comes from the stick.
TEST_F(WorldMainTest, TheStickWinsOverTheKeysUnlessInItsDeadZone) {
    game->key_down(Qt::Key_A);
    game->set_stick(0.05, 0.0);
    EXPECT_DOUBLE_EQ(game->_steering().x, -1.0) << "a stick below 0.1 lets the keys steer";
    game->set_stick(0.5, 0.0);
    // The stick's value is passed on as it is, so half a push steers at half strength, unlike a
    // key's full 1.
    EXPECT_DOUBLE_EQ(game->_steering().x, 0.5);
    game->set_stick(std::nan(""), 0.0);
    EXPECT_DOUBLE_EQ(game->_steering().x, -1.0) << "a broken stick value is no steering";
    // Outside service the street gets no steering.
    game->set_stick(1.0, 0.0);
    // No day has been started, so frames() would run nothing here and the frame has to be driven
    // directly.
    game->_process(DT);
    EXPECT_DOUBLE_EQ(world->move_input.length(), 0.0);
}

// The table checks the pure mapping from what is in reach to the button's look. Only for a
// customer does a ready dish matter, turning Ngobrol into Sajikan; with nothing in reach a dish
// still leaves the button blank and grey.
TEST_F(WorldMainTest, ActionButtonFollowsWhatIsInReach) {
    using I = StreetWorld::Interaction;
    struct Case {
        const char* kind;
        bool dish;
        const char* label;
        const char* icon;
        const char* color;
    };
    const Case cases[] = {
        {"stove", false, "Masak", "ui_cook", "#e64a19"},     {"shelf", false, "Stok", "ui_stock", "#f9a825"},
        {"pasar", false, "Belanja", "ui_cart", "#00897b"},   {"customer", true, "Sajikan", "ui_serve", "#43a047"},
        {"customer", false, "Ngobrol", "", "#1e88e5"},       {"neighbor", false, "Ngobrol", "", "#1e88e5"},
        {"", true, "", "", "#757575"},
    };
    for (const Case& c : cases) {
        I it;
        it.kind = c.kind;
        const WorldMain::ActionLook look = WorldMain::_action_look(it, c.dish);
        EXPECT_EQ(look, (WorldMain::ActionLook{c.label, c.icon, c.color})) << c.kind << " dish " << c.dish;
    }

    // In the street: at the stove the button cooks and opens the panel; away from it, nothing.
    game->_start_day();
    frames(DT);
    EXPECT_EQ(game->action_label().toStdString(), "Masak");
    game->press_action();
    EXPECT_TRUE(game->cooking_open());
    game->_close_cooking();
    // This point is beyond the reach of the stove and of everything else the button acts on.
    ASSERT_TRUE(walk({7.0, 0, 0.8}));
    frames(DT);
    EXPECT_EQ(game->action_label().toStdString(), "");
    // The message line may still hold an earlier text, so the test compares before and after
    // instead of expecting it to be empty.
    const QString before = game->feedback();
    game->press_action();
    EXPECT_FALSE(game->cooking_open());
    EXPECT_EQ(game->feedback(), before) << "nothing in reach does nothing";
}

TEST_F(WorldMainTest, CookingPanelOpensOnlyAtTheStoveAndClosesWhenTheSellerLeaves) {
    game->_start_day();
    // A spot away from the stove: the request to open is refused with a message telling the player
    // to walk to the stove, and no panel appears.
    ASSERT_TRUE(walk({3.0, 0, 2.0}));
    game->_open_cooking();
    EXPECT_FALSE(game->cooking_open());
    EXPECT_EQ(game->feedback().toStdString(), "Jalan ke kompor dulu.");

    ASSERT_TRUE(walk(StreetWorld::STOVE_SPOT));
    ASSERT_FALSE(game->_away);
    game->_open_cooking();
    game->_set_fold(true);
    ASSERT_TRUE(game->folded());
    // Kept so that the automatic closing below can be shown to leave the message line alone.
    const QString said = game->feedback();
    // Folded, the seller may walk: leaving the stove closes the panel and sets the seller away.
    game->set_stick(0.0, 1.0);
    // Waits for the seller to count as away instead of for a fixed distance, so the test does not
    // depend on how far the stove reaches.
    ASSERT_TRUE(run_until([&] { return game->_away; }, 3));
    game->set_stick(0.0, 0.0);
    EXPECT_FALSE(game->cooking_open());
    EXPECT_DOUBLE_EQ(world->frame_shift_x, 0.0);
    EXPECT_EQ(game->feedback(), said) << "no message on leaving the stove";

    // The back button closes an open panel first, and only that.
    ASSERT_TRUE(walk(StreetWorld::STOVE_SPOT));
    game->_open_cooking();
    // A true result means the press was used up by the panel, which is why the pause overlay must
    // still be hidden.
    EXPECT_TRUE(game->back_pressed());
    EXPECT_FALSE(game->cooking_open());
    EXPECT_FALSE(game->pause_overlay.visible);
}

TEST_F(WorldMainTest, FoldedColumnAndWokStripFollowEachWok) {
    svc->state.tier = 1;
    game->_start_day();
    game->_open_cooking();
    game->_set_fold(true);
    ASSERT_GE(game->station.wajans.size(), 1u);
    Wajan& w = *game->station.wajans[0];
    // The wok is driven by hand and no frames run in this test, so doneness and stir keep exactly
    // the values set below.
    w.start({"telur"}, 0, 5.0);
    // the colour of each zone, and its word for the colour-safe cues
    struct Case {
        double doneness;
        const char* button_color;
        const char* strip_color;
        int zone;
        const char* mark;
    };
    // 0.3 is under the zone, 0.7 in it and 0.9 past it, giving zones 0, 1 and 2. The column's
    // button and the strip use different colours for the same zone, while the number and the word
    // are shared.
    for (const Case& c : {Case{0.3, "#8d6e63", "#fff3e0", 0, "MENTAH"}, Case{0.7, "#2e7d32", "#a5d6a7", 1, "PAS"},
                          Case{0.9, "#c62828", "#ff8a80", 2, "GOSONG"}}) {
        w.doneness = c.doneness;
        w.stir = 1.0;  // stirred: no "ADUK!"
        game->_update_mini();
        game->_update_wok_strip();
        EXPECT_EQ(game->_mini[0].label, "Wajan 1: masak");
        EXPECT_EQ(game->_mini[0].button, "ANGKAT!");
        EXPECT_EQ(game->_mini[0].button_color, c.button_color) << c.doneness;
        EXPECT_EQ(game->_strip[0].color, c.strip_color) << c.doneness;
        EXPECT_EQ(game->_mini[0].zone, c.zone) << c.doneness;
        EXPECT_EQ(game->_mini[0].mark, c.mark) << c.doneness;
        EXPECT_EQ(game->_strip[0].zone, c.zone) << c.doneness;
        EXPECT_EQ(game->_strip[0].mark, std::string("Wajan 1: ") + c.mark) << c.doneness;
    }
    // The call to stir takes the place of the zone display: the zone becomes -1 and the word
    // empty, even though doneness is still 0.9.
    w.stir = 0.0;  // a wok that wants stirring says so, with no zone word
    game->_update_wok_strip();
    EXPECT_EQ(game->_strip[0].label, "Wajan 1: ADUK!");
    EXPECT_EQ(game->_strip[0].zone, -1);
    EXPECT_EQ(game->_strip[0].mark, "");
    w.stir = 1.0;
    w.doneness = 0.7;
    // What the press does depends on the wok's state: it lifts a cooking wok here and unfolds the
    // panel for an empty one further down. The checks that follow read the column without calling
    // _update_mini(), so the press has to refresh it itself.
    game->_mini_pressed(0);
    EXPECT_EQ(w.state, Wajan::READY) << "the column's button lifts a cooking wok";
    EXPECT_EQ(game->_mini[0].label, "Wajan 1: SIAP");
    EXPECT_EQ(game->_mini[0].button, "SAJIKAN");
    // Emptying the wok from outside does not refresh the column, hence the explicit update before
    // its button is read.
    w._toss();
    game->_update_mini();
    EXPECT_EQ(game->_mini[0].button, "Buka");
    game->_mini_pressed(0);
    EXPECT_FALSE(game->folded()) << "an empty wok's button unfolds the panel";
    EXPECT_TRUE(game->cooking_open());
}

// The relaxed mode on the street: a customer waits half as long again as the day's conditions
// say, and the woks' green zone is the wider one, in the folded column's and the
// strip's colours too.
TEST_F(WorldMainTest, RelaxedStreetCustomersWaitLongerAndTheZoneIsWider) {
    for (const bool relaxed : {false, true}) {
        // Each pass needs fresh services and a fresh screen; references into the previous ones are
        // dead after this call.
        make();
        svc->state.tier = 1;
        // Set before the day starts, because the day takes its relaxed flag, the patience of its
        // customers and the zone of its woks from this setting.
        svc->state.settings["relaxed"] = relaxed;
        game->_start_day();
        EXPECT_EQ(game->relaxed_today, relaxed);
        const CustomerCard& card = arrive("pekerja");
        const double own = jsonu::num(svc->data.customer_type("pekerja"), "patience", 0.0);
        ASSERT_GT(own, 0);
        // With an own patience of 40 and a day multiplier of 1, an ordinary customer gets 40 and a
        // relaxed one 60. The card's maximum has to be the same number, or its patience bar would
        // not start full.
        EXPECT_DOUBLE_EQ(card.customer()->patience, own * game->env.patience_mult * (relaxed ? 1.5 : 1.0));
        EXPECT_DOUBLE_EQ(card.patience_max(), card.customer()->patience);
        // The station and each of its woks hold their own zone, so both are compared with the one
        // Scoring gives for this mode.
        EXPECT_EQ(game->station.zone, Scoring::perfect_zone(relaxed));
        for (const auto& w : game->station.wajans) EXPECT_EQ(w->zone, Scoring::perfect_zone(relaxed));
        // 0.9 is past the ordinary zone but inside the relaxed one
        game->_open_cooking();
        game->_set_fold(true);
        Wajan& w = *game->station.wajans[0];
        w.start({"telur"}, 0, 5.0);
        w.doneness = 0.9;
        w.stir = 1.0;
        game->_update_mini();
        game->_update_wok_strip();
        EXPECT_EQ(game->_mini[0].zone, relaxed ? 1 : 2);
        EXPECT_EQ(game->_strip[0].color, relaxed ? "#a5d6a7" : "#ff8a80");
    }
}

// Reduced motion on the street: a popup after a serve fades in where it appears and never rises,
// the marker's cone stands still; with motion both move.
TEST_F(WorldMainTest, ReducedMotionKeepsPopupsAndTheMarkerStill) {
    for (const bool still : {false, true}) {
        make();
        svc->state.settings["reduce_motion"] = still;
        game->_start_day();
        CustomerCard& first = arrive();
        CustomerCard& second = arrive("pekerja");
        frames(DT);
        EXPECT_EQ(world->still, still);
        cook_for(*first.customer()->order);
        first.press_serve();
        ASSERT_FALSE(world->popups().empty());
        // A copy, because the popup in the list ages with the frames below and its first state is
        // needed for comparison.
        const StreetWorld::Popup born = world->popups().front();
        cook_for(*second.customer()->order);  // the marker goes over the next customer
        // Lets the marker settle over the second customer first, so that the two cone readings are
        // taken over the same customer.
        frames(0.1);
        const Vec3d cone_a = world->marker().cone;
        const double yaw_a = world->marker().cone_yaw;
        frames(0.2);
        ASSERT_FALSE(world->popups().empty());
        // By now 0.1 + 0.2 = 0.3 seconds have passed since the serve, and the front popup is
        // expected to still be the one copied above.
        const StreetWorld::Popup& later = world->popups().front();
        ASSERT_TRUE(world->marker().visible);
        EXPECT_EQ(born.rises, !still);
        if (still) {
            EXPECT_DOUBLE_EQ(born.opacity(), 0.0) << "a still popup fades in";
            EXPECT_DOUBLE_EQ(later.opacity(), 1.0);
            EXPECT_DOUBLE_EQ(later.pos().y, born.pos().y) << "a still popup stays where it appeared";
            EXPECT_DOUBLE_EQ(world->marker().cone.y, cone_a.y);
            EXPECT_DOUBLE_EQ(world->marker().cone_yaw, yaw_a);
        } else {
            EXPECT_DOUBLE_EQ(born.opacity(), 1.0);
            EXPECT_GT(later.pos().y, born.pos().y + 0.5) << "a popup rises";
            EXPECT_NE(world->marker().cone_yaw, yaw_a) << "the cone spins";
        }
    }
}

// The day's 180 seconds stand for the six hours from 16:00 to 22:00, two minutes a second. With 45
// left, 135 have passed, which is 270 minutes and so 20:30. Time below zero stays at 22:00.
TEST_F(WorldMainTest, ClockRunsFromFourToTenAndTheQuestBarFollowsThePoints) {
    game->_start_day();
    struct Case {
        double left;
        const char* text;
    };
    for (const Case& c : {Case{180, "16:00"}, Case{90, "19:00"}, Case{0, "22:00"}, Case{-5, "22:00"}, Case{45, "20:30"}}) {
        game->time_left = c.left;
        EXPECT_EQ(game->_clock(), c.text) << c.left;
    }
    game->time_left = 90;
    game->_update_hud();
    EXPECT_EQ(game->time_text().toStdString(), "19:00");
    // Half the required points, rounded down, so the expected ratio is computed from the stored
    // integer and not taken to be 0.5.
    svc->state.qp = int(svc->quests.required_qp() / 2);
    game->_update_hud();
    EXPECT_NEAR(game->qp_ratio(), double(svc->state.qp) / double(svc->quests.required_qp()), 1e-9);
    EXPECT_NE(game->level_text().toStdString().find(std::to_string(svc->state.qp) + "/"), std::string::npos);
    // Far more points than any level asks for: the bar must stop at 1.
    svc->state.qp = 1 << 30;
    game->_update_hud();
    EXPECT_DOUBLE_EQ(game->qp_ratio(), 1.0);
}

TEST_F(WorldMainTest, TheGateClosesTheStallSendingEveryoneHomeOrCancelsLeavingAllAsItWas) {
    int left_events = 0;
    // Counts customer_left events. Closing the stall must raise none, since a customer sent home
    // is not one who lost patience.
    svc->events.customer_left.subscribe([&](Customer&) { ++left_events; });
    game->_start_day();
    arrive();
    arrive("pekerja");
    ASSERT_EQ(game->cards.size(), 2u);
    const int fame = svc->state.fame;

    // Half a unit short of the gate, so the last stretch is steered by the stick and the seller
    // really runs into it.
    ASSERT_TRUE(walk({StreetWorld::GANG_EXIT_X - 0.5, 0, 0.6}));
    game->set_stick(1.0, 1.0);  // straight on along the alley toward the gate
    ASSERT_TRUE(run_until([&] { return game->gate_overlay.visible; }, 5)) << "the locked gate asks";
    game->set_stick(0, 0);

    // Finds the button by its visible text and runs its action, the way a press on the overlay
    // does. Cancelling must leave customers, stall and lock untouched.
    const Entry* cancel = game->gate_overlay.body.find_text("Batal");
    ASSERT_NE(cancel, nullptr);
    ASSERT_TRUE(game->activate(game->gate_overlay, cancel->action));
    EXPECT_FALSE(game->gate_overlay.visible);
    EXPECT_EQ(game->cards.size(), 2u);
    EXPECT_FALSE(game->_stall_closed);
    EXPECT_TRUE(world->gate_locked);

    // Walking on into the gate does not ask again until the seller has walked back from it.
    game->set_stick(1.0, 1.0);
    frames(1.0);
    EXPECT_FALSE(game->gate_overlay.visible);
    game->set_stick(0, 0);
    // Two units back from the gate is far enough for it to ask again on the next approach.
    ASSERT_TRUE(walk({StreetWorld::GANG_EXIT_X - 2.0, 0, 0.6}));
    game->set_stick(1.0, 1.0);
    ASSERT_TRUE(run_until([&] { return game->gate_overlay.visible; }, 5));
    game->set_stick(0, 0);

    const Entry* go = game->gate_overlay.body.find_text("Tutup seblak & ke pasar");
    ASSERT_NE(go, nullptr);
    ASSERT_TRUE(game->activate(game->gate_overlay, go->action));
    EXPECT_TRUE(game->cards.empty());
    // Closing the stall costs nothing: no walk-out is counted, nothing counts as served and fame
    // stays, although both customers go home and the message counts them.
    EXPECT_EQ(game->stats.walkouts, 0);
    EXPECT_EQ(game->stats.served_total, 0);
    EXPECT_EQ(svc->state.fame, fame);
    EXPECT_EQ(left_events, 0);
    EXPECT_EQ(game->feedback().toStdString(), "Seblak tutup sementara. 2 pelanggan pulang.");
    EXPECT_NE(leaving_with("Yah, tutup..."), nullptr);
    EXPECT_FALSE(leaving_with("Yah, tutup...")->holding());
    EXPECT_TRUE(world->customer_keys().empty());
    EXPECT_TRUE(world->closed_shown());
    // The lock belongs to an open stall: it comes off on closing, so the seller can pass, and is
    // back once the stall reopens.
    EXPECT_FALSE(world->gate_locked);

    // Closed: nobody comes, however long the trip.
    game->spawn_timer = 0;
    // Nothing steers here; the trip through the gate to a market stall runs by itself after the
    // choice.
    ASSERT_TRUE(run_until([&] { return game->pasar_shown; }, 30)) << "the walk leads through the gate to a stall";
    EXPECT_TRUE(game->cards.empty());
    EXPECT_EQ(world->current_map(), "pasar");

    // Home again: the stall reopens and the next customer is due in two seconds.
    world->walk_home();
    ASSERT_TRUE(run_until([&] { return !game->_stall_closed; }, 40));
    // Read on the very frame the stall reopens, before the timer has begun to count down, hence an
    // exact 2.0.
    EXPECT_DOUBLE_EQ(game->spawn_timer, 2.0);
    EXPECT_EQ(game->feedback().toStdString(), "Seblak buka lagi!");
    EXPECT_TRUE(world->gate_locked);
    EXPECT_FALSE(world->closed_shown());
    // The extra 0.1 second is a few frames of slack over the two seconds due.
    ASSERT_TRUE(run_until([&] { return !game->cards.empty(); }, 2.1)) << "the first customer comes then";
}

TEST_F(WorldMainTest, MapChangeFadesAndTheMarketPanelOffersOnlyThisStallsGoods) {
    game->_start_day();
    // Closes the stall directly, without the gate's question, which has its own test.
    game->_close_stall();
    world->walk_to_pasar();
    ASSERT_TRUE(run_until([&] { return world->current_map() == "pasar"; }, 20));
    // run_until stops on the frame the map changes, when the fade has hardly begun to clear.
    EXPECT_GT(game->fade_opacity(), 0.9);
    EXPECT_EQ(game->feedback().toStdString(), "Pasar Pagi. Jalan ke lapak untuk belanja. Wajan di gerobak tetap masak!");
    frames(0.5);
    EXPECT_DOUBLE_EQ(game->fade_opacity(), 0.0) << "gone after 0.45 seconds";

    ASSERT_TRUE(run_until([&] { return game->pasar_shown; }, 20));
    const Json& stall = StreetWorld::stall_info(svc->data, world->pasar_stall());
    ASSERT_FALSE(stall.empty());
    EXPECT_EQ(game->_pasar_title(), svc->data.txt_of(stall, "name"));
    // These are pointers into the catalog, which is why a topping can be recognised below by
    // comparing addresses.
    const std::vector<const Json*> goods = game->_pasar_toppings();
    ASSERT_FALSE(goods.empty());
    for (const Json* t : goods) {
        const std::string id = jsonu::text(*t, "id");
        const Json& list = jsonu::list(stall, "goods");
        EXPECT_NE(std::find(list.begin(), list.end(), id), list.end()) << id;
    }
    // Asked for twice in a row because the hint must not be drawn anew each time the panel
    // refreshes.
    const std::string hint = game->_pasar_hint();
    EXPECT_EQ(hint, game->_pasar_hint()) << "the same line all day";
    EXPECT_NE(hint.find(": "), std::string::npos);

    // A topping this stall does not sell is not bought here.
    std::string other;
    // Picks a topping the tier allows but this stall lacks, so that a refusal can only come from
    // the stall's goods.
    for (const Json* t : svc->data.toppings_for_tier(svc->state.tier))
        if (std::none_of(goods.begin(), goods.end(), [&](const Json* g) { return g == t; })) other = jsonu::text(*t, "id");
    ASSERT_FALSE(other.empty());
    const int64_t money = svc->state.money;
    game->_on_buy_pasar(other);
    EXPECT_EQ(svc->state.money, money);
    game->_on_buy_pasar(jsonu::text(*goods.front(), "id"));
    // Buying an offered topping does cost money, which shows that the refusal above was not just a
    // purchase that never works.
    EXPECT_LT(svc->state.money, money);

    world->walk_home();
    ASSERT_TRUE(run_until([&] { return world->current_map() == "gang"; }, 20));
    EXPECT_EQ(game->feedback().toStdString(), "Kembali ke gang.");
}

// The changes add up from case to case, since the state is not reset between them. Each one is
// judged only by whether the scene revision moves between two calls of _show_prep().
TEST_F(WorldMainTest, StallIsRebuiltWhenItsMakeUpChangesButNotForStock) {
    GameState& s = svc->state;
    const std::string upgrade = jsonu::text(svc->data.upgrades.front(), "id");
    const std::string staff = jsonu::text(svc->data.staff.front(), "id");
    const std::string topping = jsonu::text(*svc->data.toppings_for_tier(1).front(), "id");
    struct Case {
        const char* what;
        std::function<void()> change;
        bool rebuilds;
    };
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"stock", [&] { s.inventory[topping] += 10; }, false},
        {"upgrade", [&] { s.upgrades.push_back(upgrade); }, true},
        {"staff", [&] { s.staff.push_back(staff); }, true},
        {"tier", [&] { s.tier = 2; }, true},
        {"gender", [&] { s.player["gender"] = "m"; }, true},
    };
    // The first showing sets the make-up that the "nothing" case is compared with; without it that
    // case could count the first build as a rebuild.
    game->_show_prep();
    for (const Case& c : cases) {
        const int revision = world->scene_revision();
        c.change();
        game->_show_prep();
        EXPECT_EQ(world->scene_revision() != revision, c.rebuilds) << c.what;
    }
}

TEST_F(WorldMainTest, ServingAtTheStoveOrNearTheCustomerButNotFromAfar) {
    game->_start_day();
    CustomerCard& card = arrive();
    const int key = card.key();
    cook_for(*card.customer()->order);
    // A card learns whether it can be served during a frame, so one has to pass after the dish is
    // ready.
    frames(DT);
    EXPECT_TRUE(card.can_serve()) << "at the stove the card's button serves";

    // Away from the stove and from the customer: the button is off and a request is refused.
    ASSERT_TRUE(walk({7.0, 0, 0.8}));
    ASSERT_TRUE(game->_away);
    EXPECT_FALSE(card.can_serve());
    // Tries both the button and the handler behind it: a request that gets past the disabled
    // button must be refused as well.
    card.press_serve();
    game->_on_serve_requested(card);
    EXPECT_EQ(game->cards.size(), 1u);
    EXPECT_EQ(game->stats.served_total, 0);
    EXPECT_TRUE(world->popups().empty());

    // Beside the customer the action button serves, with the money and the star popups.
    const Vec3d at = *world->customer_position(key);
    ASSERT_TRUE(walk({at.x, 0, at.z + 1.0}));
    frames(DT);
    ASSERT_TRUE(world->near_customer(key));
    ASSERT_EQ(game->action_label().toStdString(), "Sajikan");
    // The popup shows what this one serve added, so the expected amount is the difference in the
    // day's earnings and not the total.
    const int64_t earned = game->stats.earned;
    game->press_action();
    EXPECT_TRUE(game->cards.empty());
    EXPECT_EQ(game->stats.served_correct, 1);
    const std::vector<std::string> texts = popup_texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "+" + Util::rp(game->stats.earned - earned) + "|#a5ff6e");
    // Cuts the colour off again at the bar that popup_texts() put in, leaving the line that must
    // be one of the popup_3 lines.
    const std::string stars = texts[1].substr(0, texts[1].find('|'));
    EXPECT_TRUE(has_line(*svc, "popup_3", stars)) << stars;
    const Actor* thanks = leaving_with("Makasih!");
    ASSERT_NE(thanks, nullptr);
    EXPECT_TRUE(thanks->holding()) << "a served customer leaves with a bowl";
}

TEST_F(WorldMainTest, WrongDishAndWalkOutPopupsAndPartings) {
    game->_start_day();
    CustomerCard& wrong = arrive();
    // One spice too many makes the dish wrong. The customer takes it and says thanks all the same,
    // but only one popup appears instead of the two that follow a correct serve.
    cook_for(*wrong.customer()->order, false);
    wrong.press_serve();
    EXPECT_EQ(game->stats.wrong, 1);
    ASSERT_EQ(world->popups().size(), 1u);
    EXPECT_TRUE(has_line(*svc, "popup_wrong", world->popups()[0].text));
    EXPECT_EQ(world->popups()[0].colour, "#ff5252");
    const Actor* served = leaving_with("Makasih!");
    ASSERT_NE(served, nullptr) << "a wrong dish still leaves with a bowl";
    EXPECT_TRUE(served->holding());

    CustomerCard& bored = arrive();
    // One huge step instead of many frames. The walk-out is handled within the call, so the
    // counters and popups can be read straight after it.
    bored.update(1e6);  // patience runs out
    EXPECT_EQ(game->stats.walkouts, 1);
    ASSERT_FALSE(world->popups().empty());
    // The newest popup is the last one; the one from the wrong dish may still be in the list
    // before it.
    EXPECT_TRUE(has_line(*svc, "popup_walkout", world->popups().back().text));
    EXPECT_EQ(world->popups().back().colour, "#ff5252");
    const Actor* gone = leaving_with("Lama banget...");
    ASSERT_NE(gone, nullptr);
    EXPECT_FALSE(gone->holding());
}

TEST_F(WorldMainTest, MarkerAndTargetFollowTheWaitingCustomers) {
    game->_start_day();
    CustomerCard& a = arrive();
    CustomerCard& b = arrive("pekerja");
    CustomerCard& c = arrive("ibu_ibu");
    // make the three orders tell apart
    a.customer()->order->spice = 0;
    b.customer()->order->spice = 1;
    c.customer()->order->spice = 2;
    // The dish matches the second customer, so the marker skips the first in line and goes to the
    // second, in the colour for a match.
    cook_for(*b.customer()->order);
    frames(DT);
    EXPECT_EQ(world->marker().key, b.key());
    EXPECT_STREQ(world->marker().colour, "#76ff03");
    game->station.wajans[0]->_toss();
    Order nobody = *a.customer()->order;
    // The waiting orders have spice 0, 1 and 2, so 3 fits nobody. The marker then falls back to
    // the first customer, in another colour.
    nobody.spice = 3;
    cook_for(nobody);
    frames(DT);
    EXPECT_EQ(world->marker().key, a.key());
    EXPECT_STREQ(world->marker().colour, "#ffab40");

    // Stepping back from the first shows the last; forward from the last, the first.
    game->_target_i = 0;
    game->station.step_target(-1);
    EXPECT_EQ(game->station.target_index(), 2);
    EXPECT_EQ(game->station.target_count(), 3);
    EXPECT_EQ(game->station.target.name, c.customer()->name);
    game->station.step_target(1);
    EXPECT_EQ(game->station.target_index(), 0);
}

TEST_F(WorldMainTest, ServingFromAWokPicksTheMatchingCustomerOrSaysNobodyWaits) {
    game->_start_day();
    Order o;
    o.toppings = {jsonu::text(*svc->data.toppings_for_tier(1).front(), "id")};
    Wajan& w = cook_for(o);
    // With no customer at all the request only sets the station's message; the dish must not be
    // lost.
    game->_on_serve_wok(w);
    EXPECT_EQ(w.state, Wajan::READY) << "the dish stays in the wok";
    EXPECT_EQ(game->station.status(), "Belum ada pelanggan yang menunggu.");

    CustomerCard& a = arrive();
    CustomerCard& b = arrive("pekerja");
    // Different spice keeps the two orders apart even if their toppings happen to be equal, so the
    // dish for one can never fit the other.
    a.customer()->order->spice = 0;
    b.customer()->order->spice = 2;
    // Frees the wok that still holds the first dish, as cook_for() needs an empty one.
    w._toss();
    Wajan& for_b = cook_for(*b.customer()->order);
    game->_on_serve_wok(for_b);
    ASSERT_EQ(game->cards.size(), 1u);
    EXPECT_EQ(game->cards.front().get(), &a) << "the matching customer got it";
    EXPECT_EQ(game->stats.served_correct, 1);
    // The wok the serve was asked from is kept as a preference only during that serve; left set,
    // it would sway the next one.
    EXPECT_EQ(game->station.prefer_wok, nullptr);
}

TEST_F(WorldMainTest, CustomersWaitingAtTheDaysEndWalkOffEmptyHandedWithoutPenalty) {
    int left_events = 0;
    svc->events.customer_left.subscribe([&](Customer&) { ++left_events; });
    game->_start_day();
    arrive();
    arrive("pekerja");
    const int fame = svc->state.fame;
    // Half a frame of time is left, so the single frame below ends the day.
    game->time_left = DT / 2;
    game->_process(DT);
    ASSERT_EQ(game->phase, Main::Phase::SUMMARY);
    EXPECT_TRUE(world->customer_keys().empty());
    EXPECT_EQ(left_events, 0);
    EXPECT_EQ(svc->state.fame, fame);
    EXPECT_EQ(game->summary.stats.walkouts, 0);
    int home = 0;
    // Counts a figure only if it both says the closing line and carries no bowl; two customers
    // were waiting, so two must leave like this.
    for (const auto& l : world->leaving()) home += l->fig->bubble_text() == "Yah, tutup..." && !l->fig->holding();
    EXPECT_EQ(home, 2);
    EXPECT_FALSE(world->marker().visible);
    EXPECT_FALSE(world->gate_locked);
}

// Builds a customer by hand, so toppings, spice and drink are known and the whole order text can
// be written out in advance.
TEST_F(WorldMainTest, BubbleTellsTheOrderInTheTypesTemplate) {
    game->_start_day();
    Customer c;
    c.type = "mahasiswa";
    c.order = std::make_shared<Order>();
    ASSERT_FALSE(svc->data.drinks_for(5).empty());
    const Json& drink = *svc->data.drinks_for(5).front();
    c.order->toppings = {"telur", "ceker"};
    c.order->spice = 0;
    c.order->drink = jsonu::text(drink, "id");
    // The order reads as topping names joined by commas, then the spice, then the drink after a
    // plus, all in lower case. Spice 0 reads "gak pedes", and 2 further down reads "pedes 2".
    const std::string what = QString::fromStdString(svc->data.txt_of(svc->data.topping("telur"), "name") + ", " +
                                                    svc->data.txt_of(svc->data.topping("ceker"), "name") +
                                                    " gak pedes + " + svc->data.txt_of(drink, "name"))
                                 .toLower()
                                 .toStdString();
    const std::string bubble = game->_bubble_text(c);
    EXPECT_NE(bubble.find(what), std::string::npos) << bubble;
    bool templated = false;
    for (const Json& l : lines_of("bubble_mahasiswa")) {
        std::string t = svc->data.txt(l);
        const size_t at = t.find("%s");
        // Puts the order into each template of the type and compares the whole bubble. The check
        // for npos has to come first, since replace() throws on a position past the end.
        if (at != std::string::npos && t.replace(at, 2, what) == bubble) templated = true;
    }
    EXPECT_TRUE(templated) << bubble;
    c.order->spice = 2;
    c.order->toppings = {"no_such_topping"};
    EXPECT_NE(game->_bubble_text(c).find("no_such_topping pedes 2"), std::string::npos) << "an unknown topping shows its id";
}

// ---- regulars

namespace {

// A small regulars section in which only Rina can be picked: Hantu has a type no customer here
// has, and Tanpa has none. A chance of 1.0 makes the pick certain whenever a regular qualifies.
// Friendship 3 reaches the second level, with 1.5 times the tip and twice the patience.
Json one_regular(double chance = 1.0) {
    return Json{{"friend_levels", Json::parse(R"([{"min": 0, "name": "Kenalan"}, {"min": 3, "name": "Langganan",
                                                  "tip_mult": 1.5, "patience_mult": 2.0}])")},
                {"friend_max", 10},
                {"regular_chance", chance},
                {"regulars", Json::parse(R"([
                    {"id": "rina", "name": "Rina", "type": "mahasiswa", "lines": ["Halo!", "Balik lagi!"]},
                    {"id": "hantu", "name": "Hantu", "type": "pocong"},
                    {"id": "tanpa", "name": "Tanpa Tipe"}])")},
                {"names", {{"mahasiswa", Json::array({"Budi"})}}}};
}

}  // namespace

TEST_F(WorldMainTest, ARegularIsNeverWaitingTwiceAndUnknownTypesAreNeverPicked) {
    const Json npcs = one_regular();
    make(&npcs);
    game->_start_day();
    CustomerCard& first = arrive();
    EXPECT_EQ(first.customer()->npc_id, "rina");
    EXPECT_EQ(first.customer()->name, "Rina");
    EXPECT_EQ(first.customer()->tag, "Kenalan");
    EXPECT_TRUE(first.customer()->compact);
    CustomerCard& second = arrive();
    // Rina is the only regular of this type and is already in line, so even with a chance of 1.0
    // the second customer is an ordinary one, named from the type's name list.
    EXPECT_EQ(second.customer()->npc_id, "") << "Rina is already waiting";
    EXPECT_EQ(second.customer()->name, "Budi");
    for (const char* type : {"pekerja", "ibu_ibu", "ojol"}) {
        game->_spawn_customer(svc->data.customer_type(type));
        EXPECT_EQ(game->cards.back()->customer()->npc_id, "") << type;
    }
    // Tanpa has no type either, so a plain comparison of two empty types would match them; the
    // empty id shows that it does not.
    Customer typeless;  // a customer of no known type is never a regular
    game->_decorate_customer(typeless);
    EXPECT_EQ(typeless.npc_id, "");
}

TEST_F(WorldMainTest, FriendshipGrowsForWellServedRegularsAndShrinksOnAWalkOut) {
    const Json npcs = one_regular();
    make(&npcs);
    // One point short of the second level, so a single good serve crosses the limit of 3 and the
    // announcement appears.
    svc->state.npcs = Json{{"rina", {{"f", 2}, {"visits", 5}}}};
    game->_start_day();
    CustomerCard& rina = arrive();
    ASSERT_EQ(rina.customer()->npc_id, "rina");
    cook_for(*rina.customer()->order);
    rina.press_serve();
    ASSERT_EQ(game->stats.served_correct, 1);
    EXPECT_EQ(game->book.friendship("rina"), 3);
    const std::string said = game->feedback().toStdString();
    EXPECT_NE(said.find("  Rina sekarang Langganan kamu!"), std::string::npos) << said;

    // Now a regular: more patience and a bigger tip; a walk-out costs a point.
    CustomerCard& again = arrive();
    ASSERT_EQ(again.customer()->npc_id, "rina");
    // The level's factor comes on top of the day's: with a patience of 40 and a day multiplier of
    // 1 she waits 80.
    EXPECT_DOUBLE_EQ(again.customer()->patience,
                     svc->data.customer_type("mahasiswa").value("patience", 40.0) * game->env.patience_mult * 2.0);
    EXPECT_DOUBLE_EQ(again.customer()->tip_mult, svc->data.customer_type("mahasiswa").value("tip_mult", 1.0) * 1.5);
    game->_talk_to_customer(again.key());
    EXPECT_EQ(game->feedback().toStdString(), "Rina: Balik lagi!");
    // The walk-out takes back the point just earned, from 3 to 2.
    again.update(1e6);
    EXPECT_EQ(game->book.friendship("rina"), 2);
    // Five visits before and two now: the one that ended in a walk-out counts as well.
    EXPECT_EQ(jsonu::whole(game->book.entry("rina"), "visits", 0), 7);
}

TEST_F(WorldMainTest, WronglyTypedFriendshipEntriesAndMissingLinesGiveDefaults) {
    const Json npcs = one_regular();
    make(&npcs, true);  // and no lines at all
    // A string where an object belongs, and a string where a number belongs. Both have to read as
    // no friendship at all, so Rina starts at the first level.
    svc->state.npcs = Json{{"rina", "lots"}, {"other", {{"f", "x"}}}};
    game->_start_day();
    CustomerCard& rina = arrive();
    ASSERT_EQ(rina.customer()->npc_id, "rina");
    EXPECT_EQ(rina.customer()->tag, "Kenalan");
    const Actor* fig = nullptr;
    for (const auto& c : world->customers())
        if (c.key == rina.key()) fig = c.fig.get();
    ASSERT_NE(fig, nullptr);
    EXPECT_FALSE(fig->bubble_text().empty()) << "without templates the bubble is the order itself";
    cook_for(*rina.customer()->order);
    rina.press_serve();
    // Both popups still appear after a correct serve; without a lines file only the text of the
    // second one is empty.
    ASSERT_EQ(world->popups().size(), 2u);
    EXPECT_EQ(world->popups()[1].text, "") << "a missing popup line is empty";
    EXPECT_EQ(game->book.friendship("rina"), 1) << "a broken entry counts from zero";
    EXPECT_EQ(jsonu::whole(game->book.entry("rina"), "visits", 0), 1);
}

// The street teaches its own six pages through the same page builder as the classic screen:
// every page but the last can be skipped (the first too), and the last one opens the stall.
TEST_F(WorldMainTest, TutorialWalksTheStreetsOwnPagesAndSkipsFromAnyPage) {
    // Cleared first, so that the flag found set at the end must come from finishing the tutorial.
    svc->state.settings["tutorial_done"] = false;
    // A reference, not a copy: each press rebuilds the overlay's body, and the checks have to see
    // the new page.
    const Entry& body = game->prep_overlay.body;
    // Gives false when the page has no such button, so a missing button fails the assertion
    // instead of being followed through a null pointer.
    auto press = [&](const char* text) {
        const Entry* e = body.find_text(text);
        return e && game->activate(game->prep_overlay, e->action);
    };
    game->_show_tutorial(0);
    const char* titles[] = {"1/6  Jalan-jalan", "2/6  Pesanan", "3/6  Masak", "4/6  Sajikan", "5/6  Warga & Pasar",
                            "6/6  Quest & Level"};
    for (int page = 0; page < 6; ++page) {
        SCOPED_TRACE(page);
        EXPECT_NE(body.find_text(titles[page]), nullptr);
        // The first page has nothing before it and the last nothing left to skip, so each of these
        // two buttons is missing on exactly one page.
        EXPECT_EQ(body.find_text("Sebelumnya") != nullptr, page > 0);
        EXPECT_EQ(body.find_text("Lewati") != nullptr, page < 5);
        if (page < 5) {
            ASSERT_TRUE(press("Berikutnya"));
        }
    }
    ASSERT_TRUE(press("Ayo Jualan!"));
    EXPECT_TRUE(jsonu::flag(svc->state.settings, "tutorial_done", false));
    EXPECT_TRUE(game->_at_prep_home);

    // Starts over with the tutorial already done, the case of a player who opens it again;
    // skipping must lead to the same preparation screen as finishing.
    game->_show_tutorial(0);
    ASSERT_TRUE(press("Lewati")) << "a returning player skips from the first page";
    EXPECT_TRUE(game->_at_prep_home);
}
