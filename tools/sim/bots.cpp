#include "bots.h"

#include <algorithm>

#include "services/services.h"
#include "world_bot.h"

std::unique_ptr<Bot> Bot::make(const std::string& name, uint64_t seed, bool world) {
    if (world) {
        if (name == "perfect" || name == "sloppy" || name == "idle")
            return std::make_unique<WorldBot>(seed, name == "sloppy", name == "idle");
        return nullptr;
    }
    if (name == "perfect") return std::make_unique<PerfectBot>(seed);
    if (name == "sloppy") return std::make_unique<SloppyBot>(seed);
    if (name == "idle") return std::make_unique<IdleBot>();
    return nullptr;
}

bool PerfectBot::_cook_for(Main& game, const CustomerCard& card) {
    CookingStation& st = game.station;
    const Order& order = *card.customer()->order;
    if (!st.free_wajan() || !game.svc.economy.has_stock(order.toppings)) return false;
    st.clear_builder();
    for (const std::string& t : order.toppings) st.add_topping(t);
    int spice = order.spice;
    if (_rng.randf() < mistake_rate) spice = spice > 0 ? spice - 1 : spice + 1;
    while (st.spice < spice && st.add_chili()) {
    }
    if (!order.style.empty()) st.choose_style(QString::fromStdString(order.style));
    st.choose_drink(QString::fromStdString(order.drink));
    int cooking_before = 0;
    for (auto& w : st.wajans) cooking_before += w->state == Wajan::COOKING;
    st.cook();
    int cooking_after = 0;
    for (auto& w : st.wajans) cooking_after += w->state == Wajan::COOKING;
    return cooking_after > cooking_before;
}

void PerfectBot::play_frame(Main& game) {
    if (game.phase != Main::Phase::SERVICE) return;
    CookingStation& st = game.station;

    // Serve what is ready: the card whose order the dish matches.
    for (auto& w : st.wajans) {
        if (w->state != Wajan::READY) continue;
        CustomerCard* match = nullptr;
        for (auto& c : game.cards)
            if (!c->gone() && CookingStation::matches(*w, *c->customer()->order)) {
                match = c.get();
                break;
            }
        if (!match && serve_anyway)
            for (auto& c : game.cards)
                if (!c->gone() && c->can_serve()) {
                    match = c.get();  // the wrong customer gets it
                    break;
                }
        if (match && match->can_serve()) {
            st.prefer_wok = w.get();
            match->press_serve();
            st.prefer_wok = nullptr;
            break;  // the cards list changed
        } else if (!match) {
            w->_toss();  // nobody wants it any more (a changed order): free the wok
        }
    }
    // Start a bowl for every waiting customer nobody cooks for yet.
    for (auto& c : game.cards) {
        const CustomerPtr& key = c->customer();
        if (c->gone() || _handled.count(key)) continue;
        if (_rng.randf() < skip_rate) {
            _handled[key] = true;
            continue;
        }
        if (_cook_for(game, *c)) _handled[key] = true;
    }
    // Keep the woks stirred and lift them in the green zone.
    for (auto& w : st.wajans) {
        if (w->state != Wajan::COOKING) continue;
        if (w->needs_stir() && _rng.randf() < stir_rate) w->stir_by(1.0);
        if (w->doneness >= lift_at) w->lift();
    }
}

bool PerfectBot::_paid(bool bought, int64_t price) {
    if (bought) spent += price;
    return bought;
}

void PerfectBot::between_days(Main& game) {
    _handled.clear();
    Services& s = game.svc;
    Economy& eco = s.economy;
    // Move up first: a bigger stall earns more than any upgrade.
    if (const MoveCheck mc = eco.move_check(); mc.ok) _paid(eco.move_tier(), jsonu::whole(mc.next, "unlock_money", 0));
    // Keep every topping of the tier at a dozen portions or more, by phone.
    for (const Json* t : s.data.toppings_for_tier(s.state.tier)) {
        const std::string id = jsonu::text(*t, "id");
        for (int guard = 0; guard < 10 && eco.stock(id) < 12; ++guard) {
            const int64_t price = eco.phone_cost(id);
            if (!_paid(eco.buy_stock(id, "phone"), price)) break;
        }
    }
    // Spend what is left above a reserve for tomorrow's stock, keeping the next move in sight.
    const MoveCheck mc = eco.move_check();
    const int64_t move_price = mc.has_next ? jsonu::whole(mc.next, "unlock_money", 0) : 0;
    const int64_t reserve = 60000 + (mc.has_next && mc.level_ok ? move_price : 0);
    for (const Json& u : s.data.upgrades) {
        const std::string id = jsonu::text(u, "id");
        if (eco.upgrade_state(u) == "available" && s.state.money - jsonu::whole(u, "price", 0) >= reserve)
            _paid(eco.buy_upgrade(id), jsonu::whole(u, "price", 0));
    }
    for (const Json& m : s.data.staff) {
        const std::string id = jsonu::text(m, "id");
        if (eco.staff_state(m) == "available" && s.state.money - 10 * jsonu::whole(m, "wage", 0) >= reserve)
            eco.hire(id);
    }
    for (const Json& b : s.data.branches)
        if (eco.branches_available() && !eco.owns_branch(jsonu::text(b, "id")) &&
            s.state.money - jsonu::whole(b, "price", 0) >= reserve)
            _paid(eco.buy_branch(jsonu::text(b, "id")), jsonu::whole(b, "price", 0));
}
