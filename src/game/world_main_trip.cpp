// WorldMain: the day's opening and closing in the street, the walk to the market through the
// gate (closing and reopening the stall), the market panel's goods, the stall's rebuild between
// days and the street's tutorial.
#include "world_main.h"

#include <algorithm>

#include "core/util.h"
#include "services/i18n.h"
#include "services/services.h"

using namespace jsonu;

namespace {

// The six pages of the street screen: title, then body (Indonesian sources).
constexpr Main::TutorialPage WORLD_TUTORIAL[6] = {
    {I18N_NOOP("1/6  Jalan-jalan"),
     I18N_NOOP("Geser tongkat di kiri bawah untuk berjalan (di keyboard: WASD atau panah). Tombol bulat di kanan bawah "
               "melakukan apa yang ada di dekatmu: masak di kompor, menyajikan, ngobrol, atau belanja.")},
    {I18N_NOOP("2/6  Pesanan"),
     I18N_NOOP("Pelanggan datang dari ujung gang dan menunggu di depan gerobak. Pesanannya ada di gelembung di atas "
               "kepalanya dan di tiket di bagian atas layar. Bar di atas kepalanya adalah kesabarannya.")},
    {I18N_NOOP("3/6  Masak"),
     I18N_NOOP("Berdiri di belakang gerobak dan tekan Masak. Seret toping ke wajan, tambah cabai untuk tiap level "
               "pedas, lalu tekan Masak. Aduk dengan memutar jarimu di atas wajan, dan angkat saat bar ada di zona hijau.")},
    {I18N_NOOP("4/6  Sajikan"),
     I18N_NOOP("Kalau seblak sudah siap, jalan ke pelanggan yang memesan dan tekan Sajikan. Pesanan yang benar, cepat "
               "dan matangnya pas berarti 3 bintang dan tip.")},
    {I18N_NOOP("5/6  Warga & Pasar"),
     I18N_NOOP("Pelanggan tetap punya nama. Layani mereka dengan baik, nanti mereka jadi langganan lalu teman: tipnya "
               "lebih besar dan sabarnya lebih lama. Ngobrol juga dengan tetangga. Kalau stok habis, jalan ke pasar di "
               "ujung kanan gang.")},
    {I18N_NOOP("6/6  Quest & Level"),
     I18N_NOOP("Quest memberi QP untuk naik level. Satu quest tiap level membawa Tantangan Tambahan: berhasil berarti QP x2 "
               "dan bonus uang. Beli stok dan upgrade, lalu pindah ke tempat yang lebih besar sampai seblakmu terkenal "
               "se-Jakarta!")},
};

}  // namespace

// ---- the day

void WorldMain::_start_day() {
    // Set before the base class starts the day, so that the day begins with the configured length.
    _day_length = svc.data.cfg("day_length", 180);
    Main::_start_day();
    // The street is reset after the base class has started the day: stall open, gate locked, no
    // dialog or cooking panel, and the station's target back at the first customer.
    _stall_closed = false;
    // The gate is locked exactly while the stall is open. During service the way to the market
    // leads through _close_stall, which unlocks it.
    world->gate_locked = true;
    world->set_closed(false);
    _hide_gate();
    _close_cooking();
    _quests_shown = false;
    _target_i = 0;
    set_feedback(i18n::tr("Seblak buka! Jalan ke kompor (belakang gerobak) dan tekan Masak. Pelanggan datang dari "
                          "ujung gang."));
    _update_view();
}

void WorldMain::_end_day() {
    // The panel, the closed sign and the gate dialog are cleared first, so that a day ending while
    // the seller is at the market leaves none of them behind.
    _close_cooking();
    _stall_closed = false;
    world->gate_locked = false;
    world->set_closed(false);
    _hide_gate();
    // The customers still waiting go home with empty hands, without a score or a penalty, as the
    // day cycle dismisses them.
    _day_closing = true;
    Main::_end_day();
    // The flag covers just the base call, during which _remove_card picks the closing words. Left
    // set, it would give later customers the same farewell, even those served well.
    _day_closing = false;
    // Takes away the figures that are still in the street, along with the marker and the station's
    // target that pointed at them.
    world->clear_customers();
    world->set_marker(-1);
    station.set_target("", nullptr, 0, 0);
    _update_view();
}

