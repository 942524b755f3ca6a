// WorldMain: customers in the street — who a new customer is (a named regular or a generic
// name), the figures and their bubbles, where a dish may be served, the marker and the cooking
// station's target, serving from a wok, the popups over customers and the regulars' friendship.
#include "world_main.h"

#include <algorithm>
#include <cmath>

#include "core/util.h"
#include "game/order_gen.h"
#include "game/scoring.h"
#include "services/i18n.h"
#include "services/services.h"

using namespace jsonu;

namespace {

// The round trip through QString folds letters outside ASCII too, which a byte-wise lowering of
// UTF-8 would miss.
std::string lower(const std::string& s) { return QString::fromStdString(s).toLower().toStdString(); }

}  // namespace

// ---- who comes

void WorldMain::_decorate_customer(Customer& c) {
    c.compact = true;
    // The ids of everyone already holding a card go to the pick, with an empty string for each
    // customer under a generic name.
    std::vector<std::string> present;
    for (const auto& card : cards) present.push_back(card->customer()->npc_id);
    // Only a customer of a type the catalog knows can be a regular.
    const bool known = !c.type.empty() && !svc.data.customer_type(c.type).empty();
    const Json& regular = known ? book.pick_regular(c.type, present, _npc_rng) : empty_record();
    // An empty record, from an unknown type or a pick that found nobody, gives an empty id and so
    // leads to the generic name below.
    const std::string id = text(regular, "id");
    if (!id.empty()) {
        c.npc_id = id;
        c.name = svc.data.txt_of(regular, "name", id);
        // The book's factors multiply what the customer already carries: a tip factor of 1.2 with
        // a book factor of 1.5 becomes 1.8. Decorating the same regular twice would therefore
        // apply the friendship twice.
        c.tip_mult *= book.tip_mult(id);
        c.patience *= book.patience_mult(id);
        c.tag = book.level_name(id);
    } else {
        c.name = book.generic_name(c.type, _npc_rng);
    }
}

// Gathers what the street needs to draw a customer. Name, type and bubble text are present for
// everyone; the tag, the colours and the optional model and skin only for a regular.
Json WorldMain::_npc_look(const CustomerCard& card) {
    const Customer& c = *card.customer();
    Json look = {{"name", c.name}, {"type", c.type}, {"text", _bubble_text(c)}};
    if (!c.npc_id.empty()) {
        const Json& r = book.regular(c.npc_id);
        look["tag"] = book.level_name(c.npc_id);
        look["body"] = text(r, "body", "#42a5f5");
        look["hair"] = text(r, "hair", "#212121");
        // Model and skin are left out when the record has none, so a missing key, not an empty
        // string, means there is no special look.
        if (const std::string m = text(r, "model"); !m.empty()) look["model"] = m;
        if (const std::string s = text(r, "skin"); !s.empty()) look["skin"] = s;
    }
    return look;
}

// Turns an order into one spoken line. Toppings A and B, spice 2, style S and drink D give "a, b
// pedes 2, s + d", which then replaces the placeholder in the customer type's own sentence.
std::string WorldMain::_bubble_text(const Customer& c) {
    if (!c.order) return "";
    const Order& o = *c.order;
    std::string what;
    for (size_t i = 0; i < o.toppings.size(); ++i) {
        const Json& t = svc.data.topping(o.toppings[i]);
        // A topping missing from the catalog is shown by its id, so the bubble still names
        // everything in the order.
        const std::string name = t.empty() ? o.toppings[i] : svc.data.txt_of(t, "name", o.toppings[i]);
        what += (i ? ", " : "") + lower(name);
    }
    what += " " + (o.spice > 0 ? i18n::tr_fmt("pedes %d", o.spice) : i18n::tr("gak pedes"));
    if (!o.style.empty()) what += ", " + lower(svc.data.txt_of(svc.data.style(o.style), "name", o.style));
    if (!o.drink.empty()) what += " + " + lower(svc.data.txt_of(svc.data.drink(o.drink), "name", o.drink));

    std::string templ = svc.data.line("bubble_" + c.type);
    // A type without a line of its own, or with one lacking the placeholder, uses the default
    // line. If that has no placeholder either, the bare order is returned.
    if (templ.find("%s") == std::string::npos) templ = svc.data.line("bubble_default");
    const size_t at = templ.find("%s");
    if (at == std::string::npos) return what;
    // Only the first %s is replaced, and by plain joining, so percent signs in the dish names do
    // no harm.
    return templ.substr(0, at) + what + templ.substr(at + 2);
}

