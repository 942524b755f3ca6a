#pragma once
// WorldBot: plays the street screen through what a player has there — the stick, the action
// button, the cooking panel's station, the gate question and the market panel.
//
//   perfect  stays at the stove: cooks each waiting order in a free wok, stirs in time, lifts in
//            the green zone and serves from the wok; when a topping runs low it closes the stall
//            at the gate, walks to the market stalls that sell what it needs, buys, and walks back.
//   sloppy   the perfect bot's hands with mistakes, and it walks over to each customer to hand
//            the bowl over instead of serving from the stove.
//   idle     opens the stall and does nothing.
//
// The seller is steered with the stick toward the next point of the street's own planned way
// round the obstacles (asked of the street, then followed by hand), so the steering, the
// collision and the gate are the ones a player meets.

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "bots.h"
#include "core/rng.h"
#include "game/world_main.h"

class WorldBot : public Bot {
public:
    WorldBot(uint64_t seed, bool sloppy, bool idle) : _rng(seed), _sloppy(sloppy), _idle(idle) {}

    void play_frame(Main& game) override;
    void between_days(Main& game) override;

private:
    enum class Goal { stove, gate, market, home, customer };

    void _steer(WorldMain& g);  // the stick toward the next point of the planned way
    void _head_for(WorldMain& g, Vec3d to);
    void _cook(WorldMain& g);
    bool _cook_for(WorldMain& g, const CustomerCard& card);
    void _tend_woks(WorldMain& g);
    bool _serve_at_stove(WorldMain& g);
    bool _needs_stock(const WorldMain& g) const;
    void _shop(WorldMain& g);

    Rng _rng;
    bool _sloppy, _idle;
    Goal _goal = Goal::stove;
    std::deque<Vec3d> _route;  // points still to reach, the last one the goal
    Vec3d _target;
    int _serve_key = -1;       // the customer walked to (sloppy)
    int _stuck_frames = 0;
    Vec3d _last_pos;
    std::map<CustomerPtr, bool> _handled;  // customers cooked for (or skipped) today
    std::vector<std::string> _stalls_left;
    std::vector<std::string> _tier_toppings;  // the day's toppings, read between days  // market stalls still to visit on this trip
};
