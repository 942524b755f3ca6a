#pragma once
// WorldMain: the street screen's controller — the day cycle of Main played in the 3D alley.
//
// The whole day cycle, the preparation hub, the menus, the summary, the pause and the bag stay
// Main's; this screen replaces the layout and overrides the hooks Main calls at fixed moments.
// Instead of the isometric picture the seller walks through a StreetWorld (installed in the stall
// picture's slot, so every call the day cycle makes on the picture reaches the street), steered
// by a stick or the keys, and acts with one round button whose label follows the nearest thing in
// reach. The cooking station lives in a side panel that opens at the stove and folds into a
// narrow column of wok buttons. Going to the market means closing the stall at the alley's gate.
// Customers get a figure in the alley with their order as a bubble; some of them are named
// regulars whose friendship grows when they are served well.
//
// It is a view-model like the rest of the game: no Qt Quick type appears here. The view feeds in
// plain input (a stick vector, keys held and pressed, button presses) and binds to the typed
// properties below; everything a rule decides is tested headless through _process.
//
// Properties for the view (the canvas is 1080 high, 1920 to 2520 wide as the view sets it with
// canvas_width; every rectangle is in its pixels):
//   layout (layout_changed): top_bar_rect, panel_rect (open or folded width), cards_rect (its right
//     edge follows the panel), quests_rect, pasar_rect, wok_strip_rect, message_rect, stick_rect,
//     action_rect (moves left while the panel is folded)
//   visibility (view_changed): stick_visible, action_visible, wok_strip_visible, message_visible,
//     quests_visible, pasar_visible, bag_button_visible, pause_button_visible, cooking_open,
//     folded, station_visible (the drawer in the panel), mini_visible (the folded column),
//     fold_text ("»" or "«"), panel_title ("Kompor", "" while folded)
//   top bar (world_hud_changed): day_text, time_text (the 16:00–22:00 clock in service),
//     money_text, fame_text, level_text, qp_ratio (0..1)
//   action button (action_changed): action_label ("" shows the idle button), action_icon,
//     action_color
//   woks (woks_changed): wok_strip — a list of {label, color, doneness}; mini_woks — a list of
//     {label, doneness, button, button_color}, one per wok
//   fade_opacity (fade_changed): the black layer over the street after a map change, 1 → 0
//   world, drawer: the StreetWorld and the cooking station's drawer view-model
// The message line is Main's feedback; the gate question is the overlay "gate" in overlays().
//
// The operations are spread by concern: world_main.cpp (creation, layout, HUD, input, action
// button, the frame), world_main_cooking.cpp (the cooking panel, the folded column, the wok
// strip), world_main_trip.cpp (the day's start and end, the gate, the market, the stall
// signature, the tutorial) and world_main_serve.cpp (customers, serving, regulars).

#include <QRectF>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/rng.h"
#include "game/main.h"
#include "game/station_drawer.h"
#include "game/world/npc_book.h"
#include "game/world/street_world.h"

