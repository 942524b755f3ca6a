// Wajan: the cooking model run frame by frame at 60 frames a second, stirring, the three ways
// to READY, the card's buttons and events, and what the card shows.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/scoring.h"
#include "game/wajan.h"
#include "services/data.h"
#include "services/game_state.h"
#include "services/i18n.h"
#include "test_support.h"

namespace {
constexpr double FRAME = 1.0 / 60.0;

// A catalog holding only a config; the cooking tuning is read from it at every start.
struct WokFixture : ::testing::Test {
    // Members are destroyed in reverse order, so the wok goes before the catalog it was built on,
    // and the temporary directory goes last.
    TempDir dir;
    GameState state;
    std::unique_ptr<Data> data;
    std::unique_ptr<Wajan> wok;
    int finished = 0, discarded = 0, picked = 0, serve = 0;

    // An empty config leaves the tuning at its defaults, on which the numbers in these tests rest:
    // the stir level falls 0.35 a second, a full circle adds 0.6, the low mark is 0.3, and below
    // it cooking runs 1.5 times as fast.
    void SetUp() override { load(Json::object()); }

    // Builds a new catalog and a new wok, number 2, then subscribes the counters to that wok. The
    // counters are not reset, so a test that calls this again keeps what was counted before.
    void load(const Json& config) {
        dir.write_json("data/config.json", config);
        LogCapture quiet;  // the other catalog files are missing on purpose
        data = std::make_unique<Data>(state, dir.path());
        wok = std::make_unique<Wajan>(*data, 2);
        wok->finished.subscribe([this](Wajan&) { ++finished; });
        wok->discarded.subscribe([this](Wajan&) { ++discarded; });
        wok->picked.subscribe([this](Wajan&) { ++picked; });
        wok->serve_pressed.subscribe([this](Wajan&) { ++serve; });
    }

    // Runs frames until the wok leaves COOKING or the time runs out; returns the seconds run.
    double run_until_ready(double max_seconds, double stir_turns_per_frame = 0.0) {
        // Time is derived from a frame count, not summed, so rounding errors do not pile up. The
        // result covers this call only; seconds cooked earlier must be added by the caller.
        int frames = 0;
        while (wok->state == Wajan::COOKING && frames * FRAME < max_seconds) {
            wok->update(FRAME);
            // Stirring comes after the update, so in the frame that ends the cooking it reaches a
            // READY wok, where it has no effect.
            if (stir_turns_per_frame > 0) wok->stir_by(stir_turns_per_frame);
            ++frames;
        }
        return frames * FRAME;
    }
};
}  // namespace

// The stir level starts at 1.0 and reaches the low mark after (1 - 0.3) / 0.35 = 2 s, with
// doneness at 2 / 5 = 0.4. From there doneness gains 1.5 / 5 = 0.3 a second: 0.6 at about 2.67 s,
// 0.85 at 3.5 s and 1.0 at 4 s.
TEST_F(WokFixture, UnstirredWokPassesTheZonesAndBurnsAtFourSeconds) {
    wok->start({"telur"}, 1, 5.0);
    double green_at = -1, left_at = -1;
    int frames = 0;
    while (wok->state == Wajan::COOKING && frames < 600) {
        wok->update(FRAME);
        ++frames;
        const std::string g = Scoring::doneness_grade(wok->doneness);
        // The -1 start value marks a time not yet seen, so only the first frame with the grade is
        // recorded.
        if (green_at < 0 && g == "pas") green_at = frames * FRAME;
        if (left_at < 0 && g == "lewat") left_at = frames * FRAME;
        if (frames == 120) {
            EXPECT_NEAR(wok->doneness, 0.4, 1e-9) << "two seconds at normal speed";
        }
    }
    EXPECT_NEAR(green_at, 2.0 + 0.2 / 0.3, 2 * FRAME);
    EXPECT_NEAR(left_at, 3.5, 2 * FRAME);
    EXPECT_NEAR(frames * FRAME, 4.0, 2 * FRAME);
    EXPECT_EQ(wok->state, Wajan::READY);
    EXPECT_DOUBLE_EQ(wok->doneness, 1.0);
    EXPECT_EQ(wok->dish().grade, "gosong");
    EXPECT_EQ(finished, 1);
    for (int i = 0; i < 60; ++i) wok->update(FRAME);  // a READY wok cooks no further
    EXPECT_EQ(finished, 1);
    EXPECT_DOUBLE_EQ(wok->doneness, 1.0);
}

