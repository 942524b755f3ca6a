// Main: the shop menus of the preparation hub — phone stock, upgrades, moving, staff, the
// promotion and branches.
//
// Each menu is rebuilt from scratch: a purchase runs its Economy operation, saves when it went
// through and shows the same menu again, so the money line, the rows and the buttons always match
// the state. A buy button is disabled while the money does not cover its price (or the catalog
// gives no usable price), so a purchase that fails anyway only redraws the menu.
#include "main.h"

#include "core/util.h"
#include "services/i18n.h"
#include "services/services.h"

using namespace jsonu;

namespace {

constexpr int LIST_MAX = 620;  // the most a list of cards takes before it scrolls
constexpr int CARD_STEP = 124;  // a card and the list's spacing, for the lists that open scrolled

// A catalog price the shop can charge: a number and not negative (what Economy accepts).
bool usable_price(const Json& rec, const char* key) { return has(rec, key) && is_num(rec[key]) && whole(rec, key, -1) >= 0; }

// The name of the tier an entry waits for, for "Butuh %s"; the tier's number when the catalog
// has no name for it.
std::string tier_label(const Data& data, int64_t tier_no) {
    const std::string name = data.txt_of(data.tier_info(clamp_int(tier_no)), "name");
    return name.empty() ? std::to_string(tier_no) : name;
}

// The column of cards a shop menu lists its goods in: it scrolls once it is taller than LIST_MAX,
// so "Kembali" stays in reach.
Entry& card_list(Entry& body) {
    Entry& list = body.add(Entry::Kind::Column);
    list.step = CARD_STEP;
    list.min_height = LIST_MAX;
    return list;
}

// A catalog entry's own icon when it names one, else the menu's.
std::string icon_of(const Json& rec, const char* fallback) {
    const std::string own = text(rec, "icon");
    return own.empty() ? fallback : own;
}

}  // namespace

// ---- phone stock

void Main::_show_stock() {
    const GameState& s = svc.state;
    Entry& body = _open_prep();
    _add_label(body, i18n::tr("Pesan Antar Stok (lewat telepon)"), 40, colors::ACCENT);
    _add_label(body, i18n::tr_fmt("Uang: %s. Satu paket = %d porsi. Toping terpakai saat kamu menekan Masak.",
                                  Util::rp(s.money), svc.economy.pack_size()));
    const int64_t fee = round_half_away(100.0 * svc.data.cfg(defaults::PHONE_DELIVERY_FEE));
    _add_label(body,
               i18n::tr_fmt("Harga sudah termasuk ongkir %d%%. Mau lebih murah? Saat seblak buka, jalan ke PASAR dan "
                            "belanja di sana.",
                            fee),
               26, "#90caf9");
    const int64_t warn = svc.data.cfg_whole(defaults::LOW_STOCK_WARNING);
    // The top tier sells fourteen toppings, more than the panel holds: the cards scroll.
    Entry& list = card_list(body);
    for (const Json* t : svc.data.toppings_for_tier(s.tier)) {
        const std::string id = text(*t, "id");
        if (id.empty()) continue;  // nothing a pack could be bought for
        std::string name = svc.data.txt_of(*t, "name");
        if (name.empty()) name = id;
        const int have = s.stock(id);
        const int64_t price = svc.economy.phone_cost(id);
        Entry& card = _add_card(list, id, i18n::tr_fmt("%s: %d porsi", name, have), have < warn ? colors::BAD : colors::TEXT);
        card.price = Util::rp(price);
        Entry& buy = _add_button(card, i18n::tr_fmt("+%d porsi", svc.economy.pack_size()), [this, id] { _on_buy_stock(id); });
        buy.enabled = s.money >= price;
        buy.description = name + ", " + card.price;
    }
    _add_button(body, i18n::tr("Kembali"), [this] { _show_prep(); });
    _finish_prep();
}

void Main::_on_buy_stock(const std::string& id) {
    if (svc.economy.buy_stock(id, "phone")) svc.saves.save_game();
    _show_stock();
}

// ---- upgrades

