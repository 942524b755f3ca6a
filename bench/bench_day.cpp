// The service frame at its busiest (tier 5, seven waiting customers, three woks cooking) and a
// whole 180-second day at 60 frames per second, on the shipped content.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "game/main.h"
#include "services/services.h"
#include "bots.h"

namespace {

struct Game {
    QTemporaryDir dir;
    Services svc;
    Main game{svc};
    Game() {
        qputenv("QT_LOGGING_RULES", "*=false");
        svc.saves.set_paths(dir.path() + "/save");
        svc.saves.sync_to_disk = false;
        game.start(42);
    }
};

void service_frame(benchmark::State& st) {
    Game g;
    g.svc.state.tier = 5;
    g.svc.state.level = 20;
    g.svc.economy.give_starter_stock(5);
    g.game._start_day();
    g.game.spawn_timer = 1e9;
    g.game._vlogger_in = -1;
    for (int i = 0; i < 7; ++i) g.game._spawn_customer();
    int cooking = 0;
    for (auto& w : g.game.station.wajans)
        if (cooking < 3) {
            w->start({"telur"}, 1, 1e9, "", "");  // a very long cook: it stays cooking
            ++cooking;
        }
    for (auto& c : g.game.cards) c->customer()->patience = 1e9;
    for (auto& c : g.game.cards) c->setup(c->customer());
    g.game.time_left = 1e9;
    st.counters["woks_cooking"] = cooking;
    st.counters["customers"] = double(g.game.cards.size());
    for (auto _ : st) g.game._process(1.0 / 60.0);
}

void whole_day(benchmark::State& st) {
    Game g;
    std::unique_ptr<Bot> bot = Bot::make("perfect", 1);
    for (auto _ : st) {
        bot->between_days(g.game);
        g.game._start_day();
        while (g.game.phase == Main::Phase::SERVICE) {
            bot->play_frame(g.game);
            g.game._process(1.0 / 60.0);
        }
        g.game._on_summary_next();
    }
}

}  // namespace

BENCHMARK(service_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(whole_day)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
