/*
 * Runs the game through its days: prep, a timed service, a summary, then prep again. In service
 * _process is the clock: it counts down, brings in customers and advances cards, woks, station and
 * stall. What these announce comes back to the handlers here, which change money, fame, the day's
 * stats and the feedback line. Handlers can remove cards while a frame is still walking over them,
 * so a removed card is parked in _gone and freed when a later frame begins. Closing the day
 * settles stats, economy and quests before the save.
 */
#include "main.h"

#include <QFileInfo>

#include <algorithm>

#include "game/iso_stall.h"
#include "game/scoring.h"
#include "core/util.h"
#include "game/menu.h"
#include "services/i18n.h"
#include "services/services.h"

using namespace jsonu;

Main::Main(Services& services, QObject* parent)
    : QObject(parent),
      svc(services),
      _gen(services.data, rng),
      station(services.data, services.economy, &services.audio),
      panel(std::make_unique<StationPanel>(station)),
      quests(services),
      celebration(services),
      ranking(services.data),
      leaderboard(ranking) {
    install_stall(std::make_unique<IsoStall>(svc.data, svc.state, &svc.audio));
    station.dish_ready.subscribe([this](const Dish& d) { _on_dish_ready(d); });
    station.dish_discarded.subscribe([this] { _on_dish_discarded(); });
    // a ready dish gone from its wok no longer fits anyone (a dish only ever leaves by emptying)
    station.wok_emptied.subscribe([this] { _refresh_fits(); });
    // These two handlers capture this and hang on svc.saves, which Main does not own. Their
    // handles are kept so the destructor can unsubscribe them; the station is a member and needs
    // no such step.
    _h_save_failed = svc.saves.save_failed.subscribe([this](SaveManager::SaveError why) { _on_save_failed(why); });
    // A successful save empties the list of told errors, so the same kind of failure is reported
    // again if it returns.
    _h_saved = svc.saves.saved.subscribe([this] { _save_errors_told.clear(); });
}

Main::~Main() {
    svc.saves.save_failed.unsubscribe(_h_save_failed);
    svc.saves.saved.unsubscribe(_h_saved);
}

void Main::install_stall(std::unique_ptr<StallPicture> picture) {
    // The old picture goes here together with its subscriptions. The new one has to be connected
    // before stall_changed is emitted, or a walk started by a listener would go unheard.
    stall = std::move(picture);
    _connect_stall();
    emit stall_changed();
}

void Main::_connect_stall() {
    stall->left_stove.subscribe([this] { _on_left_stove(); });
    stall->arrived.subscribe([this](const std::string& spot) { _on_seller_arrived(spot); });
}

void Main::set_feedback(const std::string& text) {
    _feedback = QString::fromStdString(text);
    emit feedback_changed();
}

// Linear between a and b: 20, 100 and a draw of 0.25 give 40.
double Main::_uniform(double a, double b) { return a + (b - a) * rng.randf(); }

int Main::_slots() const { return defaults::read_int(svc.data.tier_info(svc.state.tier), defaults::CUSTOMER_SLOTS); }

// ---- start-up

void Main::start(uint64_t seed) {
    // Zero asks for a random run; any other seed sets the generator to a known start.
    if (seed == 0)
        rng.randomize();
    else
        rng.seed(seed);
    _build_layout();
    if (!svc.saves.load_game()) {
        // A save that was there but could not be used is kept aside, never deleted, and the
        // player hears about it on the first screen.
        const bool lost = svc.saves.found_unusable();
        // Emptied before _new_game, so that what it holds afterwards comes from this start. The
        // warning below reads it to tell a file left in place from a copy put aside. lost is also
        // read first, because _new_game deletes and writes saves.
        svc.saves.set_aside.clear();
        _new_game();
        // Set after _new_game, which may have carried older settings over, and saved again because
        // _new_game has already written its own save.
        svc.state.settings["lang"] = "id";
        svc.saves.save_game();
        if (lost) {
            const std::string folder = QFileInfo(svc.saves.save_path).absolutePath().toStdString();
            _prep_warning =
                svc.saves.set_aside.isEmpty()
                    ? i18n::tr_fmt("Simpanan lama tidak bisa dimuat, jadi game baru dimulai. Filenya dibiarkan di %s.", folder)
                    : i18n::tr_fmt("Simpanan lama tidak bisa dimuat, jadi game baru dimulai. Salinannya disimpan di %s.",
                                   svc.saves.set_aside.front().toStdString());
        }
    } else {
        // A quest the loaded game can never finish (an unknown type, a topping no longer sold)
        // would hold the level forever: it is replaced before play.
        svc.quests.replace_stuck_quests();
        if (svc.quests.quest_items().empty()) svc.quests.start_level(svc.state.level);
    }
    _apply_settings();
    _show_prep();
}

