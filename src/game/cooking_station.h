#pragma once
// CookingStation: where the player builds a bowl and cooks it — the rules.
//
// The station keeps the bowl being built (toppings, chili, style, drink), owns one wok per stove,
// starts a free wok with the bowl once its toppings are taken out of stock, passes the stirring to
// the active wok, reports finished and thrown-away dishes upward and hands a ready dish over when
// a customer is served. On the world screen it also holds the order the player cooks for (the
// target).
//
// It decides what may happen and keeps the state; it says nothing about how a layout shows it.
// The classic layout's texts and colours are StationPanel's, the drawer's order bar and big button
// StationDrawer's: both read the station and listen to its signals, and the station never knows
// them. The drawn wok, the drag-and-drop and the wok cards call the actions below directly.

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/records.h"
#include "core/rng.h"
#include "game/wajan.h"
#include "services/data.h"
#include "services/event_bus.h"

class Audio;
class Economy;

class CookingStation : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool away READ is_away NOTIFY away_changed)

public:
    // What the wok view draws from: the active wok, or the bowl being built in it.
    struct ViewInfo {
        bool valid = false;  // false when the station has no wok: draw an empty wok, no texts
        std::string state;   // "empty", "building", "cooking" or "ready"
        std::vector<std::string> toppings;
        int spice = 0;
        std::string style;
        double doneness = 0.0;
        // only while cooking
        double stir = 0.0;
        double stir_angle = 0.0;
        bool needs_stir = false;
        std::string title;
        std::string hint;
    };

    // An ingredient on its way into the wok, for the wok view's flight (its drop).
    struct Drop {
        std::string id;     // topping id, or "chili"
        std::string color;  // "#rrggbb"
        double to_x = 0.0;  // landing point in the wok's unit disc
        double to_y = 0.0;
        bool poured = false;  // dropped on the wok (fly from above the landing point), else tapped
                              // (fly from the tapped control, or from above the wok)
    };

    // The customer the player cooks for (world screen).
    struct Target {
        std::string name;
        OrderPtr order;  // null: no target
    };

    // Topping, style and drink controls, as built by setup.
    struct ToppingControl {
        std::string id;
        std::string name;   // localised
        std::string short_name;  // for the small tiles of a full tray: the catalog's "short", else the name
        std::string color;  // tint, "#ffcc80" when the catalog gives none
        bool on = false;    // the toggle shows it selected
        bool enabled = true;
        int stock = 0;
    };
    struct Choice {
        std::string id;  // "" for the no-drink choice
        std::string name;
    };

    // audio may be null (no sound, as in tests).
    CookingStation(Data& data, Economy& economy, Audio* audio = nullptr, QObject* parent = nullptr);
    ~CookingStation() override;

    // ---- settings, written by the screen before setup (the layout flags before it is shown)
    double cook_time = 5.0;     // seconds of a full cook
    double cook_mult = 1.0;     // the day's cooking factor
    double auto_lift_at = 0.0;  // doneness at which woks lift themselves; 0 is off
    Scoring::Zone zone;         // the green zone of every wok (wider in the relaxed mode)
    bool drawer = false;        // drawer layout (world screen) instead of the classic one
    bool serve_from_wok = false;  // ready woks are served from the wok itself (world screen)
    double wok_width = 430.0;
    double wok_height = 330.0;
    Wajan* prefer_wok = nullptr;  // the wok take_dish_for must use when it is READY

    // ---- the bowl being built (read it; change it through the actions)
    std::vector<std::string> selected;  // topping ids in the order added, each at most once
    int spice = 0;
    std::string style;  // "" only when the tier has no style
    std::string drink;  // "" for no drink
    int max_spice = 3;

    // ---- woks and the rest
    std::vector<std::unique_ptr<Wajan>> wajans;  // one per stove, numbered 1, 2, ...
    int active = 0;
    bool away = false;
    Target target;

    // ---- set-up and state
    void setup(const Data::Entries& toppings, int spice_max, int stoves = 1, const Data::Entries& styles = {},
               const Data::Entries& drinks = {});
    void set_auto_lift(double at);
    void set_zone(const Scoring::Zone& z);
    void reset();
    Q_INVOKABLE void clear_builder();
    void set_away(bool on);
    void refresh_stock();
    void update(double delta);  // once a frame, after the woks' own updates; seconds
    void retranslate();         // the language changed: texts and names are read again

    // ---- queries
    Wajan* active_wajan() const;
    Wajan* free_wajan() const;
    bool has_dish() const;
    static bool matches(const Wajan& w, const Order& order);
    Wajan* ready_match(const Order& order) const;
    bool bowl_matches_target() const;
    bool bowl_has_anything() const { return !selected.empty() || spice > 0; }
    ViewInfo view_info() const;
    const std::vector<ToppingControl>& controls() const { return _toppings; }
    const std::vector<Choice>& styles() const { return _styles; }
    const std::vector<Choice>& drinks() const { return _drinks; }  // without the no-drink choice
    bool is_away() const { return away; }
    // The refusal shown instead of the bowl summary until the next addition or clear; "" when none.
    const std::string& status() const { return _status; }
    // Shows a refusal of the screen's own (the world's "nobody is waiting") in the same place.
    void set_status(const std::string& text);
    std::string name_of(const std::string& id) const;  // localised catalog name, or the id
    std::string choice_name(const std::vector<Choice>& list, const std::string& id) const;
    Data& catalog() const { return _data; }
    Q_INVOKABLE QString icon_url(const QString& id) const { return _data.icon_url(id.toStdString()); }
    Audio* audio() const { return _audio; }

    // ---- actions
    // at: the drop point in the wok's unit disc; none when the player tapped the control
    bool add_topping(const std::string& id, std::optional<std::pair<double, double>> at = std::nullopt);
    void remove_topping(const std::string& id);
    bool add_chili(std::optional<std::pair<double, double>> at = std::nullopt);
    Q_INVOKABLE void remove_chili();
    Q_INVOKABLE void tap_chili() { add_chili(); }  // the chili button
    // An ingredient dropped on the wok: {"kind": "topping", "id": ...} or {"kind": "chili"}.
    void pour(const Json& payload, std::pair<double, double> at = {0.0, 0.0});
    Q_INVOKABLE void pour(const QVariantMap& payload, double x, double y);
    Q_INVOKABLE void toggle_topping(const QString& id, bool on);  // a topping control tapped
    Q_INVOKABLE void choose_style(const QString& id);
    Q_INVOKABLE void choose_drink(const QString& id);
    Q_INVOKABLE void cook();              // the classic cook button
    Q_INVOKABLE void main_action();       // the drawer's big button
    Q_INVOKABLE void secondary_action();  // the drawer's second button
    Q_INVOKABLE void stir_active(double turns);
    Q_INVOKABLE void select_wok(int i);  // a press on a wok card
    Q_INVOKABLE void step_target(int direction);  // the order bar's "<" (-1) and ">" (+1)
    Dish take_dish_for(const Order& order);
    // The target and the place of its customer among the waiting ones (world screen).
    void set_target(const std::string& name, const OrderPtr& order, int idx = 0, int count = 1);
    int target_index() const { return _target_idx; }
    int target_count() const { return _target_count; }

    // ---- events; listeners run at once, in subscription order
    Event<const Dish&> dish_ready;    // a wok went from COOKING to READY
    Event<> dish_discarded;           // a wok's dish was thrown away
    Event<> wok_emptied;              // a wok was emptied: served from, thrown away, or reset
    Event<Wajan&> serve_wok;          // serve pressed on a READY wok (big button or the wok's own)
    Event<int> target_step;           // -1 or +1 from the order bar
    Event<const Drop&> drop;          // an ingredient starts flying into the wok
    Event<double> updated;            // the station's frame ran (seconds), after the woks'

