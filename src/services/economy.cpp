/*
 * Carries out the stall's trade and growth: each operation reads a price or condition from the
 * catalog, checks it against the shared GameState and, if it passes, changes that state. Most
 * purchases take their money through one guarded step before they record what was bought, and
 * several then announce it, so listeners see the finished change. Prices build on each other: a
 * portion's cost becomes a pack's, and the phone and market prices derive from that. The daily
 * settlement reuses the market purchase for restocking, so its packs raise the same event as the
 * player's own.
 */
#include "economy.h"

#include <algorithm>
#include <map>

#include "services/data.h"
#include "services/event_bus.h"
#include "services/game_state.h"

using namespace jsonu;

namespace {
// Being below 2^53, every amount in this range also converts to double without loss, which the
// price functions do.
constexpr int64_t MONEY_LIMIT = 9'000'000'000'000'000;  // what a save holds exactly

// Two numbers overflow only when they share a sign, so the sign of b alone tells which limit
// applies.
int64_t add_sat(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? MONEY_LIMIT : -MONEY_LIMIT;
    return std::clamp(r, -MONEY_LIMIT, MONEY_LIMIT);
}

// An overflowing product has no zero factor, so comparing the two signs is enough to choose the
// limit.
int64_t mul_sat(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_mul_overflow(a, b, &r)) return ((a < 0) != (b < 0)) ? -MONEY_LIMIT : MONEY_LIMIT;
    return std::clamp(r, -MONEY_LIMIT, MONEY_LIMIT);
}

// Raises a stock or bag count without wrapping around.
int add_count(int have, int64_t n) { return clamp_int(int64_t(have) + n); }
}  // namespace

Economy::Economy(GameState& state, EventBus& events, Data& data) : _state(state), _events(events), _data(data) {}

// A missing price is a refusal, not a free offer, while a stored 0 is a valid price. out may
// already hold a negative number when this returns false, so use it only after true.
bool Economy::_price_of(const Json& rec, const char* key, int64_t& out) {
    if (!has(rec, key) || !is_num(rec[key])) return false;
    out = whole(rec, key, 0);
    return out >= 0;
}

bool Economy::_spend(int64_t price) {
    // A negative price would add money, so it is refused. Money of 500 covers a price of 500 and
    // leaves 0.
    if (price < 0 || _state.money < price) return false;
    _state.money -= price;
    return true;
}

// ======== stock

int Economy::stock(const std::string& id) const { return _state.stock(id); }

bool Economy::has_stock(const std::vector<std::string>& ids) const {
    // Counting first matters for repeated ids: {a, a, b} needs two of a, and checking each id
    // alone would pass with one. An empty list passes.
    std::map<std::string, int> need;
    for (const std::string& id : ids) ++need[id];
    for (const auto& [id, n] : need)
        if (stock(id) < n) return false;
    return true;
}

bool Economy::consume(const std::vector<std::string>& ids) {
    if (!has_stock(ids)) return false;
    // The check above proved that each entry exists and covers all its occurrences, so no count
    // drops below 0. A used-up topping stays in the map as 0, unlike a bag item.
    for (const std::string& id : ids) _state.inventory[id] -= 1;
    return true;
}

// ======== prices

int Economy::pack_size() const {
    // A pack of nothing would let the restocking staff buy forever.
    return clamp_int(std::max<int64_t>(1, _data.cfg_whole(defaults::STOCK_PACK_SIZE)));
}

int64_t Economy::pack_cost(const std::string& id) const {
    // The catalog cost is for one portion; a record without one counts as 1000, and a negative one
    // as 0.
    const int64_t cost = std::max<int64_t>(0, whole(_data.topping(id), "cost", 1000));
    return mul_sat(cost, pack_size());
}

int64_t Economy::phone_cost(const std::string& id) const {
    const double fee = _data.cfg(defaults::PHONE_DELIVERY_FEE);
    // The fee is a fraction: 0.25 on a pack of 12000 gives 15000. A fee below -1 would turn the
    // price negative, hence the floor.
    return std::max<int64_t>(0, round_hundreds(double(pack_cost(id)) * (1.0 + fee)));
}

