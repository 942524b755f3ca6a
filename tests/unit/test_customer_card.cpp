// CustomerCard: patience, mood, the one-time change of order, its events and its texts.
#include <gtest/gtest.h>

#include <set>

#include "game/customer_card.h"
#include "services/data.h"
#include "services/game_state.h"
#include "services/i18n.h"
#include "test_support.h"

namespace {

// A small catalog of its own, so the shipped content can change without touching these tests.
class CardTest : public ::testing::Test {
protected:
    CardTest() {
        dir.write_json("data/toppings.json", Json::array({
            {{"id", "ceker"}, {"tier", 1}, {"name", {{"id", "Ceker"}, {"en", "Chicken feet"}}}},
            {{"id", "kerupuk"}, {"tier", 1}, {"name", "Kerupuk"}},
        }));
        dir.write_json("data/customers.json", Json::array({
            {{"id", "mahasiswa"}, {"tier", 1}, {"name", {{"id", "Mahasiswa"}, {"en", "Student"}}}},
            {{"id", "rewel"}, {"tier", 1}, {"name", "Pelanggan Rewel"}},
            {{"id", "anonim"}, {"tier", 1}, {"name", 42}},
        }));
        dir.write_json("data/menu.json", {
            {"styles", Json::array({{{"id", "kuah"}, {"tier", 1}, {"name", "Kuah"}}})},
            {"drinks", Json::array({{{"id", "es_teh"}, {"tier", 1}, {"name", "Es Teh"}}})},
        });
        LogCapture quiet;  // the files this catalog leaves out are reported, and that is fine
        data = std::make_unique<Data>(state, dir.path() + "/");
    }

    CustomerPtr customer(double patience, int spice = 2, int max_spice = 3, bool changes = false) {
        auto c = std::make_shared<Customer>();
        c->type = changes ? "rewel" : "mahasiswa";
        c->name = changes ? "Pelanggan Rewel" : "Mahasiswa";
        c->patience = patience;
        c->changes_order = changes;
        c->max_spice = max_spice;
        c->price = 15000;
        c->order = std::make_shared<Order>(Order{{"ceker", "kerupuk"}, spice, "", ""});
        return c;
    }

    // Counts the card's three events.
    struct Counts {
        int serve = 0, timeout = 0, changed = 0;
    };
    void count(CustomerCard& card, Counts& n) {
        card.serve_requested.subscribe([&n](CustomerCard&) { ++n.serve; });
        card.timed_out.subscribe([&n](CustomerCard&) { ++n.timeout; });
        card.order_changed.subscribe([&n](CustomerCard&) { ++n.changed; });
    }

    TempDir dir;
    GameState state;
    std::unique_ptr<Data> data;
    Rng rng{7};
};

}  // namespace

TEST_F(CardTest, PatienceBelowOneSecondCountsAsOne) {
    const std::pair<double, double> cases[] = {{40.0, 40.0}, {1.0, 1.0}, {0.4, 1.0}, {0.0, 1.0}, {-3.0, 1.0}};
    for (auto [given, expected] : cases) {
        CustomerCard card(*data, rng);
        card.setup(customer(given));
        EXPECT_DOUBLE_EQ(card.patience_max(), expected) << given;
        EXPECT_DOUBLE_EQ(card.patience_ratio(), 1.0) << given;
        card.update(0.5);
        EXPECT_DOUBLE_EQ(card.patience_ratio(), (expected - 0.5) / expected) << given;
    }
}

TEST_F(CardTest, MoodFollowsTheRatio) {
    // patience 100, so the seconds gone give the ratio exactly
    struct Case {
        double gone;
        const char* mood;
        const char* label;
        const char* bar;
        double value;
    };
    const Case cases[] = {
        {0.0, "ok", "Santai", "#66bb6a", 100.0},       {39.0, "ok", "Santai", "#66bb6a", 61.0},
        {40.0, "warn", "Mulai gelisah", "#ffb300", 60.0}, {69.0, "warn", "Mulai gelisah", "#ffb300", 31.0},
        {70.0, "low", "Kesal!", "#e53935", 30.0},      {99.5, "low", "Kesal!", "#e53935", 0.5},
    };
    for (const Case& c : cases) {
        CustomerCard card(*data, rng);
        card.setup(customer(100.0));
        int mood_signals = 0;
        QObject::connect(&card, &CustomerCard::mood_changed, [&] { ++mood_signals; });
        card.update(c.gone / 2);  // two frames, so the second can only repeat a mood already shown
        card.update(c.gone / 2);
        EXPECT_EQ(card.mood(), c.mood) << c.gone;
        EXPECT_EQ(card.mood_text(), c.label) << c.gone;
        EXPECT_EQ(card.bar_color(), c.bar) << c.gone;
        EXPECT_DOUBLE_EQ(card.patience_value(), c.value) << c.gone;
        // only a change of mood changes the card: at most the first frame may have moved it
        EXPECT_LE(mood_signals, std::string(c.mood) == "ok" ? 0 : 2) << c.gone;
    }
}

