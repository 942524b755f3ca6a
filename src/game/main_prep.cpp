// Main: the preparation screens between days — the hub, the seller choice, the tutorial, the
// settings and the ranking.
#include "main.h"

#include <QCoreApplication>

#include "core/util.h"
#include "game/day_history.h"
#include "services/i18n.h"
#include "services/services.h"

using namespace jsonu;

namespace {

// The six pages of the classic screen: title, then body (Indonesian sources).
constexpr Main::TutorialPage TUTORIAL[6] = {
    {I18N_NOOP("1/6  Pesanan"),
     I18N_NOOP("Pelanggan datang membawa pesanan: toping dan level pedas, nanti juga gaya masak dan minuman. Bar hijau di "
     "kartunya adalah kesabarannya. Sajikan sebelum bar itu habis, atau dia pergi.")},
    {I18N_NOOP("2/6  Tuang ke Wajan"),
     I18N_NOOP("Seret toping ke gambar wajan atau cukup ketuk tombolnya. Tambah cabai sekali untuk tiap level pedas. Kalau "
     "isi mangkuk sudah sama dengan pesanan, tekan Masak. Wajan berikutnya bisa langsung diisi.")},
    {I18N_NOOP("3/6  Aduk & Angkat"),
     I18N_NOOP("Selama wajan masak, putar jarimu di atas gambarnya untuk mengaduk. Kalau tidak diaduk, cepat gosong! Tekan "
     "Angkat saat bar wajan ada di zona hijau.")},
    {I18N_NOOP("4/6  Sajikan"),
     I18N_NOOP("Tekan Sajikan di kartu pelanggan yang memesan. Pesanan benar, cepat dan matangnya pas berarti 3 bintang dan "
     "tip besar.")},
    {I18N_NOOP("5/6  Pasar & Tas"),
     I18N_NOOP("Stok menipis? Ketuk pasar di gambar warung: penjualmu jalan ke sana dan belanja dengan harga normal plus "
     "diskon harian. Pesan antar sebelum buka lebih mahal. Selama kamu pergi, wajan tetap masak dan pelanggan "
     "tetap menunggu. Tas menunjukkan semua stokmu.")},
    {I18N_NOOP("6/6  Quest & Level"),
     I18N_NOOP("Quest memberi QP untuk naik level. Satu quest tiap level membawa Tantangan Tambahan: berhasil berarti QP x2 "
     "dan bonus uang. Beli stok dan upgrade, lalu pindah ke tempat yang lebih besar sampai seblakmu terkenal "
     "se-Jakarta!")},
};

// A catalog text that goes in the middle of a sentence, without its own final full stop.
std::string inline_text(std::string s) {
    while (!s.empty() && (s.back() == '.' || s.back() == ' ')) s.pop_back();
    // The loop removes the whole trailing run, not one character: "Pedas sekali. ." becomes "Pedas
    // sekali", and a text of only stops and spaces becomes empty. Full stops inside the text stay.
    return s;
}

// The separator goes before every part but the first, so nothing trails: {"a", "b"} with ", "
// gives "a, b", one part comes back bare, and an empty list gives an empty string.
std::string join(const std::vector<std::string>& parts, const char* sep) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? sep : "") + parts[i];
    return out;
}

}  // namespace

// ---- the hub

