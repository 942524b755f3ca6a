/*
 * Plays the street screen as a state machine: each frame acts on one goal (stove, customer, gate,
 * market or home) and may pick the next. Work starts and ends at the stove, where dishes are
 * cooked; low stock sends the seller through the gate to the market stalls and back. Walking is
 * shared by all goals: _head_for fills _route, _steer uses it up, and an empty _route tells the
 * goal that the walk is over. between_days must run before a day's frames, because it resets the
 * goal and the handled customers and lists the toppings that the stock check reads.
 */
#include "world_bot.h"

#include <algorithm>
#include <cmath>

#include "services/i18n.h"
#include "services/services.h"

using namespace jsonu;

namespace {

constexpr double REACHED = 0.12;     // a route point counts as reached this close
constexpr int LOW_STOCK = 3;         // fewer portions than this sends the bot to the market
constexpr int MARKET_FILL = 12;      // portions it buys up to at the market
constexpr int PHONE_FILL = 6;        // portions it orders by phone between days
// A point is reached within 0.12, so arriving here puts the seller's x at least 0.18 beyond
// GANG_EXIT_X; MARKET_EXIT does the same on the lower side of its own exit.
const Vec3d GATE_POINT{StreetWorld::GANG_EXIT_X + 0.3, 0, 0.6};
const Vec3d MARKET_EXIT{StreetWorld::PASAR_EXIT_X - 0.3, 0, 0.6};

// The stick's value that walks the seller along a direction on the ground.
Vec2d stick_for(Vec3d dir) {
    // Turns the ground direction by the view's yaw and scales it to length 1, so distance does not
    // change the push. At a yaw of 45 degrees, (1, 0, 0) would give about (0.71, 0.71). A
    // direction of almost no length gives a centred stick instead of a division by zero.
    const double c = std::cos(StreetWorld::ISO_YAW), s = std::sin(StreetWorld::ISO_YAW);
    Vec2d v{dir.x * c - dir.z * s, dir.x * s + dir.z * c};
    const double l = v.length();
    return l > 1e-9 ? Vec2d{v.x / l, v.y / l} : Vec2d{};
}

// Null when the panel has no such tile or it is disabled, which _shop takes as the end of buying
// that good.
const Entry* enabled_tile(const Overlay& o, const std::string& icon) {
    for (const Entry* e : o.body.all(Entry::Kind::Tile))
        if (e->icon == icon && e->enabled) return e;
    return nullptr;
}

}  // namespace

// ---- walking

void WorldBot::_head_for(WorldMain& g, Vec3d to) {
    _target = to;
    _route.clear();
    StreetWorld& w = *g.world;
    // The street plans the way round the obstacles; the bot then walks it with the stick.
    w.walk_to(to);
    for (const Vec3d& p : w.waypoints()) _route.push_back(p);
    // Adds the target itself when the plan is empty or ends short of it, so _route holds at least
    // one point after this call.
    if (_route.empty() || flat_distance(_route.back(), to) > 0.01) _route.push_back(to);
    _stuck_frames = 0;
    _last_pos = w.player.position;
}

void WorldBot::_steer(WorldMain& g) {
    StreetWorld& w = *g.world;
    while (!_route.empty() && flat_distance(w.player.position, _route.front()) < REACHED) _route.pop_front();
    if (_route.empty()) {
        g.set_stick(0, 0);
        return;
    }
    g.set_stick(stick_for(_route.front() - w.player.position).x, stick_for(_route.front() - w.player.position).y);
    // Pushed against something for a while (a figure's spot, a corner): plan again from here.
    if (flat_distance(w.player.position, _last_pos) < 0.005) {
        // The 31st frame in a row with under 0.005 of movement plans again. _head_for sets the
        // count back to 0, so a seller who stays stuck replans every 31 frames, not every frame.
        if (++_stuck_frames > 30) {
            const Vec3d to = _target;
            _head_for(g, to);
            // With only the target left and less than 0.6 to go, the route is dropped so that the
            // caller sees an arrival instead of pushing on for good.
            if (_route.size() == 1 && flat_distance(w.player.position, to) < 0.6) _route.clear();  // close enough
        }
    } else {
        _stuck_frames = 0;
    }
    _last_pos = w.player.position;
}

