/*
 * Sets up a new game's state, turns it into the save record and rebuilds it from one. Loading
 * first resets everything and then overwrites what the save provides, so an absent key leaves a
 * new-game value and nothing survives from the game before. Typed fields pass through converters,
 * while JSON records are kept mostly as stored. Past days are not written into the save body,
 * though days found there are still read.
 */
#include "game_state.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

using namespace jsonu;

namespace {

// Anything but an object gives an empty map. Counts of 0 or less are kept as they are.
std::map<std::string, int> whole_map(const Json& v) {
    std::map<std::string, int> out;
    if (!v.is_object()) return out;
    for (auto it = v.begin(); it != v.end(); ++it) out[it.key()] = clamp_int(whole_value(it.value(), 0));
    return out;
}

// Starting from an explicit object makes an empty map save as {} and not as null.
Json map_to_json(const std::map<std::string, int>& m) {
    Json o = Json::object();
    for (const auto& [k, n] : m) o[k] = n;
    return o;
}

// An absent key stays absent, so readers still see that the quest does not have it.
void make_whole(Json& rec, const char* key) {
    if (rec.is_object() && rec.contains(key)) rec[key] = whole_value(rec[key], 0);
}

}  // namespace

// The JSON members have no initialisers and would start as null, so the reset gives them their
// proper shape.
GameState::GameState() { reset_new_game(); }

Json GameState::default_settings() {
    return Json{{"lang", "id"},         {"music", 0.6},          {"sfx", 1.0},
                {"vibrate", true},      {"tutorial_done", false}, {"relaxed", false},
                {"colour_safe", false}, {"text_scale", 1.0},      {"reduce_motion", false}};
}

// from_dict relies on this covering every field: one left out would carry over from the previous
// game. A new saved field therefore needs a line here, in to_dict and in from_dict.
void GameState::reset_new_game() {
    player = Json{{"name", ""}, {"gender", ""}};
    level = 1;
    qp = 0;
    money = START_MONEY;
    fame = 0;
    tier = 1;
    day = 1;
    inventory.clear();
    items.clear();
    npcs = Json::object();
    rank_seen = 0;
    upgrades.clear();
    staff.clear();
    branches.clear();
    promo_today = false;
    settings = default_settings();
    quests = Json{{"level", 1}, {"seed", 0}, {"items", Json::array()}};
    history.clear();
    in_service = false;
}

Json GameState::to_dict() const {
    return Json{
        {"player", player},
        {"level", level},
        {"qp", qp},
        {"money", money},
        {"fame", fame},
        {"tier", tier},
        {"day", day},
        {"quests", quests},
        {"inventory", map_to_json(inventory)},
        {"items", map_to_json(items)},
        {"npcs", npcs},
        {"rank_seen", rank_seen},
        {"upgrades", upgrades},
        {"staff", staff},
        {"branches", branches},
        {"promo_today", promo_today},
        {"settings", settings},
        {"history_days", int64_t(history.size())},
    };
}

