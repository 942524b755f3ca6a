/*
 * Turns a shared customer record and a running patience clock into the values a card's view binds
 * to. setup loads a record and resets the state; after that update moves the tap guard, the
 * patience, the mood, the order change and the time-out, in that order. The getters compute their
 * results on demand from the record, the catalog and the stored mood, so the view learns of a
 * change only through the matching signal.
 */
#include "customer_card.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

#include "game/order_gen.h"
#include "core/util.h"
#include "services/data.h"
#include "services/i18n.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The name a catalog gives an id, or the id itself when the catalog does not know it.
std::string name_of(const std::map<std::string, std::string>& names, const std::string& id) {
    // An entry with an empty name counts as unknown too, so a known id without a text still shows
    // something.
    auto it = names.find(id);
    return it != names.end() && !it->second.empty() ? it->second : id;
}

}  // namespace

// Starts with an empty record and order, so the getters can dereference both before setup is
// called.
CustomerCard::CustomerCard(Data& data, Rng& rng, QObject* parent)
    : QObject(parent), _data(data), _rng(rng), _customer(std::make_shared<Customer>()), _key(_next_key()) {
    _customer->order = std::make_shared<Order>();
}

// Keys start at 1. The counter is a plain int without locking, so keys stay unique only while
// cards are created on one thread.
int CustomerCard::_next_key() {
    static int last = 0;
    return ++last;
}

// ---- set-up and control

void CustomerCard::setup(CustomerPtr c) {
    // A card always has a record and an order, so nothing below needs to ask.
    _customer = c ? std::move(c) : std::make_shared<Customer>();
    // The new order is stored in the shared record itself, so every holder of that record sees it.
    if (!_customer->order) _customer->order = std::make_shared<Order>();
    // The minimum of 1 second also keeps patience_ratio from dividing by zero.
    _patience_max = std::max(1.0, _customer->patience);  // NaN gives 1 as well
    _patience_left = _patience_max;
    _gone = false;
    _changed = false;
    _spice_changed = false;
    _mood = Mood::ok;
    // The old values are remembered because these signals go out only on a real change. All fields
    // are reset before the first signal, so a handler reading any property never sees a mix of two
    // customers.
    const bool was_serving = _can_serve;
    _can_serve = false;
    const bool was_fitting = _fits_ready_dish, was_settling = settling();
    _fits_ready_dish = false;
    _slid_slots = 0;
    _settle_left = 0.0;
    emit content_changed();
    emit patience_changed();
    emit mood_changed();
    emit gone_changed();
    if (was_serving) emit can_serve_changed();
    if (was_fitting) emit fits_ready_dish_changed();
    if (was_settling) emit settling_changed();
}

void CustomerCard::update(double delta) {
    if (_gone) return;
    // The negated test also stops NaN, which delta <= 0.0 would let through into the patience.
    if (!(delta > 0.0)) return;  // a frame that did not move on (or a broken clock) changes nothing
    // The guard runs down even while patience is held. With frames of 0.125 s it goes 0.3, 0.175,
    // 0.05 and ends on the third frame.
    if (_settle_left > 0.0) {
        _settle_left -= delta;
        if (_settle_left <= 0.0) {
            _settle_left = 0.0;
            _slid_slots = 0;
            emit settling_changed();
        }
    }
    // Holding skips only this subtraction; the mood, order change and time-out checks below still
    // run on the unchanged value.
    if (!patience_held) _patience_left -= delta;
    const double r = patience_ratio();
    emit patience_changed();
    const Mood m = _mood_for(r);
    if (m != _mood) {
        _mood = m;
        emit mood_changed();
    }
    if (_customer->changes_order && !_changed && r < REWEL_CHANGE_AT) change_order();
    // _gone is tested again because a listener of order_changed or a signal handler may have
    // called mark_gone during this same frame. One long frame can both change the order and time
    // out, in that order.
    if (_patience_left <= 0.0 && !_gone) {
        _gone = true;
        emit gone_changed();
        timed_out.announce(*this);
    }
}

void CustomerCard::set_can_serve(bool on) {
    if (on == _can_serve) return;
    _can_serve = on;
    emit can_serve_changed();
}

