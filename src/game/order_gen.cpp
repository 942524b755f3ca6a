#include "order_gen.h"

#include <algorithm>

#include "services/data.h"
#include "services/i18n.h"

using namespace jsonu;

OrderGen::OrderGen(const Data& data) : _data(data), _own(std::make_unique<Rng>()), _rng(_own.get()) {}

OrderGen::OrderGen(const Data& data, Rng& rng) : _data(data), _rng(&rng) {}

const Json& OrderGen::pick_customer(int tier, const DayEnv& env) {
    const Data::Entries types = _data.customers_for_tier(tier);
    if (types.empty()) return empty_record();

    // The day's ojol share sends some customers straight to the online-driver type.
    if (env.ojol_share > 0.0) {
        const double r = _rng->randf();
        if (r < env.ojol_share)
            for (const Json* t : types)
                if (text(*t, "id") == "ojol") return *t;
    }

    double total = 0.0;
    for (const Json* t : types) total += defaults::read(*t, defaults::TYPE_WEIGHT);
    double roll = _rng->randf() * total;
    for (const Json* t : types) {
        roll -= defaults::read(*t, defaults::TYPE_WEIGHT);
        if (roll <= 0.0) return *t;
    }
    return *types.back();  // only reached through rounding
}

// Draws on the one source, always in this order:
//   1. count      randi_range(1, min(3, toppings)) - made even when the type fixes order_size
//   2. toppings   randi_range(0, toppings - 1) per try, repeated until count distinct ids
//   3. spice      randi_range(min(spice_min, max_spice), max_spice)
//   4. style      randi_range(0, styles - 1)        only when the tier has styles
//   5. drink      randf() < drink_chance            only with drinks and without always_drink
//   6. drink id   randi_range(0, drinks - 1)        only when a drink is ordered
OrderPtr OrderGen::make_order(int tier, const Json& ctype, const DayEnv& env) {
    // Topping ids in catalog order. An entry without an id, or repeating one, cannot be told apart
    // from another, so it is left out: the distinct draw below could never finish with it.
    std::vector<std::string> ids;
    for (const Json* t : _data.toppings_for_tier(tier)) {
        std::string id = text(*t, "id");
        if (id.empty() || std::find(ids.begin(), ids.end(), id) != ids.end()) continue;
        ids.push_back(std::move(id));
    }
    const int64_t n = int64_t(ids.size());

    int64_t count = std::min<int64_t>(_rng->randi_range(1, std::max<int64_t>(1, std::min<int64_t>(3, n))), n);
    if (has(ctype, "order_size") && is_num(ctype["order_size"]))
        count = std::clamp<int64_t>(whole(ctype, "order_size", 0), 0, n);

    std::vector<std::string> chosen;
    chosen.reserve(size_t(count));
    while (int64_t(chosen.size()) < count) {
        const std::string& id = ids[size_t(_rng->randi_range(0, n - 1))];
        if (std::find(chosen.begin(), chosen.end(), id) == chosen.end()) chosen.push_back(id);
    }
    std::sort(chosen.begin(), chosen.end());

    const int max_spice = defaults::read_int(_data.tier_info(tier), defaults::MAX_SPICE);
    const int lo = std::min(env.spice_min, max_spice);

    auto order = std::make_shared<Order>();
    order->toppings = std::move(chosen);
    order->spice = int(_rng->randi_range(lo, max_spice));

    const Data::Entries styles = _data.styles_for(tier);
    if (!styles.empty()) order->style = text(*styles[size_t(_rng->randi_range(0, int64_t(styles.size()) - 1))], "id");

    const Data::Entries drinks = _data.drinks_for(tier);
    if (!drinks.empty()) {
        const bool wants =
            defaults::read(ctype, defaults::TYPE_ALWAYS_DRINK) || _rng->randf() < defaults::read(_data.menu, defaults::DRINK_CHANCE);
        if (wants) order->drink = text(*drinks[size_t(_rng->randi_range(0, int64_t(drinks.size()) - 1))], "id");
    }
    return order;
}

std::string OrderGen::describe(const Order& order, const std::map<std::string, std::string>& names) {
    auto name_of = [&](const std::string& id) {
        auto it = names.find(id);
        return it == names.end() ? id : it->second;
    };
    std::string tops;
    for (size_t i = 0; i < order.toppings.size(); ++i) {
        if (i) tops += ", ";
        tops += name_of(order.toppings[i]);
    }
    std::string s = tr_fmt("Seblak + %s", tops) + "\n" + tr_fmt("Pedas %d", order.spice);
    if (!order.style.empty()) s += ", " + name_of(order.style);
    if (!order.drink.empty()) s += "\n+ " + name_of(order.drink);
    return s;
}
