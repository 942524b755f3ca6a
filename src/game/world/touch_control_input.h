#pragma once
// TouchControlInput: what one on-screen control of the street screen does with the pointers,
// without any drawing.
//
// A control is a stick that the player drags to walk or a round action button. Each follows
// only the pointer that took it (a finger by its index, the mouse as MOUSE_ID), so one thumb can
// steer while the other presses: a second pointer landing on a held control, or any pointer
// outside it, is not taken and goes on to the rest of the screen. The stick's value is the knob's
// offset from the centre divided by the radius, clamped to the rim; there is no dead zone here
// (the street screen ignores short values itself). The button keeps its flash, pop and press
// levels, which fade every frame. The painted item feeds it events and draws what it holds.

#include <QString>

struct TouchVec {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const TouchVec&) const = default;
};

class TouchControlInput {
public:
    enum class Mode { STICK, BUTTON };
    static constexpr int MOUSE_ID = 1000;  // pointer id of the mouse, apart from finger ids

    // What an event did: whether the control took it (so nothing else gets it), whether the
    // button was pressed (raise `pressed`, play the tap), whether the picture changed.
    struct Outcome {
        bool consumed = false;
        bool pressed = false;
        bool redraw = false;
    };

    explicit TouchControlInput(Mode mode = Mode::STICK) : _mode(mode) {}

    // set-up
    Mode mode() const { return _mode; }
    void set_mode(Mode m);
    void set_size(double w, double h);  // the control's rectangle, from (0, 0)
    bool active() const { return _active; }
    // Clearing it lets go of the held pointer at once; true when the picture changed.
    bool set_active(bool on);

    // pointers, in the control's own coordinates
    Outcome pointer(int id, bool down, double x, double y);
    Outcome drag(int id, double x, double y);
    bool release();  // no pointer holds the control; true when the knob moved back

    // the stick
    TouchVec value() const { return _value; }  // length at most 1; x right, y down on screen
    TouchVec knob() const { return _knob; }    // knob offset from the centre, in pixels
    int held() const { return _held; }         // holding pointer, -1 for none
    double radius() const;                     // half the smaller side

    // the button's action
    const QString& label() const { return _label; }
    // A different text starts the pop; true when the label changed.
    bool set_label(const QString& text);
    // Text size of the label's banner: 38 up to 6 characters, 32 up to 8, else 26.
    static int banner_text_size(const QString& label);

    // the button's animations
    // One frame: the clock runs, flash, pop and press fade (press stays in while held).
    // True when the picture changed (always, in button mode).
    bool step(double delta);
    // Whether the next frames draw something new: an action shows (it breathes and pulses) or
    // a flash, pop or press is still fading. A stick never animates by itself.
    bool animating() const;
    double flash() const { return _flash; }
    double pop() const { return _pop; }
    double press() const { return _press; }
    double clock() const { return _clock; }

private:
    bool _inside(double x, double y) const;
    void _move_knob(double x, double y);

    Mode _mode;
    double _w = 0.0, _h = 0.0;
    bool _active = true;
    int _held = -1;
    TouchVec _knob;   // pixels from the centre
    TouchVec _value;  // knob / radius
    QString _label;
    double _flash = 0.0, _pop = 0.0, _press = 0.0;  // 0 .. 1
    double _clock = 0.0;                             // seconds
};