void Main::_show_prep() {
    // Coming back to the hub disarms a half-confirmed reset, so the next press in the settings
    // asks again instead of wiping the save.
    _reset_armed = false;
    GameState& s = svc.state;
    // An empty gender means no seller has been chosen yet, and the hub gives way to that choice.
    // _choose_gender stores the answer and leads back here, directly or through the tutorial. The
    // early return also leaves _prep_note untouched, so it still appears on the first real hub.
    if (text(s.player, "gender") == "") {
        _show_character_select();
        return;
    }
    Entry& body = _open_prep();
    const Json& tier = svc.data.tier_info(s.tier);
    _add_label(body, i18n::tr_fmt("Hari %d - %s, %s", s.day, svc.data.txt_of(tier, "name"), text(tier, "location")), 44,
               colors::ACCENT);
    // Cleared as soon as it is added, so that redrawing the hub does not show the note a second
    // time.
    if (!_prep_note.empty()) {
        _add_label(body, _prep_note, 30, colors::GOOD);
        _prep_note.clear();
    }
    _add_label(body,
               i18n::tr_fmt("Gelar: %s  -  Peringkat #%d dari %d seblak se-Jakarta", ranking.title(s.level),
                            ranking.rank(s.day, s.fame), ranking.count()),
               30, "#ffe082");
    _add_label(body, i18n::tr_fmt("Level %d. Kumpulkan %d QP dari quest untuk naik level (sekarang %d QP).", s.level,
                                  svc.quests.required_qp(), s.qp));
    // An empty record stands for no extra challenge at this level. A quest without a "done" key
    // counts as still open. The description goes through inline_text because the sentence around
    // it brings its own full stop.
    const Json& aq = svc.quests.addon_quest();
    if (!aq.empty() && !flag(aq, "done", false)) {
        const Json& addon = svc.data.addon(text(aq, "addon"));
        _add_label(body,
                   i18n::tr_fmt("Tantangan Tambahan: %s - quest '%s': %s. Berhasil = QP x2 + bonus uang.",
                                svc.data.txt_of(addon, "name"), svc.quests.describe(aq),
                                inline_text(svc.data.txt_of(addon, "desc"))),
                   26, "#ffb74d");
    }
    const DayEnv today = svc.quests.active_environment();
    if (!today.note.empty()) _add_label(body, i18n::tr("Kondisi hari ini - ") + today.note, 26, "#90caf9");
    const std::vector<std::string> low = svc.economy.low_stock();
    if (!low.empty()) _add_label(body, i18n::tr_fmt("Stok menipis: %s. Belanja dulu!", join(low, ", ")), 26, colors::BAD);
    if (!s.staff.empty())
        _add_label(body, i18n::tr_fmt("Gaji karyawan: %s / hari (dibayar saat tutup seblak).", Util::rp(svc.economy.daily_wages())),
                   26);
    if (!s.branches.empty())
        _add_label(body, i18n::tr_fmt("Penghasilan cabang: %s / hari.", Util::rp(svc.economy.branch_income())), 26,
                   colors::GOOD);
    if (s.promo_today) _add_label(body, i18n::tr("Promo aktif hari ini: pelanggan lebih ramai!"), 26, colors::GOOD);

    Entry& open = _add_button(body, i18n::tr("Buka Seblak!"), [this] { _start_day(); });
    _style_hero(open, "ui_cart");

    Entry& grid = _menu_grid(body);
    _menu_tile(grid, i18n::tr("Pesan Antar Stok"), "ui_stock", [this] { _show_stock(); });
    _menu_tile(grid, i18n::tr_fmt("Upgrade (%d tersedia)", svc.economy.upgrades_remaining(s.tier)), "ui_upgrade",
               [this] { _show_upgrades(); });
    // The grid has no fixed set of tiles: staff, promo, branches and moving are each added only
    // when the state allows them, so a tile's position says nothing about what it does.
    if (s.tier >= 3)
        _menu_tile(grid, i18n::tr_fmt("Karyawan (%d)", int(s.staff.size())), "ui_staff", [this] { _show_staff(); });
    if (svc.economy.promo_available()) {
        const int64_t cost = svc.data.cfg_whole(defaults::PROMO_COST);
        Entry& promo =
            _menu_tile(grid, i18n::tr_fmt("Promo Hari Ini (%s)", Util::rp(cost)), "ui_promo", [this] { _on_buy_promo(); });
        // The tile stays visible but cannot be pressed once today's promo is running or the money
        // is short. Having exactly the cost is enough. The flag is worked out when the hub is
        // built, so it holds only until money or promo changes and the hub is built again.
        promo.enabled = !s.promo_today && s.money >= cost;
    }
    if (svc.economy.branches_available())
        _menu_tile(grid, i18n::tr_fmt("Cabang (%d/%d)", int(s.branches.size()), int(svc.data.branches.size())),
                   "ui_branch", [this] { _show_branches(); });
    // With no further place to move to there is no tile at all. When there is one, the tile opens
    // even if the conditions are not met yet; only the ready mark depends on mc.ok.
    const MoveCheck mc = svc.economy.move_check();
    if (mc.has_next)
        _menu_tile(grid, i18n::tr("Pindah Tempat") + (mc.ok ? i18n::tr("  SIAP!") : ""), "ui_move", [this] { _show_move(); });
    _menu_tile(grid, i18n::tr("Tas"), "ui_bag", [this] { _show_bag(); });
    _menu_tile(grid, i18n::tr("Peringkat"), "ui_rank", [this] { _show_ranking(); });
    // The range is read when the tile is pressed, not when the hub is built, so the screen opens
    // on the range the player looked at last.
    _menu_tile(grid, i18n::tr("Riwayat"), "ui_history", [this] { _show_history(_history_range); });
    _menu_tile(grid, i18n::tr("Cara Bermain"), "ui_help", [this] { _show_tutorial(0); });
    _menu_tile(grid, i18n::tr("Pengaturan"), "ui_settings", [this] { _show_settings(); });
    // This can run in the middle of building the hub because _fill_history puts back the overlay
    // the builders were working on. It also leaves a pending warning alone, so a hidden screen
    // never uses up a message the player has not seen.
    _history_ahead();  // made while the hub waits for a tap
    _finish_prep();
    // Set last, and only on the path that built the full hub; the detour to the seller choice
    // returns before reaching it.
    _at_prep_home = true;
}

