/*
 * Draws the set of quests for a level, advances it from game events and pays out points and money.
 * The set lives as JSON in the shared game state, so every reader and handler works on the same
 * records. Events reach the handlers, which go through the unfinished quests with _walk and change
 * them through _add or _set_best; both end in _complete once the target is met. Each time the set
 * is rebuilt or repaired, _generation is raised, which tells a running walk that its references
 * are stale. Day capacity estimates keep the targets of day quests within what one day can bring.
 */
#include "quest_manager.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/util.h"
#include "services/data.h"
#include "services/economy.h"
#include "services/event_bus.h"
#include "services/game_state.h"
#include "services/i18n.h"

using namespace jsonu;

namespace {

// Whole numbers in quests stay within what a double holds exactly (as the save helpers do).
constexpr int64_t WHOLE_LIMIT = 9'000'000'000'000'000;

int64_t sat(int64_t v) { return std::clamp(v, -WHOLE_LIMIT, WHOLE_LIMIT); }
int64_t sat_add(int64_t a, int64_t b) { return sat(sat(a) + sat(b)); }  // both within 9e15: no overflow

// A real cut toward zero to a whole number, kept in range; NaN gives 0.
int64_t cut(double v) {
    // NaN would pass both range tests below, and casting it or an out-of-range double to int64_t
    // is undefined, so these checks must come before the cast.
    if (std::isnan(v)) return 0;
    v = std::trunc(v);
    if (v > double(WHOLE_LIMIT)) return WHOLE_LIMIT;
    if (v < -double(WHOLE_LIMIT)) return -WHOLE_LIMIT;
    return int64_t(v);
}

// The text under key as a view into the record, or def: no copy on the per-serve path.
std::string_view str(const Json& rec, std::string_view key, std::string_view def = {}) {
    // The view points into rec, so it must not be used after that record is changed, replaced or
    // destroyed. Copy it into a std::string to keep it longer.
    if (!rec.is_object()) return def;
    auto it = rec.find(key);
    if (it == rec.end() || !it->is_string()) return def;
    return it->get_ref<const std::string&>();
}

// A whole number of a quest key, written back in place (the quest's own number keys).
void put(Json& q, const char* key, int64_t v) { q[key] = sat(v); }

// Other stands for any type name the table below does not know. Such a template is not offered,
// and such a quest in the set counts as stuck and is replaced or removed. A new type needs an
// entry here and in type_of, and a case in the handler that advances it.
enum class Type {
    Other,
    ServeCustomers,
    ServeSpice,
    ServeTopping,
    PerfectOrders,
    PerfectStreak,
    ServeType,
    PerfectType,
    ServeStyle,
    ServeCombo,
    BuyUpgrade,
    BuyBranch,
    EarnMoney,
    DaySatisfaction,
    NoWalkoutsDay,
};

Type type_of(std::string_view t) {
    static constexpr std::pair<std::string_view, Type> TYPES[] = {
        {"serve_customers", Type::ServeCustomers}, {"serve_spice", Type::ServeSpice},
        {"serve_topping", Type::ServeTopping},     {"perfect_orders", Type::PerfectOrders},
        {"perfect_streak", Type::PerfectStreak},   {"serve_type", Type::ServeType},
        {"perfect_type", Type::PerfectType},       {"serve_style", Type::ServeStyle},
        {"serve_combo", Type::ServeCombo},         {"buy_upgrade", Type::BuyUpgrade},
        {"buy_branch", Type::BuyBranch},           {"earn_money", Type::EarnMoney},
        {"day_satisfaction", Type::DaySatisfaction}, {"no_walkouts_day", Type::NoWalkoutsDay},
    };
    for (const auto& [name, type] : TYPES)
        if (name == t) return type;
    return Type::Other;
}

// A number or text of a description value, as it is written into the text.
std::string as_text(const Json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(whole_value(v, 0));
    if (v.is_number()) {
        const double d = v.get<double>();
        // Whole reals lose their fraction part: 3.0 is written as "3", while 2.5 falls through to
        // the JSON form. The bound keeps the cast in range.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9e15) return std::to_string(int64_t(d));
    }
    return v.dump();
}

}  // namespace

// The order matters: generate_level_quests draws in this sequence, so changing it changes the set
// a seed produces and which difficulty picks first from templates they share.
const std::vector<std::string> QuestManager::DIFFICULTIES = {"easy", "normal", "hard"};

int QuestManager::points_for(std::string_view d) {
    if (d == "easy") return POINTS_EASY;
    if (d == "normal") return POINTS_NORMAL;
    if (d == "hard") return POINTS_HARD;
    return 0;
}

int QuestManager::Composition::of(std::string_view d) const {
    if (d == "easy") return easy;
    if (d == "normal") return normal;
    if (d == "hard") return hard;
    return 0;
}

