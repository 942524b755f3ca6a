// The day cycle, driven through the controller with a seeded generator and fixed frames.
#include <gtest/gtest.h>

#include <QDir>

#include <map>

#include "core/util.h"
#include "game/main.h"
#include "game/iso_stall.h"
#include "services/services.h"
#include "test_support.h"

namespace {

constexpr double DT = 1.0 / 60.0;

// A small catalog: two toppings, plain and fussy customer types, a food vlogger, five tiers.
struct DayFixture : ::testing::Test {
    TempDir dir;
    std::unique_ptr<Services> svc;
    std::unique_ptr<Main> game;

    void write_catalog(const Json& customers) {
        dir.write_json("data/config.json", Json::parse(R"({"day_length": 180, "spawn_min": 6.0, "spawn_max": 11.0})"));
        dir.write_json("data/toppings.json", Json::parse(R"([
            {"id": "telur", "tier": 1, "name": "Telur", "price": 2000, "cost": 500},
            {"id": "sosis", "tier": 1, "name": "Sosis", "price": 3000, "cost": 500}])"));
        dir.write_json("data/customers.json", customers);
        dir.write_json("data/tiers.json", Json::parse(R"([
            {"tier": 1, "customer_slots": 3, "max_spice": 3, "stoves": 2},
            {"tier": 2, "unlock_level": 2, "unlock_money": 1, "unlock_fame": 0},
            {"tier": 3, "unlock_level": 3, "unlock_money": 1, "unlock_fame": 0},
            {"tier": 4, "unlock_level": 4, "unlock_money": 1, "unlock_fame": 0},
            {"tier": 5, "unlock_level": 5, "unlock_money": 1, "unlock_fame": 0}])"));
        dir.write_json("data/quest_templates.json", Json::parse(R"([
            {"id": "layani", "type": "serve_customers", "targets": {"easy": [3, 1], "normal": [5, 1], "hard": [8, 1]}}])"));
        dir.write_json("data/staff.json", Json::parse(R"([{"id": "pelayan", "effect": "auto_serve", "wage": 1000}])"));
    }

    void SetUp() override {
        write_catalog(Json::parse(R"([
            {"id": "mahasiswa", "tier": 1, "name": "Mahasiswa", "patience": 40},
            {"id": "vlogger", "tier": 99, "name": "Food Vlogger", "patience": 40, "fame_bonus": 5}])"));
        start();
    }

    void start() {
        game.reset();
        svc = std::make_unique<Services>(dir.path() + "/");
        svc->saves.set_paths(dir.path() + "/user/save");
        svc->saves.sync_to_disk = false;
        game = std::make_unique<Main>(*svc);
        game->start(7);
    }

    void run(double seconds) {
        for (int i = 0; i < int(seconds / DT + 0.5) && game->phase == Main::Phase::SERVICE; ++i) game->_process(DT);
    }

    // Cooks exactly what a card asks for (or, when wrong, a different spice) and lifts it.
    void cook_for(CustomerCard& card, bool correct, double doneness = 0.7) {
        const Order& o = *card.customer()->order;
        Wajan* w = game->station.free_wajan();
        ASSERT_NE(w, nullptr);
        w->start(o.toppings, correct ? o.spice : o.spice + 1, 5.0, o.style, o.drink);
        w->doneness = doneness;
        w->lift();
    }

    void serve(CustomerCard& card, bool correct, double doneness = 0.7) {
        cook_for(card, correct, doneness);
        card.press_serve();
    }

    // Brings the next customer now.
    CustomerCard& arrive() {
        game->_spawn_customer();
        return *game->cards.back();
    }
};

}  // namespace

TEST_F(DayFixture, SatisfactionCountsWalkoutsAsVisits) {
    game->_start_day();
    for (int i = 0; i < 3; ++i) serve(arrive(), true);
    serve(arrive(), false);
    CustomerCard& leaving = arrive();
    leaving.update(1000);  // patience runs out
    game->_end_day();
    const DayStats& s = game->summary.stats;
    EXPECT_EQ(s.served_total, 4);
    EXPECT_EQ(s.served_correct, 3);
    EXPECT_EQ(s.wrong, 1);
    EXPECT_EQ(s.walkouts, 1);
    EXPECT_DOUBLE_EQ(s.sat_sum, 3.0);
    EXPECT_EQ(s.satisfaction, 60);
}