void Main::_new_game() {
    // Copied before the reset and put back after it, so the player's settings outlive the old
    // game. guide_done is among them, so a player who finished or skipped the guided bowl is not
    // offered it again. An empty or non-object value leaves the settings of the reset in place.
    const Json settings = svc.state.settings;
    svc.saves.delete_save();
    svc.state.reset_new_game();
    if (settings.is_object() && !settings.empty()) svc.state.settings = settings;
    svc.economy.give_starter_stock(1);
    svc.quests.start_level(1);
    svc.saves.save_game();
}

std::string Main::save_error_text(SaveManager::SaveError why, const std::string& folder) {
    using E = SaveManager::SaveError;
    switch (why) {
    case E::NoFolder:
        return i18n::tr_fmt("Gagal menyimpan: folder simpanan %s tidak bisa dibuat. Progresmu belum tersimpan; "
                            "game mencoba lagi saat menyimpan berikutnya.", folder);
    case E::ReadOnly:
        return i18n::tr_fmt("Gagal menyimpan: folder simpanan %s tidak boleh ditulis. Progresmu belum tersimpan; "
                            "game mencoba lagi saat menyimpan berikutnya.", folder);
    case E::Blocked:
        return i18n::tr_fmt("Gagal menyimpan: ada folder yang menghalangi file simpanan di %s. Progresmu belum "
                            "tersimpan; game mencoba lagi saat menyimpan berikutnya.", folder);
    case E::DiskFull:
        return i18n::tr("Gagal menyimpan: disk penuh. Progresmu belum tersimpan; kosongkan ruang, game mencoba lagi "
                        "saat menyimpan berikutnya.");
    default:
        return i18n::tr_fmt("Gagal menyimpan ke %s. Progresmu belum tersimpan; game mencoba lagi saat menyimpan "
                            "berikutnya.", folder);
    }
}

void Main::_on_save_failed(SaveManager::SaveError why) {
    // Each kind of failure is told once until a save succeeds; otherwise repeated attempts would
    // keep overwriting the feedback line.
    if (std::find(_save_errors_told.begin(), _save_errors_told.end(), why) != _save_errors_told.end()) return;
    _save_errors_told.push_back(why);
    const std::string line = save_error_text(why, QFileInfo(svc.saves.save_path).absolutePath().toStdString());
    set_feedback(line);
    _prep_warning = line;
}

void Main::_apply_settings() {
    i18n::set_language(text(svc.state.settings, "lang", "id"));
    svc.audio.apply_volumes();
}

// ---- opening the day

void Main::_start_day() {
    GameState& s = svc.state;
    prep_overlay.visible = false;
    _release_history();  // made for the hub: the service day has no use for it
    _at_prep_home = false;
    phase = Phase::SERVICE;
    s.in_service = true;
    _free_gone_cards();

    // Built anew from the quests each morning, so yesterday's factors do not pile up. Patience,
    // spawning and cooking are multiplied by the economy's effects, while tips and fame are set
    // outright. With a spawn factor of 1.2 from the quests and 1.5 from the economy, the day
    // starts from 1.8 before promo and viral factors.
    env = svc.quests.active_environment();
    const Effects fx = svc.economy.effects();
    env.patience_mult *= fx.patience_mult;
    env.spawn_mult *= fx.spawn_mult;
    env.cook_mult *= fx.cook_mult;
    env.tip_mult = fx.tip_mult;
    env.fame_mult = 1.0;
    if (s.promo_today) env.spawn_mult *= svc.data.cfg(defaults::PROMO_SPAWN_MULT);
    viral_today = false;
    // The tier is tested first, so below the minimum tier no random number is drawn. Swapping the
    // tests would shift the later draws of a seeded run.
    if (s.tier >= svc.data.cfg_whole(defaults::VIRAL_MIN_TIER) && rng.randf() < svc.data.cfg(defaults::VIRAL_CHANCE)) {
        viral_today = true;
        env.spawn_mult *= svc.data.cfg(defaults::VIRAL_SPAWN_MULT);
        env.fame_mult = svc.data.cfg(defaults::VIRAL_FAME_MULT);
    }
    // Seconds until the vlogger comes, between 20 and 100; a negative value means that none is
    // due.
    _vlogger_in = env.vlogger_daily > 0 ? _uniform(20.0, 100.0) : -1.0;
    time_left = svc.data.cfg(defaults::DAY_LENGTH);
    spawn_timer = 1.0;
    stats = DayStats{};
    celebration.clear();  // the money label starts from what the player holds after the morning's shopping

    station.cook_time = svc.data.cfg(defaults::COOK_TIME);
    station.cook_mult = env.cook_mult;
    station.set_auto_lift(svc.economy.has_effect("auto_lift") ? svc.data.cfg(defaults::AUTO_LIFT_AT) : 0.0);
    // Read once at opening. Patience, the green zone and the day's record all use this copy, so a
    // later change of the setting waits for the next day.
    relaxed_today = s.relaxed();
    station.set_zone(Scoring::perfect_zone(relaxed_today));
    const Json& tier = svc.data.tier_info(s.tier);
    station.setup(svc.data.toppings_for_tier(s.tier), defaults::read_int(tier, defaults::MAX_SPICE),
                  svc.economy.stoves(), svc.data.styles_for(s.tier), svc.data.drinks_for(s.tier));

    _away = false;
    station.set_away(false);
    stall->reset_seller();
    stall->set_walk_enabled(true);
    _hide_pasar();
    set_feedback(viral_today ? i18n::tr("LAGI VIRAL! Pelanggan membludak, popularitas x2 hari ini!")
                             : i18n::tr("Seblak buka! Seret toping ke wajan, tambah cabai, lalu Masak. Jangan lupa diaduk!"));
    // Comes after the opening message because the guide's first line has to replace it.
    if (_guide_due()) {
        guide.begin();
        set_feedback(_guide_line());
        emit guide_changed();
    }
    emit phase_changed();
    emit overlays_changed();
    svc.events.day_started.announce(s.day);
    _update_hud();
    _update_iso();
}