// ---- cooking

bool WorldBot::_cook_for(WorldMain& g, const CustomerCard& card) {
    CookingStation& st = g.station;
    const Order& order = *card.customer()->order;
    // Checked before the builder is touched; false leaves the customer unhandled, so _cook tries
    // again on a later frame.
    if (!st.free_wajan() || !g.svc.economy.has_stock(order.toppings)) return false;
    st.clear_builder();
    for (const std::string& t : order.toppings) st.add_topping(t);
    int spice = order.spice;
    // One step off the order: 3 becomes 2, and 0 becomes 1 because it cannot go lower.
    if (_sloppy && _rng.randf() < 0.2) spice = spice > 0 ? spice - 1 : spice + 1;
    while (st.spice < spice && st.add_chili()) {
    }
    if (!order.style.empty()) st.choose_style(QString::fromStdString(order.style));
    st.choose_drink(QString::fromStdString(order.drink));
    // Whether a dish really started is read from the number of cooking woks before and after the
    // button, so a press that starts nothing counts as a failure.
    int cooking_before = 0, cooking_after = 0;
    for (auto& w : st.wajans) cooking_before += w->state == Wajan::COOKING;
    st.main_action();  // the drawer's big button: cook
    for (auto& w : st.wajans) cooking_after += w->state == Wajan::COOKING;
    return cooking_after > cooking_before;
}

void WorldBot::_cook(WorldMain& g) {
    for (auto& c : g.cards) {
        const CustomerPtr& key = c->customer();
        if (c->gone() || _handled.count(key)) continue;
        if (_sloppy && _rng.randf() < 0.25) {
            _handled[key] = true;  // left alone
            continue;
        }
        if (_cook_for(g, *c)) _handled[key] = true;
    }
}

void WorldBot::_tend_woks(WorldMain& g) {
    // The same figures as the knobs of PerfectBot and SloppyBot, but held here: a change to those
    // does not reach this bot. A stir chance of 0.02 per frame means about 50 frames of waiting on
    // average.
    const double lift_at = _sloppy ? 0.93 : 0.72;
    const double stir_rate = _sloppy ? 0.02 : 1.0;
    for (auto& w : g.station.wajans) {
        if (w->state != Wajan::COOKING) continue;
        if (w->needs_stir() && _rng.randf() < stir_rate) w->stir_by(1.0);
        if (w->doneness >= lift_at) w->lift();
    }
}

bool WorldBot::_serve_at_stove(WorldMain& g) {
    for (auto& w : g.station.wajans) {
        if (w->state != Wajan::READY) continue;
        bool wanted = false;
        // Only waiting cards can trigger a serve, while the toss below asks all cards, so a dish
        // that matches a card not waiting now stays in the wok.
        for (CustomerCard* c : g._waiting_cards()) wanted = wanted || CookingStation::matches(*w, *c->customer()->order);
        if (wanted) {
            g.station.serve_wok.announce(*w);  // the wok's own serve button
            return true;
        }
        bool anyone = false;
        for (auto& c : g.cards) anyone = anyone || CookingStation::matches(*w, *c->customer()->order);
        if (!anyone) w->_toss();  // nobody wants it any more (a changed order): free the wok
    }
    return false;
}

// ---- the market

bool WorldBot::_needs_stock(const WorldMain& g) const {
    // One topping with 2 portions or fewer is enough. The list comes from between_days and covers
    // the current tier.
    for (const std::string& id : _tier_toppings)
        if (g.svc.economy.stock(id) < LOW_STOCK) return true;
    return false;
}