// ---- the figures

void WorldMain::_update_iso() {
    Main::_update_iso();  // the woks and the weather go to the street as to any stall picture
    if (phase == Phase::SERVICE) {
        for (const auto& card : cards) {
            // A card that is already leaving must not get a figure, or the customer would walk in
            // again while going home.
            if (card->gone()) continue;
            // Figures are made on demand: the first update that finds a card without a position in
            // the street adds one.
            if (!world->customer_position(card->key())) world->add_customer(card->key(), _npc_look(*card));
            world->update_customer(card->key(), card->patience_ratio());
        }
    }
    const bool ready = phase == Phase::SERVICE &&
                       std::any_of(station.wajans.begin(), station.wajans.end(),
                                   [](const auto& w) { return w->state == Wajan::READY; });
    // The world is told only when the state changes, not on every update.
    if (ready != world->has_dish()) world->set_has_dish(ready);
}

void WorldMain::_remove_card(CustomerCard& card) {
    // Both values are read before the base class removes the card, so nothing below has to touch
    // the card again. Patience left over counts as having been served.
    const bool served = card.patience_ratio() > 0;
    const int key = card.key();
    Main::_remove_card(card);
    // Closing time is tested first, because customers sent home then may still have patience and
    // would otherwise say thanks.
    if (_day_closing)
        world->remove_customer(key, i18n::tr("Yah, tutup..."), false);
    else if (served)
        world->remove_customer(key, i18n::tr("Makasih!"), true);
    else
        world->remove_customer(key, i18n::tr("Lama banget..."), false);
}

void WorldMain::_on_order_changed(CustomerCard& card) {
    Main::_on_order_changed(card);
    world->set_customer_text(card.key(), _bubble_text(*card.customer()));
}

// ---- where a dish may be served

bool WorldMain::_cards_serve_button() { return world->at_stove(); }

// From the stove every customer can be served; away from it, only one standing near the seller.
bool WorldMain::_can_serve_card(CustomerCard& card) { return world->at_stove() || world->near_customer(card.key()); }

// Returns a borrowed pointer, or null when the key is unknown or its customer is already leaving.
CustomerCard* WorldMain::_card_for(int key) const {
    for (const auto& c : cards)
        if (c->key() == key && !c->gone()) return c.get();
    return nullptr;
}

// Lists the customers who can be served now: not leaving, and already standing in the street as a
// figure. The order is that of the cards, and _target_i is an index into this list.
std::vector<CustomerCard*> WorldMain::_waiting_cards() const {
    std::vector<CustomerCard*> out;
    for (const auto& c : cards)
        if (!c->gone() && world->customer_position(c->key())) out.push_back(c.get());
    return out;
}

// Picks the first waiting customer whose order a ready dish fits. Without a match it offers the
// first in line, flagged as not good, and without a dish or a customer it returns an empty choice.
WorldMain::ServeChoice WorldMain::_serve_choice() const {
    if (!station.has_dish()) return {};
    const std::vector<CustomerCard*> waiting = _waiting_cards();
    for (CustomerCard* c : waiting)
        if (station.ready_match(*c->customer()->order)) return {c, true};
    if (!waiting.empty()) return {waiting.front(), false};
    return {};
}

void WorldMain::_update_serve_guide() {
    const ServeChoice choice = _serve_choice();
    if (choice.card)
        world->set_marker(choice.card->key(), choice.good);
    else
        world->set_marker(-1);
    _update_target();
}

void WorldMain::_update_target() {
    const std::vector<CustomerCard*> waiting = _waiting_cards();
    if (waiting.empty()) {
        _target_i = 0;
        station.set_target("", nullptr, 0, 0);
        return;
    }
    const int n = int(waiting.size());
    // The double modulo brings any index into 0..n-1, including a negative one: with three
    // waiting, -1 becomes 2 and 3 becomes 0. It also pulls the index back when the line has become
    // shorter.
    _target_i = ((_target_i % n) + n) % n;
    const CustomerCard& c = *waiting[size_t(_target_i)];
    station.set_target(c.customer()->name, c.customer()->order, _target_i, n);
}

void WorldMain::_on_target_step(int dir) {
    // The index may step outside the list here; _update_target wraps it. A dir of 0 counts as a
    // step forward.
    _target_i += dir < 0 ? -1 : 1;
    _update_target();
}