// ---- every frame

void Main::_process(double delta) {
    if (paused) return;
    // Cards removed in an earlier frame are freed here, before this frame's updates, when the
    // handler that removed them has returned.
    _free_gone_cards();
    // Written this way round so that NaN becomes zero as well: NaN > 0 is false.
    if (!(delta > 0)) delta = 0;
    celebration.update(delta);
    _service_frame(delta);
    _on_frame(delta);
}

void Main::_service_frame(double delta) {
    if (phase != Phase::SERVICE) return;

    // the service: countdown and arrivals
    time_left -= delta;
    // The frame stops here because _end_day has emptied the cards, reset the station and left the
    // service phase.
    if (time_left <= 0) {
        _end_day();
        return;
    }
    const int slot_count = _slots();
    // Counted afresh at each use: a vlogger spawned first may have taken the last slot.
    auto free_slot = [&] { return int(cards.size()) < slot_count; };
    if (_vlogger_in >= 0) {
        // Held at zero while waiting, since going below would read as no vlogger. std::max returns
        // exactly 0.0 here, so the equality test that follows is reliable.
        _vlogger_in = std::max(0.0, _vlogger_in - delta);
        // A vlogger whose moment has come waits for a free slot; the last seconds do not stop it.
        if (_vlogger_in == 0 && free_slot() && _can_spawn()) {
            _vlogger_in = -1;
            const Json& vlogger = svc.data.customer_type("vlogger");
            // An empty record makes _spawn_customer draw an ordinary customer type instead.
            _spawn_customer(vlogger.empty() ? jsonu::empty_record() : vlogger);
        }
    }
    spawn_timer -= delta;
    // The timer keeps falling below zero while the stall is full, so the next customer comes as
    // soon as a slot is free. No one new arrives in the last seconds.
    if (time_left > svc.data.cfg(defaults::NO_SPAWN_LAST_SECONDS) && spawn_timer <= 0 && free_slot() && _can_spawn()) {
        _spawn_customer();
        // A draw of 6 seconds with a spawn factor of 2 gives 3. The small floor avoids a division
        // by zero.
        spawn_timer = _uniform(svc.data.cfg(defaults::SPAWN_MIN), svc.data.cfg(defaults::SPAWN_MAX)) /
                      std::max(1e-6, env.spawn_mult);
    }
    // at_pasar turns false as soon as the seller sets off, so the panel closes at the start of the
    // way back.
    if (pasar_shown && !stall->at_pasar()) _hide_pasar();

    // the customers, then the woks, then the station, then the picture
    std::vector<CustomerCard*> waiting;
    // Plain pointers are collected first because a card that times out is erased from cards during
    // its own update. They stay valid for this frame, as _gone keeps the removed card alive.
    waiting.reserve(cards.size());
    for (auto& c : cards) waiting.push_back(c.get());
    for (CustomerCard* c : waiting)
        if (phase == Phase::SERVICE && !c->gone()) c->update(delta);
    // A handler may have ended the service during the loop; the woks and the picture must not move
    // on then.
    if (phase != Phase::SERVICE) return;
    for (auto& w : station.wajans) w->update(delta);
    station.update(delta);
    stall->update(delta);
    // After the woks and the station, so the step is judged by this frame's doneness.
    if (guide.active()) _update_guide();
    if (_auto_serve_due) {
        // Cleared before serving, so a dish that becomes ready meanwhile can set it again for the
        // next frame.
        _auto_serve_due = false;
        _auto_serve();
    }
    _update_hud();
    _update_iso();
}

