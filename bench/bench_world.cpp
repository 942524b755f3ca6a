// The 3D street's model: one whole world frame at the top tier with a full crowd, and building
// the scenery for each tier. The step reports its heap allocations per frame after warm-up.
#include <benchmark/benchmark.h>

#include <cmath>

#include "alloc_counter.h"
#include "game/world/street_world.h"
#include "services/services.h"

namespace {

constexpr double DT = 1.0 / 60.0;

struct Setup {
    Services svc;
    std::unique_ptr<StreetWorld> world;

    explicit Setup(int tier) {
        qputenv("ALSOFT_DRIVERS", "null");
        svc.state.tier = tier;
        svc.state.upgrades = {"kursi_plastik", "spanduk", "lampu_hias", "speaker"};
        svc.state.staff = {"asisten", "pelayan", "tukang_belanja"};
        world = std::make_unique<StreetWorld>(svc.data, svc.state, svc.economy, 42);
    }
};

// The seller strolls along the lane under the stick while 7 customers wait, 8 wanderers walk and
// the vendors and neighbours stand about.
void BM_WorldStep(benchmark::State& st) {
    Setup s(5);
    StreetWorld& w = *s.world;
    for (int k = 1; k <= 7; ++k) w.add_customer(k, {{"type", "mahasiswa"}, {"name", "Rizky"}, {"text", "Sosis pedes 2"}});
    w.set_walk_enabled(true);
    w.player.position = {4, 0, 2};
    w.set_marker(1, true);
    double t = 0;
    const auto frame = [&] {
        t += DT;
        w.move_input = {0.8 * std::cos(t * 0.7), 0.8 * std::sin(t * 1.3)};
        for (int k = 1; k <= 7; ++k) w.update_customer(k, 0.5 + 0.5 * std::cos(t * 0.1 + k));
        w.update(DT);
    };
    for (int i = 0; i < 20 * 60; ++i) frame();  // warm-up: every customer at its spot, wanderers on their way
    const long before = g_allocs.load();
    int64_t frames = 0;
    for (auto _ : st) {
        frame();
        ++frames;
    }
    st.counters["allocs_per_step"] = double(g_allocs.load() - before) / double(std::max<int64_t>(1, frames));
    st.counters["neighbors"] = double(w.neighbors().size());
    st.counters["wanderers"] = double(w.wanderers().size());
    st.counters["customers"] = double(w.customer_keys().size());
}
BENCHMARK(BM_WorldStep)->Unit(benchmark::kMicrosecond);

void BM_Build(benchmark::State& st) {
    Setup s(int(st.range(0)));
    const long before = g_allocs.load();
    int64_t builds = 0;
    for (auto _ : st) {
        s.world->build(int(st.range(0)));
        benchmark::DoNotOptimize(s.world->scene().obstacles.data());
        ++builds;
    }
    st.counters["allocs_per_build"] = double(g_allocs.load() - before) / double(std::max<int64_t>(1, builds));
    st.counters["obstacles"] = double(s.world->scene().obstacles.size());
}
BENCHMARK(BM_Build)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
