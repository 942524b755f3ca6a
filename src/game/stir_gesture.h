#pragma once
// StirGesture: a finger (or the mouse) circling the wok, turned into turns of stirring.
//
// A press starts the gesture only near the wok: inside the ellipse REACH times its rim. From
// then on every movement counts the angle it swept round the rim's centre, in either direction,
// as a fraction of a full turn, until the pointer lifts, even when it wanders off the wok. The
// angle is measured on the ellipse (the point scaled by the radii), so a finger that follows the
// drawn rim turns evenly. One pointer stirs at a time: the mouse, or the first finger down;
// others are the caller's to ignore. Plain geometry: the wok view feeds it the points.

#include <QPointF>

class StirGesture {
public:
    static constexpr double REACH = 1.15;  // a press within this many times the rim starts stirring
    static constexpr int MOUSE = -1;       // the pointer id of the mouse; fingers have ids >= 0

    // The wok's rim in view coordinates: its centre and radii.
    struct Rim {
        QPointF c;
        double rx = 0.0;
        double ry = 0.0;
    };

    // ---- the gesture
    // A press of the pointer at p: starts stirring (or, for the stirring pointer, starts counting
    // again from p) when p lies within REACH times the rim and no other pointer stirs. Returns
    // whether it did.
    bool press(QPointF p, const Rim& rim, int pointer = MOUSE);
    // The pointer moved to p: the turns swept since its last point (0 .. 0.5, both directions
    // count), 0 while not stirring.
    double move(QPointF p, const Rim& rim);
    // The pointer lifted or was taken away: stirring stops.
    void end();

    bool active() const { return _active; }
    int pointer() const { return _pointer; }  // the stirring pointer; meaningful while active

    // The angle of p round the rim's centre, on the ellipse: atan2 of the point scaled by the radii.
    static double angle(QPointF p, const Rim& rim);

private:
    bool _active = false;
    int _pointer = MOUSE;
    double _last_angle = 0.0;
};
