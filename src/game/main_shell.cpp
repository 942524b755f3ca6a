// Main: the frame of the classic screen — the HUD, the overlays and their builders, pausing,
// the sound toggle, the back button and the bag.
#include "main.h"

#include <string_view>

#include "core/palette.h"
#include "core/util.h"
#include "services/i18n.h"
#include "services/services.h"

using namespace jsonu;

// Builds the overlays of the classic screen and routes input back into the game. A screen clears
// its overlay, points _building at it and adds entries through the builders; _action stores each
// callback in the overlay _building names and gives the entry its index. activate and release
// later use that index to run the callback. Handlers change svc.state or visibility and emit a
// signal, and menus are rebuilt rather than patched. The paused flag is shared by the pause
// overlay and the bag, so closing one has to look at the other.
void Main::_build_layout() {
    // The pause overlay's body is built once.
    _building = &pause_overlay;
    Entry& body = pause_overlay.clear();
    _add_label(body, i18n::tr("Jeda"), 44, colors::ACCENT);
    _add_label(body, i18n::tr("Seblak berhenti sebentar. Pelanggan tetap menunggu."));
    _add_button(body, i18n::tr("Lanjut Jualan"), [this] { _resume(); });
    _add_button(body, i18n::tr("Tutup Seblak Sekarang"), [this] { _close_early(); });
    Entry& sound = _add_button(body, "", [this] { _toggle_sound(); });
    sound.text = i18n::tr_fmt("Musik / Suara: %s", sound_on() ? i18n::tr("Nyala") : i18n::tr("Mati"));
    _building = nullptr;
}

// ---- HUD

void Main::_update_hud() {
    const GameState& s = svc.state;
    // Called every frame of service: the texts are made again only when something shown changed
    // (the countdown shows whole seconds).
    const int64_t money = celebration.money_shown();  // counting up after a serve
    // Outside service the seconds are pinned to -1, so a changing time_left cannot force new texts
    // there. The language is part of the key because the same numbers read differently after a
    // switch.
    const HudKey key{s.day, s.level, s.qp, money, s.fame, s.tier, phase == Phase::SERVICE,
                     phase == Phase::SERVICE ? Util::clock_seconds(time_left) : -1, i18n::language()};
    // The empty check makes the first call build the texts even if the key happens to equal the
    // initial _hud_key.
    if (key == _hud_key && !hud_day.empty()) return;
    _hud_key = key;
    hud_day = i18n::tr_fmt("Hari %d", s.day);
    hud_level = i18n::tr_fmt("Level %d (QP %d/%d)", s.level, s.qp, svc.quests.required_qp());
    hud_money = Util::rp(money);
    hud_fame = i18n::tr_fmt("Popularitas %d", s.fame) + i18n::tr_fmt("  #%d", ranking.rank(s.day, s.fame));
    if (phase == Phase::SERVICE) {
        hud_time = i18n::tr_fmt("Waktu %s", Util::clock(time_left));
    } else {
        const Json& tier = svc.data.tier_info(s.tier);
        hud_time = i18n::tr_fmt("%s, %s", svc.data.txt_of(tier, "name"),
                                text(tier, "location"));
    }
    emit hud_changed();
}

// ---- overlays

Entry& Main::_open_prep() {
    // back_pressed reads this: while it is false, back leads to _show_prep instead of quitting.
    _at_prep_home = false;
    // Menus reopen themselves after a purchase, so phase_changed is emitted only when the phase
    // really changes.
    if (phase != Phase::PREP) {
        phase = Phase::PREP;
        emit phase_changed();
    }
    summary_overlay.visible = false;
    history_overlay.visible = false;  // kept made (hidden) while the day has not started
    // Stays set after the return, so that the buttons the caller adds register with prep_overlay.
    // Each caller must therefore end with _finish_prep, which resets it.
    _building = &prep_overlay;
    Entry& body = prep_overlay.clear();
    if (!_prep_warning.empty()) {
        _add_label(body, _prep_warning, 28, colors::BAD);
        // Cleared once shown, so the warning appears on one build of the menu and is gone at the
        // next redraw.
        _prep_warning.clear();
    }
    return body;
}