// ---- between days

std::string WorldMain::_stall_signature() const {
    // Puts everything that should trigger a rebuild of the stall into one comparable string.
    // Upgrades enter by their number, so going from three to four changes the signature.
    const GameState& s = svc.state;
    const Json sig = Json::array({s.tier, s.upgrades.size(), s.staff, svc.economy.stoves(), text(s.player, "gender")});
    return sig.dump();
}

void WorldMain::_finish_prep() {
    Main::_finish_prep();
    // Computed after the base class has finished the preparation, so purchases made there are
    // included. The stall is rebuilt only if the signature differs from the last one.
    const std::string sig = _stall_signature();
    if (sig != _stall_sig) {
        _stall_sig = sig;
        world->refresh_stall();
    }
}

// The span points at a constant table that lives as long as the program, so callers may keep it.
std::span<const Main::TutorialPage> WorldMain::_tutorial_pages() const { return WORLD_TUTORIAL; }

// ---- the seller's walk

void WorldMain::_on_left_stove() {
    // Walking about between days changes nothing; only during service does leaving the stove count
    // as being away.
    if (phase != Phase::SERVICE) return;
    _set_away(true);
    _close_cooking();
}

void WorldMain::_on_seller_arrived(const std::string& spot) {
    if (phase != Phase::SERVICE) return;
    if (spot == "stove") {
        _set_away(false);
        // Coming back to the stove is what reopens the stall after a trip to the market; merely
        // returning to the street does not.
        if (_stall_closed) _reopen_stall();
    } else if (spot == "pasar") {
        _show_pasar();
    }
    _update_view();
}

void WorldMain::_on_map_changed(const std::string& map) {
    // Each change of map starts the fade again from full, and the signal lets the screen pick it
    // up.
    _fade = 1.0;
    emit fade_changed();
    if (map == "pasar")
        set_feedback(i18n::tr("Pasar Pagi. Jalan ke lapak untuk belanja. Wajan di gerobak tetap masak!"));
    else
        set_feedback(i18n::tr("Kembali ke gang."));
}

// ---- the gate

void WorldMain::_on_gate_blocked() {
    // The question makes sense only while the stall is open in service; once it is closed, the
    // gate is unlocked anyway.
    if (phase != Phase::SERVICE || _stall_closed) return;
    // The overlay being built is remembered and put back below, because the label and row helpers
    // work on whichever one is current.
    Overlay* was = _building_overlay();
    _set_building(&gate_overlay);
    // The content is built anew every time, so running into the gate twice does not double the
    // rows.
    Entry& body = gate_overlay.clear();
    body.face = "#4e342e";
    _add_label(body, i18n::tr("Tutup seblak dulu?"), 34, colors::ACCENT);
    _add_label(body,
               i18n::tr("Untuk ke pasar, gerobak harus ditutup. Pelanggan yang menunggu akan pulang, dan tidak ada yang "
                        "bisa beli sampai kamu kembali ke kompor."),
               26);
    Entry& row = _add_row(body);
    _row_button(row, i18n::tr("Tutup seblak & ke pasar"), [this] { _close_stall_and_go(); });
    _row_button(row, i18n::tr("Batal"), [this] { _hide_gate(); });
    _set_building(was);
    // Shown only once its content is complete.
    gate_overlay.visible = true;
    emit overlays_changed();
}

void WorldMain::_hide_gate() {
    // Called at the start and end of each day whether or not the dialog is open; leaving early
    // avoids a needless signal.
    if (!gate_overlay.visible) return;
    gate_overlay.visible = false;
    emit overlays_changed();
}

