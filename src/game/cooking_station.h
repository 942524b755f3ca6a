#pragma once
// CookingStation: where the player builds a bowl and cooks it.
//
// The station keeps the bowl being built (toppings, chili, style, drink), owns one wok per stove,
// starts a free wok with the bowl once its toppings are taken out of stock, passes the stirring to
// the active wok, reports finished and thrown-away dishes upward and hands a ready dish over when
// a customer is served. On the world screen it also holds the order the player cooks for (the
// target) and compares the bowl with it.
//
// It is a view-model: the classic and the drawer layouts, the drag-and-drop and the drawn wok are
// views that bind to the properties below and call the actions back; every rule about what a
// control says and whether it is enabled is decided here. The trade-off: the texts are rebuilt on
// every change of the builder or the woks (a handful of short strings), while the per-frame
// update touches only the big button, so a busy frame stays cheap.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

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
    // the builder
    Q_PROPERTY(QVariantList topping_controls READ topping_controls NOTIFY refreshed)
    Q_PROPERTY(QVariantList style_choices READ style_choices NOTIFY refreshed)
    Q_PROPERTY(QVariantList drink_choices READ drink_choices NOTIFY refreshed)
    Q_PROPERTY(bool styles_visible READ styles_visible NOTIFY refreshed)
    Q_PROPERTY(bool drinks_visible READ drinks_visible NOTIFY refreshed)
    Q_PROPERTY(int spice READ spice_level NOTIFY refreshed)
    Q_PROPERTY(int max_spice READ spice_max NOTIFY refreshed)
    Q_PROPERTY(QString spice_text READ spice_text NOTIFY refreshed)
    Q_PROPERTY(QString spice_color READ spice_color NOTIFY refreshed)
    Q_PROPERTY(QString summary_text READ summary_text NOTIFY refreshed)
    Q_PROPERTY(QString summary_color READ summary_color NOTIFY refreshed)
    // the classic controls
    Q_PROPERTY(bool cook_enabled READ cook_enabled NOTIFY refreshed)
    Q_PROPERTY(bool clear_enabled READ clear_enabled NOTIFY refreshed)
    Q_PROPERTY(bool chili_enabled READ chili_enabled NOTIFY refreshed)
    Q_PROPERTY(bool chili_minus_enabled READ chili_minus_enabled NOTIFY refreshed)
    Q_PROPERTY(QVariantMap labels READ labels NOTIFY refreshed)
    // the drawer's big button and second button
    Q_PROPERTY(QString main_text READ main_text NOTIFY main_button_changed)
    Q_PROPERTY(QString main_color READ main_color NOTIFY main_button_changed)
    Q_PROPERTY(bool main_enabled READ main_enabled NOTIFY main_button_changed)
    Q_PROPERTY(QString main_icon READ main_icon NOTIFY main_button_changed)
    Q_PROPERTY(QString second_text READ second_text NOTIFY main_button_changed)
    Q_PROPERTY(bool second_enabled READ second_enabled NOTIFY main_button_changed)
    // the drawer's order bar
    Q_PROPERTY(bool has_target READ has_target NOTIFY target_changed)
    Q_PROPERTY(QString order_bar_text READ order_bar_text NOTIFY target_changed)
    Q_PROPERTY(QStringList target_toppings READ target_toppings NOTIFY target_changed)
    Q_PROPERTY(QString target_spice_text READ target_spice_text NOTIFY target_changed)
    Q_PROPERTY(QString target_style_text READ target_style_text NOTIFY target_changed)
    Q_PROPERTY(QString target_drink READ target_drink NOTIFY target_changed)
    Q_PROPERTY(bool target_step_enabled READ target_step_enabled NOTIFY target_changed)
    // woks and the seller
    Q_PROPERTY(int active READ active_index NOTIFY refreshed)
    Q_PROPERTY(int wok_count READ wok_count NOTIFY refreshed)
    Q_PROPERTY(bool wok_cards_visible READ wok_cards_visible NOTIFY refreshed)
    Q_PROPERTY(bool away READ is_away NOTIFY away_changed)
    Q_PROPERTY(QString away_text READ away_text NOTIFY away_changed)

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
    std::string _status_override;  // replaces the bowl summary until the next addition or clear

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
    ViewInfo view_info() const;
    const std::vector<ToppingControl>& controls() const { return _toppings; }
    const std::vector<Choice>& styles() const { return _styles; }
    const std::vector<Choice>& drinks() const { return _drinks; }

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
    Q_INVOKABLE void cook() { _on_cook(); }
    void _on_cook();
    Q_INVOKABLE void main_action();
    Q_INVOKABLE void _secondary_action();
    Q_INVOKABLE void stir_active(double turns);
    Q_INVOKABLE void select_wok(int i);  // a press on a wok card
    Q_INVOKABLE void step_target(int direction);  // the order bar's "<" (-1) and ">" (+1)
    Dish take_dish_for(const Order& order);
    void set_target(const std::string& name, const OrderPtr& order, int idx = 0, int count = 1);
    void _refresh();

    // ---- events; listeners run at once, in subscription order
    Event<const Dish&> dish_ready;    // a wok went from COOKING to READY
    Event<> dish_discarded;           // a wok's dish was thrown away
    Event<Wajan&> serve_wok;          // serve pressed on a READY wok (big button or the wok's own)
    Event<int> target_step;           // -1 or +1 from the order bar
    Event<const Drop&> drop;          // an ingredient starts flying into the wok

    // ---- properties
    QVariantList topping_controls() const;
    QVariantList style_choices() const;
    QVariantList drink_choices() const;
    bool styles_visible() const { return !_styles.empty(); }
    bool drinks_visible() const { return _has_drinks; }
    int spice_level() const { return spice; }
    int spice_max() const { return max_spice; }
    QString spice_text() const { return _spice_text; }
    QString spice_color() const { return _spice_color; }
    QString summary_text() const { return _summary_text; }
    QString summary_color() const { return _summary_color; }
    bool cook_enabled() const { return _cook_enabled; }
    bool clear_enabled() const { return _clear_enabled; }
    bool chili_enabled() const { return spice < max_spice; }
    bool chili_minus_enabled() const { return spice > 0; }
    QVariantMap labels() const;  // the fixed texts of the buttons and rows
    QString main_text() const { return _main_text; }
    QString main_color() const { return _main_color; }
    bool main_enabled() const { return _main_enabled; }
    QString main_icon() const { return _main_icon; }
    QString second_text() const { return _second_text; }
    bool second_enabled() const { return _second_enabled; }
    bool has_target() const { return target.order != nullptr; }
    QString order_bar_text() const { return _order_bar_text; }
    QStringList target_toppings() const;
    QString target_spice_text() const;
    QString target_style_text() const;
    QString target_drink() const;
    bool target_step_enabled() const { return _target_count >= 2; }
    int active_index() const { return active; }
    int wok_count() const { return int(wajans.size()); }
    bool wok_cards_visible() const { return !drawer || wajans.size() > 1; }
    bool is_away() const { return away; }
    QString away_text() const;
    // A topping tile's relation to the target order (drawer): "need", "good", "bad" or "plain".
    std::string relation(const ToppingControl& c) const;
    static const char* relation_border(const std::string& relation);  // "" for none