TEST_F(DayFixture, SatisfactionRoundsHalfAway) {
    game->_start_day();
    CustomerCard& a = arrive();
    a.update(39.9);  // almost no patience left, and lifted early: a one-star serve
    serve(a, true, 0.5);
    serve(arrive(), true);
    game->_end_day();
    EXPECT_NEAR(game->summary.stats.sat_sum, 4.0 / 3.0, 1e-9);
    EXPECT_EQ(game->summary.stats.satisfaction, 67);
    // A day without visitors: 0.
    game->_on_summary_next();
    game->cards.clear();
    game->_start_day();
    game->time_left = 0.5;
    game->spawn_timer = 100;
    run(1);
    EXPECT_EQ(game->summary.stats.satisfaction, 0);
}

TEST_F(DayFixture, EndOfDayClearsWaitingCustomersWithoutPenalty) {
    svc->state.fame = 10;
    game->_start_day();
    arrive();
    arrive();
    int left = 0;
    svc->events.customer_left.subscribe([&](Customer&) { ++left; });
    game->_end_day();
    EXPECT_TRUE(game->cards.empty());
    EXPECT_EQ(left, 0);
    EXPECT_EQ(svc->state.fame, 10);
    EXPECT_EQ(game->summary.stats.walkouts, 0);
    EXPECT_FALSE(svc->state.in_service);
    EXPECT_EQ(svc->state.day, 2);
    EXPECT_TRUE(svc->saves.has_save());
}

TEST_F(DayFixture, FameNeverBelowZeroWhileTheDaysFameGoesNegative) {
    svc->state.fame = 3;
    game->_start_day();
    for (int i = 0; i < 3; ++i) arrive().update(1000);  // three walk-outs, 2 fame each
    EXPECT_EQ(svc->state.fame, 0);
    EXPECT_EQ(game->stats.fame, -6);
    EXPECT_EQ(game->stats.fame_applied, -3) << "only 3 fame could be lost";
    serve(arrive(), false);  // a wrong dish for a type without fame_penalty costs nothing
    EXPECT_EQ(game->stats.fame, -6);
    // the summary shows what happened to fame, not the sum that ran below 0
    game->_end_day();
    EXPECT_NE(game->summary_overlay.body.find_text("Popularitas: -3"), nullptr);
}

TEST_F(DayFixture, ArrivalRateWithPromotionOnAViralDay) {
    // Gaps between arrivals: uniform in [6, 11] divided by the day's arrival factor.
    auto gaps = [&](bool promo, bool viral) {
        std::vector<double> out;
        for (int day = 0; day < 40; ++day) {
            svc->state.tier = viral ? 4 : 1;
            svc->state.promo_today = promo;
            dir.write_json("data/config.json", {{"viral_chance", viral ? 1.0 : 0.0}});
            svc->data.load_all();
            game->_start_day();
            EXPECT_EQ(game->viral_today, viral);
            run(1.0);  // the first customer comes a second after opening
            out.push_back(game->spawn_timer);
            game->_end_day();
            game->_on_summary_next();
        }
        return out;
    };
    const double factor = 1.35 * 1.4;
    for (double g : gaps(true, true)) {
        EXPECT_GE(g, 6.0 / factor - 0.02);
        EXPECT_LE(g, 11.0 / factor);
    }
    for (double g : gaps(false, false)) EXPECT_GE(g, 6.0 - 0.02);
}

TEST_F(DayFixture, NoOrdinaryArrivalInTheLastSecondsButTheVloggerStillComes) {
    game->_start_day();
    game->time_left = 15.0;
    game->spawn_timer = 0.0;
    game->_vlogger_in = 0.5;
    run(2.0);
    ASSERT_EQ(game->cards.size(), 1u);
    EXPECT_EQ(game->cards[0]->customer()->type, "vlogger");
    EXPECT_EQ(game->_vlogger_in, -1);
}

