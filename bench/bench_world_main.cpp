// The street screen's controller: one serve through WorldMain (the popups over the customer and
// the regular's friendship update included), and a hundred days played by the perfect bot on the
// street and on the classic screen in the same run, for the ratio of the two.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "bots.h"
#include "game/world_main.h"
#include "services/services.h"

namespace {

struct Street {
    QTemporaryDir dir;
    Services svc;
    std::unique_ptr<Main> game;
    explicit Street(bool world) {
        qputenv("QT_LOGGING_RULES", "*=false");
        svc.saves.set_paths(dir.path() + "/save");
        svc.saves.sync_to_disk = false;
        if (world)
            game = std::make_unique<WorldMain>(svc, nullptr, 7);
        else
            game = std::make_unique<Main>(svc);
        game->start(42);
        svc.state.player["gender"] = "f";
    }
};

// A regular waits at the stall with a ready dish for her; the timed part is the serve alone.
void serve_regular(benchmark::State& st) {
    Street s(true);
    auto& g = static_cast<WorldMain&>(*s.game);
    Json npcs = s.svc.data.npcs;
    npcs["regular_chance"] = 1.0;
    s.svc.data.npcs = npcs;
    g._start_day();
    g.spawn_timer = 1e9;
    g._vlogger_in = -1;
    int64_t popups = 0;
    for (auto _ : st) {
        st.PauseTiming();
        g.time_left = 1e9;
        g._spawn_customer(s.svc.data.customer_type("mahasiswa"));
        CustomerCard& card = *g.cards.back();
        g._update_iso();  // the figure is registered
        const Order& o = *card.customer()->order;
        Wajan& w = *g.station.free_wajan();
        w.start(o.toppings, o.spice, 5.0, o.style, o.drink);
        w.doneness = 0.7;
        w.lift();
        const size_t before = g.world->popups().size();
        st.ResumeTiming();
        g._on_serve_requested(card);
        st.PauseTiming();
        popups += int64_t(g.world->popups().size() - before);
        g._process(1.0 / 60.0);  // the served card is freed
        st.ResumeTiming();
    }
    st.counters["popups_per_serve"] = benchmark::Counter(double(popups) / double(st.iterations()));
}

void hundred_days(benchmark::State& st) {
    const bool world = st.range(0) == 1;
    st.SetLabel(world ? "street" : "classic");
    for (auto _ : st) {
        Street s(world);
        std::unique_ptr<Bot> bot = Bot::make("perfect", 1, world);
        for (int d = 0; d < 100; ++d) {
            bot->between_days(*s.game);
            s.game->_start_day();
            while (s.game->phase == Main::Phase::SERVICE) {
                bot->play_frame(*s.game);
                s.game->_process(1.0 / 60.0);
            }
            s.game->_on_summary_next();
        }
    }
}

}  // namespace

BENCHMARK(serve_regular)->Unit(benchmark::kMicrosecond);
// Classic and street in turn, three times each, so a busy machine weighs on both alike.
BENCHMARK(hundred_days)->ArgsProduct({{0, 1}})->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