signals:
    void refreshed();
    void main_button_changed();
    void main_bounced();  // the big button's text changed: a short bounce
    void target_changed();
    void away_changed();

private:
    Wajan* _wok_to_fill();
    void _select(int i);
    void _play(const char* sound);
    void _drop_in(const std::string& id, const std::string& color, std::optional<std::pair<double, double>> at);
    void _match_controls();
    int _index_of(const Wajan* w) const;
    std::string _name(const std::string& id) const;  // localised catalog name, or the id
    std::string _choice_name(const std::vector<Choice>& list, const std::string& id) const;
    void _update_main_button();
    void _rebuild_order_bar();
    bool _bowl_has_anything() const { return !selected.empty() || spice > 0; }

    Data& _data;
    Economy& _economy;
    Audio* _audio;
    Rng _rng;  // where a tapped ingredient lands; a look only, so not the day's sequence
    std::map<std::string, std::string> _names;  // catalog id -> localised name
    std::vector<ToppingControl> _toppings;
    std::vector<Choice> _styles;
    std::vector<Choice> _drinks;  // the drink choices after the no-drink choice
    bool _has_drinks = false;
    double _time = 0.0;  // seconds of updates, for the pulsing big button
    std::string _target_signature;
    int _target_idx = 0;
    int _target_count = 0;

    // texts and states, recomputed by _refresh and _update_main_button
    QString _spice_text, _spice_color, _summary_text, _summary_color;
    bool _cook_enabled = false, _clear_enabled = false;
    QString _main_text, _main_color, _main_icon, _second_text;
    bool _main_enabled = false, _second_enabled = false;
    int _main_mode = -1;              // what the big button's texts were looked up for; -1: none yet
    QString _mode_text, _mode_second;
    QString _order_bar_text;
};