void CustomerCard::set_fits_ready_dish(bool on) {
    if (on == _fits_ready_dish) return;
    _fits_ready_dish = on;
    emit fits_ready_dish_changed();
}

// A second move during the guard replaces the number of places instead of adding to it, and
// restarts the guard at its full length.
void CustomerCard::slide_left(int places) {
    if (places <= 0 || _gone) return;
    const bool was_settling = settling();
    _slid_slots = places;
    _settle_left = TAP_GUARD;
    emit slid();
    if (!was_settling) emit settling_changed();
}

// Announces no timed_out, unlike the end of patience in update; afterwards update, slide_left and
// press_serve do nothing.
void CustomerCard::mark_gone() {
    if (_gone) return;
    _gone = true;
    emit gone_changed();
}

void CustomerCard::change_order() {
    if (_changed) return;
    _changed = true;
    Order& order = *_customer->order;
    // Every level from 0 to max_spice except the current one, drawn without listing them (a
    // broken catalog could give a huge maximum).
    const int64_t top = _customer->max_spice;
    if (top < 0) return;
    const bool current_in_range = order.spice >= 0 && order.spice <= top;
    const int64_t choices = top + 1 - (current_in_range ? 1 : 0);
    if (choices <= 0) return;
    int64_t pick = _rng.randi_range(0, choices - 1);
    // Steps over the current level. With a maximum of 3 and spice 1 there are 3 choices: pick 0
    // stays 0, 1 becomes 2 and 2 becomes 3.
    if (current_in_range && pick >= order.spice) ++pick;
    order.spice = int(pick);
    _spice_changed = true;
    emit content_changed();
    order_changed.announce(*this);
}

void CustomerCard::press_serve() {
    if (_gone || settling()) return;  // a tap meant for the card that stood here a moment ago
    serve_requested.announce(*this);
}

// No text is stored, so emitting the signals is enough to make the bindings read the getters
// again.
void CustomerCard::retranslate() {
    emit content_changed();
    emit mood_changed();
}

// ---- queries

double CustomerCard::patience_ratio() const {
    // The last frame can push the time left below zero; that and NaN both read as 0.
    const double r = _patience_left / _patience_max;
    if (!(r > 0.0)) return 0.0;
    return std::min(1.0, r);
}

// The bounds are strict: with 20 s of patience, 12 s left gives 0.6 and is already warn, while
// update changes the order only below 0.6.
CustomerCard::Mood CustomerCard::_mood_for(double ratio) {
    if (ratio > 0.6) return Mood::ok;
    if (ratio > 0.3) return Mood::warn;
    return Mood::low;
}

int CustomerCard::mood_index(double ratio) { return int(_mood_for(ratio)); }

// Numbers outside 0 to 2 are accepted: lower ones read as calm, higher ones as the last mood.
QString CustomerCard::mood_word(int mood) {
    if (mood <= int(Mood::ok)) return i18n::qtr("Santai");
    if (mood == int(Mood::warn)) return i18n::qtr("Mulai gelisah");
    return i18n::qtr("Kesal!");
}

QString CustomerCard::mood() const {
    switch (_mood) {
        case Mood::ok: return QStringLiteral("ok");
        case Mood::warn: return QStringLiteral("warn");
        case Mood::low: break;
    }
    return QStringLiteral("low");
}

QString CustomerCard::accent_for(const std::string& type) {
    static const std::pair<const char*, const char*> colours[] = {
        {"mahasiswa", "#1e88e5"}, {"pekerja", "#5c6bc0"}, {"ibu_ibu", "#d81b60"}, {"ojol", "#2e7d32"},
        {"rewel", "#8e24aa"},     {"vlogger", "#f9a825"}, {"vip", "#212121"},
    };
    for (auto [id, colour] : colours)
        if (type == id) return QString::fromLatin1(colour);
    return QStringLiteral("#8d6e63");
}

// ---- properties

