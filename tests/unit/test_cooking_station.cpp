// CookingStation: the bowl builder, the woks it fills and cooks, handing dishes over, the target,
// and the refusals it shows (through the classic panel, which reads them).
#include <gtest/gtest.h>

#include "station_fixture.h"

TEST_F(StationTest, AddingWhileTheActiveWokCooksMovesTheSelectionToTheEmptyOne) {
    setup(2);
    Wajan* first = cook({"ceker"});
    ASSERT_EQ(first, station->wajans[0].get());
    EXPECT_EQ(first->state, Wajan::COOKING);
    EXPECT_EQ(station->active, 0);
    run(1.0);
    const double stir_before = first->stir;

    EXPECT_TRUE(station->add_topping("bakso"));
    EXPECT_EQ(station->active, 1);
    EXPECT_TRUE(station->wajans[1]->selected);
    EXPECT_FALSE(first->selected);
    EXPECT_EQ(station->view_info().title, "Wajan 2: pedas 0");

    station->stir_active(1.0);  // reaches wok 2, which is empty, so nothing is stirred
    EXPECT_DOUBLE_EQ(first->stir, stir_before);
    EXPECT_DOUBLE_EQ(station->wajans[1]->stir_angle, 0.0);

    station->select_wok(0);  // the player picks wok 1 again: now it gets the stirring
    EXPECT_EQ(station->active, 0);
    station->stir_active(0.5);
    EXPECT_GT(first->stir, stir_before);
}

TEST_F(StationTest, CookUsesTheActiveEmptyWokElseTheFirstEmptyAndMakesItActive) {
    setup(3);
    station->select_wok(2);
    Wajan* w = cook({"ceker"});
    EXPECT_EQ(w, station->wajans[2].get());
    EXPECT_EQ(station->wajans[2]->state, Wajan::COOKING);
    EXPECT_EQ(station->active, 2);

    // a bowl built while the active wok cooks goes into wok 1, the first empty one
    w = cook({"bakso"});
    EXPECT_EQ(w, station->wajans[0].get());
    EXPECT_EQ(station->active, 0);
    EXPECT_EQ(station->wajans[0]->toppings, std::vector<std::string>{"bakso"});

    // with every wok busy nothing starts and the bowl stays
    cook({"sosis"});
    ASSERT_EQ(station->wajans[1]->state, Wajan::COOKING);
    EXPECT_FALSE(station->add_topping("ceker"));
    EXPECT_EQ(panel->summary_text(), "Semua wajan penuh! Sajikan atau buang dulu.");
    EXPECT_TRUE(station->selected.empty());
}

TEST_F(StationTest, CookingTakesOnePortionOfEachToppingAndNoneForChili) {
    setup(1, true);
    state.inventory = {{"ceker", 1}, {"bakso", 1}, {"sosis", 4}};
    Wajan* w = cook({"ceker", "bakso"}, 3);
    EXPECT_EQ(w->state, Wajan::COOKING);
    EXPECT_EQ(w->toppings, (std::vector<std::string>{"bakso", "ceker"}));  // sorted in the wok
    EXPECT_EQ(w->spice, 3);
    EXPECT_EQ(w->style, "kuah");
    EXPECT_EQ(economy->stock("ceker"), 0);
    EXPECT_EQ(economy->stock("bakso"), 0);
    EXPECT_EQ(economy->stock("sosis"), 4);
    EXPECT_TRUE(station->selected.empty());  // the builder is emptied
    EXPECT_EQ(station->spice, 0);
}

TEST_F(StationTest, CookWithAToppingRunOutTakesNothingAndKeepsTheBowl) {
    setup(1);
    state.inventory = {{"ceker", 1}, {"bakso", 2}};
    ASSERT_TRUE(station->add_topping("ceker"));
    ASSERT_TRUE(station->add_topping("bakso"));
    state.inventory["ceker"] = 0;  // sold out between adding and cooking
    station->cook();
    EXPECT_EQ(station->wajans[0]->state, Wajan::EMPTY);
    EXPECT_EQ(economy->stock("bakso"), 2);
    EXPECT_EQ(station->selected, (std::vector<std::string>{"ceker", "bakso"}));
    EXPECT_EQ(panel->summary_text(), "Stok toping kurang! Belanja ke pasar atau pesan antar.");
    EXPECT_EQ(panel->summary_color(), "#c62828");
}