// ---- customers

void Main::_spawn_customer(const Json& forced_type) {
    const GameState& s = svc.state;
    const Json& ctype = forced_type.empty() ? _gen.pick_customer(s.tier, env) : forced_type;
    const Json& tier = svc.data.tier_info(s.tier);
    auto c = std::make_shared<Customer>();
    c->type = text(ctype, "id");
    c->name = svc.data.txt_of(ctype, "name", c->type);
    c->tip_mult = defaults::read(ctype, defaults::TYPE_TIP_MULT);
    c->online = defaults::read(ctype, defaults::TYPE_ONLINE);
    c->changes_order = defaults::read(ctype, defaults::TYPE_CHANGES_ORDER);
    c->fame_bonus = defaults::read_int(ctype, defaults::TYPE_FAME_BONUS);
    c->fame_penalty = defaults::read_int(ctype, defaults::TYPE_FAME_PENALTY);
    c->max_spice = defaults::read_int(tier, defaults::MAX_SPICE);
    c->compact = _compact_cards(defaults::read_int(tier, defaults::CUSTOMER_SLOTS));
    c->order = _gen.make_order(s.tier, ctype, env);
    // A base of 40 with a day factor of 1.5 gives 60 on an ordinary day; a relaxed day multiplies
    // that once more.
    c->patience = defaults::read(ctype, defaults::TYPE_PATIENCE) * env.patience_mult * (relaxed_today ? RELAXED_PATIENCE : 1.0);
    // Fixed on arrival; serving pays this sum as it stands.
    c->price = svc.data.order_price(c->order->toppings, c->order->drink);
    _decorate_customer(*c);

    auto card = std::make_unique<CustomerCard>(svc.data, rng);
    card->setup(c);
    card->serve_requested.subscribe([this](CustomerCard& k) { _on_serve_requested(k); });
    card->timed_out.subscribe([this](CustomerCard& k) { _on_customer_timeout(k); });
    card->order_changed.subscribe([this](CustomerCard& k) { _on_order_changed(k); });
    // A dish may already be waiting when the customer walks in, so the button and the match are
    // set now instead of at the next change in the station.
    card->set_can_serve(station.has_dish() && _cards_serve_button());
    card->set_fits_ready_dish(bool(station.ready_match(*c->order)));
    // The first arrival becomes the guided customer. The hold on its patience lasts until
    // _end_guide lifts it, whether the bowl is served, skipped or cut off by the day's end.
    if (guide.step() == FirstBowlGuide::Step::Wait && guide.card_key() < 0) {
        guide.follow(card->key());
        card->patience_held = true;  // a first bowl takes as long as it takes
    }
    cards.push_back(std::move(card));
    emit cards_changed();
    // Has to follow the push, because _update_guide looks the order up in cards.
    if (guide.active()) _update_guide();
    svc.audio.play("arrive");
    if (c->type == "vlogger") set_feedback(i18n::tr("Food Vlogger datang! Sajikan bintang 3 biar viral."));
}

void Main::_set_cards_can_serve(bool on) {
    for (auto& c : cards) c->set_can_serve(on && _cards_serve_button());
    _refresh_fits();
}

void Main::_refresh_fits() {
    for (auto& c : cards) c->set_fits_ready_dish(!c->gone() && station.ready_match(*c->customer()->order));
}

void Main::_remove_card(CustomerCard& card) {
    // The guided customer leaving unserved (the day's end, the stall closing) ends the guide for
    // today; it comes back on the next day.
    if (guide.active() && card.key() == guide.card_key()) _end_guide(false);
    // Marked first, so that loops still holding a plain pointer to this card skip it.
    card.mark_gone();
    auto it = std::find_if(cards.begin(), cards.end(), [&](const auto& p) { return p.get() == &card; });
    if (it != cards.end()) {
        // The card may be the one announcing right now: it is freed at the next frame.
        _gone.push_back(std::move(*it));
        // The pointer erased here is already empty, so no card is destroyed and the caller's
        // reference stays usable. erase returns the first card to the right of the gap.
        it = cards.erase(it);
        // the cards to its right slide one place left into the gap
        for (; it != cards.end(); ++it) (*it)->slide_left(1);
        emit cards_changed();
    }
}

void Main::_on_order_changed(CustomerCard& card) {
    // A change of order can make a waiting dish fit this customer or stop fitting.
    card.set_fits_ready_dish(bool(station.ready_match(*card.customer()->order)));
    set_feedback(tr_fmt("%s ganti pesanan! Sekarang minta pedas level %d.", card.customer()->name,
                        card.customer()->order->spice));
}

// ---- dishes