QuestManager::QuestManager(GameState& state, EventBus& events, Data& data)
    : _state(state), _events(events), _data(data) {
    // Each handler captures this, so the handles are kept and given back in the destructor.
    // Without that an event raised later would call into a destroyed object.
    _h_served = _events.order_served.subscribe([this](ServeResult& r) { _on_order_served(r); });
    _h_left = _events.customer_left.subscribe([this](Customer&) { _on_customer_left(); });
    _h_started = _events.day_started.subscribe([this](int day) { _on_day_started(day); });
    _h_ended = _events.day_ended.subscribe([this](DayStats& s) { _on_day_ended(s); });
    _h_upgrade = _events.upgrade_bought.subscribe([this](const std::string&) { _on_upgrade_bought(); });
    _h_branch = _events.branch_bought.subscribe([this](const std::string&) { _on_branch_bought(); });
    _h_stock = _events.stock_bought.subscribe([this](const std::string&) { _on_stock_bought(); });
}

QuestManager::~QuestManager() {
    _events.order_served.unsubscribe(_h_served);
    _events.customer_left.unsubscribe(_h_left);
    _events.day_started.unsubscribe(_h_started);
    _events.day_ended.unsubscribe(_h_ended);
    _events.upgrade_bought.unsubscribe(_h_upgrade);
    _events.branch_bought.unsubscribe(_h_branch);
    _events.stock_bought.unsubscribe(_h_stock);
}

// ---- levels and their quests

QuestManager::Composition QuestManager::composition(int level) {
    // Counts are easy, normal, hard: levels 1 and 2 ask for four quests, levels 3 to 10 for six,
    // and higher levels for seven. A short catalog can yield fewer.
    if (level <= 2) return {3, 1, 0};
    if (level <= 10) return {2, 3, 1};
    return {2, 3, 2};
}

std::vector<std::string> QuestManager::_excluded_types() const {
    // Nothing left to buy makes a buying quest impossible. Economy keeps no state of its own, so
    // a local one answers exactly as the shop does.
    const Economy economy(_state, _events, _data);
    std::vector<std::string> out;
    if (economy.upgrades_remaining(_state.tier) < 1) out.push_back("buy_upgrade");
    if (economy.branches_remaining() < 1) out.push_back("buy_branch");
    return out;
}

// After this call start_level takes its seeds from this generator instead of the system one, so
// the same seed gives the same sequence of level seeds.
void QuestManager::seed_draws(uint64_t seed) {
    _own_seeds = true;
    _seed_rng.seed(seed);
}

void QuestManager::start_level(int level) {
    const uint32_t seed = _own_seeds ? uint32_t(_seed_rng.randi_range(0, UINT32_MAX))
                                     : QRandomGenerator::global()->generate();
    Json items = generate_level_quests(level, seed, _state.tier, _state.day, _excluded_types());
    // The seed is stored with the set because replace_stuck_quests derives its own draws from it.
    // Raising _generation afterwards stops any _walk still holding references into the old items.
    _state.quests = Json{{"level", level}, {"seed", seed}, {"items", std::move(items)}};
    ++_generation;
}

// The result depends only on the arguments and the catalog. All choices come from one generator in
// a fixed order, so adding, removing or moving a draw changes everything drawn after it for the
// same seed.
Json QuestManager::generate_level_quests(int level, uint32_t seed_value, int tier, int start_day,
                                         const std::vector<std::string>& excluded_types) const {
    Rng rng(seed_value);
    const Composition comp = composition(level);
    std::vector<std::string> used;
    Json items = Json::array();

    for (const std::string& diff : DIFFICULTIES) {
        Data::Entries pool = _data.templates_for(diff, level, tier);
        // A template already used at an easier difficulty is dropped here, so one template appears
        // at most once in a set. Templates the tier cannot serve or the shop has run out for are
        // dropped too.
        std::erase_if(pool, [&](const Json* t) {
            const std::string_view id = str(*t, "id");
            const std::string_view type = str(*t, "type");
            return std::find(used.begin(), used.end(), id) != used.end() ||
                   std::find(excluded_types.begin(), excluded_types.end(), type) != excluded_types.end() ||
                   !_offered(*t, tier);
        });
        for (int k = 0; k < comp.of(diff); ++k) {
            // A pool that runs dry gives fewer quests of this difficulty; the gap is not filled
            // from another one.
            if (pool.empty()) break;
            const size_t i = size_t(rng.randi_range(0, int64_t(pool.size()) - 1));
            const Json& tpl = *pool[i];
            pool.erase(pool.begin() + ptrdiff_t(i));
            used.emplace_back(str(tpl, "id"));
            items.push_back(make_quest(tpl, diff, level, tier, rng));
        }
    }

    if (!items.empty()) {
        // Only one quest of the set gets an add-on. The quest is drawn first because its type
        // decides which add-ons are allowed; if none is left, the set has no add-on.
        Json& q = items[size_t(rng.randi_range(0, int64_t(items.size()) - 1))];
        const std::string_view qtype = str(q, "type");
        Data::Entries choices = _data.addons_for(tier);
        std::erase_if(choices, [&](const Json* a) {
            for (const Json& t : list(*a, "exclude_types"))
                if (t.is_string() && t.get_ref<const std::string&>() == qtype) return true;
            return false;
        });
        if (!choices.empty()) {
            const Json& addon = *choices[size_t(rng.randi_range(0, int64_t(choices.size()) - 1))];
            q["addon"] = text(addon, "id");
            if (str(addon, "rule") == "deadline")
                q["addon_deadline"] = sat(int64_t(start_day) + whole(addon, "days", 2) - 1);
            _cap_day_target(q, tier);  // an environment add-on may thin out the days it counts on
        }
    }
    return items;
}

