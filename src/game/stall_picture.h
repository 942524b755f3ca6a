#pragma once
// StallPicture: what the day cycle and the market trip need of the picture of the stall.
//
// The classic screen's isometric stall (IsoStall) and the 3D street both fulfil it, so the day
// cycle runs unchanged on either screen: it turns walking on and off, puts the seller back at the
// stove, asks whether the seller stands at the market, and hears when the seller leaves the
// stove and where a walk ends ("stove", "pasar" or "" for anywhere else). It is a QObject so the
// screen can hand whichever picture it installed to its view as one typed property; a picture
// that is a QObject already must therefore derive from this alone.

#include <QObject>

#include <string>
#include <vector>

#include "services/event_bus.h"

// What the picture shows of the day: waiting customers, woks, weather.
struct StallState {
    struct Waiting {
        std::string type;  // customer type id
        double ratio = 1;  // patience left, 0..1
    };
    std::vector<Waiting> customers;
    std::vector<int> pots;  // one per wok: 0 empty, 1 cooking, 2 ready
    bool rain = false;
    bool blackout = false;
    bool viral = false;
};

class StallPicture : public QObject {
    Q_OBJECT

public:
    ~StallPicture() override = default;

    // walking
    virtual void set_walk_enabled(bool on) = 0;
    virtual bool walk_enabled() const = 0;
    virtual void set_carrying(bool on) = 0;
    virtual bool carrying() const = 0;
    virtual void reset_seller() = 0;
    virtual bool at_stove() const = 0;
    virtual bool at_pasar() const = 0;
    virtual void walk_home() = 0;
    virtual void walk_to_pasar() = 0;

    // the day
    virtual void set_state(const StallState& s) = 0;
    virtual void update(double delta) = 0;  // one frame, seconds

    Event<> left_stove;
    Event<const std::string&> arrived;  // "stove", "pasar" or ""
};
