#pragma once
// Actor: one character of the 3D street — the seller, a customer, a neighbour, a vendor, a passer-by.
//
// The actor is the model of a figure, not its drawing: where it stands and faces, where it walks
// and whom it tells when it gets there, the phases of its walking and breathing animation, and the
// extras every figure can show (a bowl in its hands, a shopping bag, its name, a speech bubble, a
// patience bar). A view reads these fields each frame and draws the figure from the look.
//
// Walking is a straight line to one target at the actor's speed; arrival clears the target before
// the callback runs, so a callback may start the next leg (walks are chained this way). A driven
// actor (the seller) is moved and animated by its owner instead of by itself.
//
// The body comes from the best source that exists: a rigged model with a skin, else a ready-made
// model, else a figure assembled from simple shapes. Which of them exist is asked through a check
// passed to setup; without one the shape figure is used.

#include <functional>
#include <optional>
#include <string>

#include "core/json_util.h"
#include "game/world/scene.h"

class Actor {
public:
    // What the figure looks like (every key optional).
    struct Look {
        std::string skin;   // skin of the rigged model; "" for none
        std::string model;  // asset role of a ready-made model; "" for none
        bool small = false; // a child, 0.72 as tall
        std::string body = "#42a5f5";
        std::string legs = "#37474f";
        std::string hair = "#212121";  // or the head scarf's colour
        bool hijab = false;
        std::string hat;     // "" for none
        std::string helmet;  // "" for none
        bool glasses = false;
        // Reads a look record; a missing or wrongly typed key keeps its default.
        static Look from_json(const Json& rec);
    };
    enum class Body { shape, model, rigged };
    // Whether an asset role exists (a skin "people/skins/<name>", the rig "people/characterMedium",
    // a model role).
    using AssetCheck = std::function<bool(const std::string& role)>;

    static constexpr double SHAPE_HEIGHT = 1.65, MODEL_HEIGHT = 1.3, RIGGED_HEIGHT = 1.7;
    static constexpr double SMALL_SCALE = 0.72;
    static constexpr double ARRIVE = 0.05;  // units: close enough to the target
    static constexpr const char* BAR_GOOD = "#66bb6a";
    static constexpr const char* BAR_LOW = "#e53935";
    static constexpr const char* RIG_ROLE = "people/characterMedium";

    Actor();

    // building
    void setup(const Look& look, const AssetCheck& exists = {});
    const Look& look() const { return _look; }
    Body body() const { return _body; }
    double body_height() const { return _body_height; }
    double body_scale() const { return _body_scale; }
    bool has_player() const { return _body != Body::shape; }  // an animation player plays clips
    int serial() const { return _serial; }  // unique among all actors of the run

    // walking and turning
    void walk_to(Vec3d pos, std::function<void()> then = {});
    void stop();  // forgets the target and the callback
    bool walking() const { return _target.has_value(); }
    const std::optional<Vec3d>& target() const { return _target; }
    void face(Vec3d dir, bool instant = false);
    void update(double delta);  // one frame: walk, turn, animate
    void animate(double delta, bool moving);

    // the extras
    void set_name_text(const std::string& text) { _name = text; }
    const std::string& name_text() const { return _name; }
    void say(const std::string& text) { _bubble = text; }
    const std::string& bubble_text() const { return _bubble; }  // "" while hidden
    bool bubble_visible() const { return !_bubble.empty(); }
    void set_patience(double ratio);
    bool bar_visible() const { return _bar_visible; }
    double bar_ratio() const { return _bar_ratio; }        // 0.02 .. 1 of the bar's width
    double bar_offset() const { return -0.4 * (1 - _bar_ratio); }  // shift left, so it shrinks to its left end
    const char* bar_colour() const { return _bar_colour; }
    void set_holding(bool on) { _holding = on; }
    bool holding() const { return _holding; }
    void set_bag(bool on) { _bag = on; }
    bool bag() const { return _bag; }
    // heights of the labels above the ground, for this body
    double name_height() const { return (_body_height + 0.5) * _body_scale; }
    double bar_height() const { return (_body_height + 0.67) * _body_scale; }
    double bubble_height() const { return (_body_height + 0.97) * _body_scale; }

    // the animation, as the view draws it; the pose of a shape figure is worked out from its
    // clock only when read (a street without a view, as the simulator plays it, never reads it)
    const char* clip() const { return _clip; }  // the clip playing ("" without a player)
    double clip_speed() const { return _clip_speed; }
    double limb_clock() const { return _limb_clock; }
    double leg_swing() const;  // radians: left leg +swing, right leg -swing
    double arm_angle() const;  // radians, both arms
    double body_rise() const;  // units the body is lifted (bob or breath)

    // state
    Vec3d position;
    double yaw = 0;      // radians; 0 faces +z
    double speed = 1.7;  // units per second
    bool driven = false;

private:
    bool _has_clip(const char* name) const;

    Look _look;
    Body _body = Body::shape;
    double _body_height = SHAPE_HEIGHT;
    double _body_scale = 1;
    int _serial = 0;

    std::optional<Vec3d> _target;
    std::function<void()> _on_arrive;
    std::optional<double> _yaw_target;

    std::string _name, _bubble;
    bool _bar_visible = false;
    double _bar_ratio = 1;
    const char* _bar_colour = BAR_GOOD;
    bool _holding = false, _bag = false;

    const char* _clip = "";
    double _clip_speed = 1;
    double _limb_clock = 0;
    bool _posed = false;  // animated at least once as a shape figure
    bool _pose_moving = false, _pose_holding = false;  // as at the last animation step
};