void Main::_on_dish_ready(const Dish& dish) {
    svc.audio.play("ready");
    _set_cards_can_serve(true);
    const std::string line = svc.data.line("ready");
    set_feedback(line + " " + tr_fmt("Seblak siap (%s)! Tekan Sajikan pada pelanggan yang pesan.",
                                     Scoring::grade_name(dish.grade)));
    // Serving staff step in once this frame's events are handled.
    if (svc.economy.has_effect("auto_serve")) _auto_serve_due = true;
}

void Main::_on_dish_discarded() {
    // Another wok may still hold a finished dish, so the buttons follow has_dish instead of simply
    // going off.
    _set_cards_can_serve(station.has_dish());
    set_feedback(i18n::tr("Seblak dibuang."));
}

void Main::_auto_serve() {
    if (phase != Phase::SERVICE) return;
    // Collected first because serving erases cards. The match is asked again for each customer,
    // since the one before may have taken the only fitting dish; whoever came first is served
    // first.
    std::vector<CustomerCard*> waiting;
    for (auto& c : cards) waiting.push_back(c.get());
    for (CustomerCard* c : waiting)
        if (!c->gone() && station.ready_match(*c->customer()->order)) _on_serve_requested(*c, true);
}

void Main::_on_serve_requested(CustomerCard& card, bool by_staff) {
    if (phase != Phase::SERVICE || !station.has_dish() || card.gone()) return;
    // Staff skip this check, which applies to the player's own requests only.
    if (!by_staff && !_can_serve_card(card)) return;
    // Holds a share of the customer, so the name, type and order can still be used once the card
    // is removed.
    const CustomerPtr cust = card.customer();
    const Order& order = *cust->order;
    // Taken before scoring, so a wrong serving uses up the dish as well. If no valid dish comes
    // back, nothing is counted and the customer stays.
    const Dish dish = station.take_dish_for(order);
    if (!dish.valid) return;

    ServeResult result = Scoring::score(order, dish, card.patience_ratio(), station.zone);
    const int fame = Scoring::fame_for(result.correct, result.stars, cust->fame_bonus, cust->fame_penalty, env.fame_mult);
    // Both stay zero for a wrong dish, so the sums further down need no second branch.
    int64_t paid = 0, tip = 0;
    std::string text;
    if (result.correct) {
        paid = cust->price;
        tip = Scoring::tip(paid, result.stars, cust->tip_mult * env.tip_mult);
        stats.served_correct += 1;
        stats.stars += result.stars;
        // Kept in thirds: two stars add about 0.67. Wrong servings and walkouts add nothing here
        // but still count as visits in _end_day, which is how they pull the average down.
        stats.sat_sum += result.stars / 3.0;
        text = svc.data.line("serve_" + std::to_string(result.stars)) + "  " +
               tr_fmt("%d/3 bintang. +%s (tip %s)", result.stars, Util::rp(paid + tip), Util::rp(tip));
        if (cust->fame_bonus > 0 && result.stars == 3)
            text += tr_fmt("  %s senang banget! Popularitas +%d", cust->name, fame);
    } else {
        stats.wrong += 1;
        std::string reason;
        // The first reason that applies is the one told: an inedible bowl with a wrong topping is
        // reported by its grade alone.
        if (!result.edible)
            reason = tr_fmt("Seblaknya %s!", Scoring::grade_name(result.grade));
        else if (!result.toppings_ok)
            reason = i18n::tr("Topingnya salah!");
        else if (!result.spice_ok)
            reason = i18n::tr("Level pedasnya salah!");
        else if (!result.style_ok)
            reason = i18n::tr("Gaya seblaknya salah (kuah/nyemek/kering)!");
        else if (!result.drink_ok)
            reason = i18n::tr("Minumannya salah!");
        else
            reason = i18n::tr("Pesanannya salah!");
        text = svc.data.line("wrong") + " " + reason + i18n::tr(" Pelanggan pergi tanpa bayar.");
    }
    set_feedback(text);
    stats.served_total += 1;
    stats.earned += paid + tip;
    stats.tips += tip;
    stats.fame += fame;
    GameState& s = svc.state;
    s.money += paid + tip;
    // Fame cannot drop below zero, so the two stats may differ. With fame 3 and a change of -5,
    // stats.fame takes -5 but fame_applied takes -3. The sum is made in 64 bits and brought back
    // to int range by clamp_int.
    const int fame_before = s.fame;
    s.fame = std::max(0, clamp_int(int64_t(s.fame) + fame));  // an edited save may sit at the top already
    stats.fame_applied += s.fame - fame_before;

    result.customer_type = cust->type;
    result.npc_id = cust->npc_id;
    // These come from the dish, not the order, so listeners to order_served learn what was really
    // handed over.
    result.toppings = dish.toppings;
    result.spice = dish.spice;
    result.style = dish.style;
    result.drink = dish.drink;
    result.paid = paid;
    result.tip = tip;

    // This and the slot search have to come before _remove_card, which takes the card off the list
    // and ends the guide if the card is the guided one.
    const bool guided = guide.active() && card.key() == guide.card_key();
    for (size_t i = 0; i < cards.size(); ++i)
        if (cards[i].get() == &card) celebration.set_serve_slot(int(i));  // where the coins rise from
    _remove_card(card);
    _set_cards_can_serve(station.has_dish());
    // _remove_card has ended the guide without marking it done; this second call is the one that
    // stores guide_done. The feedback is written again to add the closing line.
    if (guided) {
        _end_guide(true);
        set_feedback(text + "  " + i18n::tr("Mangkuk pertamamu tersaji. Sekarang kompornya milikmu!"));
    }
    // Announced once money, fame, stats and cards are settled, so listeners see the finished
    // result. The HUD is refreshed after them.
    svc.events.order_served.announce(result);
    _update_hud();
}

