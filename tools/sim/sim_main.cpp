// lumbaroka-sim: plays whole games headless with the real controller and a bot, and prints one
// JSON line per day. It exits non-zero, naming the broken rule, when a rule of the game breaks:
// money, fame or stock below zero; a day's money that does not balance (money before + earnings
// + quest bonuses + branch income - wages - restocking - the bot's purchases = money after); the
// day not rising by exactly one; more than one level in a day; a move of more than one tier;
// served not equal to correct + wrong; satisfaction outside 0..100; an owned id twice or not in
// the catalog; a save that fails, or an end-of-day save that does not load back equal; or the
// controller throwing. On the street screen (--screen world) it also holds the street's rules: a
// regular's friendship grows only in a frame where that regular got a correct three-star dish, no
// customer figure is left registered after a day's end, and the seller never ends a step inside
// an obstacle.
//
//   lumbaroka-sim [--days N] [--seed S] [--bot perfect|sloppy|idle] [--screen classic|world] [--user-dir DIR]
//                [--data DIR] [--history-csv FILE]
//   --days 0 only starts: loads the save, or makes and saves a new game, then exits.
//   --seed S makes the run repeatable: the day's draws, the dialogue lines and the quest sets all
//   come from it, so two runs with one seed print the same lines.
//   --data DIR loads the catalog from DIR instead of the built-in one.
//   --history-csv writes the save's history of days (every settled day, also those of earlier runs)
//   to FILE when the run ends.
#include <QCoreApplication>
#include <QDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <limits>
#include <map>
#include <set>
#include <string>

#include "bots.h"
#include "game/day_history.h"
#include "game/world_main.h"
#include "services/services.h"

