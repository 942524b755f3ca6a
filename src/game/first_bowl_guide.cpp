/*
 * Compares one customer's order with what the station holds and picks the single control that
 * comes next. A run goes through begin, follow, repeated update calls and finish. Each update
 * works the step out from nothing and uses the stored one just to tell whether anything changed.
 * Off is left through begin alone, and update does nothing while it lasts.
 */
#include "first_bowl_guide.h"

#include <algorithm>

#include "game/cooking_station.h"
#include "game/scoring.h"

void FirstBowlGuide::begin() {
    _step = Step::Wait;
    _target.clear();
    _take_back = false;
    _card = -1;
}

void FirstBowlGuide::follow(int card_key) {
    // The first key wins: a later call finds _card already set. Keys must not be negative, since
    // -1 stands for nobody.
    if (_step == Step::Wait && _card < 0) _card = card_key;
}

void FirstBowlGuide::finish() {
    _step = Step::Off;
    _target.clear();
    _take_back = false;
    _card = -1;
}

bool FirstBowlGuide::update(const Order* order, const CookingStation& station) {
    if (_step == Step::Off) return false;
    Step step = Step::Wait;
    std::string target;
    bool take_back = false;
    if (order && _card >= 0) {
        const Wajan* ready = nullptr;
        const Wajan* cooking = nullptr;
        // The first wok found in each state counts, and a ready dish outranks a cooking one: wok 0
        // cooking and wok 1 ready gives Serve.
        for (const auto& w : station.wajans) {
            if (w->state == Wajan::READY && !ready) ready = w.get();
            if (w->state == Wajan::COOKING && !cooking) cooking = w.get();
        }
        if (ready) {
            step = Step::Serve;
        } else if (cooking) {
            // In the green zone (or past it: better late than burnt) the wok is lifted; below it,
            // stirring keeps it from burning while it heats.
            step = cooking->doneness >= station.zone.min ? Step::Lift : Step::Stir;
        } else {
            const auto& sel = station.selected;
            auto in = [](const std::vector<std::string>& v, const std::string& id) {
                return std::find(v.begin(), v.end(), id) != v.end();
            };
            // Missing toppings come before surplus ones. With a and b ordered and b and c
            // selected, the guide asks for a first, then for c to be taken back.
            for (const std::string& id : order->toppings)
                if (!in(sel, id)) {
                    step = Step::Topping;
                    target = id;
                    break;
                }
            // Here Wait means that no earlier check has found anything. If it survives them all,
            // toppings and spice match and the bowl can be cooked.
            if (step == Step::Wait)
                for (const std::string& id : sel)
                    if (!in(order->toppings, id)) {
                        step = Step::Topping;
                        target = id;
                        take_back = true;
                        break;
                    }
            if (step == Step::Wait && station.spice != order->spice) {
                step = Step::Chili;
                take_back = station.spice > order->spice;
            }
            if (step == Step::Wait) step = Step::Cook;
        }
    }
    // Compared before the members are overwritten and before target is moved from.
    const bool changed = step != _step || target != _target || take_back != _take_back;
    _step = step;
    _target = std::move(target);
    _take_back = take_back;
    return changed;
}

const char* FirstBowlGuide::step_name(Step s) {
    switch (s) {
    case Step::Off: return "";
    case Step::Wait: return "wait";
    case Step::Topping: return "topping";
    case Step::Chili: return "chili";
    case Step::Cook: return "cook";
    case Step::Stir: return "stir";
    case Step::Lift: return "lift";
    case Step::Serve: return "serve";
    }
    return "";
}
