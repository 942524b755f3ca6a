// One frame of three cooking woks, as the service day runs it 60 times a second; the frame must
// not touch the heap. The woks are stirred now and then, so the stirring warning comes and goes.
// BM_ThreeWoksFrame keeps them cooking (a bowl that never gets done), so every timed frame is a
// cooking one; BM_ThreeWoksServiceMinute runs whole cooks, with lifts at the auto-lift mark and
// restarts, 3600 frames at a time, and counts the heap use of the frames alone.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "game/wajan.h"
#include "services/data.h"
#include "services/game_state.h"

#include "alloc_counter.h"

static void BM_ThreeWoksFrame(benchmark::State& st) {
    GameState state;
    Data data(state);  // the shipped catalog's tuning
    Wajan woks[3] = {Wajan(data, 1), Wajan(data, 2), Wajan(data, 3)};
    for (Wajan& w : woks) w.start({"telur", "ceker", "kerupuk"}, 2, 1e12, "kuah", "es_teh");
    constexpr double FRAME = 1.0 / 60.0;
    long frames = 0;
    const long before = g_allocs.load(std::memory_order_relaxed);
    for (auto _ : st) {
        for (int i = 0; i < 3; ++i) {
            woks[i].update(FRAME);
            if ((frames + i) % 7 == 0) woks[i].stir_by(0.05);
            benchmark::DoNotOptimize(woks[i].doneness);
        }
        ++frames;
    }
    const long allocs = g_allocs.load(std::memory_order_relaxed) - before;
    st.counters["allocs_per_frame"] = frames ? double(allocs) / double(frames) : 0.0;
    st.counters["cooking"] = woks[0].state == Wajan::COOKING;
}
BENCHMARK(BM_ThreeWoksFrame);

static void BM_ThreeWoksServiceMinute(benchmark::State& st) {
    GameState state;
    Data data(state);
    Wajan woks[3] = {Wajan(data, 1), Wajan(data, 2), Wajan(data, 3)};
    const std::vector<std::string> bowl{"telur", "ceker", "kerupuk"};
    long lifts = 0, frame_allocs = 0, frames = 0;
    for (Wajan& w : woks) {
        w.auto_lift_at = 0.72;
        w.finished.subscribe([&lifts](Wajan&) { ++lifts; });
    }
    constexpr double FRAME = 1.0 / 60.0;
    for (auto _ : st) {
        for (int f = 0; f < 3600; ++f) {
            for (Wajan& w : woks)
                if (w.state != Wajan::COOKING) w.start(bowl, 2, 5.0, "kuah", "es_teh");  // may allocate
            const long before = g_allocs.load(std::memory_order_relaxed);
            for (int i = 0; i < 3; ++i) {
                woks[i].update(FRAME);
                if ((f + i) % 7 == 0) woks[i].stir_by(0.05);
            }
            frame_allocs += g_allocs.load(std::memory_order_relaxed) - before;
            ++frames;
        }
    }
    st.counters["allocs_per_frame"] = double(frame_allocs) / double(frames);
    st.counters["lifts_per_minute"] = double(lifts) / double(st.iterations());
}
BENCHMARK(BM_ThreeWoksServiceMinute)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