class WorldMain : public Main {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    // layout
    Q_PROPERTY(QRectF top_bar_rect READ top_bar_rect NOTIFY layout_changed)
    Q_PROPERTY(QRectF panel_rect READ panel_rect NOTIFY layout_changed)
    Q_PROPERTY(QRectF cards_rect READ cards_rect NOTIFY layout_changed)
    Q_PROPERTY(QRectF quests_rect READ quests_rect NOTIFY layout_changed)
    Q_PROPERTY(QRectF pasar_rect READ pasar_rect NOTIFY layout_changed)
    Q_PROPERTY(QRectF wok_strip_rect READ wok_strip_rect NOTIFY layout_changed)
    Q_PROPERTY(QRectF message_rect READ message_rect NOTIFY layout_changed)
    Q_PROPERTY(QRectF stick_rect READ stick_rect NOTIFY layout_changed)
    Q_PROPERTY(QRectF action_rect READ action_rect NOTIFY layout_changed)
    Q_PROPERTY(double canvas_width READ canvas_width WRITE set_canvas_width NOTIFY layout_changed)
    // visibility
    Q_PROPERTY(bool stick_visible READ stick_visible NOTIFY view_changed)
    Q_PROPERTY(bool action_visible READ action_visible NOTIFY view_changed)
    Q_PROPERTY(bool wok_strip_visible READ wok_strip_visible NOTIFY view_changed)
    Q_PROPERTY(bool message_visible READ message_visible NOTIFY view_changed)
    Q_PROPERTY(bool quests_visible READ quests_visible NOTIFY view_changed)
    Q_PROPERTY(bool pasar_visible READ pasar_visible NOTIFY view_changed)
    Q_PROPERTY(bool bag_button_visible READ bag_button_visible NOTIFY view_changed)
    Q_PROPERTY(bool pause_button_visible READ pause_button_visible NOTIFY view_changed)
    Q_PROPERTY(bool cooking_open READ cooking_open NOTIFY view_changed)
    Q_PROPERTY(bool folded READ folded NOTIFY view_changed)
    Q_PROPERTY(bool station_visible READ station_visible NOTIFY view_changed)
    Q_PROPERTY(bool mini_visible READ mini_visible NOTIFY view_changed)
    Q_PROPERTY(QString fold_text READ fold_text NOTIFY view_changed)
    Q_PROPERTY(QString panel_title READ panel_title NOTIFY view_changed)
    // the top bar
    Q_PROPERTY(QString day_text READ day_text NOTIFY world_hud_changed)
    Q_PROPERTY(QString time_text READ time_text NOTIFY world_hud_changed)
    Q_PROPERTY(QString money_text READ money_text NOTIFY world_hud_changed)
    Q_PROPERTY(QString fame_text READ fame_text NOTIFY world_hud_changed)
    Q_PROPERTY(QString level_text READ level_text NOTIFY world_hud_changed)
    Q_PROPERTY(double qp_ratio READ qp_ratio NOTIFY world_hud_changed)
    // the action button
    Q_PROPERTY(QString action_label READ action_label NOTIFY action_changed)
    Q_PROPERTY(QString action_icon READ action_icon NOTIFY action_changed)
    Q_PROPERTY(QString action_color READ action_color NOTIFY action_changed)
    // woks
    Q_PROPERTY(QVariantList wok_strip READ wok_strip NOTIFY woks_changed)
    Q_PROPERTY(QVariantList mini_woks READ mini_woks NOTIFY woks_changed)
    // the map change
    Q_PROPERTY(double fade_opacity READ fade_opacity NOTIFY fade_changed)
    // the parts
    Q_PROPERTY(StreetWorld* world READ street CONSTANT)
    Q_PROPERTY(StationDrawer* drawer READ drawer CONSTANT)

public:
    // The canvas is 1080 high and 1920 wide at 16:9; a wider phone widens it up to 21:9 and the
    // parts at the right edge and in the middle move with it.
    static constexpr double CANVAS_W = 1920.0, CANVAS_H = 1080.0, CANVAS_MAX_W = 2520.0;
    static constexpr double PANEL_W = 800.0;  // the open cooking panel
    static constexpr double MINI_W = 230.0;   // the folded panel
    static constexpr double FADE_SECONDS = 0.45;
    static constexpr double STICK_DEAD = 0.1;  // a stick shorter than this lets the keys steer
    static constexpr double REOPEN_SPAWN = 2.0;  // seconds to the first customer after reopening

    // world_seed: the street's own draws (0: from entropy).
    explicit WorldMain(Services& services, QObject* parent = nullptr, uint64_t world_seed = 0);
    ~WorldMain() override;

    // ---- what the view feeds in
    Q_INVOKABLE void set_stick(double x, double y);
    // A key went down or up (Qt::Key values); a fresh press of E, Space or Enter acts.
    Q_INVOKABLE void key_down(int key, bool autorepeat = false);
    Q_INVOKABLE void key_up(int key);
    Q_INVOKABLE void press_action();  // the round action button
    Q_INVOKABLE void open_cooking() { _open_cooking(); }
    Q_INVOKABLE void close_cooking() { _close_cooking(); }
    Q_INVOKABLE void toggle_fold() { _toggle_fold(); }
    Q_INVOKABLE void mini_pressed(int wok) { _mini_pressed(wok); }
    Q_INVOKABLE void toggle_quests();
    bool back_pressed() override;
    std::vector<Overlay*> overlays() override;

