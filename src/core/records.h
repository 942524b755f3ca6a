#pragma once
// The small fixed-shape records that pass between the game's parts.
//
// They live only in memory, so they are plain structs. An Order is shared (std::shared_ptr):
// when a fussy customer changes the spice of an order, the card, the cooking station's target
// and the scoring all see the change at once. A Customer is shared the same way between the
// day cycle, its card and the customer_left event.

#include <memory>
#include <string>
#include <vector>

#include "core/json_util.h"

// What a customer asks for. Toppings are distinct and sorted ascending.
struct Order {
    std::vector<std::string> toppings;
    int spice = 0;
    std::string style;  // "" when the tier offers no style
    std::string drink;  // "" for no drink
};
using OrderPtr = std::shared_ptr<Order>;

// What a wok produced.
struct Dish {
    std::vector<std::string> toppings;  // sorted copy of the wok's toppings
    int spice = 0;
    std::string style;
    std::string drink;
    double doneness = 0.0;  // 0..1 when the dish was taken
    std::string grade;      // "mentah", "kurang", "pas", "lewat" or "gosong"
    bool valid = true;      // false for the empty record take_dish_for gives when nothing matches
};

// The outcome of one serving; the payload of order_served.
struct ServeResult {
    // filled by the scoring
    bool correct = false;
    int stars = 0;
    std::string grade;
    bool toppings_ok = false;
    bool spice_ok = false;
    bool style_ok = false;
    bool drink_ok = false;
    bool edible = false;
    // added by the day cycle
    std::string customer_type;
    std::string npc_id;
    std::vector<std::string> toppings;
    int spice = 0;
    std::string style;
    std::string drink;
    int64_t paid = 0;  // rupiah
    int64_t tip = 0;   // rupiah
};

// One waiting customer.
struct Customer {
    std::string type;
    std::string name;
    double tip_mult = 1.0;
    bool online = false;
    bool changes_order = false;
    int fame_bonus = 0;
    int fame_penalty = 0;
    int max_spice = 3;
    bool compact = false;
    OrderPtr order;
    double patience = 40.0;  // seconds
    int64_t price = 0;       // rupiah, fixed at arrival
    std::string npc_id;      // world screen: a regular's id, else ""
    std::string tag;         // world screen: the regular's friendship level name
};
using CustomerPtr = std::shared_ptr<Customer>;

// The counters of one service day.
struct DayStats {
    int served_total = 0;
    int served_correct = 0;
    int wrong = 0;
    int walkouts = 0;
    int64_t earned = 0;  // rupiah, price plus tip of correct dishes
    int64_t tips = 0;    // rupiah
    int fame = 0;        // may be negative: the changes before fame is held at 0
    int fame_applied = 0;  // what the day really did to fame (never below 0 in sum with the start)
    int stars = 0;         // stars of the correct dishes
    double sat_sum = 0.0;
    int satisfaction = 0;  // percent, filled in when the day ends
};

// One settled day as the history keeps it: a small record per day, all days kept.
struct DayRecord {
    int day = 0;
    int64_t earned = 0;  // rupiah, price plus tip of correct dishes
    int64_t tips = 0;    // rupiah
    int served = 0;      // correct dishes
    int wrong = 0;
    int walkouts = 0;
    int satisfaction = 0;  // percent
    int fame = 0;          // fame after the day was settled
    int level = 1;
    int tier = 1;
    bool relaxed = false;  // played in the relaxed mode
    bool operator==(const DayRecord&) const = default;
};
