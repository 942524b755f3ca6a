/*
 * Holds one bowl under construction (toppings, spice, style, drink) and a row of woks, and carries
 * a portion from one to the other. setup() builds the controls and the woks and must come first.
 * Additions fill the bowl, cook() pays for it from the stock and starts an empty wok, and
 * take_dish_for() hands out a finished dish and empties its wok. What a wok reports comes back
 * through the subscriptions made in setup(). Changes to the bowl or the woks end in _refresh(),
 * which brings selection and stock up to date and then emits changed.
 */
#include "cooking_station.h"

#include <algorithm>
#include <cstdint>

#include "game/scoring.h"
#include "services/audio.h"
#include "services/economy.h"
#include "services/i18n.h"

namespace {

// Works on a copy, so the bowl keeps the order in which its toppings were added.
std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// the two refusals the builder shows most
std::string status_full() { return i18n::tr("Semua wajan penuh! Sajikan atau buang dulu."); }
std::string status_stock() { return i18n::tr("Stok toping kurang! Belanja ke pasar atau pesan antar."); }

}  // namespace

CookingStation::CookingStation(Data& data, Economy& economy, Audio* audio, QObject* parent)
    : QObject(parent), _data(data), _economy(economy), _audio(audio) {}

CookingStation::~CookingStation() = default;

// ---- set-up and state

void CookingStation::setup(const Data::Entries& toppings, int spice_max, int stoves, const Data::Entries& styles,
                           const Data::Entries& drinks) {
    // 1. everything of the last day goes
    _toppings.clear();
    _styles.clear();
    _drinks.clear();
    wajans.clear();
    // The woks were destroyed on the line before, so a pointer kept from the last day would
    // dangle.
    prefer_wok = nullptr;
    // Must be read before the loops below, which look up names through name_of().
    _names = _data.name_map();
    // 2.
    max_spice = spice_max;
    active = 0;
    set_away(false);
    // 3. one toggle per topping, in the given order
    for (const Json* t : toppings) {
        if (!t) continue;
        ToppingControl c;
        c.id = jsonu::text(*t, "id");
        if (c.id.empty()) continue;  // an entry without an id cannot be ordered nor stocked
        c.name = name_of(c.id);
        // A short name that is no text, or none in the player's language, leaves the tile its full name.
        const Json* shorter = jsonu::has(*t, "short") ? &(*t)["short"] : nullptr;
        if (shorter && (shorter->is_string() || shorter->is_object())) c.short_name = _data.txt(*shorter);
        if (c.short_name.empty()) c.short_name = c.name;
        c.color = jsonu::text(*t, "color", "#ffcc80");
        _toppings.push_back(std::move(c));
    }
    // 4. and 5. the style and the drink choices
    for (const Json* s : styles)
        if (s && !jsonu::text(*s, "id").empty()) _styles.push_back({jsonu::text(*s, "id"), name_of(jsonu::text(*s, "id"))});
    for (const Json* d : drinks)
        if (d && !jsonu::text(*d, "id").empty()) _drinks.push_back({jsonu::text(*d, "id"), name_of(jsonu::text(*d, "id"))});
    // 6. the woks, one per stove
    const int n = std::max(1, stoves);
    // There is at least one wok even for a stove count of 0. Wok numbers start at 1, indexes at 0.
    for (int i = 0; i < n; ++i) {
        auto w = std::make_unique<Wajan>(_data, i + 1);
        // These flags are copied into the new wok, so they need their values before setup() runs.
        w->serve_mode = serve_from_wok;
        w->card_only = drawer;
        Wajan* wp = w.get();
        // The selection moves first, because _refresh() applies whatever active says at that
        // moment.
        wp->picked.subscribe([this](Wajan& wk) {
            _select(_index_of(&wk));
            _refresh();
        });
        // The station brings itself up to date before it announces, so subscribers that read it
        // find the new state.
        wp->finished.subscribe([this](Wajan& wk) {
            _refresh();
            const Dish d = wk.dish();
            dish_ready.announce(d);
        });
        wp->discarded.subscribe([this](Wajan&) {
            _refresh();
            dish_discarded.announce();
        });
        wp->serve_pressed.subscribe([this](Wajan& wk) { serve_wok.announce(wk); });
        wp->emptied.subscribe([this](Wajan&) { wok_emptied.announce(); });
        wajans.push_back(std::move(w));
    }
    // 7.
    set_auto_lift(auto_lift_at);
    // Like the call before it, this passes the station's own value back in, to push it into the
    // woks just made.
    set_zone(zone);
    emit target_changed();  // the order bar is shown afresh
    reset();
}