    // ---- properties
    double canvas_width() const { return _canvas_w; }
    void set_canvas_width(double w);
    // The top bar grows with the player's text size; the panels and the cards start below it
    // (96 at the ordinary size).
    double top_edge() const;
    QRectF top_bar_rect() const { return {0, 0, _canvas_w, top_edge() - 16}; }
    QRectF panel_rect() const;
    QRectF cards_rect() const;
    QRectF quests_rect() const { return {_canvas_w - 450, top_edge(), 434, CANVAS_H - 300 - top_edge()}; }
    QRectF pasar_rect() const { return {_canvas_w - 660, top_edge(), 644, CANVAS_H - 260 - top_edge()}; }
    QRectF wok_strip_rect() const { return {_canvas_w / 2 - 330, CANVAS_H - 112, 660, 96}; }
    QRectF message_rect() const { return {_canvas_w / 2 - 620, CANVAS_H - 200, 1240, 78}; }
    QRectF stick_rect() const { return {40, CANVAS_H - 40 - 300, 300, 300}; }
    QRectF action_rect() const;
    bool stick_visible() const { return _view.stick; }
    bool action_visible() const { return _view.action; }
    bool wok_strip_visible() const { return _view.strip; }
    bool message_visible() const { return _view.message; }
    bool quests_visible() const { return _view.quests; }
    bool pasar_visible() const { return pasar_shown; }
    bool bag_button_visible() const { return _view.service; }
    bool pause_button_visible() const { return _view.service; }
    bool cooking_open() const { return _cooking_open; }
    bool folded() const { return _cooking_open && _folded; }
    bool station_visible() const { return _cooking_open && !_folded; }
    bool mini_visible() const { return _cooking_open && _folded; }
    QString fold_text() const { return folded() ? QStringLiteral("«") : QStringLiteral("»"); }
    QString panel_title() const;
    QString day_text() const { return QString::fromStdString(hud_day); }
    QString time_text() const { return QString::fromStdString(_time_text); }
    QString money_text() const { return QString::fromStdString(hud_money); }
    QString fame_text() const { return QString::fromStdString(hud_fame); }
    QString level_text() const { return QString::fromStdString(_level_text); }
    double qp_ratio() const { return _qp_ratio; }
    QString action_label() const { return QString::fromStdString(_look.label); }
    QString action_icon() const { return QString::fromStdString(_look.icon); }
    QString action_color() const { return QString::fromStdString(_look.color); }
    QVariantList wok_strip() const;
    QVariantList mini_woks() const;
    double fade_opacity() const { return _fade; }
    StreetWorld* street() const { return world; }
    StationDrawer* drawer() const { return _drawer; }

    // ---- hooks of Main
    void _build_layout() override;
    void _update_hud() override;
    void _update_iso() override;
    void _finish_prep() override;
    void _on_frame(double delta) override;
    void _start_day() override;
    void _end_day() override;
    std::span<const TutorialPage> _tutorial_pages() const override;
    void _on_left_stove() override;
    void _on_seller_arrived(const std::string& spot) override;
    bool _can_spawn() override { return !_stall_closed; }
    std::string _pasar_title() override;
    std::vector<const Json*> _pasar_toppings() override;
    std::string _pasar_hint() override;
    void _on_buy_pasar(const std::string& id) override;
    bool _compact_cards(int) override { return true; }
    bool _cards_serve_button() override;
    bool _can_serve_card(CustomerCard& card) override;
    void _decorate_customer(Customer& c) override;
    void _remove_card(CustomerCard& card) override;
    void _on_order_changed(CustomerCard& card) override;
    void _on_dish_ready(const Dish& dish) override;
    void _on_serve_requested(CustomerCard& card, bool by_staff = false) override;
    void _on_customer_timeout(CustomerCard& card) override;

