#pragma once
// OrderGen: who the next customer is and what they order.
//
// The day cycle owns one for the whole run and asks it at every arrival: pick_customer for the
// type (unless the day forces one, like the daily food vlogger), then make_order. All draws come
// from one Rng, normally the game screen's own, so a seed replays the same day; the draws are made
// in a fixed order, written down at make_order, and changing that order changes every replay.

#include <map>
#include <memory>
#include <string>

#include "core/records.h"
#include "core/rng.h"
#include "core/json_util.h"
#include "services/quest_manager.h"

class Data;

class OrderGen {
public:
    // Without a source of its own the generator makes a fresh, entropy-seeded one.
    explicit OrderGen(const Data& data);
    OrderGen(const Data& data, Rng& rng);

    Rng& rng() { return *_rng; }

    // A customer type of the tier: the catalog's own record (callers do not change it); an empty
    // record when the tier has no customer type at all.
    const Json& pick_customer(int tier, const DayEnv& env = DayEnv{});
    // A new order for a customer of type ctype (an empty record: an ordinary customer).
    OrderPtr make_order(int tier, const Json& ctype = jsonu::empty_record(), const DayEnv& env = DayEnv{});
    // "Seblak + toppings", line break, "Pedas n[, style]", and "+ drink" on a third line when
    // there is one. An id missing from names shows as itself.
    static std::string describe(const Order& order, const std::map<std::string, std::string>& names);

private:
    const Data& _data;
    std::unique_ptr<Rng> _own;
    Rng* _rng;
};