void Main::_finish_prep() {
    prep_overlay.visible = true;
    _building = nullptr;
    emit overlays_changed();
    quests.refresh();  // a reset or a new language may have left it behind
    _update_hud();
    _update_iso();
}

std::vector<Overlay*> Main::overlays() {
    return {&prep_overlay, &history_overlay, &summary_overlay, &pause_overlay, &bag_overlay, &pasar_panel};
}

// Gives the index of the stored action, or -1 when no overlay is being built; release turns a
// negative index away.
int Main::_action(Overlay::Action a) { return _building ? _building->add_action(std::move(a)) : -1; }

bool Main::activate(Overlay& overlay, int action, double value) {
    const Entry* e = overlay.entry_for(action);
    if (!e || !e->enabled) return false;
    // The tap sounds before the action runs, because a handler may clear and rebuild this same
    // overlay, as _toggle_sound does with the pause overlay. For that reason e is not read after
    // the call below.
    if (e->kind == Entry::Kind::Button || e->kind == Entry::Kind::Tile) svc.audio.play("tap");
    return overlay.activate(action, value);
}

bool Main::release(Overlay& overlay, int action, double value) {
    if (action < 0 || action >= int(overlay.actions.size())) return false;
    // A copy, not a reference: the callback may rebuild the overlay and its actions while it runs,
    // and a.release is still read afterwards for the result.
    Overlay::Action a = overlay.actions[size_t(action)];
    if (a.release) a.release(value);
    return bool(a.release);
}

// ---- builders

Entry& Main::_add_label(Entry& parent, const std::string& text, int size, const char* color) {
    Entry& e = parent.add(Entry::Kind::Label);
    e.text = text;
    e.size = size;
    e.color = color;
    // With the colour-safe cues a good or bad text also says so by its mark, in a colour that
    // stays apart from the other under the common colour-vision deficiencies.
    if (svc.state.colour_safe()) {
        // The view makes the comparisons below go by the colour's characters; comparing two plain
        // char pointers would compare addresses. color must not be null here.
        const std::string_view c = color;
        if (c == colors::GOOD || c == colors::BAD) {
            const bool good = c == colors::GOOD;
            e.text = (good ? "\u2713 " : "\u2717 ") + text;
            e.color = good ? Palette::cues(true).good : Palette::cues(true).bad;
        }
    }
    // Size alone decides this: the menu titles at 40 and 44 become headings, while section labels
    // at 30 do not.
    e.heading = size >= 34;
    return e;
}

// Call this only while _building is set, otherwise the press callback is dropped and the entry
// gets action -1. The entry is returned so that callers can still set its text, face or enabled
// state.
Entry& Main::_add_button(Entry& parent, const std::string& text, std::function<void()> action) {
    Entry& e = parent.add(Entry::Kind::Button);
    e.text = text;
    e.min_height = 88;
    Overlay::Action a;
    a.press = std::move(action);
    e.action = _action(std::move(a));
    return e;
}

Entry& Main::_add_row(Entry& parent) { return parent.add(Entry::Kind::Row); }

Entry& Main::_row_button(Entry& row, const std::string& text, std::function<void()> action) {
    Entry& e = _add_button(row, text, std::move(action));
    e.share = true;
    return e;
}

Entry& Main::_menu_grid(Entry& body) {
    Entry& g = body.add(Entry::Kind::Grid);
    g.columns = 5;
    return g;
}

Entry& Main::_menu_tile(Entry& grid, const std::string& text, const std::string& icon_id, std::function<void()> action) {
    Entry& e = grid.add(Entry::Kind::Tile);
    e.text = text;
    e.icon = icon_id;
    e.size = 22;
    e.min_width = 206;
    e.min_height = 186;
    Overlay::Action a;
    a.press = std::move(action);
    e.action = _action(std::move(a));
    return e;
}