namespace {

int fail(const std::string& why) {
    std::fprintf(stderr, "lumbaroka-sim: %s\n", why.c_str());
    return 1;
}

// Checked every frame: cheap.
std::string broken_frame_rule(const GameState& s) {
    if (s.money < 0) return "money below zero: " + std::to_string(s.money);
    if (s.fame < 0) return "fame below zero: " + std::to_string(s.fame);
    return "";
}

// Checked between days.
std::string broken_state_rule(const GameState& s, const Data& data) {
    if (std::string why = broken_frame_rule(s); !why.empty()) return why;
    for (const auto& [id, n] : s.inventory)
        if (n < 0) return "stock of " + id + " below zero: " + std::to_string(n);
    struct Owned {
        const char* what;
        const std::vector<std::string>& ids;
        std::function<const Json&(const std::string&)> lookup;
    };
    const Owned owned[] = {
        {"upgrade", s.upgrades, [&](const std::string& id) -> const Json& { return data.upgrade(id); }},
        {"staff member", s.staff, [&](const std::string& id) -> const Json& { return data.staff_member(id); }},
        {"branch", s.branches, [&](const std::string& id) -> const Json& { return data.branch(id); }},
    };
    for (const Owned& o : owned) {
        std::set<std::string> seen;
        for (const std::string& id : o.ids) {
            if (!seen.insert(id).second) return std::string(o.what) + " " + id + " owned twice";
            if (o.lookup(id).empty()) return std::string(o.what) + " " + id + " is not in the catalog";
        }
    }
    return "";
}

// The street's rules after one frame; well_served: regulars who got a correct three-star dish in
// it; read_book: the friendship book may have changed.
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
    QString catalog_dir;
    std::string history_csv;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool has_value = i + 1 < argc;
        if (a == "--days" && has_value) days = std::max(0, std::atoi(argv[++i]));
        else if (a == "--seed" && has_value) seed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--bot" && has_value) bot_name = argv[++i];
        else if (a == "--screen" && has_value) screen = argv[++i];
        else if (a == "--user-dir" && has_value) qputenv("LUMBAROKA_USER_DIR", argv[++i]);
        else if (a == "--data" && has_value) catalog_dir = QString::fromLocal8Bit(argv[++i]);
        else if (a == "--history-csv" && has_value) history_csv = argv[++i];
        else {
            std::fprintf(stderr,
                         "usage: %s [--days N] [--seed S] [--bot perfect|sloppy|idle] [--screen classic|world] "
                         "[--user-dir DIR] [--data DIR] [--history-csv FILE]\n",
                         argv[0]);
            return 2;
        }
    }
    if (screen != "classic" && screen != "world") return fail("unknown screen " + screen);
    const bool street = screen == "world";
    std::unique_ptr<Bot> bot = Bot::make(bot_name, seed, street);
    if (!bot) return fail("unknown bot " + bot_name);
    if (seed == 0) seed = 1;  // 0 would mean "from entropy" to the controller

    try {
        Services svc(QStringLiteral(":/"), catalog_dir);
        if (!svc.data.catalog_refused().isEmpty())
            std::fprintf(stderr, "lumbaroka-sim: cannot use the catalog in %s (%s); using the built-in catalog\n",
                         catalog_dir.toLocal8Bit().constData(), svc.data.catalog_refused().toLocal8Bit().constData());
        svc.saves.sync_to_disk = false;  // thousands of saves; a crash here loses nothing of value
        svc.quests.seed_draws(seed);
        svc.data.seed_lines(uint32_t(seed));
        std::string save_error;
        svc.saves.save_failed.subscribe([&](SaveManager::SaveError) {
            if (save_error.empty()) save_error = "a save failed (" + svc.saves.save_path.toStdString() + ")";
        });
        int64_t bonuses = 0;
        svc.events.quest_completed.subscribe([&](Json& q) { bonuses += jsonu::whole(q, "bonus_money", 0); });

        std::unique_ptr<Main> screen_game =
            street ? std::make_unique<WorldMain>(svc, nullptr, seed) : std::make_unique<Main>(svc);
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
        if (!save_error.empty()) return fail(save_error);
        if (jsonu::text(svc.state.player, "gender").empty()) svc.state.player["gender"] = "f";
        const double dt = 1.0 / 60.0;
        for (int d = 0; d < days; ++d) {
            const GameState& s = svc.state;
            const int64_t money_before = s.money;
            const int day_before = s.day, level_before = s.level, tier_before = s.tier;
            bonuses = 0;
            bot->spent = 0;

            bot->between_days(game);
            if (std::string why = broken_state_rule(s, svc.data); !why.empty()) return fail(why);
            game._start_day();
            int guard = 0;
            while (game.phase == Main::Phase::SERVICE && guard++ < 60 * 60 * 60) {
                bot->play_frame(game);
                game._process(dt);
                if (std::string why = broken_frame_rule(s); !why.empty()) return fail(why);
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
            if (!save_error.empty()) return fail(save_error);
            if (std::string why = broken_state_rule(s, svc.data); !why.empty()) return fail(why);

            const DayStats& st = game.summary.stats;
            const EndOfDayResult& eod = game.summary.result;
            const std::string on_day = " on day " + std::to_string(day_before);
            const int64_t expected = money_before + st.earned + bonuses + eod.branch_income - eod.wages -
                                     eod.restock_cost - bot->spent;
            if (s.money != expected)
                return fail("money does not balance" + on_day + ": " + std::to_string(money_before) + " + earned " +
                            std::to_string(st.earned) + " + bonuses " + std::to_string(bonuses) + " + branches " +
                            std::to_string(eod.branch_income) + " - wages " + std::to_string(eod.wages) +
                            " - restock " + std::to_string(eod.restock_cost) + " - bought " +
                            std::to_string(bot->spent) + " = " + std::to_string(expected) + ", but money is " +
                            std::to_string(s.money));
            const bool at_top = day_before == std::numeric_limits<int>::max();
            if (s.day != day_before + (at_top ? 0 : 1))
                return fail("the day went from " + std::to_string(day_before) + " to " + std::to_string(s.day));
            if (s.level < level_before || s.level > level_before + 1)
                return fail("the level went from " + std::to_string(level_before) + " to " + std::to_string(s.level) + on_day);
            if (s.tier < tier_before || s.tier > tier_before + 1)
                return fail("the tier went from " + std::to_string(tier_before) + " to " + std::to_string(s.tier) + on_day);
            if (st.served_total != st.served_correct + st.wrong)
                return fail("served " + std::to_string(st.served_total) + " is not correct + wrong" + on_day);
            if (st.satisfaction < 0 || st.satisfaction > 100)
                return fail("satisfaction " + std::to_string(st.satisfaction) + on_day);

            // What was saved at the end of the day must load back as the state in play.
            GameState loaded;
            SaveManager reader(loaded, svc.data);
            reader.save_path = svc.saves.save_path;
            reader.bak_path = svc.saves.bak_path;
            reader.tmp_path = svc.saves.tmp_path;
            reader.history_path = svc.saves.history_path;
            reader.history_tmp_path = svc.saves.history_tmp_path;
            if (!reader.load_game()) return fail("the end-of-day save does not load");
            if (loaded.to_dict() != s.to_dict() || loaded.history != s.history)
                return fail("the end-of-day save loads back different");

            Json line = {{"day", game.summary.day_done}, {"tier", s.tier},    {"level", s.level},
                         {"qp", s.qp},                    {"money", s.money},  {"fame", s.fame},
                         {"served", st.served_total},     {"correct", st.served_correct},
                         {"wrong", st.wrong},             {"walkouts", st.walkouts},
                         {"earned", st.earned},           {"satisfaction", st.satisfaction},
                         {"quests_completed", game.summary.completed.size()}};
            if (world_game) {
                // How far each regular has come: the friendship book as saved.
                Json friends = Json::object();
                if (s.npcs.is_object())
                    for (auto it = s.npcs.begin(); it != s.npcs.end(); ++it)
                        friends[it.key()] = world_game->book.level(it.key());
                line["friend_levels"] = friends;
            }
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
