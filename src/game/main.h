#pragma once
// Main: the game screen's controller — the day cycle that drives play.
//
// There is one game screen; everything the player does between opening the app and closing it
// passes through here. Main starts the game (load, or a new game), opens a service day with its
// environment, brings customers on their timers, serves dishes and settles the day, then hands
// over to the summary and back to preparation. Time only comes in through _process(delta), the
// one frame driver: the window calls it every frame, the simulator and the tests call it with a
// fixed step, so a whole day runs in milliseconds.
//
// The 3D world screen is a subclass: the operations marked as hooks are virtual and called at
// fixed moments, so it can replace or extend them while the day cycle stays the same. The
// trade-off: the screen's own drawing lives elsewhere (the views bind to this controller), and
// Main exposes plain state and small events rather than widgets.

#include <QObject>
#include <QString>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/celebration.h"
#include "game/cooking_station.h"
#include "game/station_panel.h"
#include "game/customer_card.h"
#include "game/first_bowl_guide.h"
#include "game/menu.h"
#include "game/online_leaderboard.h"
#include "game/order_gen.h"
#include "game/quest_list.h"
#include "game/ranking.h"
#include "core/records.h"
#include "core/rng.h"
#include "game/stall_picture.h"
#include "services/economy.h"
#include "services/quest_manager.h"
#include "services/save_manager.h"

struct Services;

class Main : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString feedback READ feedback NOTIFY feedback_changed)