void Main::_on_customer_timeout(CustomerCard& card) {
    if (phase != Phase::SERVICE) return;
    const CustomerPtr cust = card.customer();
    stats.walkouts += 1;
    // The general penalty plus the one of the customer's type: 2 and 3 take off 5.
    const int penalty = int(svc.data.cfg_whole(defaults::FAME_WALKOUT_PENALTY)) + cust->fame_penalty;
    stats.fame -= penalty;
    const int fame_before = svc.state.fame;
    svc.state.fame = std::max(0, clamp_int(int64_t(svc.state.fame) - penalty));
    stats.fame_applied += svc.state.fame - fame_before;
    const std::string line = svc.data.line("walkout");
    // The line may have a place for the name; if it has none, the name goes in front.
    if (line.find("%s") != std::string::npos)
        set_feedback(i18n::fill(line, {cust->name}));
    else
        set_feedback(cust->name + ": " + line);
    _remove_card(card);
    svc.events.customer_left.announce(*cust);
}

// ---- closing the day

void Main::_end_day() {
    GameState& s = svc.state;
    // Ended as not done, so the guide is due again the next day.
    if (guide.active()) _end_guide(false);
    // Changed before the clearing below, so handlers that test for SERVICE ignore whatever the
    // clearing sets off.
    phase = Phase::SUMMARY;
    time_left = 0;
    while (!cards.empty()) _remove_card(*cards.front());  // neither served nor walk-outs
    station.reset();
    // A staff serving still pending is dropped; left set, it would fire in the first service frame
    // of the next day.
    _auto_serve_due = false;
    _away = false;
    station.set_away(false);
    stall->set_walk_enabled(false);
    stall->reset_seller();
    _hide_pasar();
    if (bag_overlay.visible) _close_bag();
    pause_overlay.visible = false;
    // _process returns at once while paused, so a pause left on would also freeze the screens
    // after the service.
    paused = false;

    const int visits = stats.served_total + stats.walkouts;
    // Five servings with a sat_sum of 3.0 and one walkout give 100 * 3.0 / 6 = 50. A day without
    // visits gets 0 and avoids the division.
    stats.satisfaction = visits > 0 ? int(round_half_away(100.0 * stats.sat_sum / visits)) : 0;
    // Kept because s.day moves on before the record and the summary are made.
    const int day_done = s.day;
    svc.events.day_ended.announce(stats);
    // Copied after day_ended has been announced, so quests completed by its listeners are
    // included, and before the level-up gets to work on the quests.
    std::vector<Json> completed = svc.quests.completed_today;
    const EndOfDayResult result = svc.economy.end_of_day();
    s.day = clamp_int(int64_t(s.day) + 1);  // stays at the top rather than wrapping below zero
    s.in_service = false;
    // Compared with the index after the level-up, since a new level need not bring a new title.
    const int title_before = ranking.title_index(s.level);
    const int new_level = svc.quests.try_level_up();
    _title_up = ranking.title_index(s.level) > title_before;
    celebration.clear();  // the summary has its own moments
    leaderboard.submit(s.fame);
    // The day number is that of the day just finished, while fame, level and tier are as they
    // stand after the economy and the level-up. It goes in before the save, so the record is
    // stored with the day it describes.
    s.history.push_back(DayRecord{day_done, stats.earned, stats.tips, stats.served_correct, stats.wrong, stats.walkouts,
                                  stats.satisfaction, s.fame, s.level, s.tier, relaxed_today});
    svc.saves.save_game();
    emit phase_changed();
    _show_summary(Summary{day_done, std::move(completed), new_level, result, stats, _title_up, relaxed_today});
}