signals:
    void changed();        // the bowl, the woks, the selection or the stock changed
    void away_changed();
    void target_changed();  // a new target, or its place among the waiting customers
    void names_changed();   // the language changed: the catalog's names were read again

private:
    Wajan* _wok_to_fill();
    void _refresh();  // after every change of the builder or the woks
    void _select(int i);
    void _play(const char* sound);
    bool _read_stock();  // true when a count or an enabled state changed
    void _drop_in(const std::string& id, const std::string& color, std::optional<std::pair<double, double>> at);
    void _match_controls();
    int _index_of(const Wajan* w) const;

    Data& _data;
    Economy& _economy;
    Audio* _audio;
    Rng _rng;  // where a tapped ingredient lands; a look only, so not the day's sequence
    std::map<std::string, std::string> _names;  // catalog id -> localised name
    std::vector<ToppingControl> _toppings;
    std::vector<Choice> _styles;
    std::vector<Choice> _drinks;  // the drink choices after the no-drink choice
    std::string _status;          // replaces the bowl summary until the next addition or clear
    // what the target was last set from, so that a call with the same changes nothing
    bool _target_known = false;
    const Order* _target_order = nullptr;
    std::string _target_name;
    Order _target_seen;  // the order as it was then: a customer may change it in place
    int _target_idx = 0;
    int _target_count = 0;
};
