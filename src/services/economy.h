#pragma once
// Economy: the stall's money side, with no state of its own.
//
// Every operation reads and changes GameState with the help of the catalog. The supply half keeps
// the stock of toppings: portions used by each bowl, packs bought by phone (dearer, from the
// preparation menu) or at the market (plain price, one topping discounted each day, reachable
// only during service), the starter stock, the low-stock list and the bag. The growth half sells
// upgrades, moves, staff, the promotion and branches, and settles each day. Anything that spends
// money returns true or false and changes nothing when it fails, so money never goes below zero
// through here; prices read from a damaged catalog are never negative.

#include <cstdint>
#include <string>
#include <vector>

#include "core/json_util.h"

class GameState;
class EventBus;
class Data;

// The combined effects of the owned upgrades.
struct Effects {
    double cook_mult = 1.0;
    double patience_mult = 1.0;
    double spawn_mult = 1.0;
    double tip_mult = 1.0;
    int extra_stoves = 0;
};

// Whether the stall can move to the next tier.
struct MoveCheck {
    bool has_next = false;
    Json next = Json::object();  // the next tier's record when has_next
    bool level_ok = false;
    bool money_ok = false;
    bool fame_ok = false;
    bool ok = false;
};

// The settlement of one day.
struct EndOfDayResult {
    int64_t branch_income = 0;
    int64_t wages = 0;
    std::vector<std::string> staff_quit;  // localised names, in hiring order
    int64_t restock_cost = 0;
};

class Economy {
public:
    Economy(GameState& state, EventBus& events, Data& data);

    // ---- stock
    int stock(const std::string& id) const;
    bool has_stock(const std::vector<std::string>& ids) const;  // an id may occur several times
    bool consume(const std::vector<std::string>& ids);           // one portion per occurrence, all or nothing

    // ---- prices, in rupiah
    int pack_size() const;                        // portions per pack
    int64_t pack_cost(const std::string& id) const;
    int64_t phone_cost(const std::string& id) const;  // with the delivery surcharge, in hundreds
    std::string pasar_deal() const;                   // today's discounted topping, "" when none
    int64_t pasar_cost(const std::string& id) const;  // market price of one pack today

    // ---- buying stock; channel "pasar" buys at the market, anything else by phone
    bool buy_stock(const std::string& id, const std::string& channel = "phone");
    void give_starter_stock(int tier);
    std::vector<std::string> low_stock() const;  // localised names, catalog order

    // ---- the bag
    int item_count(const std::string& id) const;
    void add_item(const std::string& id, int n = 1);
    bool use_item(const std::string& id);

    // ---- upgrades
    bool owns(const std::string& id) const;
    std::string upgrade_state(const Json& u) const;  // "owned", "locked" or "available"
    bool buy_upgrade(const std::string& id);
    int upgrades_remaining(int tier) const;
    Effects effects() const;
    int stoves() const;

    // ---- moving
    const Json& next_tier() const;  // the tier record one above, or an empty record
    MoveCheck move_check() const;
    bool move_tier();

    // ---- staff
    bool hired(const std::string& id) const;
    std::string staff_state(const Json& s) const;  // "hired", "locked" or "available"
    bool hire(const std::string& id);
    bool fire(const std::string& id);
    bool has_effect(const std::string& effect) const;
    int64_t daily_wages() const;

    // ---- promotion and branches
    bool promo_available() const;
    bool buy_promo();
    bool branches_available() const;
    bool owns_branch(const std::string& id) const;
    bool buy_branch(const std::string& id);
    int branches_remaining() const;
    int64_t branch_income() const;

    // ---- the day's settlement: branch income, wages, restocking staff, promotion cleared
    EndOfDayResult end_of_day();

    // The fixed string hash behind the market deal: FNV-1a, 32 bits, of the text's bytes.
    static uint32_t fnv1a32(const std::string& s);

private:
    // A catalog price that may be absent or damaged: false when it is not a number or negative.
    static bool _price_of(const Json& rec, const char* key, int64_t& out);
    bool _spend(int64_t price);

    GameState& _state;
    EventBus& _events;
    Data& _data;
};