void Main::_close_early() {
    paused = false;
    if (phase == Phase::SERVICE) _end_day();
}

void Main::_on_summary_next() {
    summary_overlay.visible = false;
    _show_prep();
    emit overlays_changed();
    emit phase_changed();
}

// ---- the market trip

void Main::_on_left_stove() {
    if (phase != Phase::SERVICE) return;
    _set_away(true);
    set_feedback(i18n::tr("Kamu pergi dari kompor. Wajan tetap masak dan pelanggan menunggu!"));
}

void Main::_on_seller_arrived(const std::string& spot) {
    if (phase != Phase::SERVICE) return;
    // A stop anywhere else arrives with an empty spot and changes nothing, so the seller still
    // counts as away.
    if (spot == "stove") {
        _set_away(false);
        set_feedback(i18n::tr("Kembali di kompor. Ayo masak lagi!"));
    } else if (spot == "pasar") {
        _show_pasar();
    }
}

void Main::_set_away(bool on) {
    _away = on;
    station.set_away(on);
    // Works the cards' buttons out again now that the new away value is in place.
    _set_cards_can_serve(station.has_dish());
}

void Main::_show_pasar() {
    const GameState& s = svc.state;
    // The overlay being built before this call is remembered and put back at the end, so a build
    // already under way carries on in its own overlay.
    Overlay* was = _building;
    _building = &pasar_panel;
    // The whole panel is rebuilt on each call. _on_buy_pasar relies on this to show the new stock,
    // the money left and which goods can still be paid for.
    Entry& body = pasar_panel.clear();
    // Everything of a trip is in view at once: the title, the money and the way back share the
    // top line, and the goods share the height that is left.
    Entry& head = _add_row(body);
    _add_label(head, _pasar_title(), 36, colors::ACCENT);
    _add_label(head, i18n::tr_fmt("Uang: %s", Util::rp(s.money)), 26).share = true;
    Entry& back = _add_button(head, i18n::tr("Balik ke Kompor"), [this] { stall->walk_home(); });
    back.min_height = 70;
    back.size = 26;
    const std::string deal = svc.economy.pasar_deal();
    const Json& deal_rec = svc.data.topping(deal);
    const std::string deal_name = svc.data.txt_of(deal_rec, "name", deal);
    _add_label(body,
               i18n::tr_fmt("Harga normal, tanpa ongkir. Diskon hari ini: %s -%d%%", deal_name,
                            round_half_away(100.0 * svc.data.cfg(defaults::PASAR_DEAL_DISCOUNT))),
               22, colors::GOOD);
    const std::vector<const Json*> goods = _pasar_toppings();
    Entry& grid = body.add(Entry::Kind::Grid);
    // Up to five goods share one row of five columns, six to eight take two rows of four, and more
    // return to five: twelve goods fill three rows.
    grid.columns = goods.size() <= 5 ? 5 : goods.size() <= 8 ? 4 : 5;
    grid.fill = true;
    if (goods.empty()) _add_label(body, i18n::tr("Belum ada barang yang kamu butuhkan di lapak ini."), 24);
    for (const Json* t : goods) {
        // The button's handler keeps its own copy of the id, as it runs long after this loop is
        // over.
        const std::string id = text(*t, "id");
        const std::string name = svc.data.txt_of(*t, "name", id);
        const int64_t price = svc.economy.pasar_cost(id);
        // today's deal wears its "DISKON" as a badge on the tile, so even a long name keeps its price in view
        Entry& b = _add_button(grid, i18n::tr_fmt("%s (%d)\n+%d  %s%s", name.empty() ? id : name, s.stock(id),
                                                   svc.economy.pack_size(), Util::rp(price), std::string()),
                               [this, id] { _on_buy_pasar(id); });
        b.kind = Entry::Kind::Tile;
        b.icon = id;
        if (id == deal) b.badge = i18n::tr("DISKON");
        b.size = 22;
        b.enabled = s.money >= price;
    }
    const std::string hint = _pasar_hint();
    if (!hint.empty()) _add_label(body, hint, 22, "#90caf9");
    pasar_shown = true;
    pasar_panel.visible = true;
    _building = was;
    emit overlays_changed();
}

void Main::_hide_pasar() {
    // Called at opening, at closing and on leaving the market; when nothing is shown it emits
    // nothing.
    if (!pasar_shown && !pasar_panel.visible) return;
    pasar_shown = false;
    pasar_panel.visible = false;
    emit overlays_changed();
}

void Main::_on_buy_pasar(const std::string& id) {
    // The panel stays up until the next service frame after the seller sets off, so a late press
    // has to be refused here.
    if (phase != Phase::SERVICE || !stall->at_pasar()) return;
    if (svc.economy.buy_stock(id, "pasar")) {
        svc.audio.play("buy");
        stall->set_carrying(true);
        station.refresh_stock();
        _update_hud();
    }
    // Rebuilt even if the purchase was refused, so the tiles match the current money and stock.
    _show_pasar();
}