void GameState::from_dict(const Json& d) {
    // Runs before the check, so a body that is not an object ends as a new game.
    reset_new_game();
    if (!d.is_object()) return;

    // The contains test must come first, because [] on a const record requires the key to exist.
    if (d.contains("player") && d["player"].is_object()) player = d["player"];
    level = whole_int(d, "level", 1);
    qp = whole_int(d, "qp", 0);
    money = whole(d, "money", START_MONEY);
    fame = std::max(0, whole_int(d, "fame", 0));
    tier = whole_int(d, "tier", 1);
    day = whole_int(d, "day", 1);
    upgrades = texts(list(d, "upgrades"));
    staff = texts(list(d, "staff"));
    branches = texts(list(d, "branches"));
    promo_today = flag(d, "promo_today", false);
    // Replaces the whole record without merging in the defaults, so a key missing from the save
    // stays missing and the setting readers supply its fallback.
    if (d.contains("settings") && d["settings"].is_object()) settings = d["settings"];
    if (d.contains("inventory")) inventory = whole_map(d["inventory"]);
    if (d.contains("items")) items = whole_map(d["items"]);
    rank_seen = whole_int(d, "rank_seen", 0);
    // The days are kept in the history file beside the save (SaveManager reads them into history).
    // Saves written before that keep one record per day in the body: a bad one is skipped on its
    // own, and the other days and the rest of the save stay.
    const Json& days = list(d, "history");
    // The reset emptied history, so records from the separate file must be put in after this call,
    // not before.
    history.reserve(days.size());
    for (const Json& e : days) {
        DayRecord r;
        if (read_day_record(e, r)) history.push_back(r);
    }

    npcs = Json::object();
    const Json& book = record(d, "npcs");
    for (auto it = book.begin(); it != book.end(); ++it) {
        const Json& e = it.value();
        // Each entry is rebuilt with these two keys, so anything else stored under an npc is
        // dropped.
        npcs[it.key()] = Json{{"f", whole_int(e, "f", 0)}, {"visits", whole_int(e, "visits", 0)}};
    }

    // Quests: taken as stored, then every number a handler counts with made whole again.
    if (d.contains("quests") && d["quests"].is_object()) quests = d["quests"];
    Json q = quests;
    quests = Json::object();
    for (auto it = q.begin(); it != q.end(); ++it) quests[it.key()] = it.value();
    // Uses the player's level read above: a stored quest record without a level, loaded at level
    // 4, gets 4. If the save has no quest record at all, the reset's level 1 stays.
    quests["level"] = jsonu::has(q, "level") ? whole_int(q, "level", level) : level;
    quests["seed"] = whole(q, "seed", 0);
    // The loop below needs an array, so any other value becomes an empty list.
    if (!quests.contains("items") || !quests["items"].is_array()) quests["items"] = Json::array();
    Json kept = Json::array();
    for (Json& quest : quests["items"]) {
        if (!quest.is_object()) continue;  // a quest must be a record for any handler to read it
        for (const char* key : {"points", "target", "progress", "addon_deadline", "earned_points", "bonus_money"})
            make_whole(quest, key);
        if (quest.contains("params") && quest["params"].is_object()) {
            make_whole(quest["params"], "spice");
            make_whole(quest["params"], "min_served");
        }
        // Good quests move over in their stored order; the emptied originals vanish when the list
        // is replaced below.
        kept.push_back(std::move(quest));
    }
    quests["items"] = std::move(kept);
}

Json GameState::day_record_json(const DayRecord& r) {
    return Json{{"day", r.day},       {"earned", r.earned},     {"tips", r.tips},
                {"served", r.served}, {"wrong", r.wrong},       {"walkouts", r.walkouts},
                {"satisfaction", r.satisfaction}, {"fame", r.fame}, {"level", r.level},
                {"tier", r.tier},     {"relaxed", r.relaxed}};
}

// Builds the record in a local and copies it at the end, so a failed read leaves out untouched.
bool GameState::read_day_record(const Json& v, DayRecord& out) {
    if (!v.is_object()) return false;
    auto number = [&v](const char* key, auto& field) {
        auto it = v.find(key);
        if (it == v.end() || !is_num(*it)) return false;
        using T = std::remove_reference_t<decltype(field)>;
        const int64_t n = whole_value(*it, 0);
        // Plain int fields are clamped to their range, so a stored 5000000000 cannot wrap around;
        // wider fields take the number whole.
        field = std::is_same_v<T, int> ? T(clamp_int(n)) : T(n);
        return true;
    };
    DayRecord r;
    if (!(number("day", r.day) && number("earned", r.earned) && number("tips", r.tips) &&
          number("served", r.served) && number("wrong", r.wrong) && number("walkouts", r.walkouts) &&
          number("satisfaction", r.satisfaction) && number("fame", r.fame) && number("level", r.level) &&
          number("tier", r.tier)))
        return false;
    // The one optional key: absent keeps DayRecord's own default, but a value that is not a
    // boolean rejects the entire entry.
    if (auto it = v.find("relaxed"); it != v.end()) {
        if (!it->is_boolean()) return false;
        r.relaxed = it->get<bool>();
    }
    out = r;
    return true;
}

double GameState::text_scale() const {
    const double v = setting_num("text_scale", 1.0);
    double best = TEXT_SCALES[0];
    for (double s : TEXT_SCALES)
        if (std::abs(v - s) < std::abs(v - best)) best = s;
    return best;
}

// The fallback repeats the one in default_settings, so the two must change together.
std::string GameState::lang() const { return text(settings, "lang", "id"); }

double GameState::setting_num(const char* key, double def) const { return num(settings, key, def); }

bool GameState::setting_flag(const char* key, bool def) const { return flag(settings, key, def); }

int GameState::stock(const std::string& id) const {
    // Using find keeps a mere question from adding an entry of 0 to the inventory.
    auto it = inventory.find(id);
    return it == inventory.end() ? 0 : it->second;
}

bool GameState::contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
