#pragma once
// FirstBowlGuide: the first service day's guided bowl — which control the player should touch next.
//
// A new player reads six pages and then cooks one bowl by doing it: the guide follows the first
// customer's order and, from what the station holds right now, names the one next step — the
// topping still missing (or the one too many), the chili, "Masak", stirring while the wok heats,
// "Angkat!" once the doneness is in the green zone, and the customer's serve button when the dish
// is ready. Its step is worked out afresh from the station whenever something changed, so any
// road the player takes (a topping dragged instead of tapped, a wrong tap taken back, a dish
// thrown away) leads to the right next step. It knows no view: the screen shows its step as a
// ring around one control and its line in the feedback line. It ends when that customer is served
// or when the player skips it; the day cycle stores that, so it never comes back.

#include <string>

#include "core/records.h"

class CookingStation;

class FirstBowlGuide {
public:
    enum class Step { Off, Wait, Topping, Chili, Cook, Stir, Lift, Serve };

    // ---- the day cycle drives it
    void begin();                   // a day with the guide opens: waiting for the first customer
    void follow(int card_key);      // the customer whose bowl is guided (only the first one counts)
    // Works out the next step from the guided order and the station; true when step, target or
    // line changed. order: null while nobody is followed.
    bool update(const Order* order, const CookingStation& station);
    void finish();                  // the followed customer was served, left or the day ended
    void skip() { finish(); }

    // ---- what it says
    bool active() const { return _step != Step::Off; }
    Step step() const { return _step; }
    const std::string& target() const { return _target; }  // the topping of a Topping step
    bool take_back() const { return _take_back; }          // a topping or chili too many: tap to remove it
    int card_key() const { return _card; }                 // -1 while waiting
    static const char* step_name(Step s);                  // "topping", "chili", ... ("" for Off)

private:
    Step _step = Step::Off;
    std::string _target;
    bool _take_back = false;
    int _card = -1;
};