TEST_F(WokFixture, StirredWokCooksAtNormalSpeed) {
    wok->start({"telur"}, 1, 5.0);
    // The level loses 0.35 a second and a circle returns 0.6, so 0.35 / 0.6, about 0.58 circles a
    // second, balances the decay. Each frame's loss is made up right after its update.
    const double per_frame = 0.35 / 0.6 * FRAME;  // just enough circles to hold the stir level
    for (int i = 0; i < 180; ++i) {  // 3 s
        wok->update(FRAME);
        wok->stir_by(per_frame);
        EXPECT_FALSE(wok->needs_stir());
    }
    EXPECT_NEAR(wok->doneness, 0.6, 1e-9);
    // The call returns only the remaining time, hence the 3 s added. Stirring keeps the speed
    // normal but does not stop the burning: left alone to 1.0, the dish is still "gosong".
    EXPECT_NEAR(run_until_ready(5.0, per_frame) + 3.0, 5.0, 2 * FRAME);
    EXPECT_EQ(wok->dish().grade, "gosong");
    EXPECT_EQ(finished, 1);
}

TEST_F(WokFixture, FrameThatCrossesTheLowMarkIsSplit) {
    wok->start({"telur"}, 1, 5.0);
    // The level starts at 0.3875 and meets the low mark after 0.25 s. The other 0.75 s cook at 1.5
    // times the speed, giving (0.25 + 1.125) / 5 = 0.275. Using one speed for the whole frame
    // would give 0.2 or 0.3.
    wok->stir = 0.3 + 0.35 * 0.25;  // a quarter of the next second still at normal speed
    wok->update(1.0);
    EXPECT_NEAR(wok->doneness, (0.25 + 0.75 * 1.5) / 5.0, 1e-12);
    // The level itself falls at the same rate on both sides of the mark, so a full 0.35 is gone.
    EXPECT_NEAR(wok->stir, 0.3 + 0.35 * 0.25 - 0.35, 1e-12);
}

TEST_F(WokFixture, AutoLiftStopsExactlyAtItsMark) {
    // The mark is set before start() and has to survive its reset. Unstirred, the wok gets there
    // after about 2 + 0.32 / 0.3 = 3.07 s, well inside the 10 s limit.
    wok->auto_lift_at = 0.72;
    wok->start({"telur"}, 1, 5.0);
    run_until_ready(10.0);
    EXPECT_EQ(wok->state, Wajan::READY);
    EXPECT_DOUBLE_EQ(wok->doneness, 0.72);
    EXPECT_EQ(wok->dish().grade, "pas");
    EXPECT_EQ(finished, 1);
}

// Each call is made a second time from the state the first one led to, so a missing state check
// would show up as a second event.
TEST_F(WokFixture, LiftOnlyFromCooking) {
    wok->lift();  // EMPTY
    EXPECT_EQ(wok->state, Wajan::EMPTY);
    wok->start({"telur"}, 1, 5.0);
    wok->update(FRAME);
    wok->lift();
    wok->lift();  // READY: nothing more
    EXPECT_EQ(wok->state, Wajan::READY);
    EXPECT_EQ(finished, 1);
    wok->_toss();
    wok->_toss();  // EMPTY now: nothing
    EXPECT_EQ(discarded, 1);
    EXPECT_EQ(wok->state, Wajan::EMPTY);
}

TEST_F(WokFixture, NeedsStirAfterTwoSecondsAndStirringClearsIt) {
    int redraws = 0;
    wok->changed.subscribe([&](Wajan&) { ++redraws; });
    wok->start({"telur"}, 1, 5.0);
    // Redraws raised by start() are dropped here, so that only those caused by the warning are
    // counted.
    redraws = 0;
    int frames = 0;
    while (!wok->needs_stir() && frames < 300) {
        wok->update(FRAME);
        ++frames;
    }
    EXPECT_NEAR(frames * FRAME, 2.0, 2 * FRAME);
    EXPECT_EQ(redraws, 1) << "the warning redraws the card once";
    EXPECT_STREQ(wok->title_color(), "#ff8a80");
    // With no names passed in, the title falls back to the topping's id.
    EXPECT_EQ(wok->title({}), "Wajan 2 ADUK!: telur | pedas 1");

    // Dividing the missing level by 0.6 gives the circles needed. The extra 1e-9 keeps rounding
    // from leaving the level just under the mark.
    wok->stir_by((0.3 - wok->stir) / 0.6 + 1e-9);  // just back to the low mark
    EXPECT_FALSE(wok->needs_stir());
    // A frame of zero length refreshes the card without any decay, which would otherwise pull the
    // level under the mark again.
    wok->update(0.0);  // the next frame takes the warning down
    EXPECT_STREQ(wok->title_color(), "#ffffff");
    EXPECT_EQ(redraws, 2);
}

