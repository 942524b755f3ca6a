// Quest costs on the shipped catalog: one order_served handed to a level's seven quests (runs at
// every serve), and drawing a level-11 set (runs at every level-up). The serve reports the heap
// allocations it makes per call, counted by the global operator new of this program.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/records.h"
#include "services/data.h"
#include "services/event_bus.h"
#include "services/game_state.h"
#include "services/quest_manager.h"

#include "alloc_counter.h"

namespace {

Json quest(const std::string& type, Json params, const std::string& addon = "") {
    return {{"id", type + "_easy"}, {"template", type}, {"type", type}, {"difficulty", "easy"},
            {"points", 10}, {"target", 1000000000}, {"progress", 0}, {"done", false}, {"params", params},
            {"addon", addon}, {"addon_failed", false}, {"addon_success", false}, {"addon_deadline", 0},
            {"earned_points", 0}, {"bonus_money", 0}};
}

void BM_order_served_seven_quests(benchmark::State& st) {
    GameState state;
    EventBus events;
    Data data(state);
    QuestManager quests(state, events, data);
    // seven serve quests that all take part in every serve; targets too far to ever complete
    const std::string addon = data.addons.empty() ? "" : jsonu::text(data.addons[0], "id");
    state.quests = {{"level", 11}, {"seed", 1}, {"items", Json::array({
        quest("serve_customers", Json::object(), addon),
        quest("serve_spice", {{"spice", 2}}),
        quest("serve_topping", {{"topping", "ceker"}}),
        quest("perfect_streak", Json::object()),
        quest("serve_type", {{"customer", "mahasiswa"}}),
        quest("serve_style", {{"style", "kuah"}}),
        quest("serve_combo", Json::object()),
    })}};
    ServeResult r;
    r.correct = true;
    r.stars = 3;
    r.customer_type = "mahasiswa";
    r.toppings = {"bakso", "ceker", "kerupuk"};
    r.spice = 3;
    r.style = "kuah";
    r.drink = "es_teh";
    events.order_served.announce(r);  // first touch outside the count
    const long before = g_allocs.load();
    for (auto _ : st) events.order_served.announce(r);
    st.counters["allocs_per_serve"] =
        benchmark::Counter(double(g_allocs.load() - before) / double(st.iterations()));
}
BENCHMARK(BM_order_served_seven_quests)->Unit(benchmark::kMicrosecond);

void BM_generate_level_quests_11(benchmark::State& st) {
    GameState state;
    Data data(state);
    EventBus events;
    QuestManager quests(state, events, data);
    uint32_t seed = 1;
    size_t count = 0;
    const long before = g_allocs.load();
    for (auto _ : st) {
        Json items = quests.generate_level_quests(11, seed++, 3, 20);
        count = items.size();
        benchmark::DoNotOptimize(items);
    }
    st.counters["quests"] = double(count);
    st.counters["allocs_per_set"] = benchmark::Counter(double(g_allocs.load() - before) / double(st.iterations()));
}
BENCHMARK(BM_generate_level_quests_11)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