TEST_F(StationTest, ToppingIsSelectedAtMostOnceAndOnlyFromStock) {
    setup(1);
    int drops = 0;
    station->drop.subscribe([&](const CookingStation::Drop& d) {
        ++drops;
        EXPECT_GE(d.to_x, -0.6);
        EXPECT_LE(d.to_x, 0.6);
    });
    EXPECT_TRUE(station->add_topping("ceker"));
    EXPECT_FALSE(station->add_topping("ceker"));
    station->pour(Json{{"kind", "topping"}, {"id", "ceker"}}, {0.1, 0.2});  // already in: nothing
    station->pour(Json{{"kind", "topping"}, {"id", "keju"}}, {0.1, 0.2});   // no such control
    station->pour(Json{{"kind", "sendok"}}, {0.1, 0.2});                   // not an ingredient
    station->pour(Json{{"kind", 7}, {"id", Json::array()}});               // not even texts
    EXPECT_EQ(station->selected, std::vector<std::string>{"ceker"});
    EXPECT_EQ(drops, 1);

    CookingStation::Drop last;
    station->drop.subscribe([&](const CookingStation::Drop& d) { last = d; });
    station->pour(Json{{"kind", "topping"}, {"id", "bakso"}}, {0.25, -0.5});
    EXPECT_EQ(station->selected, (std::vector<std::string>{"ceker", "bakso"}));
    EXPECT_TRUE(last.poured);
    EXPECT_EQ(last.id, "bakso");
    EXPECT_EQ(last.color, "#ffcc80");  // no colour in the catalog
    EXPECT_DOUBLE_EQ(last.to_x, 0.25);
    station->pour(Json{{"kind", "chili"}}, {0.0, 0.1});
    EXPECT_EQ(station->spice, 1);
    EXPECT_EQ(last.id, "chili");
    EXPECT_EQ(last.color, "#d50000");

    state.inventory["sosis"] = 0;
    EXPECT_FALSE(station->add_topping("sosis"));
    EXPECT_EQ(panel->summary_text(), "Stok toping kurang! Belanja ke pasar atau pesan antar.");
    EXPECT_FALSE(station->controls()[2].on);  // its toggle turned off again
    // the message stays until the next successful addition
    station->remove_chili();
    EXPECT_EQ(panel->summary_text(), "Stok toping kurang! Belanja ke pasar atau pesan antar.");
    EXPECT_TRUE(station->add_chili());
    EXPECT_EQ(panel->summary_text(), "Mangkuk: kerupuk + Ceker, Bakso | pedas 1");
}

