#pragma once
// Catalog defaults: what a reader takes when a data file lacks a value (or holds it with the
// wrong type), written here once beside its key. The default is still applied at every read —
// the game runs on these when a file is missing or broken — but a key means the same fallback
// wherever it is read. The fields of a customer type are here too, since several places read
// them; the toppings keep their per-field fallbacks where they are read.

#include <cstdint>

#include "core/json_util.h"

namespace defaults {

struct Whole {
    const char* key;
    int64_t value;
};
struct Real {
    const char* key;
    double value;
};
struct Flag {
    const char* key;
    bool value;
};

// a record's value under the key, or the default
inline int64_t read(const Json& rec, const Whole& d) { return jsonu::whole(rec, d.key, d.value); }
inline int read_int(const Json& rec, const Whole& d) { return jsonu::whole_int(rec, d.key, int(d.value)); }
inline double read(const Json& rec, const Real& d) { return jsonu::num(rec, d.key, d.value); }
inline bool read(const Json& rec, const Flag& d) { return jsonu::flag(rec, d.key, d.value); }

// ---- each tier (tiers.json)
inline constexpr Whole MAX_SPICE{"max_spice", 3};
inline constexpr Whole CUSTOMER_SLOTS{"customer_slots", 3};
inline constexpr Whole STOVES{"stoves", 1};

// ---- config.json: the day and its customers
inline constexpr Real DAY_LENGTH{"day_length", 180};  // seconds of service
inline constexpr Real NO_SPAWN_LAST_SECONDS{"no_spawn_last_seconds", 15};
inline constexpr Real SPAWN_MIN{"spawn_min", 6.0};  // seconds between customers
inline constexpr Real SPAWN_MAX{"spawn_max", 11.0};
inline constexpr Whole FAME_WALKOUT_PENALTY{"fame_walkout_penalty", 2};
inline constexpr Whole VIRAL_MIN_TIER{"viral_min_tier", 4};
inline constexpr Real VIRAL_CHANCE{"viral_chance", 0.15};
inline constexpr Real VIRAL_SPAWN_MULT{"viral_spawn_mult", 1.4};
inline constexpr Real VIRAL_FAME_MULT{"viral_fame_mult", 2.0};
inline constexpr Real WALK_SPEED{"walk_speed", 2.6};  // tiles a second, the seller in the picture

// ---- config.json: cooking
inline constexpr Real COOK_TIME{"cook_time", 5.0};  // seconds
inline constexpr Real AUTO_LIFT_AT{"auto_lift_at", 0.72};
inline constexpr Real STIR_DECAY{"stir_decay", 0.35};
inline constexpr Real STIR_LOW{"stir_low", 0.3};
inline constexpr Real STIR_BURN_MULT{"stir_burn_mult", 1.5};
inline constexpr Real STIR_PER_TURN{"stir_per_turn", 0.6};

// ---- config.json: money, stock and growth
inline constexpr Whole BASE_PRICE{"base_price", 10000};
inline constexpr Whole STARTER_STOCK{"starter_stock", 8};
inline constexpr Whole STOCK_PACK_SIZE{"stock_pack_size", 5};
inline constexpr Whole LOW_STOCK_WARNING{"low_stock_warning", 5};
inline constexpr Real PHONE_DELIVERY_FEE{"phone_delivery_fee", 0.2};
inline constexpr Real PASAR_DEAL_DISCOUNT{"pasar_deal_discount", 0.25};
inline constexpr Whole PROMO_MIN_TIER{"promo_min_tier", 4};
inline constexpr Whole PROMO_COST{"promo_cost", 150000};
inline constexpr Real PROMO_SPAWN_MULT{"promo_spawn_mult", 1.35};
inline constexpr Whole BRANCH_MIN_TIER{"branch_min_tier", 5};
inline constexpr Whole ADDON_BONUS_MONEY_PER_LEVEL{"addon_bonus_money_per_level", 5000};

// ---- menu.json and npcs.json
inline constexpr Real DRINK_CHANCE{"drink_chance", 0.4};
inline constexpr Whole FRIEND_MAX{"friend_max", 10};
inline constexpr Real REGULAR_CHANCE{"regular_chance", 0.6};

// ---- each customer type (customers.json)
inline constexpr Real TYPE_WEIGHT{"weight", 1.0};  // how often the type comes, against the others
inline constexpr Real TYPE_PATIENCE{"patience", 40};  // seconds
inline constexpr Real TYPE_TIP_MULT{"tip_mult", 1.0};
inline constexpr Whole TYPE_FAME_BONUS{"fame_bonus", 0};
inline constexpr Whole TYPE_FAME_PENALTY{"fame_penalty", 0};
inline constexpr Flag TYPE_ONLINE{"online", false};
inline constexpr Flag TYPE_CHANGES_ORDER{"changes_order", false};
inline constexpr Flag TYPE_ALWAYS_DRINK{"always_drink", false};

}  // namespace defaults
