// The station's and the cards' share of one service frame at tier 5: seven waiting customers
// counting down, three woks cooking and the cooking station's own update (the drawer layout,
// whose big button is recomputed every frame and pulses in the green zone).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/cooking_station.h"
#include "game/customer_card.h"
#include "game/station_drawer.h"
#include "game/station_panel.h"
#include "services/data.h"
#include "services/economy.h"
#include "services/event_bus.h"
#include "services/game_state.h"

namespace {

struct Frame {
    GameState state;
    EventBus events;
    Data data{state};  // the shipped catalog
    Economy economy{state, events, data};
    Rng rng{1};
    CookingStation station{data, economy};
    std::unique_ptr<StationPanel> panel;  // the classic panel, or the drawer
    StationDrawer* drawer = nullptr;
    std::vector<std::unique_ptr<CustomerCard>> cards;

    explicit Frame(bool with_drawer) {
        state.tier = 5;
        for (const Json& t : data.toppings) state.inventory[jsonu::text(t, "id")] = 1000;
        station.drawer = with_drawer;
        if (with_drawer) {
            auto d = std::make_unique<StationDrawer>(station);
            drawer = d.get();
            panel = std::move(d);
        } else {
            panel = std::make_unique<StationPanel>(station);
        }
        station.setup(data.toppings_for_tier(5), 5, 3, data.styles_for(5), data.drinks_for(5));
        for (auto& w : station.wajans) w->start({"ceker", "telur"}, 2, 1e12, "kuah", "");  // never done
        station.wajans[0]->doneness = 0.7;  // the active wok in the green zone: the button pulses
        for (int i = 0; i < 7; ++i) {
            auto c = std::make_shared<Customer>();
            c->type = "mahasiswa";
            c->name = "Mahasiswa";
            c->patience = 1e12;  // waits for ever
            c->changes_order = true;
            c->order = std::make_shared<Order>(Order{{"ceker"}, 1, "kuah", ""});
            auto card = std::make_unique<CustomerCard>(data, rng);
            card->setup(c);
            cards.push_back(std::move(card));
        }
    }

    void run() {
        constexpr double FRAME = 1.0 / 60.0;
        for (auto& c : cards) c->update(FRAME);
        for (auto& w : station.wajans) w->update(FRAME);
        station.update(FRAME);
    }
};

}  // namespace

static void BM_StationAndCardsFrame(benchmark::State& st) {
    Frame f(st.range(0) != 0);
    for (auto _ : st) {
        f.run();
        benchmark::DoNotOptimize(f.drawer ? f.drawer->main_color() : f.panel->summary_text());
    }
}
BENCHMARK(BM_StationAndCardsFrame)->Arg(0)->Arg(1)->ArgName("drawer");

// The view reads view_info() of the active wok every frame.
static void BM_ViewInfo(benchmark::State& st) {
    Frame f(false);
    for (auto _ : st) benchmark::DoNotOptimize(f.station.view_info());
}
BENCHMARK(BM_ViewInfo);

BENCHMARK_MAIN();
