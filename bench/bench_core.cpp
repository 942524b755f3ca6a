// The catalog load against parsing the same bytes with nlohmann-json alone, and saving and
// loading a late-game state with and without the sync to disk, with no history and with a
// thousand settled days (run with --benchmark_enable_random_interleaving=true to alternate).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "services/services.h"

namespace {

QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const char* const CATALOG[] = {"config.json", "toppings.json", "customers.json", "quest_templates.json",
                               "add_ons.json", "tiers.json", "upgrades.json", "menu.json",
                               "staff.json", "branches.json", "items.json", "npcs.json"};

// The shipped catalog copied to a folder, every list (and every list inside a record) repeated
// `times` times.
QString make_catalog(QTemporaryDir& dir, int times) {
    QDir().mkpath(dir.path() + "/data");
    for (const char* name : CATALOG) {
        Json j = Json::parse(read(QStringLiteral(":/data/") + name).toStdString(), nullptr, false);
        auto grow = [times](Json& lst) {
            Json out = Json::array();
            for (int i = 0; i < times; ++i)
                for (const Json& e : lst) out.push_back(e);
            lst = out;
        };
        if (j.is_array()) grow(j);
        if (j.is_object())
            for (auto& [k, v] : j.items())
                if (v.is_array()) grow(v);
        QFile f(dir.path() + "/data/" + name);
        if (f.open(QIODevice::WriteOnly)) f.write(QByteArray::fromStdString(j.dump(2)));
    }
    return dir.path();
}

void load_all(benchmark::State& st, int times) {
    QTemporaryDir dir;
    const QString root = make_catalog(dir, times);
    GameState state;
    Data data(state, root);
    int64_t bytes = 0;
    for (const char* name : CATALOG) bytes += read(root + "/data/" + name).size();
    for (auto _ : st) {
        data.load_all();
        benchmark::DoNotOptimize(data.toppings);
    }
    st.SetBytesProcessed(int64_t(st.iterations()) * bytes);
}

// The real start: the embedded catalog.
void load_all_embedded(benchmark::State& st) {
    GameState state;
    Data data(state);
    for (auto _ : st) {
        data.load_all();
        benchmark::DoNotOptimize(data.toppings);
    }
}

void parse_only(benchmark::State& st, int times) {
    QTemporaryDir dir;
    const QString root = make_catalog(dir, times);
    std::vector<std::string> texts;
    int64_t bytes = 0;
    for (const char* name : CATALOG) {
        texts.push_back(read(root + "/data/" + name).toStdString());
        bytes += int64_t(texts.back().size());
    }
    for (auto _ : st)
        for (const std::string& t : texts) {
            Json j = Json::parse(t, nullptr, false);
            benchmark::DoNotOptimize(j);
        }
    st.SetBytesProcessed(int64_t(st.iterations()) * bytes);
}

// A late-game state: tier 5, 15 toppings in stock, 7 quests, 20 friendship entries.
void late_game(GameState& s) {
    s.tier = 5;
    s.level = 14;
    s.day = 80;
    s.money = 12'345'600;
    s.fame = 900;
    for (int i = 0; i < 15; ++i) s.inventory["topping_" + std::to_string(i)] = 10 + i;
    s.items = {{"kupon", 2}, {"payung", 1}, {"stiker", 5}};
    for (int i = 0; i < 20; ++i) s.npcs["npc_" + std::to_string(i)] = {{"f", i % 10}, {"visits", i * 3}};
    s.upgrades = {"kursi_plastik", "lampu_hias", "speaker", "spanduk", "kompor_cepat", "kipas_angin"};
    s.staff = {"asisten", "pelayan", "tukang_belanja"};
    s.branches = {"a", "b", "c"};
    Json items = Json::array();
    for (int i = 0; i < 7; ++i)
        items.push_back({{"id", "tpl" + std::to_string(i) + "_normal"}, {"template", "tpl" + std::to_string(i)},
                         {"type", "serve_topping"}, {"difficulty", "normal"}, {"points", 2}, {"target", 30},
                         {"progress", i * 3}, {"done", false}, {"params", {{"topping", "keju"}}}, {"addon", ""},
                         {"addon_failed", false}, {"addon_success", false}, {"addon_deadline", 0},
                         {"earned_points", 0}, {"bonus_money", 0}});
    s.quests = {{"level", 14}, {"seed", 987654}, {"items", items}};
}

// A history of settled days, as a long game leaves it.
void with_history(GameState& s, int days) {
    s.history.clear();
    for (int d = 1; d <= days; ++d)
        s.history.push_back(DayRecord{d, 150'000 + 37 * d, 12'000 + d, 18 + d % 9, d % 3, d % 4, 60 + d % 40,
                                      std::min(900, 3 * d), 1 + d / 60, 1 + d / 200, d % 7 == 0});
}

// A late game with `days` of history, saving into a scratch folder of its own.
struct SavedGame {
    QTemporaryDir dir;
    Services svc;
    SavedGame(bool sync, int days) {
        svc.saves.set_paths(dir.path() + "/save");
        svc.saves.sync_to_disk = sync;
        late_game(svc.state);
        with_history(svc.state, days);
    }
};

void save_game(benchmark::State& st) {
    SavedGame game(st.range(0) != 0, int(st.range(1)));
    Services& svc = game.svc;
    for (auto _ : st) benchmark::DoNotOptimize(svc.saves.save_game());
    st.counters["bytes"] = double(QFileInfo(svc.saves.save_path).size());
    st.counters["history_bytes"] = double(QFileInfo(svc.saves.history_path).size());
}

// The save at the end of a day: one more settled day to add to the history file each time.
void save_settled_day(benchmark::State& st) {
    SavedGame game(st.range(0) != 0, int(st.range(1)));
    Services& svc = game.svc;
    svc.saves.save_game();
    DayRecord next = svc.state.history.empty() ? DayRecord{} : svc.state.history.back();
    const size_t days = svc.state.history.size();
    for (auto _ : st) {
        if (svc.state.history.size() >= days + 100) {  // the game stays near a thousand days
            st.PauseTiming();
            svc.state.history.resize(days);
            svc.saves.save_game();
            st.ResumeTiming();
        }
        ++next.day;
        svc.state.history.push_back(next);
        benchmark::DoNotOptimize(svc.saves.save_game());
    }
    st.counters["history_bytes"] = double(QFileInfo(svc.saves.history_path).size()) / double(svc.state.history.size());
}

void load_game(benchmark::State& st) {
    SavedGame game(false, int(st.range(0)));
    Services& svc = game.svc;
    svc.saves.save_game();
    for (auto _ : st) benchmark::DoNotOptimize(svc.saves.load_game());
}

}  // namespace

BENCHMARK_CAPTURE(load_all, shipped, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(load_all_embedded)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(parse_only, shipped, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(load_all, x20, 20)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(parse_only, x20, 20)->Unit(benchmark::kMicrosecond);
// With no history and with a thousand settled days.
BENCHMARK(save_game)->ArgsProduct({{0, 1}, {0, 1000}})->ArgNames({"sync", "days"})->Unit(benchmark::kMicrosecond);
BENCHMARK(save_settled_day)->ArgsProduct({{0, 1}, {1000}})->ArgNames({"sync", "days"})->Unit(benchmark::kMicrosecond);
BENCHMARK(load_game)->Arg(0)->Arg(1000)->ArgName("days")->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