TEST_F(DayFixture, VloggerWaitsForAFreeSlotAndOrdinaryCustomerArrivesInTheFrameASlotFrees) {
    game->_start_day();
    for (int i = 0; i < 3; ++i) arrive();  // the stall is full
    game->spawn_timer = 0.5;
    run(3.0);
    EXPECT_EQ(game->cards.size(), 3u);
    EXPECT_LT(game->spawn_timer, 0) << "the countdown keeps running while the stall is full";
    serve(*game->cards[0], true);
    ASSERT_EQ(game->cards.size(), 2u);
    game->_process(DT);
    EXPECT_EQ(game->cards.size(), 3u) << "the waiting customer takes the free slot at once";

    // A vlogger whose moment came waits at 0 for a slot.
    game->_vlogger_in = 0.01;
    run(1.0);
    EXPECT_EQ(game->_vlogger_in, 0);
    serve(*game->cards[0], true);
    game->_process(DT);
    EXPECT_EQ(game->cards.back()->customer()->type, "vlogger");
}

TEST_F(DayFixture, MissingVloggerTypeBringsAnOrdinaryCustomer) {
    write_catalog(Json::parse(R"([{"id": "mahasiswa", "tier": 1, "name": "Mahasiswa"}])"));
    start();
    game->_start_day();
    game->spawn_timer = 100;
    game->_vlogger_in = 0.01;
    run(0.5);
    ASSERT_EQ(game->cards.size(), 1u);
    EXPECT_EQ(game->cards[0]->customer()->type, "mahasiswa");
}

TEST_F(DayFixture, ServingPaysAndAnnounces) {
    game->_start_day();
    CustomerCard& c = arrive();
    const int64_t price = c.customer()->price;
    const int64_t money = svc->state.money;
    std::vector<ServeResult> served;
    svc->events.order_served.subscribe([&](ServeResult& r) { served.push_back(r); });
    serve(c, true);
    ASSERT_EQ(served.size(), 1u);
    EXPECT_TRUE(served[0].correct);
    EXPECT_EQ(served[0].paid, price);
    EXPECT_EQ(served[0].customer_type, "mahasiswa");
    EXPECT_EQ(svc->state.money, money + price + served[0].tip);
    EXPECT_TRUE(game->cards.empty());
    // A serve request without a ready dish changes nothing.
    CustomerCard& d = arrive();
    d.press_serve();
    EXPECT_EQ(game->cards.size(), 1u);
    // ... nor does one while the seller is away.
    cook_for(d, true);
    game->_set_away(true);
    d.press_serve();
    EXPECT_EQ(game->cards.size(), 1u);
}

TEST_F(DayFixture, StaffServeInTheSameFrameEvenWithTheSellerAway) {
    svc->state.staff = {"pelayan"};
    game->_start_day();
    CustomerCard& c = arrive();
    game->_set_away(true);
    const Order& o = *c.customer()->order;
    Wajan* w = game->station.free_wajan();
    w->start(o.toppings, o.spice, 5.0, o.style, o.drink);
    w->doneness = 0.69;
    game->spawn_timer = 100;
    // The wok lifts itself only through the day's own frame: the player lifts it by hand here.
    w->lift();
    EXPECT_EQ(game->cards.size(), 1u) << "staff wait until the frame's events are handled";
    game->_process(DT);
    EXPECT_TRUE(game->cards.empty());
    EXPECT_EQ(game->stats.served_correct, 1);

    // A customer who comes later with a matching order waits for the next ready dish.
    Wajan* w2 = game->station.free_wajan();
    w2->start({"telur"}, 0, 5.0, "", "");
    w2->doneness = 0.7;
    w2->lift();
    game->_process(DT);  // nobody waits: the dish stays
    EXPECT_TRUE(game->station.has_dish());
}

