#pragma once
// Bots that play the day cycle through the same controls a player uses: they fill the bowl,
// cook, stir, lift and press a card's serve button, and shop between days.
//
//   perfect  builds each waiting order in a free wok, stirs in time, lifts in the green zone and
//            serves the matching card; restocks by phone when low; buys what it can afford
//            between days and moves up when it can.
//   sloppy   the same hands, but with mistakes: wrong spice now and then, late lifts, slow to
//            start, and it ignores some customers.
//   idle     opens the stall and does nothing.

#include <map>
#include <memory>
#include <string>

#include "game/main.h"
#include "core/rng.h"

class Bot {
public:
    // null for an unknown name; world: a bot for the street screen (WorldBot)
    static std::unique_ptr<Bot> make(const std::string& name, uint64_t seed, bool world = false);
    virtual ~Bot() = default;

    // One frame of service, before the controller's own frame.
    virtual void play_frame(Main& game) = 0;
    // Between days: shopping, upgrades, moving.
    virtual void between_days(Main& game) = 0;

    // What the bot paid for what it bought, at the price the shop showed before each purchase
    // (the simulator balances the day's money with it).
    int64_t spent = 0;
};

class PerfectBot : public Bot {
public:
    explicit PerfectBot(uint64_t seed) : _rng(seed) {}
    void play_frame(Main& game) override;
    void between_days(Main& game) override;

protected:
    // knobs the sloppy bot turns
    double lift_at = 0.72;      // doneness to lift at
    double mistake_rate = 0.0;  // chance of a wrong spice
    double skip_rate = 0.0;     // chance of leaving a new customer alone
    double stir_rate = 1.0;     // chance of stirring when the wok asks for it, per frame
    bool serve_anyway = false;  // hand a dish nobody ordered to the first customer instead of throwing it away
    Rng _rng;

private:
    bool _cook_for(Main& game, const CustomerCard& card);
    bool _paid(bool bought, int64_t price);
    std::map<CustomerPtr, bool> _handled;  // customers already cooked for (or skipped), for the day
};

class SloppyBot : public PerfectBot {
public:
    explicit SloppyBot(uint64_t seed) : PerfectBot(seed) {
        lift_at = 0.93;
        mistake_rate = 0.2;
        skip_rate = 0.25;
        stir_rate = 0.02;
        serve_anyway = true;
    }
};

class IdleBot : public Bot {
public:
    void play_frame(Main&) override {}
    void between_days(Main&) override {}
};