// Builds a complete record with no progress and no add-on; the callers attach the add-on later.
// The generator is used only for topping and style quests, so the type drawn affects the draws
// that follow.
Json QuestManager::make_quest(const Json& tpl, const std::string& diff, int level, int tier, Rng& rng) const {
    const std::string id = text(tpl, "id");
    const std::string type = text(tpl, "type");

    // target: base + per level, capped overall and per difficulty
    const Json& pair = list(record(tpl, "targets"), diff);
    const double base = pair.size() > 0 ? num_value(pair[0], 0.0) : 0.0;
    const double per_level = pair.size() > 1 ? num_value(pair[1], 0.0) : 0.0;
    // Level 1 gives the base alone. With base 5 and 1.5 per level, level 4 gives 5 + 1.5 x 3 =
    // 9.5, cut to 9. The caps below can only lower this.
    int64_t target = cut(base + per_level * (double(level) - 1.0));
    if (has(tpl, "cap") && is_num(tpl["cap"])) target = std::min(target, whole(tpl, "cap", target));
    const Json& caps = record(tpl, "caps");
    if (has(caps, diff) && is_num(caps[diff])) target = std::min(target, whole(caps, diff, target));

    Json params = Json::object();
    switch (type_of(type)) {
    case Type::ServeSpice: {
        const int64_t max_spice = defaults::read(_data.tier_info(tier), defaults::MAX_SPICE);
        int64_t wanted = 1;
        if (diff == "normal") wanted = 2;
        // Hard asks one step below the top when the tier reaches 5 or more, otherwise the top
        // itself: a maximum of 5 gives 4, a maximum of 3 gives 3. The min below also lowers the
        // normal level of 2 in a tier that stops at 1.
        if (diff == "hard") wanted = max_spice >= 5 ? max_spice - 1 : max_spice;
        params["spice"] = std::min(wanted, max_spice);
        break;
    }
    case Type::ServeTopping: {
        // A tier without toppings gives no topping: such a quest never advances.
        const Data::Entries tops = _data.toppings_for_tier(tier);
        if (!tops.empty()) params["topping"] = text(*tops[size_t(rng.randi_range(0, int64_t(tops.size()) - 1))], "id");
        break;
    }
    case Type::DaySatisfaction:
        params["min_served"] = whole(tpl, "min_served", 5);
        break;
    case Type::ServeType:
    case Type::PerfectType:
        params["customer"] = text(tpl, "customer");
        break;
    case Type::ServeStyle: {
        const Data::Entries styles = _data.styles_for(tier);
        if (!styles.empty()) params["style"] = text(*styles[size_t(rng.randi_range(0, int64_t(styles.size()) - 1))], "id");
        break;
    }
    default:
        break;
    }

    Json q{
        {"id", id + "_" + diff},
        {"template", id},
        {"type", type},
        {"difficulty", diff},
        {"points", points_for(diff)},
        {"target", target},
        {"progress", 0},
        {"done", false},
        {"params", std::move(params)},
        {"addon", ""},
        {"addon_failed", false},
        {"addon_success", false},
        {"addon_deadline", 0},
        {"earned_points", 0},
        {"bonus_money", 0},
    };
    // At this point the quest has no add-on, so the cap assumes ordinary arrivals. Callers that
    // attach one must cap again.
    _cap_day_target(q, tier);
    return q;
}

// ---- what a day can deliver, and quests that can still be done