void WorldMain::_close_stall_and_go() {
    _hide_gate();
    // The dialog is put away in any case, but the stall is closed and the walk begun only during
    // service.
    if (phase != Phase::SERVICE) return;
    // Must come before the walk, since it unlocks the gate.
    _close_stall();
    world->move_input = {};  // last frame's steering would cancel the walk at once
    world->walk_to_pasar();  // the gate is open now, so the walk leads through it
}

void WorldMain::_close_stall() {
    _stall_closed = true;
    world->gate_locked = false;
    world->set_closed(true);
    // Everyone waiting goes home: no score, no penalty, no walk-out.
    std::vector<CustomerCard*> waiting;
    // The pointers are copied first, because _remove_card may change the list of cards while it is
    // being walked through.
    for (auto& c : cards) waiting.push_back(c.get());
    for (CustomerCard* c : waiting) {
        // The figure is sent off here with the closing words. _remove_card alone would see
        // patience left over and no closing day, and would let the customer say thanks for a dish
        // that never came.
        world->remove_customer(c->key(), i18n::tr("Yah, tutup..."), false);
        _remove_card(*c);  // the figure has gone already: its second parting is ignored
    }
    set_feedback(i18n::tr_fmt("Seblak tutup sementara. %d pelanggan pulang.", int(waiting.size())));
}

void WorldMain::_reopen_stall() {
    // Undoes _close_stall step by step: open, gate locked, sign removed.
    _stall_closed = false;
    world->gate_locked = true;
    world->set_closed(false);
    // The next arrival is timed from the reopening, not from whatever was left on the timer when
    // the stall closed.
    spawn_timer = REOPEN_SPAWN;
    set_feedback(i18n::tr("Seblak buka lagi!"));
}

// ---- the market

const Json& WorldMain::_current_stall() const {
    // Away from every market stall this gives the empty record. The title then falls back to the
    // general one, the goods and the hint are empty, and _on_buy_pasar refuses everything.
    const std::string id = world->pasar_stall();
    return id.empty() ? empty_record() : StreetWorld::stall_info(svc.data, id);
}

std::string WorldMain::_pasar_title() {
    const Json& stall = _current_stall();
    const std::string name = stall.empty() ? std::string() : svc.data.txt_of(stall, "name");
    return name.empty() ? i18n::tr("Pasar") : name;
}

std::vector<const Json*> WorldMain::_pasar_toppings() {
    const Json& goods = list(_current_stall(), "goods");
    std::vector<const Json*> out;
    // Goods must be both unlocked for the current tier and sold at this stall. The result keeps
    // the catalog's order, and its pointers are borrowed from the catalog.
    for (const Json* t : svc.data.toppings_for_tier(svc.state.tier)) {
        const std::string id = text(*t, "id");
        if (std::any_of(goods.begin(), goods.end(), [&](const Json& g) { return g.is_string() && g == id; }))
            out.push_back(t);
    }
    return out;
}

std::string WorldMain::_pasar_hint() {
    const std::string seller = text(_current_stall(), "seller");
    const Json& who = seller.empty() ? empty_record() : book.neighbor(seller);
    // No stall, a stall without a seller and a seller the book does not know all end in an empty
    // hint.
    if (who.empty()) return "";
    // The same seller says the same line all day.
    return svc.data.txt_of(who, "name", seller) + ": " + book.neighbor_line(seller, svc.state.day);
}

void WorldMain::_on_buy_pasar(const std::string& id) {
    const Json& goods = list(_current_stall(), "goods");
    // The id is checked against the stall the seller stands at now, not the one the panel was
    // filled for. Entries that are not strings never match.
    if (std::none_of(goods.begin(), goods.end(), [&](const Json& g) { return g.is_string() && g == id; })) return;
    Main::_on_buy_pasar(id);
}
