// StationPanel: the texts, lists and enabled states the classic layout shows of the station.
#include <gtest/gtest.h>

#include "station_fixture.h"

TEST_F(StationTest, ClearBuilderChoosesTheTiersFirstStyleAndShowsIt) {
    setup(1, true);
    EXPECT_EQ(station->style, "kuah");
    EXPECT_EQ(station->drink, "");
    EXPECT_EQ(panel->summary_text(), "Mangkuk: kerupuk | pedas 0 | Kuah");
    station->add_topping("ceker");
    station->add_topping("sosis");
    station->add_chili();
    station->choose_style("kering");
    station->choose_drink("es_teh");
    station->choose_drink("bir");  // not on the menu: nothing changes
    station->choose_style("");
    EXPECT_EQ(panel->summary_text(), "Mangkuk: kerupuk + Ceker, Sosis | pedas 1 | Kering + Es Teh");
    EXPECT_TRUE(panel->clear_enabled());
    station->clear_builder();
    EXPECT_TRUE(station->selected.empty());
    EXPECT_EQ(station->spice, 0);
    EXPECT_EQ(station->style, "kuah");
    EXPECT_EQ(station->drink, "");
    EXPECT_FALSE(panel->clear_enabled());
    EXPECT_EQ(panel->summary_text(), "Mangkuk: kerupuk | pedas 0 | Kuah");
    // the drink row: "Tanpa" first and chosen
    const QVariantList drinks = panel->drink_choices();
    ASSERT_EQ(drinks.size(), 2);
    EXPECT_EQ(drinks[0].toMap()["name"].toString(), "Tanpa");
    EXPECT_TRUE(drinks[0].toMap()["on"].toBool());
}

TEST_F(StationTest, TierWithoutStylesOrDrinksHidesTheirRows) {
    setup(1, false);
    EXPECT_EQ(station->style, "");
    EXPECT_FALSE(panel->styles_visible());
    EXPECT_FALSE(panel->drinks_visible());
    EXPECT_TRUE(panel->drink_choices().isEmpty());
    EXPECT_EQ(panel->summary_text(), "Mangkuk: kerupuk | pedas 0");
}

TEST_F(StationTest, EnabledStatesOfTheClassicControls) {
    setup(1);
    EXPECT_FALSE(panel->cook_enabled());
    EXPECT_FALSE(panel->clear_enabled());
    EXPECT_TRUE(panel->chili_enabled());
    EXPECT_FALSE(panel->chili_minus_enabled());
    station->add_chili();
    EXPECT_FALSE(panel->cook_enabled());  // a chili alone cannot be cooked
    EXPECT_TRUE(panel->clear_enabled());
    EXPECT_TRUE(panel->chili_minus_enabled());
    station->add_topping("ceker");
    EXPECT_TRUE(panel->cook_enabled());
    station->cook();
    EXPECT_FALSE(station->add_topping("bakso"));  // refused: the one wok is busy
    EXPECT_FALSE(panel->cook_enabled());
    station->cook();  // nothing without a topping either
    EXPECT_EQ(station->wajans[0]->toppings, std::vector<std::string>{"ceker"});
}


TEST_F(StationTest, ASmallTileShowsTheShortNameOnlyWhenItIsAText) {
    // ceker, bakso, sosis in the catalog's order; the player reads Indonesian
    struct Case {
        Json shorter;  // null: no "short" at all
        const char* shown;
    };
    const Case cases[] = {
        {"Ckr", "Ckr"},
        {{{"id", "Ckr"}, {"en", "Feet"}}, "Ckr"},
        {nullptr, "Ceker"},
        {"", "Ceker"},
        {7, "Ceker"},
        {Json::array({"Ckr"}), "Ceker"},
        {{{"en", "Feet"}}, "Ceker"},  // nothing in the player's language
    };
    for (const Case& c : cases) {
        Json& ceker = data->toppings[0];
        ceker.erase("short");
        if (!c.shorter.is_null()) ceker["short"] = c.shorter;
        setup(1);
        const QVariantList tiles = panel->topping_controls();
        ASSERT_EQ(tiles.size(), 3);
        EXPECT_EQ(tiles[0].toMap()["short"].toString(), c.shown) << ceker.dump();
        EXPECT_EQ(tiles[0].toMap()["name"].toString(), "Ceker") << "the full name stays for the screen reader";
        EXPECT_EQ(tiles[2].toMap()["short"].toString(), "Sosis") << "no short: the full name";
    }
}