std::string Main::_pasar_title() { return i18n::tr("Pasar"); }

std::vector<const Json*> Main::_pasar_toppings() { return svc.data.toppings_for_tier(svc.state.tier); }

std::string Main::_pasar_hint() { return ""; }

// ---- the stall picture

void Main::_update_iso() {
    StallState st;
    if (phase == Phase::SERVICE) {
        for (auto& c : cards) st.customers.push_back({c->customer()->type, c->patience_ratio()});
        for (auto& w : station.wajans) st.pots.push_back(int(w->state));
        st.viral = viral_today;
    } else {
        // Outside service no wok is read: each stove is shown in state 0, and a negative count is
        // taken as none.
        st.pots.assign(size_t(std::max(0, svc.economy.stoves())), 0);
    }
    // In service the weather comes from the copy made at opening; otherwise it comes from the
    // quests' current environment.
    const DayEnv& e = phase == Phase::SERVICE ? env : (svc.quests.active_environment());
    st.rain = std::find(e.ids.begin(), e.ids.end(), "hujan_deras") != e.ids.end();
    st.blackout = std::find(e.ids.begin(), e.ids.end(), "mati_lampu") != e.ids.end();
    // Called on each service frame; the classic stall ignores a state that looks the same as the
    // one drawn.
    stall->set_state(st);
}

// ---- the guided first bowl

bool Main::_guide_due() const {
    if (!offer_guide) return false;
    const Json& set = svc.state.settings;
    // A stored boolean decides. A value of another type counts as absent and falls through to the
    // day test.
    if (jsonu::has(set, "guide_done") && set["guide_done"].is_boolean()) return !set["guide_done"].get<bool>();
    return svc.state.day <= 1;  // an older save: a game past its first day knows how to cook
}

std::string Main::_guide_line() const {
    using S = FirstBowlGuide::Step;
    switch (guide.step()) {
    case S::Off: return "";
    case S::Wait:
        return i18n::tr("Pelanggan pertamamu segera datang. Ikuti lingkaran kuning: kita masak mangkuk pertama bersama!");
    case S::Topping:
        return guide.take_back()
                   ? i18n::tr_fmt("%s tidak dipesan. Ketuk sekali lagi untuk mengeluarkannya.", station.name_of(guide.target()))
                   : i18n::tr_fmt("Ketuk %s: pelanggan memesannya.", station.name_of(guide.target()));
    case S::Chili: {
        if (guide.take_back()) return i18n::tr("Cabainya kebanyakan. Tekan -1 untuk mengurangi.");
        // Looked up by key, as the guide does not keep the order. Without a matching card the text
        // shows level 0.
        const CustomerCard* c = nullptr;
        for (const auto& k : cards)
            if (k->key() == guide.card_key()) c = k.get();
        return i18n::tr_fmt("Ketuk Cabai sekali untuk tiap level pedas: pesanannya pedas %d.",
                            c ? c->customer()->order->spice : 0);
    }
    case S::Cook: return i18n::tr("Mangkuknya sudah sesuai pesanan. Tekan Masak!");
    case S::Stir: return i18n::tr("Putar jarimu di atas wajan untuk mengaduk sampai bar masuk zona hijau.");
    case S::Lift: return i18n::tr("Zona hijau! Tekan Angkat! sekarang.");
    case S::Serve: return i18n::tr("Seblaknya siap. Tekan Sajikan di kartu pelanggan.");
    }
    return "";
}

void Main::_update_guide() {
    // Stays null when the guided card is absent or gone, which puts the guide back to Wait.
    const Order* order = nullptr;
    for (const auto& c : cards)
        if (c->key() == guide.card_key() && !c->gone()) order = c->customer()->order.get();
    // The line is written on a change only; writing it each frame would wipe out the messages of
    // other handlers.
    if (guide.update(order, station)) {
        set_feedback(_guide_line());
        emit guide_changed();
    }
}

void Main::_end_guide(bool done) {
    // Must run before finish, which sets the key back to -1 so that no card could be found by it.
    for (auto& c : cards)
        if (c->key() == guide.card_key()) c->patience_held = false;
    guide.finish();
    // Stored with the settings, written by the day's closing save like everything of the day.
    if (done) svc.state.settings["guide_done"] = true;
    emit guide_changed();
}

void Main::skip_guide() {
    if (!guide.active()) return;
    // Skipping is stored as done, so the guide does not return on later days. The customer stays,
    // and patience starts to run from here.
    _end_guide(true);
    set_feedback(i18n::tr("Panduan dilewati. Selamat berjualan!"));
}