void CookingStation::set_auto_lift(double at) {
    auto_lift_at = at;
    for (auto& w : wajans) w->auto_lift_at = at;
}

void CookingStation::set_zone(const Scoring::Zone& z) {
    zone = z;
    for (auto& w : wajans) w->zone = z;
}

// Empties the woks as well as the bowl; clear_builder() alone leaves running woks untouched.
void CookingStation::reset() {
    for (auto& w : wajans) w->clear();
    _select(0);
    clear_builder();
}

// Also wipes the status line, so a message that should stay has to be set after this call.
void CookingStation::clear_builder() {
    selected.clear();
    for (auto& c : _toppings) c.on = false;
    spice = 0;
    style = _styles.empty() ? std::string() : _styles.front().id;  // the tier's first style
    drink.clear();
    _status.clear();
    _refresh();
}

void CookingStation::set_away(bool on) {
    const bool was = away;
    away = on;
    if (was != on) emit away_changed();
}

void CookingStation::refresh_stock() {
    // a purchase away from the station (the market, the phone) must reach the buttons at once
    if (_read_stock()) emit changed();
}

// Copies the stock into the controls and returns whether a number or an enabled flag differs.
// refresh_stock() uses the answer to stay quiet when nothing moved.
bool CookingStation::_read_stock() {
    bool changed = false;
    for (auto& c : _toppings) {
        const int stock = _economy.stock(c.id);
        // A topping already in the bowl stays enabled at stock 0, so the player can still take it
        // out.
        const bool enabled = stock > 0 || c.on;
        changed = changed || stock != c.stock || enabled != c.enabled;
        c.stock = stock;
        c.enabled = enabled;
    }
    return changed;
}

// The station advances nothing itself; the delta goes on to the subscribers of updated.
void CookingStation::update(double delta) { updated.announce(delta); }

void CookingStation::retranslate() {
    // The new table has to be in place before name_of() is asked for the names below.
    _names = _data.name_map();
    for (auto& c : _toppings) c.name = name_of(c.id);
    for (auto& s : _styles) s.name = name_of(s.id);
    for (auto& d : _drinks) d.name = name_of(d.id);
    emit names_changed();
    _refresh();
    // Sent although away itself has not changed, so that texts bound to this signal are read again
    // in the new language.
    emit away_changed();
}

// ---- queries

Wajan* CookingStation::active_wajan() const {
    if (wajans.empty()) return nullptr;
    return wajans[size_t(std::clamp(active, 0, int(wajans.size()) - 1))].get();
}

Wajan* CookingStation::free_wajan() const {
    for (const auto& w : wajans)
        if (w->state == Wajan::EMPTY) return w.get();
    return nullptr;
}

bool CookingStation::has_dish() const {
    for (const auto& w : wajans)
        if (w->state == Wajan::READY) return true;
    return false;
}

// An exact match: one topping too many fails as much as one missing. Only the order's side is
// sorted here, so the wok's list must already be ascending.
bool CookingStation::matches(const Wajan& w, const Order& order) {
    return w.toppings == sorted(order.toppings) && w.spice == order.spice && w.style == order.style &&
           w.drink == order.drink;
}

Wajan* CookingStation::ready_match(const Order& order) const {
    for (const auto& w : wajans)
        if (w->state == Wajan::READY && matches(*w, order)) return w.get();
    return nullptr;
}

bool CookingStation::bowl_matches_target() const {
    if (!target.order) return false;
    const Order& o = *target.order;
    // The bowl is in the order of adding, so both sides are sorted before they are compared.
    return sorted(selected) == sorted(o.toppings) && spice == o.spice && style == o.style && drink == o.drink;
}