QString CustomerCard::name_text() const {
    // Follows _spice_changed rather than _changed, so a customer for whom no other spice was found
    // is not marked.
    QString name = q(_customer->name);
    if (_spice_changed) name += i18n::qtr("  (ganti pesanan!)");
    return name;
}

QString CustomerCard::initial() const {
    const QString name = q(_customer->name).trimmed();
    return name.isEmpty() ? QString() : name.left(1).toUpper();
}

QString CustomerCard::face_url() const {
    if (_customer->type.empty()) return QString();
    return _data.icon_url("face_" + _customer->type);  // "" for a type nobody drew, or an odd id
}

QString CustomerCard::mood_face_url() const {
    // Depends on the type as well as the mood but is notified by mood_changed alone, so setup must
    // emit that signal even when the mood stays ok.
    if (face_url().isEmpty()) return QString();
    switch (_mood) {
        case Mood::ok: return _data.icon_url("mood_happy");
        case Mood::warn: return _data.icon_url("mood_neutral");
        case Mood::low: break;
    }
    return _data.icon_url("mood_impatient");
}

QString CustomerCard::type_text() const { return type_parts().join(QStringLiteral("  -  ")); }

QStringList CustomerCard::type_parts() const {
    // The type's own name from the catalog; a type without one shows an empty line.
    const Json& type = _data.customer_type(_customer->type);
    // Stays null when the entry is not an object or has no name; the type is then left out of the
    // parts.
    const Json* name = nullptr;
    if (type.is_object()) {
        auto it = type.find("name");
        if (it != type.end()) name = &*it;
    }
    QStringList parts;
    if (_customer->online) parts << i18n::qtr("ONLINE");
    // An anonymous customer is named after the type: the head shows that name once.
    const QString type_name = name ? q(_data.txt(*name)) : QString();
    if (!type_name.isEmpty() && type_name != q(_customer->name)) parts << type_name;
    if (!_customer->tag.empty()) parts << q(_customer->tag);
    return parts;
}

QString CustomerCard::price_text() const { return q(Util::rp(_customer->price)); }

QString CustomerCard::accent() const { return accent_for(_customer->type); }

QString CustomerCard::background() const {
    return _customer->online ? QStringLiteral("#e8f5e9") : QStringLiteral("#fff8e7");
}

QStringList CustomerCard::topping_ids() const {
    QStringList ids;
    for (const auto& id : _order().toppings) ids << q(id);
    return ids;
}

QString CustomerCard::spice_text() const {
    const int spice = _order().spice;
    return spice == 0 ? i18n::qtr("tidak pedas") : i18n::qtr_fmt("x%d", spice);
}

QString CustomerCard::style_text() const {
    const std::string& style = _order().style;
    if (style.empty()) return {};
    return q(name_of(_data.name_map(), style));
}

QString CustomerCard::drink_id() const { return q(_order().drink); }

QString CustomerCard::order_text() const {
    // Line breaks become separators, so the whole order reads as one line.
    QString text = q(OrderGen::describe(_order(), _data.name_map()));
    text.replace(QLatin1Char('\n'), QStringLiteral("  -  "));
    return text;
}

QString CustomerCard::mood_text() const { return mood_word(int(_mood)); }

QString CustomerCard::mood_color() const {
    if (_mood == Mood::ok) return QStringLiteral("#2e7d32");
    if (_mood == Mood::warn) return QStringLiteral("#ef6c00");
    return QStringLiteral("#c62828");
}

QString CustomerCard::bar_color() const {
    if (_mood == Mood::ok) return QStringLiteral("#66bb6a");
    if (_mood == Mood::warn) return QStringLiteral("#ffb300");
    return QStringLiteral("#e53935");
}

QString CustomerCard::serve_text() const { return i18n::qtr("Sajikan"); }

QString CustomerCard::icon_url(const QString& id) const { return _data.icon_url(id.toStdString()); }

QVariantList CustomerCard::topping_icons() const {
    QVariantList list;
    // Keeps the order's sequence and any duplicates; every entry has the same size, 42 on a
    // compact card and 52 otherwise.
    for (const QString& id : topping_ids())
        list << QVariantMap{{"source", icon_url(id)}, {"size", icon_size()}};
    return list;
}
