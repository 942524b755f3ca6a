#pragma once
// QuestManager: the player's progression from level to level.
//
// Each level brings a fixed-size set of quests drawn from the catalog's templates, one of which
// may carry an add-on ("Tantangan Tambahan", an extra challenge). Quests advance by listening to
// the game-wide events; a completed quest pays quest points into GameState::qp, and the day
// cycle asks for a level-up once a day. The quests themselves are JSON records kept in
// GameState::quests["items"], changed in place, so they go into the save exactly as they stand;
// this service holds nothing of its own but the list of quests completed today.
//
// Trade-off: the handlers read every quest key through the typed helpers, because a quest comes
// back from a save that may have been edited by hand. A quest with a text where a number belongs
// simply reads the default, and no handler can throw.
//
// Generation is reproducible: generate_level_quests seeds one Rng (mt19937_64, see rng.h) with
// the level's seed and draws, in this order: for each difficulty easy, normal, hard and for each
// quest of it, one template index (randi_range(0, pool - 1)), then inside make_quest at most one
// more draw (a topping for "serve_topping", a style for "serve_style"); after all quests, one
// quest index for the add-on and, if that quest has add-on choices, one add-on index.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "core/rng.h"
#include "core/json_util.h"

class GameState;
class EventBus;
class Data;

// The day's environment: the quests' environment add-ons, then the upgrades and the day's luck.
struct DayEnv {
    double patience_mult = 1.0;
    double spawn_mult = 1.0;
    double cook_mult = 1.0;
    int spice_min = 0;
    double ojol_share = 0.0;
    int vlogger_daily = 0;
    std::string note;
    std::vector<std::string> ids;
    double tip_mult = 1.0;   // set by the day cycle from the upgrades
    double fame_mult = 1.0;  // set by the day cycle: the viral factor on a viral day
};

class QuestManager {
public:
    // quest points per difficulty, and the share of a level's points that levels up
    static constexpr int POINTS_EASY = 10;
    static constexpr int POINTS_NORMAL = 25;
    static constexpr int POINTS_HARD = 50;
    static constexpr int LEVEL_UP_PERCENT = 60;
    static const std::vector<std::string> DIFFICULTIES;  // "easy", "normal", "hard"
    static int points_for(std::string_view difficulty);  // 0 for an unknown difficulty

    // How many quests of each difficulty a level has.
    struct Composition {
        int easy = 0;
        int normal = 0;
        int hard = 0;
        int of(std::string_view difficulty) const;
    };

    QuestManager(GameState& state, EventBus& events, Data& data);
    ~QuestManager();
    QuestManager(const QuestManager&) = delete;
    QuestManager& operator=(const QuestManager&) = delete;

    // levels and their quests
    static Composition composition(int level);
    void start_level(int level);
    Json generate_level_quests(int level, uint32_t seed_value, int tier, int start_day,
                               const std::vector<std::string>& excluded_types = {}) const;
    Json make_quest(const Json& tpl, const std::string& diff, int level, int tier, Rng& rng) const;

    // What one service day at a tier can deliver to a good player, from the catalog: the
    // customers who arrive on the day's timers (and can be cooked for), and what they pay with a
    // three-star tip, both with a margin for an ordinary day. It counts only the upgrades of the
    // tiers below (a player who has just moved has not bought this tier's yet), no promotion and
    // no viral luck. env_spawn_mult is the arrival factor of an environment add-on in force.
    struct DayCapacity {
        int64_t customers = 0;
        int64_t earnings = 0;
    };
    static constexpr double CAPACITY_MARGIN = 0.75;
    DayCapacity day_capacity(int tier, double env_spawn_mult = 1.0) const;

    // Whether an open quest can still be completed at a tier: its type is known, what it asks for
    // is offered there, and a one-day target is within what a day can deliver.
    bool can_progress(const Json& q, int tier) const;
    // Replaces every open quest of the set that can no longer progress at the current tier (a
    // quest from an old or edited save, or one the catalog no longer supports) by a fresh one of
    // the same difficulty, drawn reproducibly from the set's seed and the day; a quest with no
    // replacement left is dropped. Returns how many quests changed.
    int replace_stuck_quests();

    // Where start_level takes each new set's seed from: the process-wide generator by default,
    // or a generator of its own seeded here, so a simulated run repeats exactly.
    void seed_draws(uint64_t seed);

    // reading the current set
    const Json& quest_items() const;  // the live list; an empty list when there is none
    const Json& addon_quest() const;  // the first quest with an add-on, or an empty record
    int64_t required_qp() const;
    int try_level_up();  // the new level, or 0

    // the day's environment from the open environment add-ons
    DayEnv active_environment() const;

    // texts
    std::string describe(const Json& q) const;
    std::string progress_text(const Json& q) const;

    // quests completed since the last day_started, in order of completion. Each entry is a
    // snapshot of the quest as it was completed (a done quest never changes again), so the list
    // stays valid after a level-up has replaced the set.
    std::vector<Json> completed_today;

private:
    enum class Rule { None, Deadline, NoWrong, NoStockBuy, NoWalkout };

    // event handlers
    void _on_order_served(const ServeResult& r);
    void _on_day_started(int day);
    void _on_day_ended(const DayStats& s);
    void _on_customer_left();
    void _on_upgrade_bought();
    void _on_branch_bought();
    void _on_stock_bought();

    // progress
    void _add(Json& q, int64_t n);
    void _set_best(Json& q, int64_t value);
    void _complete(Json& q);
    Rule _rule(const Json& q) const;
    // Calls f on every quest that is not done, in list order. Stops when a listener replaced the
    // set while the walk was going on (the rest of the event belongs to the old set).
    template <class F>
    void _walk(F&& f);
    Json* _items();
    std::vector<std::string> _excluded_types() const;
    bool _offered(const Json& tpl, int tier) const;        // a template whose quest can be done at the tier
    bool _customer_comes(std::string_view type, int tier) const;
    double _addon_spawn_mult(const Json& q) const;          // of the quest's own environment add-on, else 1
    void _cap_day_target(Json& q, int tier) const;          // one-day targets within a day's reach

    GameState& _state;
    EventBus& _events;
    Data& _data;
    uint64_t _generation = 0;  // raised whenever start_level replaces the set
    bool _own_seeds = false;
    Rng _seed_rng{1};
    // subscription handles, released when the service goes
    int _h_served = 0, _h_started = 0, _h_ended = 0, _h_left = 0;
    int _h_upgrade = 0, _h_branch = 0, _h_stock = 0;
};