// ---- the seller choice

void Main::_show_character_select() {
    // There is no back button here: the hub needs a seller, so the only ways on are the two
    // choices.
    Entry& body = _open_prep();
    _add_label(body, i18n::tr("Selamat datang di Lumbaroka!"), 44, colors::ACCENT);
    _add_label(body, i18n::tr("Kamu baru buka gerobak seblak di Rawamangun, Jakarta. Mulai dari kecil, jadilah seblak "
                              "paling terkenal se-Jakarta!"));
    _add_label(body, i18n::tr("Pilih penjualnya:"), 30, colors::ACCENT);
    Entry& row = _add_row(body);
    _row_button(row, i18n::tr("Penjual Cewek"), [this] { _choose_gender("f"); });
    _row_button(row, i18n::tr("Penjual Cowok"), [this] { _choose_gender("m"); });
    _finish_prep();
}

// The choice is saved before the next screen opens, so closing the app during the tutorial does
// not lose it. With the gender now set, _show_prep no longer turns back to the seller choice.
void Main::_choose_gender(const std::string& g) {
    svc.state.player["gender"] = g;
    svc.saves.save_game();
    if (!flag(svc.state.settings, "tutorial_done", false))
        _show_tutorial(0);
    else
        _show_prep();
}

// ---- the tutorial

std::span<const Main::TutorialPage> Main::_tutorial_pages() const { return TUTORIAL; }

// Draws one page from scratch; the buttons call this method again with a neighbouring page number.
// The pages come from the virtual _tutorial_pages(), so nothing here may assume there are six.
void Main::_show_tutorial(int page) {
    const std::span<const TutorialPage> pages = _tutorial_pages();
    // This check has to come before the clamp: with no pages last would be -1, and std::clamp with
    // an upper bound below the lower one is undefined.
    if (pages.empty()) {  // nothing to teach: straight on to the hub
        _finish_tutorial();
        return;
    }
    const int last = int(pages.size()) - 1;
    // Out-of-range requests land on the nearest page: with six pages, -1 opens index 0 and 9 opens
    // index 5.
    page = std::clamp(page, 0, last);
    _tutorial_page = page;
    Entry& body = _open_prep();
    _add_label(body, i18n::tr("Cara Bermain"), 40, colors::ACCENT);
    _add_label(body, i18n::tr(pages[size_t(page)].title), 32, colors::ACCENT);
    _add_label(body, i18n::tr(pages[size_t(page)].body), 30);
    Entry& row = _add_row(body);
    // The lambda copies the clamped page number, so the step is counted from the page actually
    // shown.
    if (page > 0) _row_button(row, i18n::tr("Sebelumnya"), [this, page] { _show_tutorial(page - 1); });
    if (page < last) {
        _row_button(row, i18n::tr("Berikutnya"), [this, page] { _show_tutorial(page + 1); });
        _row_button(row, i18n::tr("Lewati"), [this] { _finish_tutorial(); });  // every page, the first too
    } else {
        _row_button(row, i18n::tr("Ayo Jualan!"), [this] { _finish_tutorial(); });
    }
    _finish_prep();
}

// Skipping and reading to the end both arrive here and count as done, so a later seller choice
// goes straight to the hub. Opening the tutorial from the hub's tile ends here too and just sets
// the flag again.
void Main::_finish_tutorial() {
    svc.state.settings["tutorial_done"] = true;
    svc.saves.save_game();
    _show_prep();
}