QuestManager::DayCapacity QuestManager::day_capacity(int tier, double env_spawn_mult) const {
    // The upgrades a good player owns on arriving at this tier: those of the tiers below.
    double spawn = 1.0, cook = 1.0, tip = 1.0;
    // At least one stove is assumed, so a tier record with zero or a negative number cannot bring
    // the cooking limit to nothing.
    int64_t stoves = std::max<int64_t>(1, whole(_data.tier_info(tier), "stoves", 1));
    for (const Json& u : _data.upgrades) {
        // Upgrades of this tier itself are left out, so a target does not depend on the player
        // buying them first.
        if (!u.is_object() || whole(u, "min_tier", 1) >= tier) continue;
        const Json& fx = record(u, "effects");
        // The clamps let an upgrade only help: a spawn or tip factor below 1 and a cooking factor
        // above 1 count as 1.
        spawn *= std::max(1.0, num(fx, "spawn_mult", 1.0));
        cook *= std::clamp(num(fx, "cook_mult", 1.0), 0.1, 1.0);
        tip *= std::max(1.0, num(fx, "tip_mult", 1.0));
        stoves += std::clamp<int64_t>(whole(fx, "extra_stoves", 0), 0, 10);
    }
    spawn *= std::clamp(env_spawn_mult, 0.01, 100.0);

    // Ordinary arrivals: the first after one second, then one every average gap, until the quiet
    // end of the day; and no more than the woks can cook in a day.
    const double day = std::max(0.0, _data.cfg("day_length", 180));
    // With the values written here the window is 180 - 15 - 1 = 164 seconds. The average gap is (6
    // + 11) / 2 = 8.5 seconds, which gives 1 + floor(164 / 8.5) = 20 arrivals when no multiplier
    // applies.
    const double window = std::max(0.0, day - std::max(0.0, _data.cfg("no_spawn_last_seconds", 15)) - 1.0);
    const double gap = std::max(0.1, (_data.cfg("spawn_min", 6.0) + _data.cfg("spawn_max", 11.0)) / 2.0) / spawn;
    double arrivals = day > 1.0 ? 1.0 + std::floor(window / gap) : 0.0;
    const double bowl = std::max(0.1, _data.cfg("cook_time", 5.0) * cook);
    // One stove at 5 seconds a bowl finishes floor(180 / 5) = 36 bowls in 180 seconds, so in that
    // example the 20 arrivals are the limit, not the cooking.
    arrivals = std::min(arrivals, double(stoves) * std::floor(day / bowl));

    // An average order at this tier, and the tip three stars bring.
    const Data::Entries tops = _data.toppings_for_tier(tier);
    double top_price = 0.0;
    for (const Json* t : tops) top_price += std::max(0.0, num(*t, "price", 0.0));
    const double mean_top = tops.empty() ? 0.0 : top_price / double(tops.size());
    // This is the mean of 1 up to the topping count, with the count limited to 3: two toppings
    // give (1 + 2) / 2 = 1.5, and three or more give 2.
    const double mean_count = tops.empty() ? 0.0 : (1.0 + double(std::min<size_t>(3, tops.size()))) / 2.0;
    const Data::Entries drinks = _data.drinks_for(tier);
    double drink_price = 0.0;
    for (const Json* d : drinks) drink_price += std::max(0.0, num(*d, "price", 0.0));
    const double drink_part = drinks.empty() ? 0.0
                                             : std::clamp(defaults::read(_data.menu, defaults::DRINK_CHANCE), 0.0, 1.0) *
                                                   drink_price / double(drinks.size());
    const double order = std::max(0.0, double(_data.cfg_whole(defaults::BASE_PRICE))) + mean_count * mean_top + drink_part;
    double weights = 0.0, tip_sum = 0.0;
    for (const Json* c : _data.customers_for_tier(tier)) {
        const double w = defaults::read(*c, defaults::TYPE_WEIGHT);
        // Written as a negated test so that NaN is skipped as well as zero and negative weights.
        // The tip factor below is then a mean weighted by how often each customer type comes.
        if (!(w > 0)) continue;
        weights += w;
        tip_sum += w * std::max(0.0, defaults::read(*c, defaults::TYPE_TIP_MULT));
    }
    const double type_tip = weights > 0 ? tip_sum / weights : 1.0;
    const double per_customer = order * (1.0 + 0.3 * tip * type_tip);  // tip: price x 0.1 x 3 stars

    DayCapacity cap;
    cap.customers = cut(arrivals * CAPACITY_MARGIN);
    // Earnings build on the customer count already reduced by the margin and cut to a whole
    // number, so both limits describe the same day.
    cap.earnings = cut(double(cap.customers) * per_customer);
    return cap;
}

// Gives 1.0, meaning no change, for a quest without an add-on and for add-ons that are not of the
// environment kind. The factor goes into day_capacity, so fewer arrivals also mean lower limits.
double QuestManager::_addon_spawn_mult(const Json& q) const {
    const std::string_view id = str(q, "addon");
    if (id.empty()) return 1.0;
    const Json& a = _data.addon(std::string(id));
    return str(a, "kind") == "environment" ? num(a, "spawn_mult", 1.0) : 1.0;
}

// Lowers the targets of the three quest types that are judged on a single day and leaves the
// others alone. It only takes minimums, so running it again after an add-on is attached can
// tighten a target but never raise it.
void QuestManager::_cap_day_target(Json& q, int tier) const {
    const Type type = type_of(str(q, "type"));
    if (type != Type::EarnMoney && type != Type::NoWalkoutsDay && type != Type::DaySatisfaction) return;
    const DayCapacity cap = day_capacity(tier, _addon_spawn_mult(q));
    const int64_t target = whole(q, "target", 0);
    if (type == Type::EarnMoney) put(q, "target", std::min(target, cap.earnings));
    if (type == Type::NoWalkoutsDay) put(q, "target", std::min(target, cap.customers));
    if (type == Type::DaySatisfaction) {
        put(q, "target", std::min<int64_t>(target, 100));
        Json& params = q["params"];
        if (!params.is_object()) params = Json::object();
        // The required number of guests is limited as well; otherwise a satisfaction quest could
        // demand more customers than the day brings and its target would never be looked at.
        params["min_served"] = std::min(whole(params, "min_served", 5), cap.customers);
    }
}