// Describes the active wok for the views. The bowl belongs to no wok in particular: it is shown in
// whichever empty wok is active, while a busy wok shows its own contents. Without woks the result
// keeps its default fields.
CookingStation::ViewInfo CookingStation::view_info() const {
    ViewInfo v;
    const Wajan* w = active_wajan();
    if (!w) return v;
    v.valid = true;
    switch (w->state) {
    case Wajan::EMPTY:
        v.style = style;
        if (!bowl_has_anything()) {
            v.state = "empty";
            v.title = i18n::tr_fmt("Wajan %d: kosong", w->number);
            v.hint = i18n::tr("Seret toping ke wajan (atau ketuk), lalu tambah cabai.");
        } else {
            v.state = "building";
            v.toppings = selected;
            v.spice = spice;
            v.title = i18n::tr_fmt("Wajan %d: pedas %d", w->number, spice);
            v.hint = i18n::tr("Sudah sesuai pesanan? Tekan Masak!");
        }
        break;
    case Wajan::COOKING:
        v.state = "cooking";
        v.toppings = w->toppings;
        v.spice = w->spice;
        v.style = w->style;
        v.doneness = w->doneness;
        v.stir = w->stir;
        v.stir_angle = w->stir_angle;
        v.needs_stir = w->needs_stir();
        v.title = i18n::tr_fmt("Wajan %d: masak... pedas %d", w->number, w->spice);
        v.hint = v.needs_stir ? i18n::tr("ADUK! Putar jarimu di wajan biar tidak gosong!")
                              : i18n::tr("Putar jari di wajan untuk mengaduk. Angkat di zona hijau.");
        break;
    case Wajan::READY:
        v.state = "ready";
        v.toppings = w->toppings;
        v.spice = w->spice;
        v.style = w->style;
        v.doneness = w->doneness;
        v.title = i18n::tr_fmt("Wajan %d SIAP (%s)", w->number, Scoring::grade_name(Scoring::doneness_grade(w->doneness, w->zone)));
        v.hint = serve_from_wok ? i18n::tr("Siap! Tekan Sajikan di kartu wajan.")
                                : i18n::tr("Tekan Sajikan pada pelanggan yang pesan.");
        break;
    }
    return v;
}

// ---- the builder

Wajan* CookingStation::_wok_to_fill() {
    // An empty active wok wins, then the first empty one in the row. When all are busy the status
    // is set but not yet sent out, so the caller has to call _refresh().
    Wajan* w = active_wajan();
    if (w && w->state == Wajan::EMPTY) return w;
    for (size_t i = 0; i < wajans.size(); ++i)
        if (wajans[i]->state == Wajan::EMPTY) {
            _select(int(i));  // the selection, the wok view and the stirring move to it
            return wajans[i].get();
        }
    _status = status_full();
    return nullptr;
}

// Puts a topping into the bowl at most once and returns whether it went in. The checks run in
// order: away or duplicate, wok, stock. A refusal also sets the controls from the bowl and emits
// changed, so a tile that switched itself on in the view learns the real state.
bool CookingStation::add_topping(const std::string& id, std::optional<std::pair<double, double>> at) {
    const bool already = std::find(selected.begin(), selected.end(), id) != selected.end();
    if (away || already) {
        _match_controls();
        _refresh();
        return false;
    }
    if (!_wok_to_fill()) {
        _match_controls();
        _refresh();
        return false;
    }
    // This only looks at the stock; cook() is what consumes it. The wok was chosen before, so the
    // selection may have moved even when the stock refuses.
    if (_economy.stock(id) <= 0) {
        _status = status_stock();
        _match_controls();
        _refresh();
        return false;
    }
    selected.push_back(id);
    // Has to come before _refresh(), because _read_stock() decides enabled from the on flag set
    // here.
    _match_controls();
    _status.clear();
    std::string color = "#ffcc80";
    for (const auto& c : _toppings)
        if (c.id == id) color = c.color;
    _drop_in(id, color, at);
    _play("plop");
    _refresh();
    return true;
}

void CookingStation::remove_topping(const std::string& id) {
    std::erase(selected, id);
    _match_controls();
    _refresh();
}

bool CookingStation::add_chili(std::optional<std::pair<double, double>> at) {
    if (away) return false;
    // With max_spice 3 the fourth chili is refused, with the limit named in the status. Chili has
    // no stock check.
    if (spice >= max_spice) {
        _status = i18n::tr_fmt("Pedas maksimal di sini: level %d.", max_spice);
        _refresh();
        return false;
    }
    if (!_wok_to_fill()) {
        _refresh();
        return false;
    }
    ++spice;
    _status.clear();
    _drop_in("chili", "#d50000", at);
    _play("plop");
    _refresh();
    return true;
}