// ---- settings

void Main::_show_settings() {
    // Any redraw of this screen, for example after a new language or text size, also takes back a
    // first press on the reset button, whose text is made anew.
    _reset_armed = false;
    Entry& body = _open_prep();
    _add_label(body, i18n::tr("Pengaturan"), 40, colors::ACCENT);
    const std::string lang = text(svc.state.settings, "lang", "id");
    Entry& langs = _add_row(body);
    _add_label(langs, i18n::tr("Bahasa"), 30);
    // The language in use has its button disabled. A save without the setting counts as
    // Indonesian. The two names are left untranslated, so each can be recognised by its own
    // speakers whatever the current language.
    _row_button(langs, "Bahasa Indonesia", [this] { _set_lang("id"); }).enabled = lang != "id";
    _row_button(langs, "English", [this] { _set_lang("en"); }).enabled = lang != "en";
    // Which screen plays the game: the classic stall, or the seller walking the 3D street. A save
    // from before the choice existed opens the classic one.
    const std::string screen = text(svc.state.settings, "screen", "classic");
    Entry& screens = _add_row(body);
    _add_label(screens, i18n::tr("Tampilan"), 30);
    // Both buttons test against "world", so any other stored value counts as classic and exactly
    // one of the two can be pressed.
    _row_button(screens, i18n::tr("Klasik"), [this] { _set_screen("classic"); }).enabled = screen == "world";
    _row_button(screens, i18n::tr("Jalanan 3D"), [this] { _set_screen("world"); }).enabled = screen != "world";
    _add_slider(body, i18n::tr("Musik"), "music");
    _add_slider(body, i18n::tr("Efek Suara"), "sfx");
    _add_switch(body, i18n::tr("Getar"), flag(svc.state.settings, "vibrate", true), [this](bool on) {
        svc.state.settings["vibrate"] = on;
        svc.saves.save_game();
    });
    // ease of play: each option with a line on what it does
    GameState& st = svc.state;
    // Captures body by reference, which is fine because it is only called while this method runs
    // and is never stored.
    auto explain = [this, &body](const char* line) { _add_label(body, i18n::tr(line), 22, "#bcaaa4"); };
    // Adds a switch that writes its value under key and saves at once. The inner callback outlives
    // this call, so it copies key as a pointer; pass string literals, not the buffer of a
    // temporary string. With redraws set, the views are told and the whole screen is rebuilt. That
    // rebuild comes last because it may replace the callback that is running.
    auto option = [this, &body, &st](const char* label, const char* key, bool on, bool redraws) {
        _add_switch(body, i18n::tr(label), on, [this, &st, key, redraws](bool v) {
            st.settings[key] = v;
            svc.saves.save_game();
            if (redraws) {
                emit accessibility_changed();
                _show_settings();  // the screen's own marks follow
            }
        });
    };
    // No redraw here: the mode changes how a day plays, not how this screen looks. A day takes the
    // mode over when it starts, through relaxed_today.
    option(I18N_NOOP("Mode Santai"), "relaxed", st.relaxed(), false);
    explain(I18N_NOOP("Pelanggan 1,5x lebih sabar dan zona hijau wajan lebih lebar. Hari santai ditandai daun; quest "
                      "dan popularitas tetap sama."));
    option(I18N_NOOP("Warna Aman"), "colour_safe", st.colour_safe(), true);
    explain(I18N_NOOP("Setiap tanda warna juga diberi bentuk atau kata, dengan warna yang tetap beda bagi mata buta "
                      "warna."));
    Entry& sizes = _add_row(body);
    _add_label(sizes, i18n::tr("Ukuran Teks"), 30);
    // The percentage is rounded rather than cut off, since a scale such as 1.15 times 100 falls
    // just under 115 in floating point and a plain cast would show 114. The scale in use is found
    // by exact comparison, which relies on the stored value being one of these constants.
    for (double scale : GameState::TEXT_SCALES)
        _row_button(sizes, i18n::tr_fmt("%d %%", int(round_half_away(scale * 100))), [this, scale] {
            _set_text_scale(scale);
        }).enabled = st.text_scale() != scale;
    explain(I18N_NOOP("Semua teks di semua layar ikut membesar."));
    option(I18N_NOOP("Kurangi Gerak"), "reduce_motion", st.reduce_motion(), true);
    explain(I18N_NOOP("Tanpa koin melayang, pantulan dan guncangan; yang muncul cukup memudar."));

    // Added without an action because the handler needs the entry itself, to change its text on
    // the first press. The action is then written into the button's slot in the overlay's table,
    // found through reset.action.
    Entry& reset = _add_button(body, i18n::tr("Hapus Semua Progres"));
    Overlay::Action a;
    Entry* reset_ptr = &reset;
    a.press = [this, reset_ptr] { _on_reset_pressed(*reset_ptr); };
    prep_overlay.actions[size_t(reset.action)] = a;
    _paint_button(reset, "#8e2a2a");
    const QString version = QCoreApplication::applicationVersion();
    _add_label(body, i18n::tr_fmt("Lumbaroka v%s", version.isEmpty() ? std::string("0") : version.toStdString()), 22,
               "#bcaaa4");
    _add_label(body, i18n::tr("Huruf: Nunito (SIL Open Font License). Semua ikon, model 3D dan suara dibuat sendiri "
                              "untuk Lumbaroka dan dirilis dengan CC0."),
               20);
    _add_button(body, i18n::tr("Kembali"), [this] { _show_prep(); });
    _finish_prep();
}