// Being listed for the tier is not enough: a type with weight 0 or less does not count as coming.
bool QuestManager::_customer_comes(std::string_view type, int tier) const {
    for (const Json* c : _data.customers_for_tier(tier))
        if (str(*c, "id") == type && defaults::read(*c, defaults::TYPE_WEIGHT) > 0) return true;
    return false;
}

// Tests a template before it becomes a quest, while can_progress tests a finished record with its
// chosen parameters. A rule added to one usually needs its counterpart in the other, or a new
// quest could be drawn and then replaced the next morning.
bool QuestManager::_offered(const Json& tpl, int tier) const {
    switch (type_of(str(tpl, "type"))) {
    case Type::Other:
        return false;
    case Type::ServeType:
    case Type::PerfectType:
        return _customer_comes(str(tpl, "customer"), tier);
    case Type::ServeTopping:
        return !_data.toppings_for_tier(tier).empty();
    case Type::ServeCombo:
        return !_data.drinks_for(tier).empty();
    default:
        return true;
    }
}

bool QuestManager::can_progress(const Json& q, int tier) const {
    if (!q.is_object()) return false;
    // A finished quest always passes, so replace_stuck_quests does not remove it and required_qp
    // still counts its points.
    if (flag(q, "done", false)) return true;
    const Json& params = record(q, "params");
    const Economy economy(_state, _events, _data);
    switch (type_of(str(q, "type"))) {
    case Type::Other:
        return false;
    case Type::ServeTopping: {
        const std::string_view want = str(params, "topping");
        for (const Json* t : _data.toppings_for_tier(tier))
            if (!want.empty() && str(*t, "id") == want) return true;
        return false;
    }
    case Type::ServeType:
    case Type::PerfectType:
        return _customer_comes(str(params, "customer"), tier);
    case Type::ServeStyle: {
        // Orders carry a style exactly when the tier offers styles.
        const std::string_view want = str(params, "style");
        const Data::Entries styles = _data.styles_for(tier);
        // Without styles make_quest leaves the parameter out, and the served order's empty style
        // then equals the empty wish. So such a quest can advance, while one that names a style
        // cannot.
        if (styles.empty()) return want.empty();
        for (const Json* st : styles)
            if (!want.empty() && str(*st, "id") == want) return true;
        return false;
    }
    case Type::ServeCombo:
        return !_data.drinks_for(tier).empty();
    case Type::BuyUpgrade:
        // The largest possible tier is passed here, while _excluded_types passes the current one:
        // a quest already in hand and a new draw are judged by different tiers.
        return economy.upgrades_remaining(std::numeric_limits<int>::max()) >= 1;
    case Type::BuyBranch:
        return economy.branches_remaining() >= 1;
    case Type::EarnMoney:
        return whole(q, "target", 0) <= day_capacity(tier, _addon_spawn_mult(q)).earnings;
    case Type::NoWalkoutsDay:
        return whole(q, "target", 0) <= day_capacity(tier, _addon_spawn_mult(q)).customers;
    case Type::DaySatisfaction:
        return whole(q, "target", 0) <= 100 &&
               whole(params, "min_served", 5) <= day_capacity(tier, _addon_spawn_mult(q)).customers;
    default:
        return true;
    }
}

// Swaps each quest that can no longer advance for a new one of the same difficulty, or removes it
// when no template is left. Returns how many were swapped or removed. A replacement starts again
// at progress 0.
int QuestManager::replace_stuck_quests() {
    Json* items = _items();
    if (!items) return 0;
    const int tier = _state.tier;
    // The level the set was made for is used, so replacements get targets of the same scale as
    // their neighbours. The current level is only the fallback.
    const int level = std::max(1, whole_int(_state.quests, "level", _state.level));
    const std::vector<std::string> excluded = _excluded_types();
    int changed = 0;
    for (size_t i = 0; i < items->size();) {
        Json& q = (*items)[i];
        if (can_progress(q, tier)) {
            ++i;
            continue;
        }
        ++changed;
        // The templates already in the set are not drawn again.
        std::vector<std::string> used;
        // The stuck quest is still in the list, so its own template is excluded too and cannot
        // come straight back.
        for (const Json& other : *items) used.emplace_back(str(other, "template"));
        const std::string diff = text(q, "difficulty", "easy");
        Data::Entries pool = _data.templates_for(diff, level, tier);
        std::erase_if(pool, [&](const Json* t) {
            return std::find(used.begin(), used.end(), str(*t, "id")) != used.end() ||
                   std::find(excluded.begin(), excluded.end(), str(*t, "type")) != excluded.end() || !_offered(*t, tier);
        });
        if (pool.empty()) {
            // The index stays where it is, because the next quest has moved into this place. An
            // add-on on the removed quest goes with it.
            items->erase(items->begin() + ptrdiff_t(i));
            continue;
        }
        // Seed, position and day are mixed, so repeating the repair on the same day with the same
        // set gives the same result, while two places in the set get different generators.
        Rng rng(uint64_t(whole(_state.quests, "seed", 0)) * 1000003ULL + uint64_t(i) * 7919ULL + uint64_t(_state.day));
        const Json& tpl = *pool[size_t(rng.randi_range(0, int64_t(pool.size()) - 1))];
        Json fresh = make_quest(tpl, diff, level, tier, rng);
        // The add-on stays with the set when it may go with the new type.
        const std::string addon = text(q, "addon");
        bool keep_addon = !addon.empty();
        for (const Json& t : list(_data.addon(addon), "exclude_types"))
            if (t.is_string() && t.get_ref<const std::string&>() == str(fresh, "type")) keep_addon = false;
        if (keep_addon) {
            fresh["addon"] = addon;
            // Failure and deadline move over unchanged, so a replacement neither revives a lost
            // add-on nor extends its time. The cap runs again because the add-on may thin out
            // arrivals.
            fresh["addon_failed"] = flag(q, "addon_failed", false);
            fresh["addon_deadline"] = whole(q, "addon_deadline", 0);
            _cap_day_target(fresh, tier);
        }
        q = std::move(fresh);
        ++i;
    }
    // References into the list may be stale after an erase, so a walk in progress has to stop.
    if (changed) ++_generation;
    return changed;
}