TEST_F(WokFixture, StirringAddsPerCircleAndCapsAtOne) {
    wok->start({"telur"}, 1, 5.0);
    wok->stir = 0.2;
    wok->stir_by(0.5);
    // Half a circle adds 0.5 * 0.6 = 0.3 to the level and turns the angle by pi.
    EXPECT_NEAR(wok->stir, 0.5, 1e-12);
    EXPECT_NEAR(wok->stir_angle, std::numbers::pi, 1e-12);
    wok->stir_by(3.0);
    EXPECT_DOUBLE_EQ(wok->stir, 1.0);
    // The angle is neither wrapped nor capped with the level: 3.5 circles in all make 7 pi. Zero
    // and negative turns below leave it alone.
    EXPECT_NEAR(wok->stir_angle, 7 * std::numbers::pi, 1e-12);
    wok->stir_by(0.0);
    wok->stir_by(-1.0);
    EXPECT_NEAR(wok->stir_angle, 7 * std::numbers::pi, 1e-12);
}

TEST_F(WokFixture, StirringOutsideCookingChangesNothing) {
    wok->stir = 0.5;
    wok->stir_by(1.0);  // EMPTY
    EXPECT_DOUBLE_EQ(wok->stir, 0.5);
    EXPECT_DOUBLE_EQ(wok->stir_angle, 0.0);
    wok->start({"telur"}, 1, 5.0);
    wok->lift();
    // start() fills the level to 1.0, where the cap would hide any wrongly added stir. At 0.5 it
    // would be visible.
    wok->stir = 0.5;
    wok->stir_by(1.0);  // READY
    EXPECT_DOUBLE_EQ(wok->stir, 0.5);
    EXPECT_DOUBLE_EQ(wok->stir_angle, 0.0);
}

TEST_F(WokFixture, StartSortsAndResets) {
    wok->start({"telur", "ceker", "bakso"}, 3, 0.1, "kuah", "es_teh");
    // The requested 0.1 s is raised to a minimum of 0.5 s.
    EXPECT_DOUBLE_EQ(wok->cook_seconds, 0.5);
    const Dish d = wok->dish();
    EXPECT_EQ(d.toppings, (std::vector<std::string>{"bakso", "ceker", "telur"}));
    EXPECT_EQ(d.spice, 3);
    EXPECT_EQ(d.style, "kuah");
    EXPECT_EQ(d.drink, "es_teh");
    EXPECT_EQ(d.grade, "mentah");

    // Moves all three values off their starting points before the restart: doneness to 0.2 / 0.5 =
    // 0.4, the level to 1 - 0.07 + 0.06 = 0.99, and the angle above zero.
    wok->update(0.2);
    wok->stir_by(0.1);
    wok->lift();
    wok->start({"sosis"}, 0, 5.0);  // a restart clears the last bowl's progress
    EXPECT_DOUBLE_EQ(wok->doneness, 0.0);
    EXPECT_DOUBLE_EQ(wok->stir, 1.0);
    EXPECT_DOUBLE_EQ(wok->stir_angle, 0.0);
    EXPECT_EQ(wok->state, Wajan::COOKING);
}

TEST_F(WokFixture, ClearEmptiesFromAnyStateWithoutEvents) {
    wok->start({"telur"}, 2, 5.0, "kuah", "es_teh");
    // Cooks until burnt, so the grade has to come back from "gosong" to "mentah". The one finished
    // event is from here; clear() adds none and, unlike _toss(), raises no discarded.
    run_until_ready(10.0);
    wok->clear();
    const Dish d = wok->dish();
    EXPECT_TRUE(d.toppings.empty());
    EXPECT_EQ(d.spice, 0);
    EXPECT_EQ(d.style, "");
    EXPECT_EQ(d.drink, "");
    EXPECT_EQ(d.grade, "mentah");
    EXPECT_EQ(wok->state, Wajan::EMPTY);
    EXPECT_EQ(discarded, 0);
    EXPECT_EQ(finished, 1);
}