TEST_F(StationTest, ChiliStopsAtTheTierMaximumWithAMessage) {
    setup(1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(station->add_chili());
    EXPECT_FALSE(panel->chili_enabled());
    EXPECT_FALSE(station->add_chili());
    EXPECT_EQ(station->spice, 3);
    EXPECT_EQ(panel->summary_text(), "Pedas maksimal di sini: level 3.");
    EXPECT_EQ(panel->spice_text(), "Pedas 3/3");
    station->remove_chili();
    EXPECT_TRUE(panel->chili_enabled());
    for (int i = 0; i < 5; ++i) station->remove_chili();
    EXPECT_EQ(station->spice, 0);
    EXPECT_FALSE(panel->chili_minus_enabled());
}

TEST_F(StationTest, TakeDishForPrefersTheGivenWokThenAMatchThenAnyReadyDish) {
    setup(3);
    Wajan* w1 = ready({"ceker"}, 0, 0.7);
    Wajan* w2 = ready({"bakso"}, 1, 0.7);
    Wajan* w3 = ready({"bakso"}, 1, 0.5);
    ASSERT_EQ(w1, station->wajans[0].get());
    ASSERT_EQ(w3, station->wajans[2].get());
    const Order bakso = order({"bakso"}, 1);

    station->prefer_wok = w3;  // the world screen serves from wok 3, though wok 2 matches first
    Dish d = station->take_dish_for(bakso);
    EXPECT_TRUE(d.valid);
    EXPECT_DOUBLE_EQ(d.doneness, 0.5);
    EXPECT_EQ(d.grade, "kurang");
    EXPECT_EQ(w3->state, Wajan::EMPTY);

    // the preferred wok is empty now: the first matching ready wok
    d = station->take_dish_for(bakso);
    EXPECT_EQ(d.toppings, std::vector<std::string>{"bakso"});
    EXPECT_EQ(w2->state, Wajan::EMPTY);
    station->prefer_wok = nullptr;

    // nothing matches: the first ready wok, which the scoring will call wrong
    d = station->take_dish_for(bakso);
    EXPECT_TRUE(d.valid);
    EXPECT_EQ(d.toppings, std::vector<std::string>{"ceker"});
    EXPECT_EQ(w1->state, Wajan::EMPTY);

    d = station->take_dish_for(bakso);
    EXPECT_FALSE(d.valid);
    EXPECT_FALSE(station->has_dish());
}

TEST_F(StationTest, TakeDishForSkipsACookingWokAndAWokNotOfThisStation) {
    setup(2);
    Wajan* cooking = cook({"ceker"});
    Wajan stranger(*data, 9);
    stranger.start({"ceker"}, 0, 5.0);
    stranger.lift();
    station->prefer_wok = &stranger;
    EXPECT_FALSE(station->take_dish_for(order({"ceker"}, 0)).valid);
    EXPECT_EQ(stranger.state, Wajan::READY);
    station->prefer_wok = cooking;
    EXPECT_FALSE(station->take_dish_for(order({"ceker"}, 0)).valid);
    EXPECT_EQ(cooking->state, Wajan::COOKING);
}

TEST_F(StationTest, MatchingComparesContentsNotDoneness) {
    setup(2, true);
    station->choose_drink("es_teh");
    station->choose_style("kering");
    ready({"sosis", "ceker"}, 2, 1.0);  // burnt, but what was ordered
    const Wajan& w = *station->wajans[0];
    struct Case {
        Order o;
        bool match;
    };
    const Case cases[] = {
        {order({"ceker", "sosis"}, 2, "kering", "es_teh"), true},
        {order({"sosis", "ceker"}, 2, "kering", "es_teh"), true},  // the order's toppings in any order
        {order({"ceker", "sosis"}, 1, "kering", "es_teh"), false},
        {order({"ceker", "sosis"}, 2, "kuah", "es_teh"), false},
        {order({"ceker", "sosis"}, 2, "kering", ""), false},
        {order({"ceker"}, 2, "kering", "es_teh"), false},
        {order({"ceker", "sosis", "bakso"}, 2, "kering", "es_teh"), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CookingStation::matches(w, c.o), c.match);
        EXPECT_EQ(station->ready_match(c.o) == &w, c.match);
    }
}

TEST_F(StationTest, ViewInfoFollowsTheActiveWok) {
    EXPECT_FALSE(station->view_info().valid);  // before set-up there is no wok
    setup(1, true);
    CookingStation::ViewInfo v = station->view_info();
    EXPECT_EQ(v.state, "empty");
    EXPECT_EQ(v.title, "Wajan 1: kosong");
    EXPECT_EQ(v.hint, "Seret toping ke wajan (atau ketuk), lalu tambah cabai.");
    EXPECT_EQ(v.style, "kuah");

    station->choose_drink("es_teh");  // a style or a drink alone is not building yet
    EXPECT_EQ(station->view_info().state, "empty");
    station->add_chili();  // a chili alone is
    v = station->view_info();
    EXPECT_EQ(v.state, "building");
    EXPECT_EQ(v.spice, 1);
    EXPECT_EQ(v.title, "Wajan 1: pedas 1");
    EXPECT_EQ(v.hint, "Sudah sesuai pesanan? Tekan Masak!");

    station->add_topping("sosis");
    station->add_topping("bakso");
    EXPECT_EQ(station->view_info().toppings, (std::vector<std::string>{"sosis", "bakso"}));  // as added
    station->cook();
    v = station->view_info();
    EXPECT_EQ(v.state, "cooking");
    EXPECT_EQ(v.toppings, (std::vector<std::string>{"bakso", "sosis"}));
    EXPECT_EQ(v.title, "Wajan 1: masak... pedas 1");
    EXPECT_FALSE(v.needs_stir);
    EXPECT_EQ(v.hint, "Putar jari di wajan untuk mengaduk. Angkat di zona hijau.");
    run(2.1);  // nobody stirs
    v = station->view_info();
    EXPECT_TRUE(v.needs_stir);
    EXPECT_LT(v.stir, 0.3);
    EXPECT_EQ(v.hint, "ADUK! Putar jarimu di wajan biar tidak gosong!");

    station->wajans[0]->doneness = 0.7;
    station->main_action();  // the big button lifts a cooking wok
    v = station->view_info();
    EXPECT_EQ(v.state, "ready");
    EXPECT_EQ(v.title, "Wajan 1 SIAP (Pas!)");
    EXPECT_EQ(v.hint, "Tekan Sajikan pada pelanggan yang pesan.");
    station->serve_from_wok = true;
    EXPECT_EQ(station->view_info().hint, "Siap! Tekan Sajikan di kartu wajan.");
}

TEST_F(StationTest, WokEventsReachTheDayCycle) {
    setup(2);
    std::vector<Dish> dishes;
    int discarded = 0;
    std::vector<Wajan*> served;
    station->dish_ready.subscribe([&](const Dish& d) { dishes.push_back(d); });
    station->dish_discarded.subscribe([&] { ++discarded; });
    station->serve_wok.subscribe([&](Wajan& w) { served.push_back(&w); });

    station->set_auto_lift(0.72);
    Wajan* w = cook({"ceker"}, 2);
    EXPECT_DOUBLE_EQ(w->auto_lift_at, 0.72);
    run(6.0);
    ASSERT_EQ(dishes.size(), 1u);  // lifted by itself, once
    EXPECT_DOUBLE_EQ(dishes[0].doneness, 0.72);
    EXPECT_EQ(dishes[0].grade, "pas");
    EXPECT_EQ(dishes[0].spice, 2);
    EXPECT_TRUE(station->has_dish());

    station->main_action();  // the big button on a READY wok asks to serve it
    ASSERT_EQ(served.size(), 1u);
    EXPECT_EQ(served[0], w);
    EXPECT_EQ(w->state, Wajan::READY);

    station->secondary_action();  // the second button throws the ready dish away
    EXPECT_EQ(discarded, 1);
    EXPECT_EQ(w->state, Wajan::EMPTY);
    EXPECT_FALSE(station->has_dish());

    station->add_topping("bakso");
    station->secondary_action();  // nothing ready: it clears the bowl
    EXPECT_TRUE(station->selected.empty());
    EXPECT_EQ(discarded, 1);

    // a wok card pressed makes its wok active
    station->wajans[1]->press_card();
    EXPECT_EQ(station->active, 1);
}

TEST_F(StationTest, AwaySellerCannotCookButTheWoksCookOn) {
    setup(1);
    Wajan* w = cook({"ceker"});
    station->set_away(true);
    EXPECT_TRUE(station->is_away());
    const double stir = w->stir;
    station->stir_active(1.0);
    EXPECT_DOUBLE_EQ(w->stir, stir);
    station->main_action();
    EXPECT_EQ(w->state, Wajan::COOKING);  // not lifted
    run(0.5);
    EXPECT_GT(w->doneness, 0.0);
    EXPECT_FALSE(station->add_topping("bakso"));
    EXPECT_FALSE(station->add_chili());
    EXPECT_TRUE(station->selected.empty());
    EXPECT_EQ(station->spice, 0);
    station->set_away(false);
    station->main_action();        // back at the stove: lift,
    station->secondary_action();  // throw the dish away, and the wok takes a new bowl
    EXPECT_TRUE(station->add_topping("bakso"));
}

TEST_F(StationTest, ToppingControlWithoutStockIsDisabledUnlessSelected) {
    setup(1);
    state.inventory["bakso"] = 1;
    state.inventory["sosis"] = 0;
    station->refresh_stock();
    EXPECT_TRUE(station->controls()[1].enabled);
    EXPECT_FALSE(station->controls()[2].enabled);
    EXPECT_EQ(station->controls()[2].stock, 0);

    station->add_topping("bakso");
    state.inventory["bakso"] = 0;  // the last portion went elsewhere: still selected, still enabled
    station->refresh_stock();
    EXPECT_TRUE(station->controls()[1].enabled);

    // a purchase away from the station tells the view once; a refresh that finds nothing new is silent
    int told = 0;
    QObject::connect(station.get(), &CookingStation::changed, [&] { ++told; });
    station->refresh_stock();
    EXPECT_EQ(told, 0);
    ASSERT_TRUE(economy->buy_stock("sosis"));
    station->refresh_stock();
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(station->controls()[2].enabled);
    EXPECT_EQ(station->controls()[2].stock, 5);
    const QVariantMap tile = panel->topping_controls()[2].toMap();
    EXPECT_EQ(tile["text"].toString(), "Sosis (5)");
    EXPECT_TRUE(tile["enabled"].toBool());
    EXPECT_EQ(tile["payload"].toMap()["kind"].toString(), "topping");
}

TEST_F(StationTest, ResetEmptiesEveryWokAndTheBowl) {
    setup(3, true);
    ready({"ceker"}, 1, 0.7);
    cook({"bakso"});
    ASSERT_TRUE(station->add_topping("sosis"));
    station->choose_style("kering");
    int dishes = 0;
    station->dish_ready.subscribe([&](const Dish&) { ++dishes; });
    station->reset();
    for (auto& w : station->wajans) EXPECT_EQ(w->state, Wajan::EMPTY);
    EXPECT_EQ(station->active, 0);
    EXPECT_TRUE(station->selected.empty());
    EXPECT_EQ(station->style, "kuah");
    EXPECT_FALSE(station->has_dish());
    EXPECT_EQ(dishes, 0);

    // a new day with fewer stoves than there are woks, and none at all
    setup(0);
    EXPECT_EQ(station->wajans.size(), 1u);
    EXPECT_EQ(station->wajans[0]->number, 1);
}