// Which cards a ready dish fits, decided by the day cycle and kept up as dishes come and go.
TEST_F(DayFixture, CardsShowWhetherTheReadyDishFitsTheirOrder) {
    struct Case {
        const char* name;
        int dish_spice;  // -1: no dish cooked
        bool first_fits, second_fits;
    };
    const Case cases[] = {
        {"no ready dish", -1, false, false},
        {"fits the second order", 2, false, true},
        {"fits no order", 4, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        start();
        game->_start_day();
        game->spawn_timer = 100;
        CustomerCard& first = arrive();
        CustomerCard& second = arrive();
        first.customer()->order->spice = 1;  // two orders that differ only in the spice
        *second.customer()->order = *first.customer()->order;
        second.customer()->order->spice = 2;
        if (k.dish_spice >= 0) {
            const Order& o = *second.customer()->order;
            Wajan* w = game->station.free_wajan();
            ASSERT_NE(w, nullptr);
            w->start(o.toppings, k.dish_spice, 5.0, o.style, o.drink);
            w->doneness = 0.7;
            w->lift();
        }
        EXPECT_EQ(first.fits_ready_dish(), k.first_fits);
        EXPECT_EQ(second.fits_ready_dish(), k.second_fits);
    }

    // A customer arriving while a dish waits is told at once, before any frame. The same seed
    // replays the same arrival: once to learn the order, once with a dish cooked for it or a
    // spice off.
    for (bool same : {true, false}) {
        SCOPED_TRACE(same ? "a dish for the order" : "a dish a spice off");
        start();
        game->_start_day();
        game->spawn_timer = 100;
        const Order wanted = *arrive().customer()->order;
        start();
        game->_start_day();
        game->spawn_timer = 100;
        Wajan* w = game->station.free_wajan();
        ASSERT_NE(w, nullptr);
        w->start(wanted.toppings, same ? wanted.spice : wanted.spice + 1, 5.0, wanted.style, wanted.drink);
        w->doneness = 0.7;
        w->lift();
        CustomerCard& c = arrive();
        ASSERT_EQ(c.customer()->order->toppings, wanted.toppings);  // the replay holds
        ASSERT_EQ(c.customer()->order->spice, wanted.spice);
        EXPECT_EQ(c.fits_ready_dish(), same);
    }

    // Taking the dish clears the mark on every card; a changed order drops a fit it no longer has.
    start();
    game->_start_day();
    game->spawn_timer = 100;
    CustomerCard& a = arrive();
    CustomerCard& b = arrive();
    *b.customer()->order = *a.customer()->order;  // both would take this dish
    cook_for(a, true);
    EXPECT_TRUE(a.fits_ready_dish());
    EXPECT_TRUE(b.fits_ready_dish());
    a.press_serve();
    ASSERT_EQ(game->cards.size(), 1u);
    EXPECT_FALSE(b.fits_ready_dish()) << "the dish is gone";
    cook_for(b, true);
    ASSERT_TRUE(b.fits_ready_dish());
    // a wok emptied by any way drops the mark at once, with no frame run
    for (auto& w : game->station.wajans)
        if (w->state == Wajan::READY) w->clear();
    EXPECT_FALSE(b.fits_ready_dish()) << "the wok was emptied";
    cook_for(b, true);
    ASSERT_TRUE(b.fits_ready_dish());
    b.customer()->max_spice = 3;
    b.change_order();
    EXPECT_FALSE(b.fits_ready_dish()) << "the order now asks another spice";
}

// When a card leaves, the ones to its right slide left and ignore a serve tap for a moment of game
// time, so a tap aimed at the card that left does not serve its neighbour.
TEST_F(DayFixture, ACardThatJustMovedIgnoresAServeTapForAMoment) {
    game->_start_day();
    game->spawn_timer = 100;
    CustomerCard& first = arrive();
    CustomerCard& second = arrive();
    CustomerCard& third = arrive();
    for (CustomerCard* c : {&first, &second, &third}) c->customer()->patience = 100;
    for (CustomerCard* c : {&first, &second, &third}) c->setup(c->customer());
    game->_remove_card(third);  // the last card leaves: nobody moves
    EXPECT_FALSE(first.settling());
    EXPECT_FALSE(second.settling());

    first.update(1000);  // walks out
    ASSERT_EQ(game->cards.size(), 1u);
    EXPECT_TRUE(second.settling());
    EXPECT_EQ(second.slid_slots(), 1);
    cook_for(second, true);
    second.press_serve();
    EXPECT_EQ(game->cards.size(), 1u) << "a tap right after the move";
    run(CustomerCard::TAP_GUARD - 0.05);
    second.press_serve();
    EXPECT_EQ(game->cards.size(), 1u) << "a tap just inside the guard";
    run(0.1);
    EXPECT_FALSE(second.settling());
    second.press_serve();
    EXPECT_TRUE(game->cards.empty()) << "served once the guard is over";
    EXPECT_EQ(game->stats.served_correct, 1);
}

TEST_F(DayFixture, NewGameKeepsTheSettings) {
    svc->state.settings = {{"lang", "en"}, {"music", 0.1}};
    svc->state.money = 1;
    game->_new_game();
    EXPECT_EQ(svc->state.settings, (Json{{"lang", "en"}, {"music", 0.1}}));
    EXPECT_EQ(svc->state.money, GameState::START_MONEY);
    EXPECT_EQ(svc->state.stock("telur"), 8);
    EXPECT_FALSE(svc->quests.quest_items().empty());
}

TEST_F(DayFixture, StartUpWithoutASaveMakesAndSavesANewGame) {
    EXPECT_TRUE(svc->saves.has_save());
    EXPECT_EQ(game->phase, Main::Phase::PREP);
    EXPECT_EQ(svc->state.lang(), "id");
    // A saved game whose quest list is empty gets the quests of its level.
    svc->state.level = 3;
    svc->state.quests["items"] = Json::array();
    svc->saves.save_game();
    start();
    EXPECT_EQ(svc->state.level, 3);
    EXPECT_FALSE(svc->quests.quest_items().empty());
}

TEST_F(DayFixture, AnUnusableSaveIsKeptAsideAndTheFirstScreenSaysWhere) {
    const QString user = dir.path() + "/user";
    dir.write("user/save.json", "not a save");
    dir.write("user/save.bak", "{\"checksum\": \"0\", \"body\": \"{}\"}");
    start();
    EXPECT_EQ(svc->state.day, 1) << "a new game";
    const QStringList copies = QDir(user).entryList({"save.damaged-*.json"}, QDir::Files, QDir::Name);
    ASSERT_EQ(copies.size(), 2);
    ASSERT_TRUE(game->prep_overlay.visible);
    const Entry* note = game->prep_overlay.body.find_text("Simpanan lama tidak bisa dimuat");
    ASSERT_NE(note, nullptr) << "the first screen (the seller choice) says nothing";
    EXPECT_NE(note->text.find(svc->saves.set_aside.front().toStdString()), std::string::npos) << note->text;
    EXPECT_EQ(note->color, colors::BAD);
    // Shown once: the next screen no longer carries it.
    game->_choose_gender("f");
    EXPECT_EQ(game->prep_overlay.body.find_text("Simpanan lama"), nullptr);
    // A game that loads says nothing.
    start();
    EXPECT_EQ(game->prep_overlay.body.find_text("Simpanan lama"), nullptr);
}

TEST_F(DayFixture, AFailingSaveIsToldOncePerKindUntilASaveWorks) {
    svc->state.player["gender"] = "f";
    QDir().mkpath(svc->saves.tmp_path + "/in-the-way");
    EXPECT_FALSE(svc->saves.save_game());
    const std::string told = game->feedback().toStdString();
    EXPECT_NE(told.find("Gagal menyimpan"), std::string::npos) << told;
    game->_show_prep();
    const Entry* line = game->prep_overlay.body.find_text("Gagal menyimpan");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->color, colors::BAD);
    // The same failure again stays quiet, and the game keeps trying.
    game->set_feedback("x");
    EXPECT_FALSE(svc->saves.save_game());
    EXPECT_EQ(game->feedback(), "x");
    game->_show_prep();
    EXPECT_EQ(game->prep_overlay.body.find_text("Gagal menyimpan"), nullptr);
    // Another kind is told; after a save that works, the first kind is told again.
    svc->saves.tmp_path = "/dev/full";
    EXPECT_FALSE(svc->saves.save_game());
    EXPECT_NE(game->feedback().toStdString().find("disk penuh"), std::string::npos);
    svc->saves.set_paths(dir.path() + "/user/save");
    QDir(svc->saves.tmp_path).removeRecursively();
    EXPECT_TRUE(svc->saves.save_game());
    QDir().mkpath(svc->saves.tmp_path + "/in-the-way");
    game->set_feedback("x");
    EXPECT_FALSE(svc->saves.save_game());
    EXPECT_NE(game->feedback(), "x");
}

