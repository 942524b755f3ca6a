/*
 * Turns the station's target order, bowl and active wok into the texts, colours and enabled states
 * the drawer shows. Station signals rebuild the order bar and the bowl texts, while the station's
 * frame event drives the big button. _compose runs the classic version first and then overwrites
 * what the order decides. The button's last shown values are kept as members and compared, so
 * views are told only about real differences.
 */
#include "game/station_drawer.h"

#include <algorithm>
#include <cmath>

#include "game/scoring.h"
#include "services/i18n.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// "#rrggbb" of a mix from a to b by f (0..1); written by hand, as it runs every frame while the
// big button pulses.
QString mix(unsigned a, unsigned b, double f) {
    f = std::clamp(f, 0.0, 1.0);
    static const char hex[] = "0123456789abcdef";
    // There is no room for a terminating zero, so the length 7 is passed on explicitly below.
    char out[7] = {'#'};
    for (int k = 0; k < 3; ++k) {
        const int shift = 16 - 8 * k;
        const double x = double((a >> shift) & 0xff), y = double((b >> shift) & 0xff);
        // Each channel is mixed on its own. Halfway from 0x2e7d32 to 0x66bb6a, red goes from 46 to
        // 102 and gives 74 (4a); the whole result is "#4a9c4e".
        const unsigned v = unsigned(std::lround(x + (y - x) * f));
        out[1 + 2 * k] = hex[(v >> 4) & 0xf];
        out[2 + 2 * k] = hex[v & 0xf];
    }
    return QString::fromLatin1(out, 7);
}

}  // namespace

StationDrawer::StationDrawer(CookingStation& station, QObject* parent) : StationPanel(station, parent) {
    connect(&_station, &CookingStation::target_changed, this, [this] {
        _rebuild_order_bar();
        _recompose();
    });
    connect(&_station, &CookingStation::away_changed, this, &StationDrawer::_update_main_button);
    connect(&_station, &CookingStation::names_changed, this, [this] {
        // The texts themselves are fetched at the next _update_main_button, which sees that the
        // mode differs from -1.
        _main_mode = -1;  // the big button looks its texts up again
        _rebuild_order_bar();
    });
    _frame_handle = _station.updated.subscribe([this](double delta) { _on_frame(delta); });
    _rebuild_order_bar();
    // The base constructor has already composed, but a virtual call made there reaches only
    // StationPanel::_compose. This second pass fills in the drawer's own texts.
    _recompose();
}

// The subscribed lambda holds this and, unlike the Qt connections, is not dropped with the object,
// so it must be removed here. The station therefore has to outlive the drawer.
StationDrawer::~StationDrawer() { _station.updated.unsubscribe(_frame_handle); }

void StationDrawer::_on_frame(double delta) {
    // A NaN or infinite delta added once would stay in _time for good and spoil the pulse. The
    // button is still updated on such a frame.
    if (delta > 0.0 && std::isfinite(delta)) _time += delta;
    _update_main_button();
}

// ---- the bowl against the target

void StationDrawer::_compose() {
    // Must come first: it sets the spice text and any refusal, which stay as they are when there
    // is no order or when a status is shown.
    StationPanel::_compose();
    const CookingStation& st = _station;
    const bool matching = st.bowl_matches_target();
    std::string summary;
    if (matching)
        summary = i18n::tr_fmt("Cocok dengan pesanan %s! Tekan Masak.", st.target.name);
    else if (!st.selected.empty())
        summary = i18n::tr("Belum cocok dengan pesanan.");
    // With an order for spice 3, a bowl at 2 reads "Pedas 2 / 3" in cream and turns green at
    // exactly 3; going above turns it cream again.
    if (st.target.order) {
        _spice_text = i18n::qtr_fmt("Pedas %d / %d", st.spice, st.target.order->spice);
        _spice_color = st.spice == st.target.order->spice ? QStringLiteral("#a5d6a7") : QStringLiteral("#fff3e0");
    }
    if (st.status().empty()) {  // a refusal stays as the classic panel shows it
        _summary_text = q(summary);
        _summary_color = matching ? QStringLiteral("#2e7d32") : QStringLiteral("#5d2e0c");
    }
    // The bowl decides whether cooking is possible and which colour the button has, so it is
    // updated before the views hear of the refresh.
    _update_main_button();
}

QString StationDrawer::_control_text(const CookingStation::ToppingControl& c) const {
    return q(c.name) + QStringLiteral("\n") + QString::number(c.stock);  // stacked on a tile
}

std::string StationDrawer::relation(const CookingStation::ToppingControl& c) const {
    const auto& sel = _station.selected;
    const OrderPtr& order = _station.target.order;
    // Only presence is tested, not how often a topping occurs. If the order has A and B and the
    // bowl has A and C, then B is "need", A is "good" and C is "bad". Without an order everything
    // selected is "good".
    const bool on = std::find(sel.begin(), sel.end(), c.id) != sel.end();
    const bool wanted = order && std::find(order->toppings.begin(), order->toppings.end(), c.id) != order->toppings.end();
    if (wanted && !on) return "need";
    if (on && (wanted || !order)) return "good";
    if (on) return "bad";
    return "plain";
}

