/*
 * Runs one wok through a cycle of three states. start fills it and sets it cooking, update raises
 * doneness and drains the stir level that stir_by refills, lift turns the bowl into a finished
 * dish, and clear empties the wok. Button presses go through these same transitions, and the texts
 * and colours are worked out from the current fields when asked for. Fields are set before an
 * event is announced, so a listener reads the new state.
 */
#include "wajan.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/scoring.h"
#include "services/data.h"
#include "services/i18n.h"

Wajan::Wajan(const Data& data, int number_) : number(number_), _data(data) {}

// ---- cooking

void Wajan::start(const std::vector<std::string>& tops, int sp, double seconds, const std::string& st,
                  const std::string& dr) {
    toppings = tops;
    // Makes the list independent of the order in which the toppings were picked; duplicates stay.
    std::sort(toppings.begin(), toppings.end());
    spice = sp;
    style = st;
    drink = dr;
    // A very small cook factor must not make the bowl cook in an instant (nor a NaN forever).
    cook_seconds = std::isfinite(seconds) ? std::max(0.5, seconds) : 0.5;
    doneness = 0.0;
    stir = 1.0;
    stir_angle = 0.0;
    _stir_decay = _data.cfg(defaults::STIR_DECAY);
    _stir_low = _data.cfg(defaults::STIR_LOW);
    _burn_mult = _data.cfg(defaults::STIR_BURN_MULT);
    _stir_per_turn = _data.cfg(defaults::STIR_PER_TURN);
    state = COOKING;
    changed.announce(*this);
}

void Wajan::update(double delta) {
    if (state != COOKING || !(delta >= 0.0)) return;  // a negative or NaN frame never uncooks
    // The part of this frame in which the stir level, falling at the decay rate, stays at or
    // above the low mark cooks at normal speed; the rest cooks at the burn factor.
    double normal = delta;
    // With stir 0.5, low mark 0.3, decay 0.35 and a frame of 1 s, 0.571 s cook normally and 0.429
    // s at factor 1.5, together 1.214 s of cooking. Splitting the frame keeps the result
    // independent of the frame rate. A level already below the mark clamps to 0, so the whole
    // frame burns.
    if (_stir_decay > 0.0) normal = std::clamp((stir - _stir_low) / _stir_decay, 0.0, delta);
    // Lowered only now, because the split above needs the level at the start of the frame.
    stir = std::max(0.0, stir - _stir_decay * delta);
    doneness += (normal + (delta - normal) * _burn_mult) / cook_seconds;
    // A long frame must not carry the dish past the chosen doneness.
    if (auto_lift_at > 0.0 && doneness >= auto_lift_at) doneness = auto_lift_at;
    if (doneness >= 1.0) {
        doneness = 1.0;  // burnt: the wok lifts itself
        lift();
    } else if (auto_lift_at > 0.0 && doneness >= auto_lift_at) {
        lift();
    }
    // Compares with the last announced warning, so the card is redrawn when the warning flips and
    // not on every frame.
    if (needs_stir() != _warned) {
        _warned = needs_stir();
        changed.announce(*this);
    }
}

void Wajan::stir_by(double turns) {
    if (state != COOKING || !(turns > 0.0)) return;
    stir = std::min(1.0, stir + turns * _stir_per_turn);
    // Grows even when the level is already full, so the drawn contents keep turning with the
    // finger.
    stir_angle += turns * 2.0 * std::numbers::pi;
}

void Wajan::lift() {
    // A press that comes after the wok has lifted itself ends here, so one bowl is not finished
    // twice.
    if (state != COOKING) return;
    state = READY;
    _warned = false;  // a READY wok needs no stirring
    changed.announce(*this);
    finished.announce(*this);
}

Dish Wajan::dish() const {
    Dish d;
    d.toppings = toppings;
    d.spice = spice;
    d.style = style;
    d.drink = drink;
    d.doneness = doneness;
    d.grade = Scoring::doneness_grade(doneness, zone);
    return d;
}

void Wajan::clear() {
    // Remembered before the reset: clearing an empty wok announces changed but not emptied.
    const bool held = state != EMPTY;
    state = EMPTY;
    doneness = 0.0;
    toppings.clear();
    spice = 0;
    style.clear();
    drink.clear();
    stir = 1.0;
    stir_angle = 0.0;
    _warned = false;
    changed.announce(*this);
    if (held) emptied.announce(*this);
}

void Wajan::_toss() {
    if (state != READY) return;
    // Listeners of discarded find the wok already empty, after changed and emptied have gone out.
    clear();
    discarded.announce(*this);
}

void Wajan::set_selected(bool on) {
    if (selected == on) return;
    selected = on;
    changed.announce(*this);
}

// ---- the card's input

void Wajan::press_main() {
    if (card_only) return;  // a card without buttons
    if (state == COOKING)
        lift();
    else if (state == READY) {
        if (serve_mode)
            serve_pressed.announce(*this);
        else
            _toss();
    }
}

void Wajan::press_x() {
    if (x_visible()) _toss();
}

void Wajan::press_card() { picked.announce(*this); }

// ---- what the card shows

namespace {
std::string name_of(const std::map<std::string, std::string>& names, const std::string& id) {
    auto it = names.find(id);
    return it == names.end() ? id : it->second;
}
}  // namespace

std::string Wajan::contents(const std::map<std::string, std::string>& names) const {
    std::string tops;
    for (size_t i = 0; i < toppings.size(); ++i) {
        if (i) tops += ", ";
        tops += name_of(names, toppings[i]);
    }
    std::string s = tr_fmt("%s | pedas %d", tops, spice);
    if (!style.empty()) s += " | " + name_of(names, style);
    if (!drink.empty()) s += " + " + name_of(names, drink);
    return s;
}

std::string Wajan::title(const std::map<std::string, std::string>& names) const {
    switch (state) {
    case EMPTY:
        return tr_fmt("Wajan %d: kosong", number);
    case COOKING:
        if (needs_stir()) return tr_fmt("Wajan %d ADUK!: %s", number, contents(names));
        return tr_fmt("Wajan %d: %s", number, contents(names));
    case READY:
        return tr_fmt("Wajan %d SIAP (%s): %s", number, Scoring::grade_name(Scoring::doneness_grade(doneness, zone)),
                      contents(names));
    }
    return {};
}

std::string Wajan::main_label() const {
    if (state == READY) return serve_mode ? tr("Sajikan") : tr("Buang");
    // An empty wok gets this label too, while main_enabled() is false.
    return tr("Angkat!");
}

const char* Wajan::card_color() const {
    switch (state) {
    case COOKING: return "#5d4037";
    case READY: return "#33691e";
    default: return "#2e1f18";
    }
}

const char* Wajan::bar_color() const {
    if (doneness < zone.min) return "#bdbdbd";
    // Both ends of the zone count as green.
    if (doneness <= zone.max) return "#66bb6a";
    return "#ef5350";
}