TEST_F(DayFixture, DayAndFameStayAtTheTopInsteadOfWrapping) {
    svc->state.day = 2147483647;
    svc->state.fame = 2147483647;
    game->_start_day();
    serve(arrive(), true, 0.7);
    EXPECT_EQ(svc->state.fame, 2147483647);
    run(200);  // walk-outs take a little off the top, never wrapping round
    EXPECT_EQ(svc->state.day, 2147483647);
    EXPECT_GT(svc->state.fame, 2147483000);
}

TEST_F(DayFixture, ASavedQuestOfAnUnknownTypeIsReplacedOnLoad) {
    svc->state.quests["items"] = Json::array({{{"id", "x_easy"}, {"template", "x"}, {"type", "mystery"},
                                               {"difficulty", "easy"}, {"points", 10}, {"target", 3}}});
    ASSERT_TRUE(svc->saves.save_game());
    start();
    ASSERT_EQ(svc->quests.quest_items().size(), 1u);
    EXPECT_EQ(jsonu::text(svc->quests.quest_items()[0], "type"), "serve_customers");
    EXPECT_EQ(jsonu::text(svc->quests.quest_items()[0], "difficulty"), "easy");
}

TEST_F(DayFixture, MarketTripAwayAndBack) {
    game->_start_day();
    auto* iso = dynamic_cast<IsoStall*>(game->stall.get());
    ASSERT_NE(iso, nullptr);
    ASSERT_TRUE(iso->at_stove());
    game->spawn_timer = 1000;
    iso->walk_to_pasar();
    EXPECT_TRUE(game->_away);
    run(4.0);
    ASSERT_TRUE(iso->at_pasar());
    EXPECT_TRUE(game->pasar_shown);
    const int before = svc->state.stock("telur");
    game->_on_buy_pasar("telur");
    EXPECT_GT(svc->state.stock("telur"), before);
    EXPECT_TRUE(iso->carrying());
    iso->walk_home();
    game->_process(DT);
    EXPECT_FALSE(game->pasar_shown) << "walking away from the market closes its panel";
    run(4.0);
    EXPECT_FALSE(game->_away);
    EXPECT_FALSE(iso->carrying());
    game->_on_buy_pasar("telur");  // not at the market: ignored
    EXPECT_EQ(svc->state.stock("telur"), before + svc->economy.pack_size());
}