void Main::_style_hero(Entry& button, const std::string& icon_id) {
    button.hero = true;
    button.icon = icon_id;
    button.size = 44;
    button.face = "#2e7d32";
}

void Main::_paint_button(Entry& button, const std::string& colour) { button.face = colour; }

Entry& Main::_add_slider(Entry& parent, const std::string& label, const std::string& key) {
    Entry& row = _add_row(parent);
    _add_label(row, label, 30);
    Entry& e = row.add(Entry::Kind::Slider);
    e.text = label;
    e.value = num(svc.state.settings, key, 1.0);
    e.minimum = 0.0;
    e.maximum = 1.0;
    e.step = 0.05;
    Overlay::Action a;
    // Runs while the slider moves: the new volume is heard at once, but nothing is saved yet. key
    // is captured by value because the callback outlives this call's reference parameter.
    a.move = [this, key](double v) {
        svc.state.settings[key] = std::clamp(v, 0.0, 1.0);
        svc.audio.apply_volumes();
    };
    // Sets the value again, so it holds even without a move before it. Saving waits until here to
    // avoid a save for each step, and the tap comes after apply_volumes so it plays with the new
    // setting.
    a.release = [this, key](double v) {
        svc.state.settings[key] = std::clamp(v, 0.0, 1.0);
        svc.audio.apply_volumes();
        svc.saves.save_game();
        svc.audio.play("tap");
    };
    e.action = _action(std::move(a));
    return e;
}

Entry& Main::_add_switch(Entry& parent, const std::string& label, bool on, std::function<void(bool)> toggle) {
    Entry& e = parent.add(Entry::Kind::Switch);
    e.text = label;
    e.on = on;
    Overlay::Action a;
    a.toggle = std::move(toggle);
    e.action = _action(std::move(a));
    return e;
}

Entry& Main::_add_card(Entry& parent, const std::string& icon_id, const std::string& name, const char* colour) {
    Entry& card = parent.add(Entry::Kind::Card);
    card.icon = icon_id;
    card.text = name;  // what a screen reader and the tests find the card by
    _add_label(card, name, 30, colour);
    return card;
}

// ---- pause, sound, back

void Main::_pause() {
    // Does nothing outside service or when already open, so app_deactivated can call it repeatedly
    // without a second signal.
    if (phase != Phase::SERVICE || pause_overlay.visible) return;
    paused = true;
    pause_overlay.visible = true;
    emit overlays_changed();
}

void Main::_resume() {
    pause_overlay.visible = false;
    // If the bag is still open during service, the game stays paused until _close_bag. _close_bag
    // makes the mirrored check on the pause overlay.
    paused = bag_overlay.visible && phase == Phase::SERVICE;
    emit overlays_changed();
}

bool Main::sound_on() const {
    // Either channel above 0.01 counts as on: sfx 0.0 with music 0.05 gives true, while both at
    // 0.01 give false.
    return num(svc.state.settings, "sfx", 1.0) > 0.01 || num(svc.state.settings, "music", 0.6) > 0.01;
}

void Main::_toggle_sound() {
    // Read before the writes below, which change what sound_on returns. Switching back on sets 1.0
    // and 0.6, not the earlier slider levels: sfx at 0.3 returns as 1.0 after off and on.
    const bool on = sound_on();
    svc.state.settings["sfx"] = on ? 0.0 : 1.0;
    svc.state.settings["music"] = on ? 0.0 : 0.6;
    svc.audio.apply_volumes();
    _build_layout();  // the toggle's label follows
    emit overlays_changed();
}

