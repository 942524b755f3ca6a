// lumbaroka-sim: plays whole games headless with the real controller and a bot, and prints one
// JSON line per day. It exits non-zero, naming the broken rule, when money, fame or stock goes
// below zero, when a save made at the end of a day does not load back equal, or when the
// controller throws.
//
//   lumbaroka-sim [--days N] [--seed S] [--bot perfect|sloppy|idle] [--user-dir DIR] [--history-csv FILE]
//   --history-csv writes the save's history of days (every settled day, also those of earlier runs)
//   to FILE when the run ends.
//   --days 0 only starts: loads the save, or makes and saves a new game, then exits.
#include <QCoreApplication>
#include <QDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "bots.h"
#include "game/day_history.h"
#include "services/services.h"

namespace {

int fail(const std::string& why) {
    std::fprintf(stderr, "lumbaroka-sim: %s\n", why.c_str());
    return 1;
}

std::string broken_invariant(const GameState& s) {
    if (s.money < 0) return "money below zero: " + std::to_string(s.money);
    if (s.fame < 0) return "fame below zero: " + std::to_string(s.fame);
    for (const auto& [id, n] : s.inventory)
        if (n < 0) return "stock of " + id + " below zero: " + std::to_string(n);
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("ALSOFT_DRIVERS")) qputenv("ALSOFT_DRIVERS", "null");
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("Lumbaroka");
    QCoreApplication::setOrganizationName("Lumbaroka");

    int days = 10;
    uint64_t seed = 1;
    std::string bot_name = "perfect";
    std::string history_csv;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool has_value = i + 1 < argc;
        if (a == "--days" && has_value) days = std::max(0, std::atoi(argv[++i]));
        else if (a == "--seed" && has_value) seed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--bot" && has_value) bot_name = argv[++i];
        else if (a == "--user-dir" && has_value) qputenv("LUMBAROKA_USER_DIR", argv[++i]);
        else if (a == "--history-csv" && has_value) history_csv = argv[++i];
        else {
            std::fprintf(stderr,
                         "usage: %s [--days N] [--seed S] [--bot perfect|sloppy|idle] [--user-dir DIR] [--history-csv FILE]\n",
                         argv[0]);
            return 2;
        }
    }
    std::unique_ptr<Bot> bot = Bot::make(bot_name, seed);
    if (!bot) return fail("unknown bot " + bot_name);

    try {
        Services svc;
        svc.saves.sync_to_disk = false;  // thousands of saves; a crash here loses nothing of value
        Main game(svc);
        game.start(seed);
        if (svc.state.player.value("gender", "") == "") svc.state.player["gender"] = "f";
        const double dt = 1.0 / 60.0;
        for (int d = 0; d < days; ++d) {
            bot->between_days(game);
            if (std::string why = broken_invariant(svc.state); !why.empty()) return fail(why);
            game._start_day();
            int guard = 0;
            while (game.phase == Main::Phase::SERVICE && guard++ < 60 * 60 * 60) {
                bot->play_frame(game);
                game._process(dt);
                if (std::string why = broken_invariant(svc.state); !why.empty()) return fail(why);
            }
            if (game.phase == Main::Phase::SERVICE) return fail("the day never ended");
            // What was saved at the end of the day must load back as the state in play.
            GameState loaded;
            SaveManager reader(loaded, svc.data);
            reader.save_path = svc.saves.save_path;
            reader.bak_path = svc.saves.bak_path;
            reader.tmp_path = svc.saves.tmp_path;
            if (!reader.load_game()) return fail("the end-of-day save does not load");
            if (loaded.to_dict() != svc.state.to_dict()) return fail("the end-of-day save loads back different");

            const DayStats& st = game.summary.stats;
            Json line = {{"day", game.summary.day_done}, {"tier", svc.state.tier},    {"level", svc.state.level},
                         {"money", svc.state.money},      {"fame", svc.state.fame},    {"served", st.served_total},
                         {"correct", st.served_correct},  {"wrong", st.wrong},         {"walkouts", st.walkouts},
                         {"earned", st.earned},           {"satisfaction", st.satisfaction},
                         {"quests_completed", game.summary.completed.size()}};
            std::printf("%s\n", line.dump().c_str());
            std::fflush(stdout);
            game._on_summary_next();
        }
        if (!history_csv.empty()) {
            std::FILE* f = std::fopen(history_csv.c_str(), "wb");
            if (!f) return fail("cannot write " + history_csv + ": " + std::strerror(errno));
            const std::string text = DayHistory::csv(svc.state.history);
            const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
            if (std::fclose(f) != 0 || !ok) return fail("cannot write " + history_csv);
        }
    } catch (const std::exception& e) {
        return fail(std::string("the controller threw: ") + e.what());
    } catch (...) {
        return fail("the controller threw");
    }
    return 0;
}
