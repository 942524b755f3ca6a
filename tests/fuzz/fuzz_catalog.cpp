// Fuzzes the catalog: the first byte picks a data file, the rest is its text. The catalog is then
// loaded and every lookup is exercised, as the game would on such a file; then a short day is
// played on it by the perfect bot, from a new game through the end of the day, its settlement,
// the level check and the save.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <string>

#include "bots.h"
#include "services/data.h"
#include "services/game_state.h"
#include "services/services.h"

namespace {
const char* const FILES[] = {"config.json", "toppings.json", "customers.json", "quest_templates.json",
                             "add_ons.json", "tiers.json", "upgrades.json", "menu.json", "staff.json",
                             "branches.json", "items.json", "npcs.json", "lines.json"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int silence = (qputenv("QT_LOGGING_RULES", "*=false"), 0);
    (void)silence;
    static QTemporaryDir dir;
    static bool made = QDir().mkpath(dir.path() + "/data");
    (void)made;
    if (size == 0) return 0;
    const char* name = FILES[data[0] % (sizeof FILES / sizeof *FILES)];
    for (const char* f : FILES) QFile::remove(dir.path() + "/data/" + f);
    {
        QFile f(dir.path() + "/data/" + name);
        if (!f.open(QIODevice::WriteOnly)) return 0;
        f.write(reinterpret_cast<const char*>(data) + 1, qint64(size - 1));
    }
    GameState state;
    Data d(state, dir.path());
    for (int t = -1; t <= 6; ++t) {
        (void)d.tier_info(t);
        for (const Json* e : d.toppings_for_tier(t)) (void)d.order_price({jsonu::text(*e, "id")}, "");
        (void)d.customers_for_tier(t);
        (void)d.addons_for(t);
        (void)d.styles_for(t);
        for (const Json* e : d.drinks_for(t)) (void)d.order_price({}, jsonu::text(*e, "id"));
        for (const char* diff : {"easy", "normal", "hard"}) (void)d.templates_for(diff, t + 3, t);
    }
    for (const auto& [id, nm] : d.name_map()) {
        (void)d.topping(id);
        (void)d.style(id);
        (void)d.drink(id);
        (void)d.icon(id);
    }
    for (const char* key : {"ready", "serve_3", "walkout", "wrong"}) (void)d.line(key);
    (void)d.txt(d.config);

    // A short day on this catalog (the day's length is cut so a run stays quick).
    Services svc(dir.path());
    svc.data.config["day_length"] = std::clamp(svc.data.cfg("day_length", 180), 0.0, 40.0);
    svc.saves.set_paths(dir.path() + "/user/save");
    svc.saves.sync_to_disk = false;
    svc.saves.delete_save();
    svc.quests.seed_draws(1);
    svc.data.seed_lines(1);
    {
        Main game(svc);
        game.start(1);
        svc.state.player["gender"] = "f";
        PerfectBot bot(1);
        bot.between_days(game);
        game._start_day();
        for (int frame = 0; frame < 60 * 60 && game.phase == Main::Phase::SERVICE; ++frame) {
            bot.play_frame(game);
            game._process(1.0 / 15.0);
        }
        if (game.phase == Main::Phase::SERVICE) __builtin_trap();  // the day never ended
        game._on_summary_next();
    }
    return 0;
}