// ---- reading the current set

const Json& QuestManager::quest_items() const { return list(_state.quests, "items"); }

// Gives the live array for changing in place, or null when the state holds no usable set. _walk
// compares this address to notice that the array was replaced.
Json* QuestManager::_items() {
    if (!_state.quests.is_object()) return nullptr;
    auto it = _state.quests.find("items");
    if (it == _state.quests.end() || !it->is_array()) return nullptr;
    return &*it;
}

const Json& QuestManager::addon_quest() const {
    for (const Json& q : quest_items())
        if (!str(q, "addon").empty()) return q;
    return empty_record();
}

int64_t QuestManager::required_qp() const {
    int64_t total = 0;
    // Every quest counts, finished or not, so the requirement stays the same while the set is
    // being played. A total of 7 at 60 percent is 4.2 and becomes 5. The minimum of 1 keeps an
    // empty set from granting levels for nothing.
    for (const Json& q : quest_items()) total = sat_add(total, whole(q, "points", 0));
    // whole-number product (at most 9e15 x 60, well inside 64 bits), real division, taken up
    return std::max<int64_t>(1, cut(std::ceil(double(total * LEVEL_UP_PERCENT) / 100.0)));
}

// Climbs at most one level per call and returns the new level, or 0 if the points do not suffice.
// Surplus points carry over: 9 points against a need of 7 leave 2.
int QuestManager::try_level_up() {
    const int64_t req = required_qp();
    if (_state.qp < req) return 0;
    _state.qp = clamp_int(int64_t(_state.qp) - req);
    _state.level = _state.level < std::numeric_limits<int>::max() ? _state.level + 1 : _state.level;
    // The new set must exist before the event goes out, so that listeners to level_up already find
    // the quests of the new level.
    start_level(_state.level);
    _events.level_up.announce(_state.level);
    return _state.level;
}

// ---- environment

DayEnv QuestManager::active_environment() const {
    DayEnv env;
    for (const Json& q : quest_items()) {
        // Finishing a quest ends the environment its add-on brought, because the result is
        // computed afresh from the unfinished quests on each call.
        if (flag(q, "done", false)) continue;
        const std::string_view id = str(q, "addon");
        if (id.empty()) continue;
        const Json& a = _data.addon(std::string(id));
        if (str(a, "kind") != "environment") continue;  // also an add-on gone from the catalog
        env.patience_mult *= num(a, "patience_mult", 1.0);
        env.spawn_mult *= num(a, "spawn_mult", 1.0);
        env.cook_mult *= num(a, "cook_mult", 1.0);
        env.note = _data.txt(a.value("name", Json())) + ": " + _data.txt(a.value("desc", Json()));
        env.ids.emplace_back(id);
        // Multipliers from several add-ons are multiplied together, while these limits take the
        // strongest value. The note keeps the text of the last one.
        env.spice_min = std::max(env.spice_min, whole_int(a, "spice_min", 0));
        env.ojol_share = std::max(env.ojol_share, num(a, "ojol_share", 0.0));
        env.vlogger_daily = std::max(env.vlogger_daily, whole_int(a, "vlogger_daily", 0));
    }
    return env;
}

// ---- texts

std::string QuestManager::describe(const Json& q) const {
    const Json& tpl = _data.template_(text(q, "template"));

    // the values a placeholder may name
    Json values = record(q, "params");
    const int64_t target = whole(q, "target", 0);
    values["n"] = target;
    values["rp"] = Util::rp(target);
    if (has(values, "topping")) {
        const Json& t = _data.topping(text(values, "topping"));
        const std::string name = has(t, "name") ? _data.txt(t["name"]) : std::string();
        if (!name.empty()) values["topping"] = name;
    }
    if (has(values, "style")) {
        const Json& s = _data.style(text(values, "style"));
        const std::string name = has(s, "name") ? _data.txt(s["name"]) : std::string();
        if (!name.empty()) values["style"] = name;
    }

    const std::string id = text(q, "id");
    // If the catalog has no usable text for the template, the quest's id is shown instead.
    std::string src = id;
    if (has(tpl, "text") && (tpl["text"].is_string() || tpl["text"].is_object())) src = _data.txt(tpl["text"]);

    // One pass: a value that itself holds braces is written as it is, never expanded again.
    std::string out;
    out.reserve(src.size() + 16);
    // With n = 5, "{n} x {foo}" becomes "5 x {foo}": a name without a value and a brace that is
    // never closed stay as they are.
    for (size_t i = 0; i < src.size(); ++i) {
        if (src[i] == '{') {
            const size_t close = src.find('}', i + 1);
            if (close != std::string::npos) {
                const std::string key = src.substr(i + 1, close - i - 1);
                auto it = values.find(key);
                if (it != values.end()) {
                    out += as_text(*it);
                    // The loop's own increment then steps past the closing brace.
                    i = close;
                    continue;
                }
            }
        }
        out += src[i];
    }
    return out;
}