void WorldMain::_on_dish_ready(const Dish& dish) {
    Main::_on_dish_ready(dish);
    set_feedback(svc.data.line("ready") + " " +
                 i18n::tr_fmt("Seblak siap (%s)! Tekan Sajikan di kompor atau di tiket pelanggan. Tidak perlu jalan.",
                              Scoring::grade_name(dish.grade)));
}

// ---- serving

void WorldMain::_on_serve_wok(Wajan& wok) {
    // The first customer whose order fits this wok gets the dish. If nobody's does, it goes to the
    // target chosen at the station, even though the order differs.
    const std::vector<CustomerCard*> waiting = _waiting_cards();
    CustomerCard* card = nullptr;
    for (CustomerCard* c : waiting)
        if (CookingStation::matches(wok, *c->customer()->order)) {
            card = c;
            break;
        }
    if (!card && !waiting.empty()) {
        const int n = int(waiting.size());
        // Wrapped again here, since the line may have changed since _update_target last ran.
        card = waiting[size_t(((_target_i % n) + n) % n)];
    }
    if (!card) {
        station.set_status(i18n::tr("Belum ada pelanggan yang menunggu."));
        return;
    }
    // The preference holds only for this one call, so that a later serve from a ticket is not tied
    // to this wok.
    station.prefer_wok = &wok;
    _on_serve_requested(*card);
    station.prefer_wok = nullptr;
}

void WorldMain::_on_serve_requested(CustomerCard& card, bool by_staff) {
    // The position is taken first, because serving can send the customer away and the popups still
    // need the place. The statistics are copied too: the outcome is read from what the base class
    // changed in them.
    const std::optional<Vec3d> at = world->customer_position(card.key());
    const DayStats before = stats;
    Main::_on_serve_requested(card, by_staff);
    if (!at) return;
    if (stats.served_correct > before.served_correct) {
        // The rise in satisfaction is turned into stars: 0.67 * 3 rounds to 2. A rise below about
        // 0.17 rounds to 0 and is lifted to 1 by the clamp, so the line's name stays within
        // popup_1 to popup_3.
        const int stars = int(std::lround((stats.sat_sum - before.sat_sum) * 3));
        world->popup_text(*at, "+" + Util::rp(stats.earned - before.earned), "#a5ff6e", 2.3);
        world->popup_text(*at, svc.data.line("popup_" + std::to_string(std::clamp(stars, 1, 3))), "#fff176", 2.9);
    } else if (stats.wrong > before.wrong) {
        world->popup_text(*at, svc.data.line("popup_wrong"), "#ff5252", 2.6);
    }
}

void WorldMain::_on_customer_timeout(CustomerCard& card) {
    const std::optional<Vec3d> at = world->customer_position(card.key());
    const int walkouts = stats.walkouts;
    Main::_on_customer_timeout(card);
    // The popup depends on the walk-out count having risen, so a timeout the base class does not
    // count stays silent.
    if (at && stats.walkouts > walkouts) world->popup_text(*at, svc.data.line("popup_walkout"), "#ff5252", 2.6);
}

void WorldMain::_talk_to_customer(int key) {
    const CustomerCard* card = _card_for(key);
    if (!card) return;
    const Customer& c = *card->customer();
    std::string said;
    if (!c.npc_id.empty()) {
        said = book.regular_line(c.npc_id);
    } else {
        std::string order = OrderGen::describe(*c.order, svc.data.name_map());
        // Line breaks in the description become commas to fit the one-line feedback: "A\nB" turns
        // into "A, B".
        for (size_t p = order.find('\n'); p != std::string::npos; p = order.find('\n', p)) order.replace(p, 1, ", ");
        said = i18n::tr_fmt("Pesananku ya: %s", order);
    }
    set_feedback(c.name + ": " + said);
}

// ---- friendship

void WorldMain::_on_npc_served(const ServeResult& result) {
    if (result.npc_id.empty()) return;
    // The book's answer decides whether there is a new level to announce.
    if (!book.on_served(result.npc_id, result.correct, result.stars)) return;
    const Json& r = book.regular(result.npc_id);
    const std::string name = svc.data.txt_of(r, "name", result.npc_id);
    // Appended to the feedback already on show, so the result of the serving stays readable.
    set_feedback(feedback().toStdString() + "  " +
                 i18n::tr_fmt("%s sekarang %s kamu!", name, book.level_name(result.npc_id)));
}

// The id is passed on as it is, and is empty for a customer with a generic name.
void WorldMain::_on_npc_left(const Customer& customer) { book.on_walkout(customer.npc_id); }