uint32_t Economy::fnv1a32(const std::string& s) {
    uint32_t h = 2166136261u;
    // Reading bytes as unsigned keeps those above 127 from being sign-extended, which would change
    // the hash of non-ASCII text.
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

std::string Economy::pasar_deal() const {
    const Data::Entries tops = _data.toppings_for_tier(_state.tier);
    // Also guards the remainder below against division by zero. The pick depends on the list's
    // length: a hash of 17 over 5 toppings takes index 2, so a change of tier can change the deal.
    if (tops.empty()) return "";
    // FNV-1a 32-bit of "pasar-<day>": the same topping all day and in every run. The hash is
    // unsigned, so it is its own absolute value.
    const uint32_t h = fnv1a32("pasar-" + std::to_string(_state.day));
    return text(*tops[h % tops.size()], "id");
}

int64_t Economy::pasar_cost(const std::string& id) const {
    const int64_t base = pack_cost(id);
    const std::string deal = pasar_deal();
    // The test for an empty deal keeps an empty id from matching "no deal". Only the discounted
    // price is rounded: 10000 at a discount of 0.25 becomes 7500.
    if (deal.empty() || id != deal) return base;
    const double discount = _data.cfg(defaults::PASAR_DEAL_DISCOUNT);
    return std::max<int64_t>(0, round_hundreds(double(base) * (1.0 - discount)));
}

// ======== buying stock

bool Economy::buy_stock(const std::string& id, const std::string& channel) {
    const int64_t price = channel == "pasar" ? pasar_cost(id) : phone_cost(id);
    if (!_spend(price)) return false;
    // Looked up only after payment, so a refused purchase leaves no new entry; a topping not held
    // before starts from 0.
    int& have = _state.inventory[id];
    have = add_count(have, pack_size());
    _events.stock_bought.announce(id);
    return true;
}

void Economy::give_starter_stock(int tier) {
    const int portions = defaults::read_int(_data.config, defaults::STARTER_STOCK);
    for (const Json* t : _data.toppings_for_tier(tier)) {
        const std::string id = text(*t, "id");
        // Only toppings at exactly 0 are filled; one with a single portion left keeps it.
        if (!id.empty() && stock(id) == 0) _state.inventory[id] = std::max(0, portions);
    }
}

std::vector<std::string> Economy::low_stock() const {
    const int64_t warn = _data.cfg_whole(defaults::LOW_STOCK_WARNING);
    std::vector<std::string> out;
    for (const Json* t : _data.toppings_for_tier(_state.tier))
        if (stock(text(*t, "id")) < warn) out.push_back(_data.txt(t->value("name", Json())));
    return out;
}

// ======== the bag

int Economy::item_count(const std::string& id) const {
    auto it = _state.items.find(id);
    return it == _state.items.end() ? 0 : it->second;
}

void Economy::add_item(const std::string& id, int n) {
    // n may be negative: 3 held and -5 added gives -2, which removes the entry.
    const int count = add_count(item_count(id), n);
    // The bag never holds a count of 0 or less.
    if (count <= 0)
        _state.items.erase(id);
    else
        _state.items[id] = count;
}

bool Economy::use_item(const std::string& id) {
    const int count = item_count(id);
    // A loaded save can bring in a count of 0 or less, which is treated here as having none.
    if (count <= 0) return false;
    if (count == 1)
        _state.items.erase(id);
    else
        _state.items[id] = count - 1;
    return true;
}

// ======== upgrades

bool Economy::owns(const std::string& id) const { return GameState::contains(_state.upgrades, id); }

std::string Economy::upgrade_state(const Json& u) const {
    // Ownership is tested before the tier, so an owned upgrade stays "owned" even if its min_tier
    // is above the current tier.
    if (owns(text(u, "id"))) return "owned";
    if (whole(u, "min_tier", 1) > _state.tier) return "locked";
    return "available";
}

bool Economy::buy_upgrade(const std::string& id) {
    const Json& u = _data.upgrade(id);
    if (u.empty() || upgrade_state(u) != "available") return false;
    int64_t price = 0;
    // The order matters: nothing is spent until the price has been read as valid, and nothing is
    // recorded until it is paid.
    if (!_price_of(u, "price", price) || !_spend(price)) return false;
    _state.upgrades.push_back(id);
    _events.upgrade_bought.announce(id);
    return true;
}

int Economy::upgrades_remaining(int tier) const {
    int n = 0;
    for (const Json& u : _data.upgrades)
        if (u.is_object() && whole(u, "min_tier", 1) <= tier && !owns(text(u, "id"))) ++n;
    return n;
}

// Recomputed from the owned list at each call. Multipliers combine by product, so two of 1.2 give
// 1.44, while extra stoves add up. Keys not named here have no effect.
Effects Economy::effects() const {
    Effects e;
    for (const std::string& id : _state.upgrades) {
        const Json& fx = record(_data.upgrade(id), "effects");
        for (auto it = fx.begin(); it != fx.end(); ++it) {
            const std::string& key = it.key();
            if (key == "extra_stoves") {
                e.extra_stoves = clamp_int(int64_t(e.extra_stoves) + whole_value(*it, 0));
                continue;
            }
            const double f = num_value(*it, 1.0);
            if (key == "cook_mult") e.cook_mult *= f;
            else if (key == "patience_mult") e.patience_mult *= f;
            else if (key == "spawn_mult") e.spawn_mult *= f;
            else if (key == "tip_mult") e.tip_mult *= f;
        }
    }
    return e;
}

int Economy::stoves() const {
    const int64_t base = defaults::read(_data.tier_info(_state.tier), defaults::STOVES);
    // A stall always has a stove, whatever a damaged catalog subtracts.
    return clamp_int(std::max<int64_t>(1, base + effects().extra_stoves));
}

// ======== moving

const Json& Economy::next_tier() const {
    const int want = _state.tier + 1;
    const Json& t = _data.tier_info(want);
    // The record must carry the wanted number itself, so a lookup that hands back some other
    // tier's record does not count as a next tier.
    return whole(t, "tier", 0) == want ? t : empty_record();
}

MoveCheck Economy::move_check() const {
    MoveCheck m;
    const Json& next = next_tier();
    if (next.empty()) return m;
    m.has_next = true;
    // A copy, so move_tier can go on reading the record it was checked against.
    m.next = next;
    m.level_ok = _state.level >= whole(next, "unlock_level", 0);
    m.money_ok = _state.money >= whole(next, "unlock_money", 0);
    m.fame_ok = _state.fame >= whole(next, "unlock_fame", 0);
    m.ok = m.level_ok && m.money_ok && m.fame_ok;
    return m;
}

bool Economy::move_tier() {
    const MoveCheck m = move_check();
    if (!m.ok) return false;
    // The money condition is also the price; a negative one is no refund.
    _state.money -= std::max<int64_t>(0, whole(m.next, "unlock_money", 0));
    _state.tier += 1;
    // The tier is raised and the stock filled before the announcement, so listeners find the new
    // stall ready.
    give_starter_stock(_state.tier);
    _events.tier_changed.announce(_state.tier);
    return true;
}

// ======== staff

bool Economy::hired(const std::string& id) const { return GameState::contains(_state.staff, id); }

std::string Economy::staff_state(const Json& s) const {
    if (hired(text(s, "id"))) return "hired";
    if (whole(s, "min_tier", 1) > _state.tier) return "locked";
    return "available";
}

bool Economy::hire(const std::string& id) {
    const Json& s = _data.staff_member(id);
    if (s.empty() || staff_state(s) != "available") return false;
    int64_t wage = 0;
    // Hiring asks for one day's wage in hand but does not take it; the first payment comes in
    // end_of_day.
    if (!_price_of(s, "wage", wage) || _state.money < wage) return false;
    _state.staff.push_back(id);
    return true;
}

bool Economy::fire(const std::string& id) {
    if (!hired(id)) return false;
    std::erase(_state.staff, id);
    return true;
}

bool Economy::has_effect(const std::string& effect) const {
    for (const std::string& id : _state.staff)
        if (text(_data.staff_member(id), "effect") == effect) return true;
    return false;
}

int64_t Economy::daily_wages() const {
    // The full payroll if everyone is paid; end_of_day can pay less when someone quits.
    int64_t sum = 0;
    for (const std::string& id : _state.staff)
        sum = add_sat(sum, std::max<int64_t>(0, whole(_data.staff_member(id), "wage", 0)));
    return sum;
}

// ======== promotion and branches

bool Economy::promo_available() const { return _state.tier >= _data.cfg_whole(defaults::PROMO_MIN_TIER); }

bool Economy::buy_promo() {
    // A second promotion on the same day is refused before any money moves; end_of_day clears the
    // flag.
    if (!promo_available() || _state.promo_today) return false;
    if (!_spend(std::max<int64_t>(0, _data.cfg_whole(defaults::PROMO_COST)))) return false;
    _state.promo_today = true;
    return true;
}

bool Economy::branches_available() const { return _state.tier >= _data.cfg_whole(defaults::BRANCH_MIN_TIER); }

bool Economy::owns_branch(const std::string& id) const { return GameState::contains(_state.branches, id); }

bool Economy::buy_branch(const std::string& id) {
    const Json& b = _data.branch(id);
    if (b.empty() || !branches_available() || owns_branch(id)) return false;
    int64_t price = 0;
    if (!_price_of(b, "price", price) || !_spend(price)) return false;
    _state.branches.push_back(id);
    _events.branch_bought.announce(id);
    return true;
}

int Economy::branches_remaining() const {
    int n = 0;
    for (const Json& b : _data.branches) n += b.is_object();
    // Owned ids are counted, not matched to the catalog: 2 records and 3 owned ids give 0 instead
    // of -1.
    return std::max(0, n - int(_state.branches.size()));
}

int64_t Economy::branch_income() const {
    int64_t sum = 0;
    for (const std::string& id : _state.branches)
        sum = add_sat(sum, std::max<int64_t>(0, whole(_data.branch(id), "income", 0)));
    return sum;
}

// ======== the day's settlement

EndOfDayResult Economy::end_of_day() {
    // The order decides who gets the money: income can cover wages, and restocking gets only what
    // wages leave. The day number is not advanced here, and the market deal depends on it, so the
    // caller must do that afterwards.
    EndOfDayResult r;

    // 1. branches pay in
    r.branch_income = branch_income();
    _state.money = add_sat(_state.money, r.branch_income);

    // 2. wages in hiring order, over the list as it was: whoever cannot be paid quits, and a
    //    cheaper member hired later may still be paid
    const std::vector<std::string> payroll = _state.staff;
    // Walking a copy allows erasing from the real list. With 50 in hand and wages of 40, 30 and
    // 10, the first is paid, the second quits and the third takes the last 10.
    for (const std::string& id : payroll) {
        const Json& s = _data.staff_member(id);
        const int64_t wage = std::max<int64_t>(0, whole(s, "wage", 0));
        if (_state.money >= wage) {
            _state.money -= wage;
            r.wages = add_sat(r.wages, wage);
        } else {
            std::erase(_state.staff, id);
            r.staff_quit.push_back(has(s, "name") ? _data.txt(s["name"]) : id);
        }
    }

    // 3. the shopping staff restock the tier's toppings at today's market prices, pack by pack;
    //    a topping too dear for the money left is skipped and the cheaper ones after it are bought
    const std::vector<std::string> still = _state.staff;
    const Data::Entries tops = _data.toppings_for_tier(_state.tier);
    // Whoever quit in step 2 no longer restocks. The copied list also stays valid if a
    // stock_bought listener changes the staff.
    for (const std::string& sid : still) {
        const Json& s = _data.staff_member(sid);
        if (text(s, "effect") != "auto_restock") continue;
        const int64_t target = whole(s, "restock_to", 15);
        for (const Json* t : tops) {
            const std::string id = text(*t, "id");
            if (id.empty()) continue;
            // Whole packs can overshoot: with a target of 15, packs of 10 and 3 in stock, it buys
            // twice and ends at 23.
            while (stock(id) < target) {
                // The cost is measured as the drop in money, so a stock_bought listener that
                // changed money would be counted in it too.
                const int64_t before = _state.money;
                if (!buy_stock(id, "pasar")) break;
                r.restock_cost = add_sat(r.restock_cost, before - _state.money);
            }
        }
    }

    // 4. the promotion was for this day only
    _state.promo_today = false;
    return r;
}