// A serve celebrates from the served card's place while the top bar counts up to the new sum; the
// day's summary lists the stars, and a level and a new title each as a moment of their own.
TEST_F(DayFixture, ServeCelebratesFromItsCardAndTheSummaryHasItsMoments) {
    dir.write_json("data/ranking.json", Json::parse(R"({"titles": [
        {"level": 1, "name": "Pedagang Pemula"}, {"level": 3, "name": "Tukang Seblak"}]})"));
    start();
    game->_start_day();
    arrive();
    CustomerCard& second = arrive();
    run(DT);
    const std::string before = game->hud_money;
    std::vector<int> places;
    QObject::connect(&game->celebration, &Celebration::burst, [&](int slot, const QString&, int) { places.push_back(slot); });
    serve(second, true);
    EXPECT_EQ(places, std::vector<int>{1});
    EXPECT_EQ(game->hud_money, before) << "the count starts from the figure shown";
    run(Celebration::COUNT_TIME / 2);
    EXPECT_NE(game->hud_money, before);
    EXPECT_NE(game->hud_money, Util::rp(svc->state.money));
    run(Celebration::COUNT_TIME);
    EXPECT_EQ(game->hud_money, Util::rp(svc->state.money));
    const int stars = game->stats.stars;
    EXPECT_GE(stars, 1);

    svc->state.level = 2;  // level 3 brings the title "Tukang Seblak"
    svc->state.qp = int(svc->quests.required_qp());
    run(1000);
    ASSERT_EQ(game->phase, Main::Phase::SUMMARY);
    std::map<std::string, const Entry*> moments;
    for (const Entry* e : game->summary_overlay.body.all(Entry::Kind::Label))
        if (!e->moment.empty()) moments[e->moment] = e;
    ASSERT_EQ(moments.size(), 3u);
    EXPECT_EQ(moments["stars"]->value, stars);
    EXPECT_EQ(moments["stars"]->maximum, 3);  // one customer served
    EXPECT_EQ(moments["stars"]->icon, "ui_star");
    EXPECT_NE(moments["level"]->text.find("Level 3"), std::string::npos);
    EXPECT_NE(moments["title"]->text.find("Tukang Seblak"), std::string::npos);
    EXPECT_FALSE(game->celebration.counting() || game->celebration.toast_shown());
}