    // ---- the action button and input
    struct ActionLook {
        std::string label, icon, color;
        bool operator==(const ActionLook&) const = default;
    };
    static std::string _action_label(const StreetWorld::Interaction& it, bool dish_ready);
    static ActionLook _action_look(const StreetWorld::Interaction& it, bool dish_ready);
    void _on_action();
    Vec2d _steering() const;  // the stick, or the keys when the stick is in its dead zone
    bool _blocked() const;    // the panel open unfolded, the bag or the pause covers the street

    // ---- the cooking panel
    void _open_cooking();
    void _close_cooking();
    void _toggle_fold();
    void _set_fold(bool on);
    void _build_mini();
    void _update_mini();
    void _mini_pressed(int wok);
    void _update_wok_strip();

    // ---- the top bar
    std::string _clock() const;
    int _clock_minutes() const;  // minutes since midnight on the street's clock

    // ---- the market trip and the gate
    void _on_map_changed(const std::string& map);
    void _on_gate_blocked();
    void _close_stall_and_go();
    void _close_stall();
    void _reopen_stall();
    void _hide_gate();
    std::string _stall_signature() const;
    const Json& _current_stall() const;  // the market stall the seller stands at, or an empty record

    // ---- customers, serving and regulars
    Json _npc_look(const CustomerCard& card);
    std::string _bubble_text(const Customer& c);
    CustomerCard* _card_for(int key) const;
    std::vector<CustomerCard*> _waiting_cards() const;
    struct ServeChoice {
        CustomerCard* card = nullptr;
        bool good = false;
    };
    ServeChoice _serve_choice() const;
    void _update_serve_guide();
    void _update_target();
    void _on_target_step(int dir);
    void _on_serve_wok(Wajan& wok);
    void _on_npc_served(const ServeResult& result);
    void _on_npc_left(const Customer& customer);
    void _talk_to_customer(int key);

    // ---- state
    StreetWorld* world = nullptr;  // owned by Main's stall slot
    NpcBook book;
    Rng _npc_rng;  // regulars and generic names only
    int _target_i = 0;
    StreetWorld::Interaction _interaction;
    bool _cooking_open = false;
    bool _folded = false;
    double _canvas_w = CANVAS_W;  // the canvas width the view lays out, 1920..2520
    bool _stall_closed = false;
    bool _quests_shown = false;
    bool _day_closing = false;  // the day's end is sending the waiting customers home
    double _fade = 0;
    std::string _stall_sig;
    Overlay gate_overlay{"gate"};
    Vec2d _stick;
    std::set<int> _keys;  // keys held down

    struct StripEntry {
        std::string label, color;
        double doneness = 0;
        int zone = -1;     // while cooking: 0 before the green zone, 1 in it, 2 past it
        std::string mark;  // the label with the zone's word for the state, for the colour-safe cues
        bool operator==(const StripEntry&) const = default;
    };
    struct MiniEntry {
        std::string label, button, button_color;
        double doneness = 0;
        int zone = -1;     // as a strip entry's
        std::string mark;
        bool operator==(const MiniEntry&) const = default;
    };
    std::vector<StripEntry> _strip;
    std::vector<int> _strip_codes;  // what each strip entry's texts were made for; -1: nothing yet
    std::vector<MiniEntry> _mini;

signals:
    void layout_changed();
    void view_changed();
    void world_hud_changed();
    void action_changed();
    void woks_changed();
    void fade_changed();

private:
    struct View {
        bool service = false, stick = false, action = false, strip = false, message = true, quests = false, pasar = false;
        bool operator==(const View&) const = default;
    };
    void _update_view();
    void _set_look(const ActionLook& look);

    StationDrawer* _drawer = nullptr;  // owned by Main's panel slot
    View _view;
    ActionLook _look{"", "", "#757575"};
    struct HudKey {
        int minutes = -2, qp = 0, level = 0;
        std::string lang, prep_time;
        bool operator==(const HudKey&) const = default;
    };
    HudKey _world_hud_key;
    double _day_length = 180;  // the day's length in seconds, read when it starts
    std::string _time_text, _level_text;
    double _qp_ratio = 0;
    int _h_served = 0, _h_left = 0;
};