// The order matters. The setting is applied first, because the texts after it are made in the
// language active at that moment. The layout, the station and the waiting cards hold finished
// texts, so each is told to make them again. The settings screen comes last and is redrawn in the
// new language.
void Main::_set_lang(const std::string& lang) {
    svc.state.settings["lang"] = lang;
    _apply_settings();
    svc.saves.save_game();
    _build_layout();
    station.retranslate();
    for (auto& c : cards) c->retranslate();
    emit language_changed();
    _show_settings();
}

// The views hear of the new size before the screen is rebuilt; the rebuild moves the disabled
// button to the size just chosen.
void Main::_set_text_scale(double scale) {
    svc.state.settings["text_scale"] = scale;
    svc.saves.save_game();
    emit accessibility_changed();
    _show_settings();
}

// The signal goes last: the window may respond by putting the other screen in this one's place, so
// the choice must already be saved and nothing here may run afterwards.
void Main::_set_screen(const std::string& screen) {
    svc.state.settings["screen"] = screen;
    svc.saves.save_game();
    _show_settings();
    emit screen_chosen(QString::fromStdString(screen));
}

// The first press only arms the reset and changes the button's text in place, raising the revision
// so the view notices. Calling _show_settings() instead would disarm it again. The second press
// starts the new game, and _show_prep then decides between the hub and the seller choice.
void Main::_on_reset_pressed(Entry& button) {
    if (!_reset_armed) {
        _reset_armed = true;
        button.text = i18n::tr("Yakin? Semua progres hilang. Tekan lagi.");
        ++prep_overlay.revision;
        emit overlays_changed();
        return;
    }
    _reset_armed = false;
    _new_game();
    _show_prep();
}

// ---- the ranking

