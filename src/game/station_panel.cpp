/*
 * Turns the cooking station's state into texts, colours and lists for the views. Each change of
 * the station runs _recompose, which lets _compose refill the stored texts and then emits
 * refreshed. The lists and labels are not stored but built from the station at each read.
 * Subclasses change the outcome through the virtual _compose, _control_text and _control_relation.
 */
#include "game/station_panel.h"

#include "services/i18n.h"

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

StationPanel::StationPanel(CookingStation& station, QObject* parent) : QObject(parent), _station(station) {
    connect(&_station, &CookingStation::changed, this, &StationPanel::_recompose);
    // Passed straight on without a recompose, since none of the stored texts depend on the seller
    // being away.
    connect(&_station, &CookingStation::away_changed, this, &StationPanel::away_changed);
    _recompose();
}

void StationPanel::_recompose() {
    // Composing has to finish before the signal, because views read the properties again as soon
    // as they hear it.
    _compose();
    emit refreshed();
}

void StationPanel::_compose() {
    const CookingStation& st = _station;
    const bool any_topping = !st.selected.empty();
    // 1. the classic buttons
    _cook_enabled = any_topping && st.free_wajan() != nullptr;
    _clear_enabled = st.bowl_has_anything();
    // 2. the spice label
    _spice_text = i18n::qtr_fmt("Pedas %d/%d", st.spice, st.max_spice);
    // Set on every pass, although it is constant here: a subclass may have recoloured the label,
    // and this brings the plain colour back.
    _spice_color = QStringLiteral("#fff3e0");
    // 3. the bowl summary; every bowl has crackers as its base
    std::string names;
    if (any_topping) {
        // The separator is part of names, so an empty bowl leaves no stray plus sign. Toppings A
        // and B at spice 2 give "Mangkuk: kerupuk + A, B | pedas 2" in the source language.
        names = " + ";
        for (size_t i = 0; i < st.selected.size(); ++i) {
            if (i) names += ", ";
            names += st.name_of(st.selected[i]);
        }
    }
    std::string summary = i18n::tr_fmt("Mangkuk: kerupuk%s | pedas %d", names, st.spice);
    if (!st.style.empty()) summary += " | " + st.choice_name(st.styles(), st.style);
    if (!st.drink.empty()) summary += " + " + st.choice_name(st.drinks(), st.drink);
    // 4. a refusal wins
    if (!st.status().empty()) {
        // The refusal replaces the whole summary, and the bowl text returns at the first recompose
        // that finds the status empty.
        _summary_text = q(st.status());
        _summary_color = QStringLiteral("#c62828");
    } else {
        _summary_text = q(summary);
        _summary_color = QStringLiteral("#ffcc80");
    }
}

QString StationPanel::_control_text(const CookingStation::ToppingControl& c) const {
    return q(c.name) + QStringLiteral(" (") + QString::number(c.stock) + QStringLiteral(")");
}

std::string StationPanel::_control_relation(const CookingStation::ToppingControl&) const { return "plain"; }

// Returns string literals, so the pointer stays valid and nobody frees it. "plain" and any unknown
// word both end in the empty text.
const char* StationPanel::relation_border(const std::string& relation) {
    if (relation == "need") return "#ffd54f";
    if (relation == "good") return "#76ff03";
    if (relation == "bad") return "#ff5252";
    return "";
}

// ---- the view's lists

QVariantList StationPanel::topping_controls() const {
    QVariantList list;
    for (const auto& c : _station.controls()) {
        QVariantMap m;
        m["id"] = q(c.id);
        m["name"] = q(c.name);
        m["short"] = q(c.short_name);
        m["color"] = q(c.color);
        m["icon"] = _station.icon_url(q(c.id));  // a checked URL, "" when there is none
        m["on"] = c.on;
        m["enabled"] = c.enabled;
        m["stock"] = c.stock;
        // This text and the relation below go through virtual methods, so a subclass changes the
        // tiles without building the list again.
        m["text"] = _control_text(c);
        const std::string rel = _control_relation(c);
        m["relation"] = q(rel);
        m["border"] = QString::fromLatin1(relation_border(rel));
        m["payload"] = QVariantMap{{"kind", "topping"}, {"id", q(c.id)}};
        list << m;
    }
    return list;
}

QVariantList StationPanel::style_choices() const {
    QVariantList list;
    // There is no "none" entry here, unlike the drinks: with an empty or unknown style no choice
    // is marked on.
    for (const auto& s : _station.styles())
        list << QVariantMap{{"id", q(s.id)}, {"name", q(s.name)}, {"on", s.id == _station.style}};
    return list;
}

QVariantList StationPanel::drink_choices() const {
    QVariantList list;
    // Without drinks the list stays empty instead of offering "Tanpa" alone. Two drinks give three
    // entries.
    if (_station.drinks().empty()) return list;
    // The empty id stands for no drink, matching the station's own empty drink field, so exactly
    // this entry is on when nothing is chosen.
    list << QVariantMap{{"id", QString()}, {"name", i18n::qtr("Tanpa")}, {"icon", QString()}, {"on", _station.drink.empty()}};
    for (const auto& d : _station.drinks())
        list << QVariantMap{{"id", q(d.id)}, {"name", q(d.name)}, {"icon", _station.icon_url(q(d.id))}, {"on", d.id == _station.drink}};
    return list;
}

// The translated texts are looked up at each read, so nothing here can hold on to an older
// language.
QVariantMap StationPanel::labels() const {
    return {
        {"cook", i18n::qtr("Masak")},
        {"clear", i18n::qtr("Ulang")},
        {"chili", i18n::qtr("Cabai +1")},
        {"drinks", i18n::qtr("Minum:")},
        {"no_drink", i18n::qtr("Tanpa")},
        // signs, the same in every language
        {"chili_minus", QStringLiteral("-1")},
        {"drawer_minus", QStringLiteral("-")},
        {"drawer_plus", QStringLiteral("+")},
        {"prev", QStringLiteral("<")},
        {"next", QStringLiteral(">")},
    };
}

// The text is returned whether or not the seller is away; the away property tells when it applies.
QString StationPanel::away_text() const {
    return i18n::qtr("Penjual sedang pergi dari kompor... Wajan tetap masak! Ketuk gerobak di gambar untuk kembali.");
}