TEST_F(CardTest, FussyCustomerChangesTheSpiceExactlyOnceBelowSixTenths) {
    CustomerCard card(*data, rng);
    CustomerPtr c = customer(40.0, 2, 3, true);
    OrderPtr order = c->order;  // the day cycle and the station hold the same order
    card.setup(c);
    Counts n;
    count(card, n);

    card.update(16.0);  // 24 s left: ratio exactly 0.6, already "warn", the change not yet due
    EXPECT_EQ(card.mood(), "warn");
    EXPECT_EQ(n.changed, 0);
    EXPECT_EQ(order->spice, 2);
    EXPECT_EQ(card.name_text(), "Pelanggan Rewel");

    card.update(0.01);
    EXPECT_EQ(n.changed, 1);
    EXPECT_TRUE(card.changed());
    EXPECT_NE(order->spice, 2);  // changed in place, seen through every holder of the order
    EXPECT_GE(order->spice, 0);
    EXPECT_LE(order->spice, 3);
    EXPECT_EQ(card.name_text(), "Pelanggan Rewel  (ganti pesanan!)");

    const int new_spice = order->spice;
    for (int i = 0; i < 30 * 60; ++i) card.update(1.0 / 60);
    card.change_order();  // asking again changes nothing either
    EXPECT_EQ(n.changed, 1);
    EXPECT_EQ(order->spice, new_spice);
    EXPECT_EQ(n.timeout, 1);
}

TEST_F(CardTest, ChangedSpiceIsAnyOtherLevelUpToTheMaximum) {
    struct Case {
        int spice, max_spice;
        std::set<int> possible;  // empty: no change and no event
    };
    const Case cases[] = {
        {2, 3, {0, 1, 3}}, {0, 3, {1, 2, 3}}, {3, 3, {0, 1, 2}}, {0, 1, {1}},
        {0, 0, {}},        {5, 3, {0, 1, 2, 3}},  // a spice above the maximum may come back to any level
        {0, -1, {}},
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        for (uint64_t seed = 0; seed < 200; ++seed) {
            Rng r(seed);
            CustomerCard card(*data, r);
            CustomerPtr cust = customer(40.0, c.spice, c.max_spice, true);
            card.setup(cust);
            Counts n;
            count(card, n);
            card.change_order();
            if (c.possible.empty()) {
                EXPECT_EQ(n.changed, 0) << c.spice << "/" << c.max_spice;
                EXPECT_EQ(cust->order->spice, c.spice);
                EXPECT_EQ(card.name_text(), "Pelanggan Rewel");
            } else {
                EXPECT_EQ(n.changed, 1);
            }
            EXPECT_TRUE(card.changed());
            if (!c.possible.empty()) seen.insert(cust->order->spice);
        }
        EXPECT_EQ(seen, c.possible) << c.spice << "/" << c.max_spice;  // every choice is drawn, nothing else
    }
}

TEST_F(CardTest, CustomerWithoutChangesOrderNeverChanges) {
    CustomerCard card(*data, rng);
    card.setup(customer(10.0, 1));
    Counts n;
    count(card, n);
    for (int i = 0; i < 9 * 60; ++i) card.update(1.0 / 60);
    EXPECT_EQ(n.changed, 0);
    EXPECT_EQ(card.customer()->order->spice, 1);
}

TEST_F(CardTest, TimedOutOnceInTheFrameReachingZero) {
    CustomerCard card(*data, rng);
    card.setup(customer(2.0));
    Counts n;
    double ratio_heard = -1.0;
    bool gone_heard = false;
    card.timed_out.subscribe([&](CustomerCard& c) {
        ratio_heard = c.patience_ratio();
        gone_heard = c.gone();
    });
    count(card, n);

    card.update(1.0);
    card.update(0.75);
    EXPECT_EQ(n.timeout, 0);
    EXPECT_FALSE(card.gone());
    EXPECT_EQ(card.mood(), "low");
    card.update(0.25);  // exactly 0 left: this frame
    EXPECT_EQ(n.timeout, 1);
    EXPECT_TRUE(gone_heard);
    EXPECT_DOUBLE_EQ(ratio_heard, 0.0);

    const double left = card.patience_left();
    for (int i = 0; i < 10; ++i) card.update(1.0);
    EXPECT_EQ(n.timeout, 1);
    EXPECT_DOUBLE_EQ(card.patience_left(), left);  // a gone card no longer counts down
}