void CookingStation::remove_chili() {
    if (spice <= 0) return;
    --spice;
    _refresh();
}

// Takes what was dragged onto the wok. A topping without a control or already in the bowl is
// ignored without a message; the rest goes through the same checks as a tap.
void CookingStation::pour(const Json& payload, std::pair<double, double> at) {
    const std::string kind = jsonu::text(payload, "kind");
    if (kind == "topping") {
        const std::string id = jsonu::text(payload, "id");
        const bool has_control =
            std::any_of(_toppings.begin(), _toppings.end(), [&](const ToppingControl& c) { return c.id == id; });
        const bool already = std::find(selected.begin(), selected.end(), id) != selected.end();
        if (!has_control || already) return;
        add_topping(id, at);
    } else if (kind == "chili") {
        add_chili(at);
    }
}

void CookingStation::pour(const QVariantMap& payload, double x, double y) {
    Json p = Json::object();
    // Only text values are carried over, which is enough because the other pour() reads just
    // "kind" and "id".
    for (auto it = payload.begin(); it != payload.end(); ++it)
        if (it.value().typeId() == QMetaType::QString) p[it.key().toStdString()] = it.value().toString().toStdString();
    pour(p, {x, y});
}

void CookingStation::toggle_topping(const QString& id, bool on) {
    if (on)
        add_topping(id.toStdString());
    else
        remove_topping(id.toStdString());
}

void CookingStation::choose_style(const QString& id) {
    const std::string s = id.toStdString();
    // An unknown id, the empty one included, leaves the current style in place.
    if (std::none_of(_styles.begin(), _styles.end(), [&](const Choice& c) { return c.id == s; })) return;
    style = s;
    _refresh();
}

void CookingStation::choose_drink(const QString& id) {
    const std::string d = id.toStdString();
    // Unlike a style, an empty id is a valid choice here and means no drink.
    if (!d.empty() && std::none_of(_drinks.begin(), _drinks.end(), [&](const Choice& c) { return c.id == d; })) return;
    drink = d;
    _refresh();
}

void CookingStation::_match_controls() {
    for (auto& c : _toppings) c.on = std::find(selected.begin(), selected.end(), c.id) != selected.end();
}

void CookingStation::_drop_in(const std::string& id, const std::string& color,
                              std::optional<std::pair<double, double>> at) {
    Drop d;
    d.id = id;
    d.color = color;
    if (at) {
        d.to_x = at->first;
        d.to_y = at->second;
        d.poured = true;
    } else {
        // a tap: somewhere in the middle of the wok
        d.to_x = -0.6 + 1.2 * _rng.randf();
        // With draws in [0, 1) x runs from -0.6 up to 0.6 and y from -0.5 up to 0.5; a draw of
        // 0.25 gives x -0.3 or y -0.25.
        d.to_y = -0.5 + 1.0 * _rng.randf();
    }
    drop.announce(d);
}

void CookingStation::_play(const char* sound) {
    // The station may be built without audio and is then silent.
    if (_audio) _audio->play(sound);
}

// ---- cooking and the woks

void CookingStation::cook() {
    // A bowl holding only chili cannot be cooked: at least one topping is needed.
    if (away || selected.empty()) return;
    Wajan* w = active_wajan();
    // The active wok may be busy while another stands empty. The wok is settled before the stock
    // is touched, so a full row costs no toppings.
    if (!w || w->state != Wajan::EMPTY) w = free_wajan();
    if (!w) {
        _status = status_full();
        _refresh();
        return;
    }
    if (!_economy.consume(selected)) {  // all or nothing: the bowl stays as built
        _status = status_stock();
        _refresh();
        return;
    }
    // The bowl is handed over before clear_builder() empties it, and the selection is moved before
    // the refresh inside that call.
    w->start(selected, spice, cook_time * cook_mult, style, drink);
    _select(_index_of(w));
    _play("cook");
    clear_builder();
}

// One button with three meanings, chosen by the active wok's state: cook the bowl, lift the dish,
// or ask for it to be served. Serving is only announced here; the dish stays in the wok until
// take_dish_for().
void CookingStation::main_action() {
    if (away) return;
    Wajan* w = active_wajan();
    if (!w) return;
    switch (w->state) {
    case Wajan::EMPTY: cook(); break;
    case Wajan::COOKING: w->lift(); break;
    case Wajan::READY: serve_wok.announce(*w); break;
    }
}