std::string QuestManager::progress_text(const Json& q) const {
    const int64_t p = whole(q, "progress", 0);
    const int64_t t = whole(q, "target", 0);
    switch (type_of(str(q, "type"))) {
    case Type::EarnMoney:
        // Day quests show their best day so far, not a sum, which matches how _set_best stores
        // progress. The source texts are also the lookup keys, so changing one here needs the same
        // change in the translation table.
        return tr_fmt("terbaik %s / %s", Util::rp(p), Util::rp(t));
    case Type::DaySatisfaction:
        return tr_fmt("terbaik %d%% / %d%%", p, t);
    case Type::NoWalkoutsDay:
        return tr_fmt("terbaik %d / %d", p, t);
    case Type::PerfectStreak:
        return tr_fmt("beruntun %d / %d", p, t);
    default:
        return tr_fmt("%d / %d", p, t);
    }
}

// ---- progress

QuestManager::Rule QuestManager::_rule(const Json& q) const {
    // Quests without an add-on, add-ons without a rule and unknown rule names all give None. Such
    // an add-on cannot be failed by the handlers.
    const std::string_view id = str(q, "addon");
    if (id.empty()) return Rule::None;
    // Data::addon takes a std::string; a short id stays in the string's own buffer.
    const std::string_view rule = str(_data.addon(std::string(id)), "rule");
    if (rule == "deadline") return Rule::Deadline;
    if (rule == "no_wrong") return Rule::NoWrong;
    if (rule == "no_stock_buy") return Rule::NoStockBuy;
    if (rule == "no_walkout") return Rule::NoWalkout;
    return Rule::None;
}

// Runs f on every unfinished quest. Since f may raise events whose listeners replace the set, q
// can be dangling once an announcement returns; f must therefore make the call that announces its
// last use of q.
template <class F>
void QuestManager::_walk(F&& f) {
    Json* const items = _items();
    if (!items) return;
    const uint64_t gen = _generation;
    for (size_t i = 0; i < items->size(); ++i) {
        Json& q = (*items)[i];
        // The done test is what keeps a quest from being completed and paid twice.
        if (!q.is_object() || flag(q, "done", false)) continue;
        f(q);
        // A listener of the events raised above may have replaced the set.
        if (gen != _generation || _items() != items) return;
    }
}

// Adds up steps across days, unlike _set_best. Exactly one event goes out: the completion when the
// target is reached, otherwise the progress.
void QuestManager::_add(Json& q, int64_t n) {
    const int64_t progress = sat_add(whole(q, "progress", 0), n);
    put(q, "progress", progress);
    if (progress >= whole(q, "target", 0))
        _complete(q);
    else
        _events.quest_progress.announce(q);
}

void QuestManager::_set_best(Json& q, int64_t value) {
    value = sat(value);
    // Only a better result is stored: after a best of 80, a day with 60 leaves 80. Completion is
    // decided by the new value, not by the stored one.
    put(q, "progress", std::max(whole(q, "progress", 0), value));
    if (value >= whole(q, "target", 0))
        _complete(q);
    else
        _events.quest_progress.announce(q);
}

void QuestManager::_complete(Json& q) {
    // Set before any event goes out, so a walk started by a listener already skips this quest.
    q["done"] = true;
    // A quest never pays negative points, whatever a save says.
    int64_t pts = std::max<int64_t>(0, whole(q, "points", 0));

    if (!str(q, "addon").empty()) {
        bool ok = !flag(q, "addon_failed", false);
        // The day is checked again at the moment of completion, so a late finish fails even if the
        // morning check has not marked it.
        if (_rule(q) == Rule::Deadline && _state.day > whole(q, "addon_deadline", 0)) {
            ok = false;
            q["addon_failed"] = true;
        }
        q["addon_success"] = ok;
        if (ok) {
            // A kept add-on doubles the points and adds money by level. For example, 2 points at
            // level 4 with 100 per level pay 4 points and 400 money.
            pts = sat(2 * pts);
            // The reward never takes money away, even with a negative setting.
            const int64_t per_level = std::max<int64_t>(0, _data.cfg_whole(defaults::ADDON_BONUS_MONEY_PER_LEVEL));
            // Multiplying as doubles avoids integer overflow, and cut then brings the result into
            // range.
            const int64_t bonus = cut(double(per_level) * double(std::max(0, _state.level)));
            put(q, "bonus_money", bonus);
            _state.money = sat_add(_state.money, bonus);
        }
    }

    put(q, "earned_points", pts);
    // The points are limited to the int range before the addition and the sum again after it, so a
    // huge value from a save ends at the maximum instead of wrapping round.
    _state.qp = clamp_int(int64_t(_state.qp) + std::min<int64_t>(pts, std::numeric_limits<int>::max()));

    // Everything is paid and listed before the event, so a listener sees the final totals. The
    // announcement stays last because the set may be replaced during it.
    completed_today.push_back(q);
    _events.quest_completed.announce(q);
}