TEST_F(CardTest, LongFrameOvershootsToNegativeAndTimesOutOnce) {
    CustomerCard card(*data, rng);
    card.setup(customer(5.0));
    Counts n;
    count(card, n);
    card.update(7.5);
    EXPECT_EQ(n.timeout, 1);
    EXPECT_DOUBLE_EQ(card.patience_ratio(), 0.0);
    EXPECT_EQ(card.mood(), "low");
}

TEST_F(CardTest, ServeButtonRaisesOnlyWhileWaiting) {
    {
        CustomerCard card(*data, rng);
        card.setup(customer(10.0));
        Counts n;
        count(card, n);
        CustomerCard* heard = nullptr;
        card.serve_requested.subscribe([&](CustomerCard& c) { heard = &c; });
        card.press_serve();
        EXPECT_EQ(n.serve, 1);
        EXPECT_EQ(heard, &card);
        card.mark_gone();
        card.press_serve();
        card.update(20.0);  // marked gone: no countdown, no walk-out either
        EXPECT_EQ(n.serve, 1);
        EXPECT_EQ(n.timeout, 0);
        EXPECT_DOUBLE_EQ(card.patience_ratio(), 1.0);
    }
    {
        CustomerCard card(*data, rng);
        card.setup(customer(1.0));
        Counts n;
        count(card, n);
        card.update(1.0);
        card.press_serve();
        EXPECT_EQ(n.timeout, 1);
        EXPECT_EQ(n.serve, 0);
    }
}

TEST_F(CardTest, CanServeFollowsTheDayCycleAndSignalsOnlyChanges) {
    CustomerCard card(*data, rng);
    card.setup(customer(10.0));
    EXPECT_FALSE(card.can_serve());  // a new card starts disabled
    int notices = 0;
    QObject::connect(&card, &CustomerCard::can_serve_changed, [&] { ++notices; });
    card.set_can_serve(true);
    card.set_can_serve(true);
    EXPECT_TRUE(card.can_serve());
    card.set_can_serve(false);
    EXPECT_FALSE(card.can_serve());
    EXPECT_EQ(notices, 2);
    card.set_can_serve(true);
    card.setup(customer(10.0));  // set up again for another customer: disabled again
    EXPECT_FALSE(card.can_serve());
}

TEST_F(CardTest, CardTexts) {
    CustomerCard card(*data, rng);
    CustomerPtr c = customer(30.0, 2);
    c->order->style = "kuah";
    c->order->drink = "es_teh";
    card.setup(c);
    EXPECT_EQ(card.name_text(), "Mahasiswa");
    EXPECT_EQ(card.initial(), "M");
    EXPECT_EQ(card.type_text(), "") << "a customer named after the type shows the name once";
    EXPECT_EQ(card.price_text(), "Rp 15.000");
    EXPECT_EQ(card.accent(), "#1e88e5");
    EXPECT_EQ(card.background(), "#fff8e7");
    EXPECT_EQ(card.topping_ids(), QStringList({"ceker", "kerupuk"}));
    EXPECT_EQ(card.spice_text(), "x2");
    EXPECT_EQ(card.style_text(), "Kuah");
    EXPECT_EQ(card.drink_id(), "es_teh");
    EXPECT_EQ(card.order_text(), "Seblak + Ceker, Kerupuk  -  Pedas 2, Kuah  -  + Es Teh");
    EXPECT_EQ(card.serve_text(), "Sajikan");
    EXPECT_EQ(card.icon_size(), 52);
    EXPECT_DOUBLE_EQ(card.size_factor(), 1.0);

    // an online regular with a friendship tag, a compact card, a mild order
    c = customer(30.0, 0);
    c->online = true;
    c->tag = "Sahabat";
    c->compact = true;
    c->name = "bu tini";
    card.setup(c);
    EXPECT_EQ(card.type_text(), "ONLINE  -  Mahasiswa  -  Sahabat");
    EXPECT_EQ(card.type_parts(), QStringList({"ONLINE", "Mahasiswa", "Sahabat"}));
    EXPECT_EQ(card.background(), "#e8f5e9");
    EXPECT_EQ(card.initial(), "B");
    EXPECT_EQ(card.spice_text(), "tidak pedas");
    EXPECT_EQ(card.order_text(), "Seblak + Ceker, Kerupuk  -  Pedas 0");
    EXPECT_EQ(card.icon_size(), 42);
    EXPECT_DOUBLE_EQ(card.size_factor(), 0.85);
    c->name = "Mahasiswa";  // an anonymous online customer: the type's name stands once, in the head
    c->tag.clear();
    card.setup(c);
    EXPECT_EQ(card.type_text(), "ONLINE");
    EXPECT_EQ(card.type_parts(), QStringList{"ONLINE"});
}