void Main::_show_upgrades() {
    const GameState& s = svc.state;
    Entry& body = _open_prep();
    _add_label(body, i18n::tr("Upgrade Seblak"), 40, colors::ACCENT);
    _add_label(body, i18n::tr_fmt("Uang: %s. Upgrade berlaku permanen.", Util::rp(s.money)));

    Entry& list = card_list(body);
    for (const Json& u : svc.data.upgrades) {
        if (!u.is_object()) continue;
        const std::string id = text(u, "id");
        const std::string state = svc.economy.upgrade_state(u);
        const char* colour = state == "owned" ? colors::GOOD : state == "locked" ? colors::LOCKED : colors::TEXT;
        const int64_t price = std::max<int64_t>(0, whole(u, "price", 0));
        std::string name = svc.data.txt_of(u, "name");
        if (name.empty()) name = id;
        Entry& card = _add_card(list, icon_of(u, "ui_upgrade"), name, colour);
        card.status = state == "owned" ? "owned" : state == "locked" ? "locked" : "";
        _add_label(card, svc.data.txt_of(u, "desc"), 24, "#d7ccc8");
        if (usable_price(u, "price")) card.price = Util::rp(price);
        if (state == "owned") {
            _add_button(card, i18n::tr("Sudah punya")).enabled = false;
        } else if (state == "locked") {
            _add_button(card, i18n::tr_fmt("Butuh %s", tier_label(svc.data, whole(u, "min_tier", 1)))).enabled = false;
        } else {
            Entry& buy = _add_button(card, i18n::tr("Beli"), [this, id] { _on_buy_upgrade(id); });
            buy.enabled = usable_price(u, "price") && s.money >= price;
            buy.description = name + ", " + Util::rp(price);
        }
    }

    _add_button(body, i18n::tr("Kembali"), [this] { _show_prep(); });
    _finish_prep();
}

void Main::_on_buy_upgrade(const std::string& id) {
    if (svc.economy.buy_upgrade(id)) svc.saves.save_game();
    _show_upgrades();
}

// ---- moving to the next tier

void Main::_show_move() {
    const GameState& s = svc.state;
    const MoveCheck mc = svc.economy.move_check();
    Entry& body = _open_prep();
    if (!mc.has_next) {
        _add_label(body, i18n::tr("Seblakmu sudah di tempat terbaik!"), 40, colors::ACCENT);
        _add_button(body, i18n::tr("Kembali"), [this] { _show_prep(); });
        _finish_prep();
        return;
    }
    const Json& next = mc.next;
    const int64_t price = std::max<int64_t>(0, whole(next, "unlock_money", 0));
    _add_label(body, i18n::tr_fmt("Pindah ke %s, %s", svc.data.txt_of(next, "name"), text(next, "location")), 40,
               colors::ACCENT);
    // The next place as one card: what it offers, the three conditions, its price and the button.
    Entry& card = _add_card(body, icon_of(next, "ui_move"), svc.data.txt_of(next, "name"), colors::TEXT);
    card.status = mc.ok ? "" : "locked";
    card.price = Util::rp(price);
    _add_label(card, svc.data.txt_of(next, "features"), 24, "#d7ccc8");
    _add_label(card, i18n::tr("Syarat:"), 26, colors::ACCENT);
    auto met = [](bool ok) { return ok ? colors::GOOD : colors::BAD; };
    _add_label(card, i18n::tr_fmt("Level %d  (sekarang %d)", whole(next, "unlock_level", 0), s.level), 26,
               met(mc.level_ok));
    _add_label(card, i18n::tr_fmt("Uang %s  (sekarang %s)", Util::rp(whole(next, "unlock_money", 0)), Util::rp(s.money)),
               26, met(mc.money_ok));
    _add_label(card, i18n::tr_fmt("Popularitas %d  (sekarang %d)", whole(next, "unlock_fame", 0), s.fame), 26,
               met(mc.fame_ok));
    Entry& go = _add_button(card, i18n::tr("Pindah sekarang!"), [this] { _on_move(); });
    go.enabled = mc.ok;
    go.description = card.price;
    _add_button(body, i18n::tr("Kembali"), [this] { _show_prep(); });
    _finish_prep();
}

void Main::_on_move() {
    if (svc.economy.move_tier()) {
        const Json& tier = svc.data.tier_info(svc.state.tier);
        _prep_note = i18n::tr_fmt("Selamat! Seblakmu sekarang %s di %s. Ada stok awal untuk toping baru.",
                                  svc.data.txt_of(tier, "name"), text(tier, "location"));
        svc.saves.save_game();
    }
    _show_prep();
}

// ---- staff

