#pragma once
// The cooking station's tests share one small catalog of their own: three toppings, two styles,
// one drink, five portions of each topping in stock.
#include <gtest/gtest.h>

#include <memory>

#include "game/cooking_station.h"
#include "game/station_panel.h"
#include "services/data.h"
#include "services/economy.h"
#include "services/event_bus.h"
#include "services/game_state.h"
#include "test_support.h"


// A small catalog of its own: three toppings, two styles, one drink.
class StationTest : public ::testing::Test {
protected:
    StationTest() {
        dir.write_json("data/config.json", Json::object());
        dir.write_json("data/toppings.json", Json::array({
            {{"id", "ceker"}, {"tier", 1}, {"name", "Ceker"}, {"color", "#aa5500"}},
            {{"id", "bakso"}, {"tier", 1}, {"name", "Bakso"}},
            {{"id", "sosis"}, {"tier", 1}, {"name", {{"id", "Sosis"}, {"en", "Sausage"}}}},
        }));
        dir.write_json("data/menu.json", {
            {"styles", Json::array({{{"id", "kuah"}, {"tier", 1}, {"name", "Kuah"}},
                                    {{"id", "kering"}, {"tier", 1}, {"name", "Kering"}}})},
            {"drinks", Json::array({{{"id", "es_teh"}, {"tier", 1}, {"name", "Es Teh"}}})},
        });
        {
            LogCapture quiet;  // the files this catalog leaves out are reported, and that is fine
            data = std::make_unique<Data>(state, dir.path() + "/");
        }
        economy = std::make_unique<Economy>(state, events, *data);
        station = std::make_unique<CookingStation>(*data, *economy);
        panel = std::make_unique<StationPanel>(*station);
        state.inventory = {{"ceker", 5}, {"bakso", 5}, {"sosis", 5}};
    }

    void setup(int stoves, bool with_menu = false) {
        Data::Entries tops;
        for (const Json& t : data->toppings) tops.push_back(&t);
        Data::Entries styles, drinks;
        if (with_menu) {
            for (const Json& s : data->menu["styles"]) styles.push_back(&s);
            for (const Json& d : data->menu["drinks"]) drinks.push_back(&d);
        }
        station->setup(tops, 3, stoves, styles, drinks);
    }

    // Cooks the woks as the day cycle does: woks first, then the station.
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) {
            for (auto& w : station->wajans) w->update(1.0 / 60);
            station->update(1.0 / 60);
        }
    }

    // Builds and cooks a bowl; returns the wok it went into.
    Wajan* cook(std::vector<std::string> tops, int spice_level = 0) {
        for (const auto& t : tops) EXPECT_TRUE(station->add_topping(t)) << t;
        for (int i = 0; i < spice_level; ++i) EXPECT_TRUE(station->add_chili());
        station->cook();
        return station->active_wajan();
    }

    // Cooks a bowl and lifts it at the given doneness.
    Wajan* ready(std::vector<std::string> tops, int spice_level, double doneness) {
        Wajan* w = cook(std::move(tops), spice_level);
        w->doneness = doneness;
        w->lift();
        return w;
    }

    static Order order(std::vector<std::string> tops, int spice_level, std::string st = "", std::string dr = "") {
        return Order{std::move(tops), spice_level, std::move(st), std::move(dr)};
    }

    TempDir dir;
    GameState state;
    EventBus events;
    std::unique_ptr<Data> data;
    std::unique_ptr<Economy> economy;
    std::unique_ptr<CookingStation> station;
    std::unique_ptr<StationPanel> panel;  // what the classic layout shows of it
};

