// Synthesis cost: each of the eleven effects (made on the main thread at start-up), all eleven
// together, and the music loop (made on the worker thread).
#include <benchmark/benchmark.h>

#include "services/audio.h"

struct AudioProbe {
    static const std::vector<std::string>& ids() { return Audio::_effect_ids(); }
    static Audio::Pcm effect(const std::string& id) { return Audio::_effect(id); }
    static Audio::Pcm music() { return Audio::_build_music(); }
};

static void BM_effect(benchmark::State& st) {
    const std::string& id = AudioProbe::ids().at(static_cast<size_t>(st.range(0)));
    st.SetLabel(id);
    for (auto _ : st) benchmark::DoNotOptimize(AudioProbe::effect(id));
}
BENCHMARK(BM_effect)->DenseRange(0, 10)->Unit(benchmark::kMicrosecond);

static void BM_all_effects(benchmark::State& st) {
    for (auto _ : st)
        for (const std::string& id : AudioProbe::ids()) benchmark::DoNotOptimize(AudioProbe::effect(id));
}
BENCHMARK(BM_all_effects)->Unit(benchmark::kMicrosecond);

static void BM_build_music(benchmark::State& st) {
    for (auto _ : st) benchmark::DoNotOptimize(AudioProbe::music());
}
BENCHMARK(BM_build_music)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
