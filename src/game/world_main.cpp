// WorldMain: creation, the layout and the top bar, the visibility rules, input and the action
// button, and the frame.
#include "world_main.h"

#include <algorithm>
#include <cmath>

#include "core/util.h"
#include "services/i18n.h"
#include "services/services.h"

using namespace jsonu;

WorldMain::WorldMain(Services& services, QObject* parent, uint64_t world_seed)
    : Main(services, parent), book(services.state, services.data) {
    // A seeded street picks the same regulars and names every run (the simulator's --seed); its
    // own stream, apart from the street's, so the two never walk in step.
    if (world_seed != 0)
        _npc_rng.seed(world_seed * 0x9E3779B97F4A7C15ULL + 1);
    else
        _npc_rng.randomize();
    auto street = std::make_unique<StreetWorld>(svc.data, svc.state, svc.economy, world_seed);
    world = street.get();
    install_stall(std::move(street));
    world->map_changed.subscribe([this](const std::string& map) { _on_map_changed(map); });
    world->gate_blocked.subscribe([this] { _on_gate_blocked(); });
    connect(this, &Main::accessibility_changed, this, &WorldMain::layout_changed);  // the top bar's height

    station.drawer = true;
    station.serve_from_wok = true;
    station.wok_height = 340.0;
    auto drawer = std::make_unique<StationDrawer>(station);
    _drawer = drawer.get();
    panel = std::move(drawer);
    station.serve_wok.subscribe([this](Wajan& w) { _on_serve_wok(w); });
    station.target_step.subscribe([this](int dir) { _on_target_step(dir); });

    _h_served = svc.events.order_served.subscribe([this](ServeResult& r) { _on_npc_served(r); });
    _h_left = svc.events.customer_left.subscribe([this](Customer& c) { _on_npc_left(c); });
}

WorldMain::~WorldMain() {
    svc.events.order_served.unsubscribe(_h_served);
    svc.events.customer_left.unsubscribe(_h_left);
}

// ---- layout

void WorldMain::_build_layout() {
    Main::_build_layout();  // the pause overlay, as on the classic screen
    _cooking_open = false;
    _folded = false;
    world->frame_shift_x = 0;
    gate_overlay.visible = false;
    emit layout_changed();
    _update_view();
}

QRectF WorldMain::panel_rect() const {
    const double w = folded() ? MINI_W : PANEL_W;
    return {_canvas_w - w, top_edge(), w - 8, CANVAS_H - top_edge() - 8};
}

double WorldMain::top_edge() const { return 96 + 68 * (std::clamp(svc.state.text_scale(), 1.0, 1.3) - 1); }

QRectF WorldMain::cards_rect() const {
    // The row ends 470 pixels from the right edge, or 20 pixels left of the open panel.
    const double right = _cooking_open ? (_folded ? MINI_W : PANEL_W) + 20 : 470;
    return {20, top_edge(), _canvas_w - right - 20, 280};
}

QRectF WorldMain::action_rect() const {
    const double shift = folded() ? MINI_W : 0;
    return {_canvas_w - 50 - 240 - shift, CANVAS_H - 50 - 240, 240, 240};
}

void WorldMain::set_canvas_width(double w) {
    w = std::isfinite(w) ? std::clamp(w, CANVAS_W, CANVAS_MAX_W) : CANVAS_W;
    if (w == _canvas_w) return;
    _canvas_w = w;
    emit layout_changed();
}

QString WorldMain::panel_title() const { return folded() ? QString() : i18n::qtr("Kompor"); }

bool WorldMain::back_pressed() {
    // An open cooking panel is closed first, and that is all the press does.
    if (_cooking_open) {
        _close_cooking();
        return true;
    }
    return Main::back_pressed();
}

std::vector<Overlay*> WorldMain::overlays() {
    std::vector<Overlay*> all = Main::overlays();
    all.push_back(&gate_overlay);
    return all;
}

// ---- the top bar and the visibility rules

int WorldMain::_clock_minutes() const {
    const double length = std::max(1e-6, _day_length);
    const double done = 1.0 - std::clamp(time_left / length, 0.0, 1.0);
    return int(done * 360.0) + 960;
}

std::string WorldMain::_clock() const {
    const int minutes = _clock_minutes();
    return i18n::fill("%02d:%02d", {int64_t(minutes / 60), int64_t(minutes % 60)});
}

void WorldMain::_update_hud() {
    Main::_update_hud();
    // Called every frame of service: the texts are made again only when the minute on the clock,
    // the points or the level changed.
    const GameState& s = svc.state;
    const HudKey key{phase == Phase::SERVICE ? _clock_minutes() : -1, s.qp, s.level, i18n::language(),
                     phase == Phase::SERVICE ? std::string() : hud_time};
    if (!(key == _world_hud_key) || _level_text.empty()) {
        _world_hud_key = key;
        const int64_t required = svc.quests.required_qp();
        _time_text = phase == Phase::SERVICE ? _clock() : hud_time;
        _level_text = i18n::tr_fmt("Level %d", s.level) + "  " + i18n::tr_fmt("%d/%d QP", s.qp, required);
        _qp_ratio = std::clamp(double(s.qp) / double(std::max<int64_t>(1, required)), 0.0, 1.0);
        emit world_hud_changed();
    }
    _update_view();
}