// ---- the big button

void StationDrawer::_update_main_button() {
    // The button's mode: what the active wok is doing. Its texts depend on nothing else, so they
    // are looked up only when the mode changes; colour and enabled states are checked every frame.
    enum { COOK, LIFT_EARLY, LIFT_NOW, LIFT_BURNT, SERVE };
    const Wajan* w = _station.active_wajan();
    // A missing wok counts as empty, and any state other than empty or cooking means serve. Both
    // zone bounds belong to LIFT_NOW: for a zone of 0.6 to 0.85, 0.59 is early, 0.6 and 0.85 are
    // now, and 0.86 is already LIFT_BURNT.
    int mode = SERVE;
    if (!w || w->state == Wajan::EMPTY)
        mode = COOK;
    else if (w->state == Wajan::COOKING)
        mode = w->doneness < w->zone.min ? LIFT_EARLY : w->doneness <= w->zone.max ? LIFT_NOW : LIFT_BURNT;
    if (mode != _main_mode) {
        _main_mode = mode;
        switch (mode) {
        case COOK: _mode_text = i18n::qtr("MASAK"); break;
        case LIFT_EARLY: _mode_text = i18n::qtr("ANGKAT (belum)"); break;
        case LIFT_NOW: _mode_text = i18n::qtr("ANGKAT SEKARANG!"); break;
        case LIFT_BURNT: _mode_text = i18n::qtr("ANGKAT! GOSONG!"); break;
        default: _mode_text = i18n::qtr("SAJIKAN"); break;
        }
        _mode_second = mode == SERVE ? i18n::qtr("Buang") : i18n::qtr("Ulang");
    }
    bool enabled = true;
    QString color;
    const QString icon = mode == COOK ? QStringLiteral("ui_cook") : mode == SERVE ? QStringLiteral("ui_serve")
                                                                                 : QStringLiteral("ui_lift");
    switch (mode) {
    case COOK:
        enabled = !_station.selected.empty() && _station.free_wajan() != nullptr;
        color = enabled && _station.bowl_matches_target() ? QStringLiteral("#43a047") : QStringLiteral("#6d4c41");
        break;
    case LIFT_EARLY: color = QStringLiteral("#8d6e63"); break;
    // The sine runs at 12 radians per second, about two pulses a second, and is shifted into 0..1
    // for mix. The changing colour makes the views hear of the button on nearly every frame in
    // this mode.
    case LIFT_NOW: color = mix(0x2e7d32, 0x66bb6a, 0.5 + 0.5 * std::sin(_time * 1000.0 * 0.012)); break;
    case LIFT_BURNT: color = QStringLiteral("#c62828"); break;
    default: color = QStringLiteral("#f9a825"); break;
    }
    // Only COOK can be disabled, so this replaces its brown and keeps "cannot cook" apart from
    // "can cook, but does not match".
    if (!enabled) color = QStringLiteral("#5d4037");  // a disabled big button is painted dark
    // "Ulang" has nothing to clear while the bowl is empty; "Buang" always has a dish to throw away
    const bool second_enabled = mode == SERVE || _station.bowl_has_anything();
    // Must be compared before _main_text is overwritten below. It also keeps the pulse, which
    // changes only the colour, from setting off a bounce.
    const bool text_changed = _mode_text != _main_text;
    if (!text_changed && color == _main_color && enabled == _main_enabled && icon == _main_icon &&
        _mode_second == _second_text && second_enabled == _second_enabled)
        return;
    _main_text = _mode_text;
    _main_color = color;
    _main_enabled = enabled;
    _main_icon = icon;
    _second_text = _mode_second;
    _second_enabled = second_enabled;
    emit main_button_changed();
    if (text_changed) emit main_bounced();
}

// ---- the order bar

void StationDrawer::_rebuild_order_bar() {
    const CookingStation::Target& t = _station.target;
    if (!t.order)
        _order_bar_text = i18n::qtr("Belum ada pesanan");
    else
        _order_bar_text = i18n::qtr_fmt("%s (%d/%d):", t.name, _station.target_index() + 1, _station.target_count());
    // The other target properties are worked out when read, so this signal is what makes views
    // read them again, even if the bar's text stayed the same.
    emit target_changed();
}

QStringList StationDrawer::target_toppings() const {
    QStringList ids;
    if (_station.target.order)
        for (const auto& t : _station.target.order->toppings) ids << q(t);
    return ids;
}

QString StationDrawer::target_spice_text() const {
    const OrderPtr& o = _station.target.order;
    if (!o) return {};
    // Spice 0 gets words of its own, while 3 becomes "x3"; an empty text means there is no order.
    return o->spice == 0 ? i18n::qtr("tidak pedas") : i18n::qtr_fmt("x%d", o->spice);
}

QString StationDrawer::target_style_text() const {
    const OrderPtr& o = _station.target.order;
    if (!o || o->style.empty()) return {};
    return q(_station.name_of(o->style));
}

QString StationDrawer::target_drink() const {
    return _station.target.order ? q(_station.target.order->drink) : QString();
}