void Main::_show_ranking() {
    const GameState& s = svc.state;
    Entry& body = _open_prep();
    _add_label(body, i18n::tr("Peringkat Seblak Jakarta"), 40, colors::ACCENT);
    const std::string my_title = ranking.title(s.level);
    _add_label(body, i18n::tr_fmt("Gelarmu: %s", my_title), 30, "#ffe082");
    const Ranking::TitleSummary next = ranking.next_title(s.level);
    if (next.found) _add_label(body, i18n::tr_fmt("Gelar berikutnya: %s (Level %d)", next.name, next.level), 24, "#bcaaa4");

    // A range of 0 takes in the whole history, so this count fits the total from s.history.size()
    // in the line at the bottom.
    const int relaxed_days = DayHistory::view(s.history, 0).totals.relaxed_days;
    Entry& table = body.add(Entry::Kind::Column);
    table.min_height = 464;  // the most it takes (eight rows): it scrolls beyond, and the panel stays under the HUD
    // Tied to the height above: eight rows of 58 make 464. Change one and the other has to follow.
    table.step = 58;         // pixels per row
    int pos = 0;
    for (const Ranking::Row& r : ranking.table(s.day, s.fame, i18n::tr("Seblakmu"))) {
        ++pos;
        // pos counts from 1 and the stored row from 0, so a player in fifth place stores 4.
        if (r.me) table.value = pos - 1;  // the list opens scrolled to the player's own row
        Entry& row = _add_row(table);
        // The player's row is bright and takes dark text in all its labels; the other rows
        // alternate between two browns by position.
        row.face = r.me ? "#f9a825" : (pos % 2 ? "#4e342e" : "#3e2723");
        const char* dark = "#2b1a14";
        _add_label(row, i18n::tr_fmt("#%d", pos), 34, r.me ? dark : (pos <= 3 ? "#ffd54f" : colors::TEXT)).heading = false;
        // The leaf marks only the player's own row, and one relaxed day anywhere in the history is
        // enough to show it.
        if (r.me && relaxed_days > 0) {
            Entry& leaf = row.add(Entry::Kind::Image);
            leaf.icon = "ui_leaf";
            leaf.text = i18n::tr("Mode Santai");
            leaf.min_width = leaf.min_height = 32;
        }
        _add_label(row, r.me ? r.name + "  (" + my_title + ")" : r.name, 26, r.me ? dark : colors::TEXT);
        _add_label(row, i18n::tr_fmt("Popularitas %d", r.fame), 24, r.me ? dark : colors::TEXT).share = true;
    }
    // Passing a rival takes more popularity than they have, not the same amount, hence the extra
    // 1: against a rival with 120, a player at 100 needs 21 more.
    const Ranking::RivalSummary rival = ranking.next_rival(s.day, s.fame);
    if (!rival.found)
        _add_label(body, i18n::tr("Kamu seblak nomor 1 se-Jakarta! Pertahankan!"), 28, colors::GOOD);
    else
        _add_label(body, i18n::tr_fmt("Kalahkan %s: butuh %d popularitas lagi.", rival.name, rival.fame - s.fame + 1), 26);
    if (relaxed_days > 0)
        _add_label(body, i18n::tr_fmt("Daun: %d dari %d hari dimainkan dengan Mode Santai.", relaxed_days,
                                      int(s.history.size())),
                   22, "#c5e1a5");
    _add_label(body, leaderboard.status_text(), 22, "#90caf9");
    _add_button(body, i18n::tr("Kembali"), [this] { _show_prep(); });
    _finish_prep();
}

// ---- the history of days

void Main::_show_history(int last) {
    // Remembered for the hub's tile and for the copy built ahead. The range buttons come through
    // here as well, so a change of range is a full new call.
    _history_range = last;
    _at_prep_home = false;
    // The signal is sent only on a real change, so switching ranges during preparation does not
    // announce a new phase each time.
    if (phase != Phase::PREP) {
        phase = Phase::PREP;
        emit phase_changed();
    }
    // The history has an overlay of its own, so the other two must be hidden by hand or they would
    // stay up along with it.
    summary_overlay.visible = false;
    prep_overlay.visible = false;
    // If the hub already built this range and nothing has changed since, the tree stays as it is
    // and showing it costs the view little.
    _fill_history(last, true);
    history_overlay.visible = true;
    history_overlay.ahead = true;  // kept made until the day starts
    emit overlays_changed();
    quests.refresh();
    _update_hud();
    _update_iso();
}

// Leaves visible alone and sends no signal: the screen is only made, and _show_history is what
// brings it up.
void Main::_history_ahead() {
    _fill_history(_history_range, false);
    history_overlay.ahead = true;
}

void Main::_release_history() {
    // Nothing was made, nothing is shown and the tree is empty, so there is nothing to let go. If
    // any one of the three differs, the overlay is cleared and both flags are reset.
    if (!history_overlay.ahead && !history_overlay.visible && history_overlay.body.children.empty()) return;
    history_overlay.clear();
    history_overlay.visible = false;
    history_overlay.ahead = false;
}

