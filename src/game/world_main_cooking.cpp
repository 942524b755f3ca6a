// WorldMain: the cooking panel at the stove, its folded column of wok buttons, and the strip of
// wok states at the bottom of the street.
#include "world_main.h"

#include "game/scoring.h"
#include "services/i18n.h"
#include "services/services.h"

namespace {

// Which part of its cook a wok is in, for the labels and colours.
enum class Zone { before, perfect, past };

// The wok's own green zone: wider in the relaxed mode.
Zone zone_of(const Wajan& w) {
    // Both ends of the green zone count as inside it: with a zone of 0.6 to 0.8, a doneness of
    // exactly 0.6 or 0.8 is perfect, and only a value above 0.8 is past.
    if (w.doneness > w.zone.max) return Zone::past;
    if (w.doneness >= w.zone.min) return Zone::perfect;
    return Zone::before;
}

// The zone's word, for the colour-safe cues.
std::string zone_mark(Zone z) {
    // Indexed by the value of Zone, so the words must keep the order of its enumerators. The
    // lookup happens on each call and so uses the language set at that moment.
    static const char* const MARKS[3] = {I18N_NOOP("MENTAH"), I18N_NOOP("PAS"), I18N_NOOP("GOSONG")};
    return i18n::tr(MARKS[int(z)]);
}

}  // namespace

// ---- the panel

void WorldMain::_open_cooking() {
    if (!world->at_stove()) {
        set_feedback(i18n::tr("Jalan ke kompor dulu."));
        return;
    }
    // Set before _set_fold, whose signals make the view read rectangles and visibility that depend
    // on this flag.
    _cooking_open = true;
    // The quest list stays off after the panel closes, until toggle_quests turns it on again.
    _quests_shown = false;
    _set_fold(false);
    _update_target();
}

void WorldMain::_close_cooking() {
    // Closing an already closed panel is allowed; the layout signal goes out only when the panel
    // was really open, because only then do the cards and the action button move.
    const bool was = _cooking_open;
    _cooking_open = false;
    _folded = false;
    world->frame_shift_x = 0;
    if (was) emit layout_changed();
    _update_hud();
}

void WorldMain::_toggle_fold() {
    // With no panel open a fold would still shift the street's picture, so the request is dropped.
    if (_cooking_open) _set_fold(!_folded);
}

void WorldMain::_set_fold(bool on) {
    _folded = on;
    // Half the covered width as a share of the canvas height, scaled by ISO_SIZE: open, 800 * 0.5
    // / 1080 is about 0.37 of it; folded, 230 * 0.5 / 1080 is about 0.11.
    const double w = on ? MINI_W : PANEL_W;
    // The look point moves right by half the covered width, so the seller stays in sight beside it.
    world->frame_shift_x = w * 0.5 / CANVAS_H * StreetWorld::ISO_SIZE;
    // The frame refreshes the column only while it is folded, so its entries may be out of date;
    // they are brought up to date before the view is told to show them.
    if (on) _build_mini();
    emit layout_changed();
    _update_hud();
}

// ---- the folded column

void WorldMain::_build_mini() {
    if (_mini.size() != station.wajans.size()) _mini.assign(station.wajans.size(), MiniEntry{});
    _update_mini();
}

void WorldMain::_update_mini() {
    if (_mini.size() != station.wajans.size()) _mini.assign(station.wajans.size(), MiniEntry{});
    bool changed = false;
    for (size_t i = 0; i < station.wajans.size(); ++i) {
        const Wajan& w = *station.wajans[i];
        const int n = int(i) + 1;
        // Built from scratch each time, so zone stays -1 and mark stays empty unless the wok is
        // cooking.
        MiniEntry e;
        e.doneness = w.doneness;
        if (w.state == Wajan::EMPTY) {
            e.label = i18n::tr_fmt("Wajan %d: kosong", n);
            e.button = i18n::tr("Buka");
            e.button_color = "#6d4c41";
            e.doneness = 0;
        } else if (w.state == Wajan::COOKING) {
            e.label = i18n::tr_fmt("Wajan %d: masak", n);
            e.button = i18n::tr("ANGKAT!");
            const Zone z = zone_of(w);
            e.zone = int(z);
            e.mark = zone_mark(z);
            e.button_color = z == Zone::perfect ? "#2e7d32" : z == Zone::past ? "#c62828" : "#8d6e63";
        } else {
            e.label = i18n::tr_fmt("Wajan %d: SIAP", n);
            e.button = i18n::tr("SAJIKAN");
            e.button_color = "#f9a825";
        }
        // Doneness is part of the comparison, so a cooking wok signals whenever it advances, while
        // an idle column stays silent.
        if (!(e == _mini[i])) {
            _mini[i] = std::move(e);
            changed = true;
        }
    }
    if (changed) emit woks_changed();
}

