// Main: the day summary that closes every service day.
#include "main.h"

#include "core/util.h"
#include "services/i18n.h"
#include "services/services.h"

using namespace jsonu;

// Fills summary_overlay from the day's result and then makes it the visible one. The order of the
// calls is the reading order on screen. _building points at summary_overlay while the entries are
// made and gets its former value back at the end, so a caller in the middle of building another
// overlay keeps its own target.
void Main::_show_summary(const Summary& sum) {
    summary = sum;
    const DayStats& st = sum.stats;
    const GameState& s = svc.state;
    Overlay* was = _building;
    _building = &summary_overlay;
    Entry& body = summary_overlay.clear();
    _add_label(body, i18n::tr_fmt("Tutup Seblak - Hari %d", sum.day_done), 44, colors::ACCENT);
    if (sum.relaxed) {
        Entry& row = _add_row(body);
        Entry& leaf = row.add(Entry::Kind::Image);
        leaf.icon = "ui_leaf";
        leaf.text = i18n::tr("Mode Santai");
        leaf.min_width = leaf.min_height = 36;
        _add_label(row, i18n::tr("Hari santai: dimainkan dengan Mode Santai"), 24, "#c5e1a5");
    }
    // A day with neither a served customer nor a walkout has nothing to judge and gets no closing
    // line. Otherwise satisfaction picks it: 80 gives close_great, 79 and 50 give close_ok, 49
    // gives close_bad.
    if (st.served_total + st.walkouts > 0) {
        const char* key = st.satisfaction >= 80 ? "close_great" : st.satisfaction >= 50 ? "close_ok" : "close_bad";
        _add_label(body, svc.data.line(key), 28, "#ffe082");
    }
    _add_label(body, i18n::tr_fmt("Pelanggan dilayani: %d   (salah: %d, kabur: %d)", st.served_correct, st.wrong, st.walkouts));
    _add_label(body, i18n::tr_fmt("Pendapatan: %s   (termasuk tip %s)", Util::rp(st.earned), Util::rp(st.tips)));
    _add_label(body, i18n::tr_fmt("Kepuasan: %d%%   Popularitas: %+d", st.satisfaction, st.fame_applied));
    if (st.served_total > 0) {  // the day's stars, each of them popping in
        // The scale is three stars per customer served: with 10 served and 24 stars the entry
        // reads 24 of 30, and value and maximum carry the same pair as numbers.
        Entry& stars = _add_label(body, i18n::tr_fmt("Bintang hari ini: %d dari %d", st.stars, 3 * st.served_total), 30, "#ffe082");
        stars.moment = "stars";
        stars.icon = "ui_star";
        stars.value = st.stars;
        stars.maximum = 3 * st.served_total;
    }
    const EndOfDayResult& eod = sum.result;
    // Income, wages and restocking each appear only when above zero, so a day without them shows
    // no empty money lines.
    if (eod.branch_income > 0)
        _add_label(body, i18n::tr_fmt("Penghasilan cabang: +%s", Util::rp(eod.branch_income)), 26, colors::GOOD);
    if (eod.wages > 0) _add_label(body, i18n::tr_fmt("Gaji karyawan: -%s", Util::rp(eod.wages)), 26);
    if (eod.restock_cost > 0) _add_label(body, i18n::tr_fmt("Tukang Belanja beli stok: -%s", Util::rp(eod.restock_cost)), 26);
    for (const std::string& name : eod.staff_quit)
        _add_label(body, i18n::tr_fmt("%s berhenti karena gaji tidak dibayar!", name), 26, colors::BAD);
    if (!sum.completed.empty()) {
        _add_label(body, i18n::tr("Quest selesai hari ini:"), 32, colors::ACCENT);
        for (const Json& q : sum.completed) {
            std::string line = i18n::tr_fmt("- %s  (+%d QP)", svc.quests.describe(q), whole(q, "earned_points", 0));
            // The add-on bonus is appended to its quest's own line, so each completed quest stays
            // one label.
            if (flag(q, "addon_success", false))
                line += i18n::tr_fmt("  Tantangan berhasil! Bonus %s", Util::rp(whole(q, "bonus_money", 0)));
            _add_label(body, line, 26);
        }
    }
    // A new_level of 0 means no level was gained. The title banner sits inside this branch, so
    // title_up has no effect without a new level.
    if (sum.new_level > 0) {
        // a level and a new title each get a banner of their own
        Entry& level = _add_label(body, i18n::tr_fmt("NAIK LEVEL! Sekarang Level %d. Quest baru sudah siap.", sum.new_level), 36, "#fff176");
        level.moment = "level";
        level.icon = "ui_level";
        if (sum.title_up) {
            Entry& title = _add_label(body, i18n::tr_fmt("Gelar baru: %s!", ranking.title(s.level)), 36, "#ffd54f");
            title.moment = "title";
            title.icon = "ui_rank";
        }
    }
    _rank_news(body);
    const MoveCheck mc = svc.economy.move_check();
    if (mc.ok)
        _add_label(body,
                   i18n::tr_fmt("Kamu bisa pindah ke %s di %s! Buka menu Pindah Tempat.",
                                svc.data.txt_of(mc.next, "name"), text(mc.next, "location")),
                   28, "#90caf9");
    // The names are joined into one warning, with the separator put before every name but the
    // first.
    const std::vector<std::string> low = svc.economy.low_stock();
    if (!low.empty()) {
        std::string names;
        for (size_t i = 0; i < low.size(); ++i) names += (i ? ", " : "") + low[i];
        _add_label(body, i18n::tr_fmt("Stok menipis: %s.", names), 26, colors::BAD);
    }
    _add_button(body, i18n::tr("Lanjut"), [this] { _on_summary_next(); });
    // The visibility flags and _building are settled before overlays_changed goes out, so whoever
    // reacts to the signal finds the final state.
    prep_overlay.visible = false;
    history_overlay.visible = false;
    bag_overlay.visible = false;
    summary_overlay.visible = true;
    _building = was;
    emit overlays_changed();
    quests.refresh();
    _update_hud();
    _update_iso();
}

// A smaller number is a better rank, and rank_seen holds the last one recorded here, 0 for none
// yet. With 12 recorded, reaching 9 shows the banner and records 9; dropping to 11 changes
// nothing, and climbing back to 9 stays quiet because only a rank below 9 counts as news.
void Main::_rank_news(Entry& body) {
    GameState& s = svc.state;
    const int r = ranking.rank(s.day, s.fame);
    if (s.rank_seen != 0 && r < s.rank_seen) {
        _add_label(body, i18n::tr_fmt("NAIK PERINGKAT! Sekarang #%d dari %d.", r, ranking.count()), 36, "#80deea");
        const Ranking::RivalSummary next = ranking.next_rival(s.day, s.fame);
        if (next.found) _add_label(body, i18n::tr_fmt("Berikutnya: kalahkan %s (popularitas %d).", next.name, next.fame), 26);
    }
    // The very first rank is recorded without a banner, as there is nothing to compare it with.
    // The game is saved only when the mark moves.
    if (s.rank_seen == 0 || r < s.rank_seen) {
        s.rank_seen = r;
        svc.saves.save_game();
    }
}
