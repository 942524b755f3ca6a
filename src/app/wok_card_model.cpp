/*
 * Turns one wok of the cooking station into ready values for a card and says when they change. A
 * change or a frame reported by the station ends in sync(), which looks the wok up by its index
 * and compares it with the key of the last read. A changed key or a set _dirty makes _read_texts
 * run and changed() go out, while the doneness is compared apart and has its own signal. The press
 * methods act first and then call sync(), so the card follows a press without waiting for the next
 * frame.
 */
#include "wok_card_model.h"

#include <QVariantMap>

#include "game/cooking_station.h"
#include "game/wajan.h"
#include "services/i18n.h"

WokCardModel::WokCardModel(QObject* parent) : QObject(parent) {}

WokCardModel::~WokCardModel() { _unsubscribe(); }

void WokCardModel::_unsubscribe() {
    // Handle 0 means not subscribed. _station is a QPointer and reads as null once the station is
    // destroyed, so nothing is called on a dead one.
    if (_station && _frame_handle) _station->updated.unsubscribe(_frame_handle);
    _frame_handle = 0;
}

QObject* WokCardModel::station() const { return _station.data(); }

void WokCardModel::set_station(QObject* s) {
    // An object of another type casts to null, which empties the card just as a null station does.
    auto* station = qobject_cast<CookingStation*>(s);
    if (_station == station) return;
    _unsubscribe();
    if (_station) disconnect(_station, nullptr, this, nullptr);
    _station = station;
    if (_station) {
        // names and woks may change with any refresh (a new day, a change of language)
        connect(_station, &CookingStation::changed, this, [this] { _dirty = true; sync(); });
        // the wok cooks every frame of the day; the card follows it
        _frame_handle = _station->updated.subscribe([this](double) { sync(); });
    }
    _dirty = true;
    emit station_changed();
    sync();
}

void WokCardModel::set_wok_index(int i) {
    if (_index == i) return;
    _index = i;
    _dirty = true;
    emit station_changed();
    sync();
}

Wajan* WokCardModel::_wok() const {
    if (!_station || _index < 0 || _index >= int(_station->wajans.size())) return nullptr;
    return _station->wajans[size_t(_index)].get();
}

std::map<std::string, std::string> WokCardModel::_names() const {
    // the names the station shows on its own controls: a bowl is built from exactly these
    std::map<std::string, std::string> names;
    if (!_station) return names;
    // Where two lists share an id, the later one wins: drinks over styles over controls.
    for (const auto& c : _station->controls()) names[c.id] = c.name;
    for (const auto& s : _station->styles()) names[s.id] = s.name;
    for (const auto& d : _station->drinks()) names[d.id] = d.name;
    return names;
}

void WokCardModel::_read_texts(const Wajan* w) {
    if (!w) {
        _title.clear();
        _title_color = QStringLiteral("#ffffff");
        _card_color = QStringLiteral("#2e1f18");
        _main_text = i18n::qtr("Angkat!");
        _selected = _card_only = _main_enabled = _x_visible = false;
        return;
    }
    const auto names = _names();
    _title = QString::fromStdString(w->title(names));
    _title_color = QString::fromLatin1(w->title_color());
    _card_color = QString::fromLatin1(w->card_color());
    _main_text = QString::fromStdString(w->main_label());
    _selected = w->selected;
    _card_only = w->card_only;
    _main_enabled = w->main_enabled();
    _x_visible = w->x_visible();
}

void WokCardModel::sync() {
    const Wajan* w = _wok();
    const int state = w ? int(w->state) : -1;
    const bool warned = w && w->needs_stir();
    const bool selected = w && w->selected;
    const bool serve_mode = w && w->serve_mode;
    if (_dirty || w != _read_for || state != _state || warned != _warned || selected != _selected ||
        serve_mode != _serve_mode) {
        // Cleared before changed() goes out, so a mark set again by a handler of that signal is
        // not lost.
        _dirty = false;
        _read_for = w;
        _state = state;
        _warned = warned;
        _serve_mode = serve_mode;
        _read_texts(w);
        emit changed();
    }
    // The member starts at -1.0, so the first sync reports even a doneness of 0 and gives the bar
    // its colour.
    const double d = w ? w->doneness : 0.0;
    if (d != _doneness) {
        _doneness = d;
        _bar_color = w ? QString::fromLatin1(w->bar_color()) : QStringLiteral("#bdbdbd");
        emit doneness_changed();
    }
}

void WokCardModel::press_main() {
    if (Wajan* w = _wok()) w->press_main();
    sync();
}

void WokCardModel::press_x() {
    if (Wajan* w = _wok()) w->press_x();
    sync();
}

void WokCardModel::press_card() {
    // the station makes the wok active, as the wok's own "picked" would
    if (_station && _wok()) _station->select_wok(_index);
    sync();
}

QString WokCardModel::border_color() const { return QString::fromLatin1(Wajan::SELECTED_BORDER); }

QVariantList WokCardModel::zones() const {
    QVariantList list;
    const Wajan* w = _wok();
    const Scoring::Zone z = w ? w->zone : Scoring::Zone{};
    // The three shares of the strip add up to 1: a zone from 0.6 to 0.85 gives 0.6, 0.25 and 0.15.
    const std::array<double, 3> widths{z.min, z.max - z.min, 1.0 - z.max};
    static const char* const MARKS[3] = {I18N_NOOP("MENTAH"), I18N_NOOP("PAS"), I18N_NOOP("GOSONG")};
    for (int i = 0; i < 3; ++i)
        list << QVariantMap{{"width", widths[size_t(i)]},
                            {"color", QString::fromLatin1(Wajan::ZONE_COLORS[i])},
                            {"mark", i18n::qtr(MARKS[i])}};
    return list;
}