void WorldBot::_shop(WorldMain& g) {
    const Json& stall = StreetWorld::stall_info(g.svc.data, g.world->pasar_stall());
    for (const Json& good : list(stall, "goods")) {
        if (!good.is_string()) continue;
        const std::string id = good.get<std::string>();
        // Ends at 12 portions or after ten tries, so a tile that activates without adding stock
        // cannot loop forever. The tile is looked up again each time because a purchase can
        // disable it.
        for (int guard = 0; guard < 10 && g.svc.economy.stock(id) < MARKET_FILL; ++guard) {
            const Entry* tile = enabled_tile(g.pasar_panel, id);
            const int64_t price = g.svc.economy.pasar_cost(id);  // as the panel shows it
            const int before = g.svc.economy.stock(id);
            if (!tile || !g.activate(g.pasar_panel, tile->action)) break;
            // Counts the price only when stock rose; the simulator's money balance relies on spent
            // matching real purchases.
            if (g.svc.economy.stock(id) > before) spent += price;
        }
    }
}

// ---- the frame

void WorldBot::play_frame(Main& game) {
    auto* gp = dynamic_cast<WorldMain*>(&game);
    if (!gp || _idle || game.phase != Main::Phase::SERVICE) return;
    WorldMain& g = *gp;
    StreetWorld& w = *g.world;

    // The gate's question comes before any goal. It is confirmed only when the bot meant to leave
    // and cancelled otherwise; the buttons are found by their translated text, so these strings
    // must match the overlay's.
    if (g.gate_overlay.visible) {
        const Entry* b = g.gate_overlay.body.find_text(_goal == Goal::gate ? i18n::tr("Tutup seblak & ke pasar")
                                                                            : i18n::tr("Batal"));
        g.set_stick(0, 0);
        const bool done = b && g.activate(g.gate_overlay, b->action);
        if (done && _goal == Goal::gate) {
            _goal = Goal::market;
            _route.clear();
            _stalls_left.clear();
            // Keeps the stalls that sell at least one catalog topping with fewer than 12 portions
            // in stock, so the bot skips stalls with nothing to top up.
            for (const Json& s : list(g.svc.data.npcs, "pasar_stalls")) {
                bool wanted = false;
                for (const Json& good : list(s, "goods"))
                    wanted = wanted || (good.is_string() && g.svc.economy.stock(good.get<std::string>()) < MARKET_FILL &&
                                        !g.svc.data.topping(good.get<std::string>()).empty());
                if (wanted) _stalls_left.push_back(text(s, "id"));
            }
        }
        return;
    }

    switch (_goal) {
    case Goal::stove: {
        if (!w.at_stove()) {
            if (_route.empty()) _head_for(g, StreetWorld::STOVE_SPOT);
            _steer(g);
            if (_route.empty() && !w.at_stove()) _head_for(g, StreetWorld::STOVE_SPOT);
            return;
        }
        _route.clear();
        g.set_stick(0, 0);
        if (!g.cooking_open() && g.action_label() == i18n::qtr("Masak")) g.press_action();
        if (!g.cooking_open()) return;
        _tend_woks(g);
        if (!_sloppy) {
            _serve_at_stove(g);
        } else {
            // Hand the bowl over in person, to whoever the marker suggests.
            const WorldMain::ServeChoice choice = g._serve_choice();
            if (choice.card) {
                // Keeps the key, not the card: the customer may leave during the walk, and the
                // customer goal looks the card up again each frame.
                _serve_key = choice.card->key();
                g.close_cooking();
                _goal = Goal::customer;
                const Vec3d at = *w.customer_position(_serve_key);
                _head_for(g, {at.x, 0, at.z + 0.9});
                return;
            }
        }
        // Runs after serving and tossing, so a wok freed above can take a new order in the same
        // frame.
        _cook(g);
        bool cooking = false;
        for (auto& k : g.station.wajans) cooking = cooking || k->state == Wajan::COOKING;
        // Leaves only with no wok cooking, because the gate, market and home goals do not stir or
        // lift. The time limit keeps the bot from starting the trip late in the day.
        if (!cooking && g.time_left > 40 && _needs_stock(g)) {
            g.close_cooking();
            _goal = Goal::gate;
            _head_for(g, GATE_POINT);
        }
        return;
    }
    case Goal::customer: {
        CustomerCard* card = g._card_for(_serve_key);
        if (!card || !g.station.has_dish()) {
            _goal = Goal::stove;
            _route.clear();
            return;
        }
        // The other woks keep cooking during the walk, so they are still stirred and lifted.
        _tend_woks(g);
        _steer(g);
        if (w.near_customer(_serve_key) && g.action_label() == i18n::qtr("Sajikan")) {
            g.set_stick(0, 0);
            g.press_action();
            _goal = Goal::stove;
            _route.clear();
        } else if (_route.empty()) {
            // The route ran out without a serve, so the customer's position is read afresh and the
            // walk starts again.
            const Vec3d at = *w.customer_position(_serve_key);
            _head_for(g, {at.x, 0, at.z + 0.9});
        }
        return;
    }
    case Goal::gate:
        _steer(g);
        if (_route.empty()) _head_for(g, GATE_POINT);
        return;
    case Goal::market: {
        if (w.current_map() != "pasar" || !w.waypoints().empty() || w.pending_target()) {
            g.set_stick(0, 0);  // the close-and-go walk takes the seller through the gate
            return;
        }
        if (!_stalls_left.empty() && w.pasar_stall() == _stalls_left.front() && g.pasar_shown) {
            _shop(g);
            // Dropped after one visit even if some goods stayed short, so a lack of money cannot
            // hold the bot at a stall.
            _stalls_left.erase(_stalls_left.begin());
            _route.clear();
        }
        if (_route.empty()) {
            if (!_stalls_left.empty()) {
                _head_for(g, StreetWorld::stall_spot(StreetWorld::stall_info(g.svc.data, _stalls_left.front())));
            } else {
                _goal = Goal::home;
                _head_for(g, MARKET_EXIT);
            }
        }
        _steer(g);
        return;
    }
    case Goal::home:
        if (w.current_map() == "gang") {
            _goal = Goal::stove;
            _head_for(g, StreetWorld::STOVE_SPOT);
            return;
        }
        _steer(g);
        if (_route.empty()) _head_for(g, MARKET_EXIT);
        return;
    }
}