// ---- event handlers

void QuestManager::_on_order_served(const ServeResult& r) {
    _walk([&](Json& q) {
        // The add-on is marked before progress is counted, so a completion in the same pass
        // already sees the failure. The quest itself goes on and can still earn its plain points.
        if (!r.correct && _rule(q) == Rule::NoWrong) q["addon_failed"] = true;

        const Json& params = record(q, "params");
        switch (type_of(str(q, "type"))) {
        case Type::ServeCustomers:
            if (r.correct) _add(q, 1);
            break;
        case Type::ServeSpice:
            // The wish is a minimum: an order at level 4 also counts for a quest asking for 3.
            if (r.correct && r.spice >= whole(params, "spice", 0)) _add(q, 1);
            break;
        case Type::ServeTopping: {
            // A quest without a chosen topping never advances here, and can_progress reports it as
            // stuck.
            if (!r.correct || !has(params, "topping")) break;
            const std::string_view want = str(params, "topping");
            if (std::find(r.toppings.begin(), r.toppings.end(), want) != r.toppings.end()) _add(q, 1);
            break;
        }
        case Type::PerfectOrders:
            if (r.stars == 3) _add(q, 1);
            break;
        case Type::PerfectStreak:
            // Anything below three stars breaks the streak, so the progress falls back to 0 and is
            // announced to keep displays up to date.
            if (r.stars == 3) {
                _add(q, 1);
            } else {
                put(q, "progress", 0);
                _events.quest_progress.announce(q);
            }
            break;
        case Type::ServeType:
            if (r.correct && r.customer_type == str(params, "customer")) _add(q, 1);
            break;
        case Type::PerfectType:
            if (r.stars == 3 && r.customer_type == str(params, "customer")) _add(q, 1);
            break;
        case Type::ServeStyle:
            if (r.correct && r.style == str(params, "style")) _add(q, 1);
            break;
        case Type::ServeCombo:
            if (r.correct && !r.drink.empty()) _add(q, 1);
            break;
        default:
            break;
        }
    });
}

void QuestManager::_on_day_started(int day) {
    completed_today.clear();
    // Repairs come before the deadline check, since a replacement inherits its deadline and must
    // be checked as well. Doing this inside the walk would end it early through _generation.
    replace_stuck_quests();  // the catalog or the tier may have changed under the set
    _walk([&](Json& q) {
        // The deadline day itself is still in time: with a deadline of 6, day 7 is the first that
        // fails.
        if (_rule(q) == Rule::Deadline && day > whole(q, "addon_deadline", 0)) q["addon_failed"] = true;
    });
}

void QuestManager::_on_day_ended(const DayStats& s) {
    _walk([&](Json& q) {
        switch (type_of(str(q, "type"))) {
        case Type::EarnMoney:
            _set_best(q, s.earned);
            break;
        case Type::DaySatisfaction:
            // Too few guests means the day is not judged at all, so a high score from a handful of
            // customers does not become the best value.
            if (s.served_total >= whole(record(q, "params"), "min_served", 5)) _set_best(q, s.satisfaction);
            break;
        case Type::NoWalkoutsDay:
            // A single walkout discards the day, while the best value of earlier days stays.
            if (s.walkouts == 0) _set_best(q, s.served_correct);
            break;
        default:
            break;
        }
    });
}

void QuestManager::_on_customer_left() {
    _walk([&](Json& q) {
        // The return leaves only this quest; _walk goes on with the next one.
        if (_rule(q) != Rule::NoWalkout) return;
        q["addon_failed"] = true;
        _events.quest_progress.announce(q);
    });
}

void QuestManager::_on_stock_bought() {
    _walk([&](Json& q) {
        // An add-on that has already failed is skipped, so further purchases raise no more events
        // for it.
        if (_rule(q) != Rule::NoStockBuy || flag(q, "addon_failed", false)) return;
        q["addon_failed"] = true;
        _events.quest_progress.announce(q);
    });
}

void QuestManager::_on_upgrade_bought() {
    _walk([&](Json& q) {
        // Each purchase counts as one step, whichever upgrade it was.
        if (type_of(str(q, "type")) == Type::BuyUpgrade) _add(q, 1);
    });
}

void QuestManager::_on_branch_bought() {
    _walk([&](Json& q) {
        if (type_of(str(q, "type")) == Type::BuyBranch) _add(q, 1);
    });
}