public:
    enum class Phase { PREP, SERVICE, SUMMARY };

    // What the day summary shows of the day just played.
    struct Summary {
        int day_done = 0;
        std::vector<Json> completed;  // quests completed that day
        int new_level = 0;            // 0: no level gained
        EndOfDayResult result;
        DayStats stats;
        bool title_up = false;
        bool relaxed = false;  // the day was played in the relaxed mode
    };

    explicit Main(Services& services, QObject* parent = nullptr);
    ~Main() override;

    // Start-up: load the save or start a new game, apply the settings, show the preparation hub.
    // Separate from the constructor so a subclass's hooks are in place when it runs.
    void start(uint64_t seed = 0);  // 0 seeds from entropy

    // The one frame driver: everything that moves during service moves here.
    void _process(double delta);
    // Every frame that is not paused, in every phase, after the service update (the stall
    // picture has already moved during service). The world screen runs its street here.
    virtual void _on_frame(double) {}

    // ---- the day cycle
    void _new_game();
    void _apply_settings();
    virtual void _start_day();
    void _spawn_customer(const Json& forced_type = jsonu::empty_record());
    virtual void _on_dish_ready(const Dish& dish);
    void _on_dish_discarded();
    void _auto_serve();
    virtual void _on_order_changed(CustomerCard& card);
    virtual void _on_serve_requested(CustomerCard& card, bool by_staff = false);
    virtual void _on_customer_timeout(CustomerCard& card);
    void _set_cards_can_serve(bool on);
    void _refresh_fits();  // which cards the ready dishes fit
    virtual void _remove_card(CustomerCard& card);
    virtual void _end_day();
    void _close_early();
    void _on_summary_next();

    // ---- the market trip
    virtual void _on_left_stove();
    virtual void _on_seller_arrived(const std::string& spot);
    void _set_away(bool on);
    void _show_pasar();
    void _hide_pasar();
    virtual void _on_buy_pasar(const std::string& id);
    virtual std::string _pasar_title();
    virtual std::vector<const Json*> _pasar_toppings();
    virtual std::string _pasar_hint();

    // ---- hooks the world screen overrides
    virtual void _build_layout();
    virtual void _update_hud();
    virtual void _update_iso();
    virtual void _finish_prep();
    virtual void _show_prep();
    virtual void _show_summary(const Summary& s);
    // One page of "Cara Bermain": its title and body (Indonesian sources).
    struct TutorialPage {
        const char* title;
        const char* body;
    };
    // The pages this screen teaches; the world screen has its own.
    virtual std::span<const TutorialPage> _tutorial_pages() const;
    void _show_tutorial(int page);  // one page of those, with the buttons to move between them
    virtual bool _can_spawn() { return true; }
    virtual bool _compact_cards(int slot_count) { return slot_count >= 5; }
    virtual void _decorate_customer(Customer&) {}
    virtual bool _cards_serve_button() { return !_away; }
    virtual bool _can_serve_card(CustomerCard&) { return !_away; }

    // ---- the screen shell: overlays, pause, sound, the back button
    Entry& _open_prep();
    void _pause();
    void _resume();
    void _toggle_sound();
    bool sound_on() const;
    // The phone's back button (Escape on a desktop). Returns false when the app should quit.
    virtual bool back_pressed();
    // The app went to the background or lost focus.
    void app_deactivated();

    // Every overlay and panel drawn as an entry tree, in drawing order (the views find them by name).
    virtual std::vector<Overlay*> overlays();

    // builders: each adds its entry at the end of the given column or row of the overlay being built
    Entry& _add_label(Entry& parent, const std::string& text, int size = 28, const char* color = colors::TEXT);
    Entry& _add_button(Entry& parent, const std::string& text, std::function<void()> action = {});
    Entry& _add_row(Entry& parent);
    Entry& _row_button(Entry& row, const std::string& text, std::function<void()> action = {});
    void _clear(Entry& container) { container.clear(); }
    Entry& _menu_grid(Entry& body);
    Entry& _menu_tile(Entry& grid, const std::string& text, const std::string& icon_id, std::function<void()> action);
    void _style_hero(Entry& button, const std::string& icon_id);
    void _paint_button(Entry& button, const std::string& colour);
    Entry& _add_slider(Entry& parent, const std::string& label, const std::string& key);
    Entry& _add_switch(Entry& parent, const std::string& label, bool on, std::function<void(bool)> toggle);
    // A shop card: the icon, the name in its state's colour (its first label), then what the
    // caller adds — the effect line, the price pill and the buy button.
    Entry& _add_card(Entry& parent, const std::string& icon_id, const std::string& name, const char* colour);
    // The overlay the builders add actions to (a subclass builds its own overlays with them).
    Overlay* _building_overlay() const { return _building; }
    void _set_building(Overlay* o) { _building = o; }
    // Presses an entry of an overlay, as the view reports it (value: a slider's or switch's new value).
    bool activate(Overlay& overlay, int action, double value = 0);
    bool release(Overlay& overlay, int action, double value);  // a slider let go

    // ---- the preparation screens
    void _show_character_select();
    void _choose_gender(const std::string& g);
    void _finish_tutorial();
    void _show_settings();
    void _set_lang(const std::string& lang);
    void _set_screen(const std::string& screen);
    void _on_reset_pressed(Entry& button);
    void _show_ranking();
    // The history of settled days: charts of the last `last` days (0: all), the best day, totals.
    void _show_history(int last = 7);
    // The history screen made ahead, hidden, while the hub waits: a tap on its tile then only
    // shows it. The day's start lets it go (the service day has no use for it).
    void _history_ahead();
    void _release_history();
    void _set_text_scale(double scale);
    void _rank_news(Entry& body);

    // ---- the shop menus
    void _show_stock();
    void _on_buy_stock(const std::string& id);
    void _show_upgrades();
    void _on_buy_upgrade(const std::string& id);
    void _show_move();
    void _on_move();
    void _show_staff();
    void _on_hire(const std::string& id);
    void _on_fire(const std::string& id);
    void _on_buy_promo();
    void _show_branches();
    void _on_buy_branch(const std::string& id);

    // ---- the bag
    void _show_bag();
    virtual std::string _bag_hint();  // hook: the line on the way to the market during service
    Entry& _bag_card(Entry& grid, const std::string& id, const std::string& label, int count, bool low);
    void _close_bag();

    // ---- the guided first bowl
    // Whether the coming day guides its first bowl: offered by the window (the simulator and the
    // headless tests play without it), not yet done or skipped. A save from before the guide
    // existed counts it as done once the game is past its first day.
    bool _guide_due() const;
    void _update_guide();              // after every frame of a guided day: the next step and its line
    void _end_guide(bool done);        // done: the guided customer was served (or the guide skipped)
    void skip_guide();                 // the player's "Lewati panduan"
    std::string _guide_line() const;

    // ---- pause: nothing of the day moves while paused
    void set_paused(bool on) { paused = on; }

    // ---- saves that fail: told once per kind until a save succeeds again
    void _on_save_failed(SaveManager::SaveError why);
    static std::string save_error_text(SaveManager::SaveError why, const std::string& folder);

    // ---- the feedback line
    QString feedback() const { return _feedback; }
    void set_feedback(const std::string& text);

    // ---- state (the screens and the world read it)
    Services& svc;
    Phase phase = Phase::PREP;
    Rng rng;                 // the day's draws and the order generator's
    OrderGen _gen;
    double time_left = 0;    // seconds left in the service day
    double spawn_timer = 0;  // seconds to the next ordinary customer; may run below zero
    DayEnv env;
    DayStats stats;
    bool viral_today = false;
    bool relaxed_today = false;  // the day is played in the relaxed mode (set when it starts)
    static constexpr double RELAXED_PATIENCE = 1.5;  // the relaxed mode's patience factor
    double _vlogger_in = -1;  // seconds to the food vlogger; -1: none due today
    bool _away = false;       // the seller has left the stove
    bool _title_up = false;   // the last level-up brought a new title
    bool paused = false;
    bool pasar_shown = false;  // the market panel is up (else the quest list)
    Summary summary;

    // the four overlays, in drawing order
    Overlay prep_overlay{"prep"};
    Overlay summary_overlay{"summary"};
    Overlay pause_overlay{"pause"};
    Overlay bag_overlay{"bag"};
    Overlay pasar_panel{"pasar"};  // the market panel in the right column (not an overlay)
    // the history screen: a preparation screen of its own, so that it can wait built ahead
    Overlay history_overlay{"history"};
    bool _at_prep_home = false;
    std::string _prep_note;     // shown once at the top of the next hub
    std::string _prep_warning;  // shown once at the top of the next preparation screen, in red
    bool _reset_armed = false;  // the reset was pressed once
    int _tutorial_page = 0;
    int _history_range = 7;     // the days the history screen shows; 0: all
    // Builds the history screen of the last `last` days into history_overlay; a tree the same as
    // the one it holds keeps its revision, so the view keeps what it made of it.
    void _fill_history(int last, bool with_warning);

    // the HUD line
    std::string hud_day, hud_level, hud_money, hud_fame, hud_time;

    CookingStation station;
    FirstBowlGuide guide;
    bool offer_guide = false;  // the window sets it: a new player's first day guides the first bowl
    std::unique_ptr<StationPanel> panel;  // the station's classic layout; the world installs its drawer
    std::unique_ptr<StallPicture> stall;  // the classic isometric stall; the world installs its own
    QuestList quests;                     // the quest panel's model, refreshed with the hub and summary
    Celebration celebration;              // a serve's coins and stars, the money count, quest toasts
    Ranking ranking;
    OnlineLeaderboard leaderboard;
    std::vector<std::unique_ptr<CustomerCard>> cards;  // waiting customers, left to right

    void install_stall(std::unique_ptr<StallPicture> picture);

