// The street's models: building every role's mesh once (what the 3D street pays when it first
// shows), and building one shape figure (each character of the street).
#include <benchmark/benchmark.h>

#include "game/world/model_library.h"
#include "game/world/shape_figure.h"

static void BM_BuildEveryModel(benchmark::State& state) {
    std::size_t vertices = 0;
    for (auto _ : state) {
        ModelLibrary lib;
        vertices = lib.total_vertices();
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["models"] = double(ModelLibrary::roles().size());
    state.counters["vertices"] = double(vertices);
}
BENCHMARK(BM_BuildEveryModel)->Unit(benchmark::kMillisecond);

static void BM_BuildShapeFigure(benchmark::State& state) {
    const auto looks = ShapeFigure::sample_looks();
    std::size_t i = 0;
    for (auto _ : state) {
        ShapeFigure fig(looks[i++ % looks.size()].second);
        benchmark::DoNotOptimize(fig.parts().data());
    }
}
BENCHMARK(BM_BuildShapeFigure)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