void CookingStation::secondary_action() {
    Wajan* w = active_wajan();
    // Only a finished dish is tossed. Beside an empty or a cooking wok the same button empties the
    // bowl, and the cooking goes on.
    if (w && w->state == Wajan::READY)
        w->_toss();
    else
        clear_builder();
}

void CookingStation::stir_active(double turns) {
    if (away) return;
    if (Wajan* w = active_wajan()) w->stir_by(turns);
}

void CookingStation::select_wok(int i) {
    // An index outside the row is ignored here, whereas _select() would clamp it to the nearest
    // wok.
    if (i < 0 || i >= int(wajans.size())) return;
    wajans[size_t(i)]->press_card();  // the wok reports picked, as its own card would
}

void CookingStation::step_target(int direction) {
    if (direction == 0) return;
    // Only the sign counts: -5 and -1 both step one place back.
    target_step.announce(direction < 0 ? -1 : 1);
}

// Picks by rank: the preferred wok if ready, then a ready match, then the first ready wok of any
// kind. The preferred wok is not compared with the order, so it can yield a wrong dish while a
// matching one waits.
Dish CookingStation::take_dish_for(const Order& order) {
    Wajan* pick = nullptr;
    if (prefer_wok && prefer_wok->state == Wajan::READY && _index_of(prefer_wok) >= 0) pick = prefer_wok;
    if (!pick) pick = ready_match(order);
    if (!pick)
        for (const auto& w : wajans)
            if (w->state == Wajan::READY) {
                pick = w.get();  // not theirs: the scoring will call it wrong
                break;
            }
    if (!pick) {
        Dish none;
        // Callers have to test valid, since the other fields of this record look like a plain
        // dish.
        none.valid = false;
        return none;
    }
    // The dish is copied out first, because clear() empties the wok it comes from.
    Dish d = pick->dish();
    pick->clear();
    _refresh();
    return d;
}

// The one place that moves active and tells every wok whether it is selected. An index of -1 from
// _index_of() ends up at wok 0.
void CookingStation::_select(int i) {
    if (wajans.empty()) {
        active = 0;
        return;
    }
    active = std::clamp(i, 0, int(wajans.size()) - 1);
    for (size_t k = 0; k < wajans.size(); ++k) wajans[k]->set_selected(int(k) == active);
}

int CookingStation::_index_of(const Wajan* w) const {
    for (size_t i = 0; i < wajans.size(); ++i)
        if (wajans[i].get() == w) return int(i);
    return -1;
}


// ---- the target (world screen)

void CookingStation::set_target(const std::string& name, const OrderPtr& order, int idx, int count) {
    // called every frame; only a change counts
    const Order* o = order.get();
    // Comparing pointers is not enough: the order is shared and can change in place. When its
    // spice goes from 1 to 2 the pointer stays the same, and only the copy in _target_seen shows
    // the difference.
    const bool same = _target_known && idx == _target_idx && count == _target_count && o == _target_order &&
                      (!o || (name == _target_name && o->toppings == _target_seen.toppings &&
                              o->spice == _target_seen.spice && o->style == _target_seen.style &&
                              o->drink == _target_seen.drink));
    if (same) return;
    _target_known = true;
    _target_order = o;
    _target_name = o ? name : std::string();
    // A copy of the contents, not another pointer, or the next call would compare the order with
    // itself.
    _target_seen = o ? *o : Order{};
    if (order)
        target = {name, order};
    else
        target = {};
    _target_idx = idx;
    _target_count = count;
    emit target_changed();
}

// ---- names

std::string CookingStation::name_of(const std::string& id) const {
    // An id with no name, or an empty one, is shown as the id itself, so a label is blank only for
    // an empty id.
    auto it = _names.find(id);
    return it != _names.end() && !it->second.empty() ? it->second : id;
}

std::string CookingStation::choice_name(const std::vector<Choice>& list, const std::string& id) const {
    for (const auto& c : list)
        if (c.id == id) return c.name;
    return name_of(id);
}

void CookingStation::set_status(const std::string& text) {
    _status = text;
    _refresh();
}

void CookingStation::_refresh() {
    // the woks follow the selection, the controls the stock; the layouts read the rest
    _select(active);
    // The result is not needed, since changed is emitted here in any case.
    _read_stock();
    emit changed();
}