// Builds into a local overlay and compares it with the one held before replacing anything. The
// builders register actions in whatever _building points to, so it is redirected for the time
// being and put back at the end. Without that, a hub under construction would go on adding its
// buttons to the wrong overlay.
void Main::_fill_history(int last, bool with_warning) {
    const GameState& s = svc.state;
    Overlay fresh{history_overlay.name};
    Overlay* was = _building;
    _building = &fresh;
    Entry& body = fresh.body;
    // The warning is used up only when the screen is really being shown; a build ahead leaves it
    // for the next visible screen.
    if (with_warning && !_prep_warning.empty()) {
        _add_label(body, _prep_warning, 28, colors::BAD);
        _prep_warning.clear();
    }
    _add_label(body, i18n::tr("Riwayat"), 40, colors::ACCENT);
    Entry& ranges = _add_row(body);
    // Range 0 is labelled as all days. The button of the current range is disabled, so it also
    // shows which one is in use.
    for (int range : DayHistory::RANGES)
        _row_button(ranges, range > 0 ? i18n::tr_fmt("%d Hari", range) : i18n::tr("Semua"), [this, range] {
            _show_history(range);
        }).enabled = range != last;

    const DayHistory::View v = DayHistory::view(s.history, last);
    // This branch also protects the other one, where v.best is used as an index and front() and
    // back() need at least one day.
    if (v.days.empty()) {
        _add_label(body, i18n::tr("Belum ada hari yang selesai. Buka seblak dulu!"), 28);
    } else {
        const DayRecord& best = v.days[size_t(v.best)];
        // Adds one chart with a point per day, in the order of v.days. Because of that order,
        // v.best can serve directly as the marked point: a best of 2 marks the third one. value
        // picks the figure from a record and may return any type that converts to double.
        auto chart = [&](const std::string& title, const char* colour, const char* unit, auto value,
                         const std::string& best_text) {
            Entry& c = body.add(Entry::Kind::Chart);
            c.text = title;
            c.unit = unit;
            c.color = colour;
            c.size = 24;
            c.min_height = 230;
            c.mark = v.best;
            for (const DayRecord& d : v.days) {
                c.days.push_back(d.day);
                c.points.push_back(double(value(d)));
            }
            c.description = i18n::tr_fmt("Hari %d sampai %d. Hari terbaik: %s", v.days.front().day, v.days.back().day,
                                         best_text);
        };
        // All three charts mark the same best day and quote that day's figure, even where another
        // day stands higher on that one chart.
        chart(i18n::tr("Pendapatan"), "#ffcc80", "rp", [](const DayRecord& d) { return d.earned; }, Util::rp(best.earned));
        chart(i18n::tr("Kepuasan (%)"), "#90caf9", "percent", [](const DayRecord& d) { return d.satisfaction; },
              i18n::tr_fmt("%d%%", best.satisfaction));
        chart(i18n::tr("Popularitas"), "#ce93d8", "", [](const DayRecord& d) { return d.fame; },
              i18n::tr_fmt("%d", best.fame));
        _add_label(body,
                   i18n::tr_fmt("Hari terbaik: Hari %d - %s, kepuasan %d%%%s", best.day, Util::rp(best.earned),
                                best.satisfaction, best.relaxed ? i18n::tr(" (santai)") : ""),
                   28, "#ffe082");
        const DayHistory::Totals& t = v.totals;
        _add_label(body, i18n::tr_fmt("Total %d hari: pendapatan %s (tip %s)", t.days, Util::rp(t.earned), Util::rp(t.tips)),
                   26);
        _add_label(body,
                   i18n::tr_fmt("Dilayani %d, salah %d, kabur %d. Rata-rata kepuasan %d%%.", t.served, t.wrong,
                                t.walkouts, t.average_satisfaction),
                   26);
        if (t.relaxed_days > 0) {
            Entry& row = _add_row(body);
            Entry& leaf = row.add(Entry::Kind::Image);
            leaf.icon = "ui_leaf";
            leaf.text = i18n::tr("Mode Santai");
            leaf.min_width = leaf.min_height = 36;
            _add_label(row, i18n::tr_fmt("%d hari dimainkan dengan Mode Santai", t.relaxed_days), 24, "#c5e1a5");
        }
    }
    _add_button(body, i18n::tr("Kembali"), [this] { _show_prep(); });
    // Must happen before the early return below, or the builders would be left pointing at a local
    // overlay that is about to be destroyed.
    _building = was;
    history_overlay.actions = std::move(fresh.actions);  // the same buttons do the same
    // A day settled since the last build adds a point to the charts, so the trees differ and the
    // new one is taken over with a higher revision.
    if (history_overlay.body.same_as(fresh.body)) return;
    history_overlay.body = std::move(fresh.body);
    ++history_overlay.revision;
}