TEST_F(WokFixture, MainButtonByStateAndMode) {
    wok->press_main();  // EMPTY: disabled
    EXPECT_FALSE(wok->main_enabled());
    EXPECT_EQ(wok->state, Wajan::EMPTY);

    wok->start({"telur"}, 1, 5.0);
    wok->press_main();  // COOKING: lift
    EXPECT_EQ(wok->state, Wajan::READY);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(wok->main_label(), "Buang");
    EXPECT_FALSE(wok->x_visible());
    wok->press_main();  // READY without serve_mode: thrown away
    EXPECT_EQ(discarded, 1);
    EXPECT_EQ(serve, 0);
    EXPECT_EQ(wok->state, Wajan::EMPTY);

    wok->serve_mode = true;
    wok->start({"telur"}, 1, 5.0);
    wok->lift();
    EXPECT_EQ(wok->main_label(), "Sajikan");
    EXPECT_TRUE(wok->x_visible());
    wok->press_main();  // serves: the station decides, the wok stays READY
    EXPECT_EQ(serve, 1);
    EXPECT_EQ(wok->state, Wajan::READY);
    wok->press_x();
    EXPECT_EQ(discarded, 2);
    EXPECT_EQ(wok->state, Wajan::EMPTY);

    // The card can be picked while the wok is EMPTY too.
    wok->press_card();
    EXPECT_EQ(picked, 1);
}

TEST_F(WokFixture, CardTextsAndColours) {
    // "ceker" is left out on purpose: it appears by its id next to the translated names.
    const std::map<std::string, std::string> names{{"telur", "Telur"}, {"kuah", "Kuah"}, {"es_teh", "Es Teh"}};
    EXPECT_EQ(wok->title(names), "Wajan 2: kosong");
    EXPECT_STREQ(wok->card_color(), "#2e1f18");

    wok->start({"telur", "ceker"}, 2, 5.0, "kuah", "es_teh");
    EXPECT_EQ(wok->title(names), "Wajan 2: ceker, Telur | pedas 2 | Kuah + Es Teh");
    EXPECT_STREQ(wok->card_color(), "#5d4037");
    EXPECT_STREQ(wok->bar_color(), "#bdbdbd");

    // Both ends of the green zone belong to it: 0.6 and 0.85 are green, 0.86 is red.
    wok->doneness = 0.6;
    EXPECT_STREQ(wok->bar_color(), "#66bb6a");
    wok->doneness = 0.85;
    EXPECT_STREQ(wok->bar_color(), "#66bb6a");
    wok->lift();
    EXPECT_EQ(wok->title(names), "Wajan 2 SIAP (Pas!): ceker, Telur | pedas 2 | Kuah + Es Teh");
    EXPECT_STREQ(wok->card_color(), "#33691e");
    // The bar colour follows the current doneness even when the wok is READY.
    wok->doneness = 0.86;
    EXPECT_STREQ(wok->bar_color(), "#ef5350");
}

TEST_F(WokFixture, TuningIsReadAtEveryStart) {
    // No decay: the stir level never falls, the wok never needs stirring, cooking is normal speed.
    load(Json{{"stir_decay", 0.0}, {"stir_per_turn", 0.1}});
    wok->start({"telur"}, 1, 5.0);
    EXPECT_NEAR(run_until_ready(10.0), 5.0, 2 * FRAME);

    // The catalog changes between two bowls: the next start takes the new values.
    data->config = Json{{"stir_decay", "fast"}, {"stir_low", 0.9}, {"stir_burn_mult", 3.0}};
    wok->start({"telur"}, 1, 5.0);
    wok->update(FRAME);  // a wrongly typed decay is the default 0.35: still above the 0.9 mark
    EXPECT_FALSE(wok->needs_stir());
    const double before = wok->doneness;
    // Below the mark for the full second, the wok gains 3.0 / 5 = 0.6. The level must also stop at
    // zero: if it fell to -0.35, the circle below would bring it to 0.25 and not 0.6.
    wok->stir = 0.0;
    wok->update(1.0);
    EXPECT_NEAR(wok->doneness - before, 3.0 / 5.0, 1e-12);
    EXPECT_TRUE(wok->needs_stir());
    wok->stir_by(1.0);
    EXPECT_NEAR(wok->stir, 0.6, 1e-12) << "stir_per_turn back to its default";
}

TEST_F(WokFixture, CardTextsFollowTheLanguage) {
    ASSERT_TRUE(i18n::set_language("en"));
    wok->start({"telur"}, 1, 5.0);
    wok->doneness = 0.7;
    wok->lift();
    const std::string title = wok->title({{"telur", "Egg"}});
    // The language is shared by the other tests, which expect Indonesian texts, so it is set back
    // before the title is compared. The title was taken while English was active.
    ASSERT_TRUE(i18n::set_language("id"));
    EXPECT_EQ(title, "Wok 2 READY (Just right!): Egg | spice 1");
}
