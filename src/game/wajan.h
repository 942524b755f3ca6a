#pragma once
// Wajan: one wok on one stove.
//
// It takes a built bowl, cooks it while the player stirs, and holds the finished dish until it is
// served or thrown away. Doneness grows with time, half as fast again while the wok goes
// unstirred, and the dish is graded by where in the doneness range it was lifted. The cooking
// runs in update(delta), once per frame, and touches no heap: three woks cook every frame of a
// service day. The wok card that shows it is a view; what the card shows is answered here as
// plain values (texts, colours, which buttons), so the rules of the card are testable without one.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/records.h"
#include "game/scoring.h"
#include "services/event_bus.h"

class Data;

class Wajan {
public:
    // The numbers are part of the interface: the stall pictures receive wok states as these.
    enum State { EMPTY = 0, COOKING = 1, READY = 2 };

    Wajan(const Data& data, int number = 1);

    // the bowl and its cooking
    State state = EMPTY;
    int number = 1;              // 1-based place among the station's woks
    double cook_seconds = 5.0;   // a full cook at normal speed; at least 0.5 once started
    double doneness = 0.0;       // 0..1
    std::vector<std::string> toppings;  // sorted ascending
    int spice = 0;
    std::string style;           // "" for none
    std::string drink;           // "" for none
    double auto_lift_at = 0.0;   // doneness at which the wok lifts itself; 0 is off
    bool serve_mode = false;     // READY: main button serves, "x" throws away
    bool card_only = false;      // the card shows only its title and bar
    double stir = 1.0;           // 0..1, 1 freshly stirred
    double stir_angle = 0.0;     // radians of stirring, turns the drawn contents
    bool selected = false;       // the station's active wok
    Scoring::Zone zone;          // the green zone this wok is judged by (wider in the relaxed mode)

    // cooking
    void start(const std::vector<std::string>& tops, int sp, double seconds, const std::string& st = "",
               const std::string& dr = "");
    void update(double delta);   // one frame, seconds
    bool needs_stir() const { return state == COOKING && stir < _stir_low; }
    void stir_by(double turns);  // full circles of the finger, either direction
    void lift();                 // COOKING -> READY
    Dish dish() const;
    void clear();                // empties the wok from any state (changed; emptied if it held anything)
    void _toss();                // throws a READY dish away
    void set_selected(bool on);

    // the card's input
    void press_main();           // COOKING: lift; READY: serve (serve_mode) or throw away
    void press_x();              // the "x" button of a READY wok in serve_mode
    void press_card();           // a press on the card outside its buttons

    // events, each with the wok
    Event<Wajan&> finished;       // COOKING -> READY, whichever way
    Event<Wajan&> discarded;      // the player threw a READY dish away
    Event<Wajan&> picked;         // the card was pressed outside its buttons
    Event<Wajan&> serve_pressed;  // the main button of a READY wok in serve_mode
    Event<Wajan&> changed;        // the card must be redrawn (state, warning, selection)
    Event<Wajan&> emptied;        // a bowl or a dish left the wok: served, thrown away, or the day reset

    // what the card shows; names maps ids to display names (an unknown id shows as itself)
    std::string title(const std::map<std::string, std::string>& names) const;
    std::string contents(const std::map<std::string, std::string>& names) const;
    std::string main_label() const;
    bool main_enabled() const { return state != EMPTY; }
    bool x_visible() const { return state == READY && serve_mode && !card_only; }
    const char* card_color() const;
    const char* title_color() const { return _warned ? "#ff8a80" : "#ffffff"; }
    const char* bar_color() const;
    static constexpr const char* SELECTED_BORDER = "#ffcc80";  // 4 pixels
    // the zone strip under the title: below the green zone, the green zone, above it
    std::array<double, 3> zone_widths() const { return {zone.min, zone.max - zone.min, 1.0 - zone.max}; }
    static constexpr const char* ZONE_COLORS[3] = {"#6d6d6d", "#43a047", "#e53935"};

private:
    const Data& _data;
    // tuning, read from the config at every start
    double _stir_decay = 0.35;    // stir lost per second
    double _stir_low = 0.3;       // below this the wok needs stirring
    double _burn_mult = 1.5;      // cooking speed while unstirred
    double _stir_per_turn = 0.6;  // stir gained per full circle
    bool _warned = false;         // the title shows the stirring warning
};