TEST_F(CardTest, AccentByType) {
    const std::pair<const char*, const char*> cases[] = {
        {"mahasiswa", "#1e88e5"}, {"pekerja", "#5c6bc0"}, {"ibu_ibu", "#d81b60"}, {"ojol", "#2e7d32"},
        {"rewel", "#8e24aa"},     {"vlogger", "#f9a825"}, {"vip", "#212121"},     {"turis", "#8d6e63"},
        {"", "#8d6e63"},
    };
    for (auto [type, colour] : cases) EXPECT_EQ(CustomerCard::accent_for(type), colour) << type;
}

TEST_F(CardTest, OddRecordsGiveDefaultsNotCrashes) {
    CustomerCard card(*data, rng);
    card.setup(nullptr);  // no record at all
    EXPECT_EQ(card.name_text(), "");
    EXPECT_EQ(card.initial(), "");
    EXPECT_EQ(card.type_text(), "");
    EXPECT_EQ(card.order_text(), "Seblak +   -  Pedas 0");
    card.update(1.0);  // a default record waits 40 s
    EXPECT_DOUBLE_EQ(card.patience_ratio(), 39.0 / 40.0);

    auto c = std::make_shared<Customer>();
    c->type = "anonim";  // its catalog name is a number, not a text
    c->order = nullptr;
    c->patience = std::nan("");
    card.setup(c);
    EXPECT_NE(card.customer()->order, nullptr);
    EXPECT_DOUBLE_EQ(card.patience_max(), 1.0);
    EXPECT_FALSE(card.gone());

    c = customer(10.0);
    c->type = "turis";  // not in the catalog: an empty type line
    card.setup(c);
    EXPECT_EQ(card.type_text(), "");
    card.update(std::nan(""));
    card.update(-5.0);
    EXPECT_DOUBLE_EQ(card.patience_ratio(), 1.0);
}

TEST_F(CardTest, TextsFollowTheLanguage) {
    CustomerCard card(*data, rng);
    card.setup(customer(10.0, 0));
    int notices = 0;
    QObject::connect(&card, &CustomerCard::content_changed, [&] { ++notices; });
    ASSERT_TRUE(i18n::set_language("en"));
    state.settings["lang"] = "en";  // the catalog's own names follow the same setting
    card.retranslate();
    EXPECT_GE(notices, 1);
    EXPECT_EQ(card.mood_text(), "Relaxed");
    EXPECT_EQ(card.type_text(), "Student");
    EXPECT_EQ(card.order_text(), "Seblak + Chicken feet, Kerupuk  -  Spice 0");
    i18n::set_language("id");
    state.settings["lang"] = "id";
    EXPECT_EQ(card.mood_text(), "Santai");
}

TEST_F(CardTest, DrawnFaceFollowsTheMoodAndATypeWithoutOneKeepsItsLetter) {
    // this catalog drew a face for the student only
    for (const char* icon : {"face_mahasiswa", "mood_happy", "mood_neutral", "mood_impatient"})
        dir.write(QStringLiteral("assets/icons/%1.png").arg(icon), "png");
    CustomerCard card(*data, rng);
    card.setup(customer(100.0));
    EXPECT_TRUE(card.face_url().endsWith("assets/icons/face_mahasiswa.png")) << card.face_url().toStdString();
    int mood_signals = 0;
    QObject::connect(&card, &CustomerCard::mood_changed, [&] { ++mood_signals; });
    const std::pair<double, const char*> stages[] = {{0.0, "mood_happy"}, {45.0, "mood_neutral"}, {30.0, "mood_impatient"}};
    for (auto [wait, icon] : stages) {
        card.update(wait);
        EXPECT_TRUE(card.mood_face_url().endsWith(QStringLiteral("/%1.png").arg(icon)))
            << icon << " got " << card.mood_face_url().toStdString();
    }
    EXPECT_EQ(mood_signals, 2);  // the view hears each change of expression

    // the fussy customer's type has no face here: no picture, the letter stays
    card.setup(customer(100.0, 2, 3, true));
    EXPECT_EQ(card.face_url(), "");
    EXPECT_EQ(card.mood_face_url(), "");
    EXPECT_EQ(card.initial(), "P");
    // nor does a type whose id could not name a file
    CustomerPtr odd = customer(100.0);
    odd->type = "../face_mahasiswa";
    card.setup(odd);
    EXPECT_EQ(card.face_url(), "");
}
