// lumbaroka-sim: plays whole games headless with the real controller and a bot, and prints one
// JSON line per day. It exits non-zero, naming the broken rule, when money, fame or stock goes
// below zero, when a save made at the end of a day does not load back equal, or when the
// controller throws. On the street screen (--screen world) it also holds the street's rules: a
// regular's friendship grows only in a frame where that regular got a correct three-star dish, no
// customer figure is left registered after a day's end, and the seller never ends a step inside
// an obstacle.
//
//   lumbaroka-sim [--days N] [--seed S] [--bot perfect|sloppy|idle] [--screen classic|world] [--user-dir DIR]
//   --days 0 only starts: loads the save, or makes and saves a new game, then exits.
#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstring>
#include <exception>
#include <map>
#include <set>
#include <string>

#include "bots.h"
#include "game/world_main.h"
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

// The street's rules after one frame; well_served: regulars who got a correct three-star dish in it.
std::string broken_street_rule(const WorldMain& game, std::map<std::string, int>& friendship,
                               const std::set<std::string>& well_served, bool read_book) {
    const Vec3d p = game.world->player.position;
    constexpr double e = 1e-6;
    for (const Obstacle& o : game.world->scene().obstacles)
        if (p.x > o.x + e && p.x < o.x + o.w - e && p.z > o.z + e && p.z < o.z + o.d - e)
            return "the seller stands inside the obstacle " + o.what;
    const Json& npcs = game.svc.state.npcs;
    if (!read_book || !npcs.is_object()) return "";
    for (auto it = npcs.begin(); it != npcs.end(); ++it) {
        const int f = game.book.friendship(it.key());
        int& before = friendship[it.key()];
        if (f > before && !well_served.count(it.key()))
            return "the friendship of " + it.key() + " grew without a good serve";
        before = f;
    }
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
    std::string screen = "classic";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool has_value = i + 1 < argc;
        if (a == "--days" && has_value) days = std::max(0, std::atoi(argv[++i]));
        else if (a == "--seed" && has_value) seed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--bot" && has_value) bot_name = argv[++i];
        else if (a == "--screen" && has_value) screen = argv[++i];
        else if (a == "--user-dir" && has_value) qputenv("LUMBAROKA_USER_DIR", argv[++i]);
        else {
            std::fprintf(stderr, "usage: %s [--days N] [--seed S] [--bot perfect|sloppy|idle] [--screen classic|world] [--user-dir DIR]\n", argv[0]);
            return 2;
        }
    }
    if (screen != "classic" && screen != "world") return fail("unknown screen " + screen);
    const bool street = screen == "world";
    std::unique_ptr<Bot> bot = Bot::make(bot_name, seed, street);
    if (!bot) return fail("unknown bot " + bot_name);

    try {
        Services svc;
        svc.saves.sync_to_disk = false;  // thousands of saves; a crash here loses nothing of value
        std::unique_ptr<Main> screen_game = street ? std::make_unique<WorldMain>(svc, nullptr, seed) : std::make_unique<Main>(svc);
        Main& game = *screen_game;
        WorldMain* world_game = street ? static_cast<WorldMain*>(screen_game.get()) : nullptr;
        std::set<std::string> well_served;  // regulars served correctly with three stars this frame
        std::map<std::string, int> friendship;
        bool book_touched = false;  // a serve or a walk-out this frame: the friendship book may have changed
        if (world_game) {
            svc.events.order_served.subscribe([&](ServeResult& r) {
                book_touched = true;
                if (!r.npc_id.empty() && r.correct && r.stars >= 3) well_served.insert(r.npc_id);
            });
            svc.events.customer_left.subscribe([&](Customer&) { book_touched = true; });
        }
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
                if (world_game) {
                    // The book is read after every frame with a serve or a walk-out, and once a second besides.
                    const bool full = book_touched || guard % 60 == 0;
                    if (std::string why = broken_street_rule(*world_game, friendship, well_served, full); !why.empty())
                        return fail(why);
                    well_served.clear();
                    book_touched = false;
                }
            }
            if (game.phase == Main::Phase::SERVICE) return fail("the day never ended");
            if (world_game && !world_game->world->customer_keys().empty())
                return fail("customer figures are still registered after the day's end");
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
            if (world_game) {
                // How far each regular has come: the friendship book as saved.
                Json friends = Json::object();
                if (svc.state.npcs.is_object())
                    for (auto it = svc.state.npcs.begin(); it != svc.state.npcs.end(); ++it)
                        friends[it.key()] = world_game->book.level(it.key());
                line["friend_levels"] = friends;
            }
            std::printf("%s\n", line.dump().c_str());
            std::fflush(stdout);
            game._on_summary_next();
        }
    } catch (const std::exception& e) {
        return fail(std::string("the controller threw: ") + e.what());
    } catch (...) {
        return fail("the controller threw");
    }
    return 0;
}