void WorldMain::_mini_pressed(int wok) {
    // The index comes from the view and is checked before it reaches the vector.
    if (phase != Phase::SERVICE || wok < 0 || wok >= int(station.wajans.size())) return;
    Wajan& w = *station.wajans[size_t(wok)];
    // An empty wok has nothing to lift or serve, so its button unfolds the full panel instead.
    if (w.state == Wajan::EMPTY)
        _set_fold(false);
    else if (w.state == Wajan::COOKING)
        w.lift();
    else
        _on_serve_wok(w);
    // Tested again because the press may have unfolded the panel; if not, the button shows its new
    // state without waiting for the next frame.
    if (_cooking_open && _folded) _update_mini();
}

QVariantList WorldMain::mini_woks() const {
    QVariantList out;
    // Entries keep the order of the woks, so a position in this list is the index _mini_pressed
    // expects.
    for (const MiniEntry& e : _mini)
        out.push_back(QVariantMap{{"label", QString::fromStdString(e.label)},
                                  {"doneness", e.doneness},
                                  {"zone", e.zone},
                                  {"mark", QString::fromStdString(e.mark)},
                                  {"button", QString::fromStdString(e.button)},
                                  {"button_color", QString::fromStdString(e.button_color)}});
    return out;
}

// ---- the wok strip

void WorldMain::_update_wok_strip() {
    // Both vectors are resized together; the code -1 matches no state, so every text is made on
    // this pass.
    if (_strip.size() != station.wajans.size()) {
        _strip.assign(station.wajans.size(), StripEntry{});
        _strip_codes.assign(station.wajans.size(), -1);
    }
    bool changed = false;
    for (size_t i = 0; i < station.wajans.size(); ++i) {
        const Wajan& w = *station.wajans[i];
        StripEntry& e = _strip[i];
        const double doneness = w.state == Wajan::EMPTY ? 0.0 : w.doneness;
        // Compared apart from the texts, since it can change every frame while the label stays the
        // same.
        if (doneness != e.doneness) {
            e.doneness = doneness;
            changed = true;
        }
        // The texts are made again only when what they say changes.
        const int code = w.state == Wajan::COOKING ? 10 + (w.needs_stir() ? 3 : int(zone_of(w))) : int(w.state);
        // A cooking wok has code 10 to 12 by zone, or 13 when it needs stirring: in the green zone
        // it is 10 + 1 = 11. The offset keeps these apart from the plain state values.
        if (code == _strip_codes[i]) continue;
        _strip_codes[i] = code;
        changed = true;
        // The entry is reused, so the zone and mark of an earlier cooking phase must be cleared;
        // only the last branch sets them again.
        e.zone = -1;
        e.mark.clear();
        const int n = int(i) + 1;
        if (w.state == Wajan::EMPTY) {
            e.label = i18n::tr_fmt("Wajan %d: kosong", n);
            e.color = "#bcaaa4";
        } else if (w.state == Wajan::READY) {
            e.label = i18n::tr_fmt("Wajan %d: SIAP", n);
            e.color = "#fff176";
        } else if (w.needs_stir()) {
            e.label = i18n::tr_fmt("Wajan %d: ADUK!", n);
            e.color = "#ff8a80";
        } else {
            e.label = i18n::tr_fmt("Wajan %d: masak", n);
            const Zone z = zone_of(w);
            e.zone = int(z);
            // Unlike the folded column's mark, which is the bare word, this one carries the wok's
            // number and can replace the whole label.
            e.mark = i18n::tr_fmt("Wajan %d: %s", n, zone_mark(z));
            e.color = z == Zone::past ? "#ff8a80" : z == Zone::perfect ? "#a5d6a7" : "#fff3e0";
        }
    }
    if (changed) emit woks_changed();
}

QVariantList WorldMain::wok_strip() const {
    QVariantList out;
    for (const StripEntry& e : _strip)
        out.push_back(QVariantMap{{"label", QString::fromStdString(e.label)},
                                  {"color", QString::fromStdString(e.color)},
                                  {"zone", e.zone},
                                  {"mark", QString::fromStdString(e.mark)},
                                  {"doneness", e.doneness}});
    return out;
}