void WorldMain::_update_view() {
    const bool service = phase == Phase::SERVICE;
    const bool covering = _cooking_open && !_folded;  // the panel open unfolded
    View v;
    v.service = service;
    v.stick = service && !covering;
    v.action = service && !covering;
    v.strip = service && !_cooking_open;
    v.message = !covering;
    v.quests = _quests_shown && !pasar_shown && !_cooking_open;
    v.pasar = pasar_shown;
    if (v == _view) return;
    _view = v;
    emit view_changed();
}

void WorldMain::toggle_quests() {
    _quests_shown = !_quests_shown;
    _update_view();
}

// ---- input

void WorldMain::set_stick(double x, double y) {
    _stick = {std::isfinite(x) ? std::clamp(x, -1.0, 1.0) : 0.0, std::isfinite(y) ? std::clamp(y, -1.0, 1.0) : 0.0};
}

void WorldMain::key_down(int key, bool autorepeat) {
    _keys.insert(key);
    if (autorepeat) return;
    const bool action_key = key == Qt::Key_E || key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (action_key && phase == Phase::SERVICE && !_cooking_open && !_blocked()) _on_action();
}

void WorldMain::key_up(int key) { _keys.erase(key); }

Vec2d WorldMain::_steering() const {
    if (_stick.length() >= STICK_DEAD) return _stick;
    const auto held = [this](int a, int b) { return _keys.count(a) || _keys.count(b); };
    Vec2d v;
    v.x = (held(Qt::Key_D, Qt::Key_Right) ? 1.0 : 0.0) - (held(Qt::Key_A, Qt::Key_Left) ? 1.0 : 0.0);
    v.y = (held(Qt::Key_S, Qt::Key_Down) ? 1.0 : 0.0) - (held(Qt::Key_W, Qt::Key_Up) ? 1.0 : 0.0);
    return v;
}

bool WorldMain::_blocked() const {
    return (_cooking_open && !_folded) || bag_overlay.visible || pause_overlay.visible;
}

void WorldMain::press_action() {
    if (_blocked()) return;
    _on_action();
}

// ---- the action button

WorldMain::ActionLook WorldMain::_action_look(const StreetWorld::Interaction& it, bool dish_ready) {
    const std::string label = _action_label(it, dish_ready);
    if (it.kind == "stove") return {label, "ui_cook", "#e64a19"};
    if (it.kind == "shelf") return {label, "ui_stock", "#f9a825"};
    if (it.kind == "pasar") return {label, "ui_cart", "#00897b"};
    if (it.kind == "customer" && dish_ready) return {label, "ui_serve", "#43a047"};
    if (it.kind == "customer" || it.kind == "neighbor") return {label, "", "#1e88e5"};
    return {"", "", "#757575"};
}

std::string WorldMain::_action_label(const StreetWorld::Interaction& it, bool dish_ready) {
    if (it.kind == "stove") return i18n::tr("Masak");
    if (it.kind == "shelf") return i18n::tr("Stok");
    if (it.kind == "pasar") return i18n::tr("Belanja");
    if (it.kind == "customer") return dish_ready ? i18n::tr("Sajikan") : i18n::tr("Ngobrol");
    if (it.kind == "neighbor") return i18n::tr("Ngobrol");
    return "";
}

void WorldMain::_set_look(const ActionLook& look) {
    if (look == _look) return;
    _look = look;
    emit action_changed();
}

void WorldMain::_on_action() {
    if (phase != Phase::SERVICE) return;
    const StreetWorld::Interaction it = world->nearest_interaction();
    if (it.kind == "stove") {
        _open_cooking();
    } else if (it.kind == "shelf") {
        _show_bag();
    } else if (it.kind == "pasar") {
        _show_pasar();
        _update_view();  // the market panel comes up
    } else if (it.kind == "customer") {
        if (station.has_dish()) {
            if (CustomerCard* card = _card_for(it.key)) _on_serve_requested(*card);
        } else {
            _talk_to_customer(it.key);
        }
    } else if (it.kind == "neighbor") {
        const Json& who = book.neighbor(it.id);
        const std::string name = svc.data.txt_of(who, "name", it.id);
        set_feedback(name + ": " + world->talk_neighbor(it.id));
    }
}

// ---- the frame

void WorldMain::_on_frame(double delta) {
    world->still = svc.state.reduce_motion();  // the street follows the setting from the next frame
    if (_fade > 0) {
        _fade = std::max(0.0, _fade - delta / FADE_SECONDS);
        emit fade_changed();
    }
    if (phase != Phase::SERVICE) {
        world->move_input = {};
        // The street lives on behind the preparation screens: leavers walk off, the camera settles.
        world->update(delta);
        _set_look({"", "", "#757575"});
        return;
    }
    // The dishes announce when they leave a wok (wok_emptied), which is all the classic screen
    // needs; the street's cards look at the fit every frame, before the street lays its labels
    // out from this frame's state.
    _refresh_fits();
    world->move_input = _blocked() ? Vec2d{} : _steering();
    _interaction = world->nearest_interaction();
    _set_look(_action_look(_interaction, station.has_dish()));
    _update_wok_strip();
    if (_cooking_open && _folded) _update_mini();
    _update_serve_guide();
}