signals:
    void feedback_changed();
    void hud_changed();
    void overlays_changed();
    void quit_requested();
    void language_changed();
    void accessibility_changed();  // colour-safe cues, text size or reduced motion changed
    void cards_changed();
    void guide_changed();  // the guided first bowl's step, its target or its end
    void phase_changed();
    void stall_changed();  // another stall picture was installed
    // The player chose the other screen in the settings ("classic" or "world"); the window
    // opens it in this one's place, on the same save.
    void screen_chosen(const QString& screen);

private:
    void _connect_stall();
    void _free_gone_cards() { _gone.clear(); }
    void _service_frame(double delta);
    int _slots() const;
    double _uniform(double a, double b);  // a uniform real between a and b from rng

    struct HudKey {
        int day = 0, level = 0, qp = 0;
        int64_t money = 0;
        int fame = 0, tier = 0;
        bool service = false;
        long long clock = -1;  // the whole seconds shown, -1 outside service
        std::string lang;
        bool operator==(const HudKey&) const = default;
    };
    HudKey _hud_key;               // what the HUD texts were last made from
    Overlay* _building = nullptr;  // the overlay the builders add actions to
    int _action(Overlay::Action a);
    std::vector<std::unique_ptr<CustomerCard>> _gone;  // removed cards, freed at the next frame
    bool _auto_serve_due = false;  // a dish became ready with serving staff hired
    std::vector<SaveManager::SaveError> _save_errors_told;  // since the last save that worked
    int _h_save_failed = 0, _h_saved = 0;
    QString _feedback;
};