// ---- between days

void WorldBot::between_days(Main& game) {
    _handled.clear();
    _goal = Goal::stove;
    _route.clear();
    _serve_key = -1;
    if (_idle) return;
    Services& s = game.svc;
    Economy& eco = s.economy;
    // Moving comes first, so the toppings listed and ordered below belong to the new tier.
    if (const MoveCheck mc = eco.move_check(); mc.ok && eco.move_tier()) spent += whole(mc.next, "unlock_money", 0);
    _tier_toppings.clear();
    for (const Json* t : s.data.toppings_for_tier(s.state.tier)) _tier_toppings.push_back(text(*t, "id"));
    // A little stock by phone; the rest comes from the market during the day.
    for (const Json* t : s.data.toppings_for_tier(s.state.tier)) {
        const std::string id = text(*t, "id");
        for (int guard = 0; guard < 10 && eco.stock(id) < PHONE_FILL; ++guard) {
            const int64_t price = eco.phone_cost(id);
            if (!eco.buy_stock(id, "phone")) break;
            spent += price;
        }
    }
    const MoveCheck mc = eco.move_check();
    const int64_t move_price = mc.has_next ? whole(mc.next, "unlock_money", 0) : 0;
    // Money that shopping must leave untouched. The next move's price joins it only once the level
    // allows that move: with a price of 200000 the reserve is 260000, and an upgrade for 50000
    // needs 310000 in hand.
    const int64_t reserve = 60000 + (mc.has_next && mc.level_ok ? move_price : 0);
    for (const Json& u : s.data.upgrades) {
        const std::string id = text(u, "id");
        if (eco.upgrade_state(u) == "available" && s.state.money - whole(u, "price", 0) >= reserve && eco.buy_upgrade(id))
            spent += whole(u, "price", 0);
    }
    for (const Json& m : s.data.staff) {
        const std::string id = text(m, "id");
        // Asks for ten days' wages above the reserve. Nothing is added to spent, since the
        // simulator subtracts wages separately from the day's result.
        if (eco.staff_state(m) == "available" && s.state.money - 10 * whole(m, "wage", 0) >= reserve) eco.hire(id);
    }
}