void Main::_show_staff() {
    const GameState& s = svc.state;
    Entry& body = _open_prep();
    _add_label(body, i18n::tr("Karyawan"), 40, colors::ACCENT);
    _add_label(body, i18n::tr_fmt("Uang: %s. Gaji dibayar tiap tutup seblak; kalau uang tidak cukup, karyawan berhenti.",
                                  Util::rp(s.money)));
    Entry& list = card_list(body);
    for (const Json& m : svc.data.staff) {
        if (!m.is_object()) continue;
        const std::string id = text(m, "id");
        const std::string state = svc.economy.staff_state(m);
        const int64_t wage = std::max<int64_t>(0, whole(m, "wage", 0));
        const char* colour = state == "hired" ? colors::GOOD : state == "locked" ? colors::LOCKED : colors::TEXT;
        std::string name = svc.data.txt_of(m, "name");
        if (name.empty()) name = id;
        Entry& card = _add_card(list, icon_of(m, "ui_staff"), name, colour);
        card.status = state == "hired" ? "owned" : state == "locked" ? "locked" : "";
        _add_label(card, svc.data.txt_of(m, "desc"), 24, "#d7ccc8");
        if (usable_price(m, "wage")) card.price = i18n::tr_fmt("%s/hari", Util::rp(wage));
        if (state == "hired") {
            _add_button(card, i18n::tr("Berhentikan"), [this, id] { _on_fire(id); });
        } else if (state == "locked") {
            _add_button(card, i18n::tr_fmt("Butuh %s", tier_label(svc.data, whole(m, "min_tier", 1)))).enabled = false;
        } else {
            // Hiring takes no money now, but the first day's wage must be in hand.
            Entry& hire = _add_button(card, i18n::tr("Rekrut"), [this, id] { _on_hire(id); });
            hire.enabled = usable_price(m, "wage") && s.money >= wage;
            hire.description = name + ", " + card.price;
        }
    }
    _add_button(body, i18n::tr("Kembali"), [this] { _show_prep(); });
    _finish_prep();
}

void Main::_on_hire(const std::string& id) {
    if (svc.economy.hire(id)) svc.saves.save_game();
    _show_staff();
}

void Main::_on_fire(const std::string& id) {
    if (svc.economy.fire(id)) svc.saves.save_game();
    _show_staff();
}

// ---- the promotion: bought straight from the hub's tile

void Main::_on_buy_promo() {
    if (svc.economy.buy_promo()) svc.saves.save_game();
    _show_prep();
}

// ---- branches

void Main::_show_branches() {
    const GameState& s = svc.state;
    Entry& body = _open_prep();
    _add_label(body, i18n::tr("Cabang Seblak"), 40, colors::ACCENT);
    _add_label(body, i18n::tr_fmt("Uang: %s. Tiap cabang memberi penghasilan setiap tutup seblak.", Util::rp(s.money)));
    Entry& list = card_list(body);
    for (const Json& b : svc.data.branches) {
        if (!b.is_object()) continue;
        const std::string id = text(b, "id");
        const bool owned = svc.economy.owns_branch(id);
        const int64_t income = std::max<int64_t>(0, whole(b, "income", 0));
        const int64_t price = std::max<int64_t>(0, whole(b, "price", 0));
        std::string name = svc.data.txt_of(b, "name");
        if (name.empty()) name = id;
        Entry& card = _add_card(list, icon_of(b, "ui_branch"), name, owned ? colors::GOOD : colors::TEXT);
        card.status = owned ? "owned" : "";
        _add_label(card, i18n::tr_fmt("Penghasilan %s / hari", Util::rp(income)), 24, "#d7ccc8");
        if (usable_price(b, "price")) card.price = Util::rp(price);
        if (owned) {
            _add_button(card, i18n::tr("Sudah buka")).enabled = false;
        } else {
            Entry& buy = _add_button(card, i18n::tr("Buka"), [this, id] { _on_buy_branch(id); });
            buy.enabled = usable_price(b, "price") && s.money >= price;
            buy.description = name + ", " + Util::rp(price);
        }
    }
    _add_button(body, i18n::tr("Kembali"), [this] { _show_prep(); });
    _finish_prep();
}

void Main::_on_buy_branch(const std::string& id) {
    if (svc.economy.buy_branch(id)) svc.saves.save_game();
    _show_branches();
}