// Handles one layer per press and returns true when something took it. The bag is tested first
// because it can be open during service, even together with the pause overlay; one press then
// closes the bag and the next resumes. When no layer applies, the game is saved before
// quit_requested goes out, and false is returned.
bool Main::back_pressed() {
    if (bag_overlay.visible) {
        _close_bag();
        return true;
    }
    if (phase == Phase::SERVICE) {
        if (pause_overlay.visible)
            _resume();
        else
            _pause();
        return true;
    }
    if (summary_overlay.visible) {
        _on_summary_next();
        return true;
    }
    // With no gender stored for the player, back does not lead to the hub but falls through to
    // saving and quitting.
    if ((prep_overlay.visible || history_overlay.visible) && !_at_prep_home && text(svc.state.player, "gender") != "") {
        _show_prep();
        return true;
    }
    svc.saves.save_game();
    emit quit_requested();
    return false;
}

void Main::app_deactivated() {
    if (phase == Phase::SERVICE) _pause();
}

// ---- the bag

void Main::_show_bag() {
    const GameState& s = svc.state;
    // Remembered and put back at the end, so opening the bag while another overlay is being built
    // does not redirect that overlay's later buttons.
    Overlay* was = _building;
    _building = &bag_overlay;
    Entry& body = bag_overlay.clear();
    _add_label(body, i18n::tr("Tas"), 40, colors::ACCENT);
    _add_label(body, i18n::tr_fmt("Uang: %s", Util::rp(s.money)));
    _add_label(body, i18n::tr("Bahan (porsi)"), 30, colors::ACCENT);
    Entry& grid = body.add(Entry::Kind::Grid);
    grid.columns = 5;
    const int64_t low = svc.data.cfg_whole(defaults::LOW_STOCK_WARNING);
    for (const Json* t : svc.data.toppings_for_tier(s.tier)) {
        const std::string id = text(*t, "id");
        const std::string name = svc.data.txt_of(*t, "name", id);
        // The comparison is strict: with a warning level of 5, a stock of 5 is still fine and 4 is
        // marked low.
        _bag_card(grid, id, name.empty() ? id : name, s.stock(id), s.stock(id) < low);
    }
    _add_label(body, i18n::tr("Barang (boost & kosmetik)"), 30, colors::ACCENT);
    if (s.items.empty()) {
        _add_label(body, i18n::tr("Belum ada barang. Boost dan kosmetik nanti masuk ke sini."), 26, "#bcaaa4");
    } else {
        for (const auto& [id, n] : s.items) {
            const Json& item = svc.data.item(id);
            const std::string name = svc.data.txt_of(item, "name", id);
            _add_label(body, i18n::tr_fmt("%s x%d", name.empty() ? id : name, n), 28);
        }
    }
    if (phase == Phase::SERVICE) _add_label(body, _bag_hint(), 24, "#90caf9");
    _add_button(body, i18n::tr("Tutup"), [this] { _close_bag(); });
    bag_overlay.visible = true;
    // Only service has a running clock to hold; in the other phases the bag opens without touching
    // paused.
    if (phase == Phase::SERVICE) paused = true;
    _building = was;
    emit overlays_changed();
}

std::string Main::_bag_hint() {
    // the classic screen's market is the little stall in the picture
    return i18n::tr("Stok kurang? Ketuk PASAR di gambar warung, penjual jalan ke sana. Permainan dijeda selama tas terbuka.");
}

Entry& Main::_bag_card(Entry& grid, const std::string& id, const std::string& label, int count, bool low) {
    Entry& card = grid.add(Entry::Kind::Column);
    card.face = "#3e2a20";
    card.min_width = 196;
    card.border = low ? colors::BAD : "";
    Entry& icon = card.add(Entry::Kind::Image);
    icon.icon = id;
    icon.min_height = 96;
    _add_label(card, label, 24).centered = true;
    // Passing GOOD or BAD also brings in the marks of _add_label: with colour-safe cues on, a low
    // stock of 3 reads "✗ 3 porsi".
    _add_label(card, i18n::tr_fmt("%d porsi", count), 24, low ? colors::BAD : colors::GOOD).centered = true;
    return card;
}

void Main::_close_bag() {
    bag_overlay.visible = false;
    paused = pause_overlay.visible && phase == Phase::SERVICE;
    emit overlays_changed();
}
