#pragma once
// IsoStall: the isometric stall of the classic screen — its state and the seller's walk.
//
// The floor is a grid of GRID_W × GRID_D tiles seen from above at an angle; the counter runs
// across it, and the seller stands behind it at the stove (the home spot of the tier). During
// service the player can send the seller to the little market in the front corner and back:
// the seller goes round the counter by the side passage, one "step" sound every 0.32 s. This
// class holds the picture's state and does the walking; the view that draws it reads the state
// and forwards taps as tile points (screen_to_tile does the inverse projection).

#include <QPointF>

#include <deque>
#include <string>

#include "game/stall_picture.h"

class Data;
class GameState;
class Audio;

class IsoStall : public StallPicture {
public:
    // the floor
    static constexpr double GRID_W = 8;
    static constexpr double GRID_D = 6;
    static constexpr double SIDE_X = 6.65;    // the side passage round the counter
    static constexpr double BEHIND_Y = 1.15;  // behind the counter when y is below this
    static inline const QPointF PASAR_SPOT{6.3, 5.35};
    static constexpr double PASAR_X = 6.8, PASAR_Y = 4.75, PASAR_W = 1.15, PASAR_D = 1.0;  // market stall footprint
    static constexpr double NEAR = 0.25;      // tiles: "at" a spot
    static constexpr double STEP_EVERY = 0.32;  // seconds between step sounds
    static constexpr const char* SKIN = "#f1c27d";
    // Patience shown over a waiting customer's head: the bar turns red at LOW_PATIENCE, and the
    // picture is drawn again once a bar has drained by PATIENCE_STEP (under a pixel of a bar a few
    // dozen pixels wide), not on every frame.
    static constexpr double LOW_PATIENCE = 0.3;
    static constexpr double PATIENCE_STEP = 1.0 / 128;

    IsoStall(const Data& data, const GameState& state, Audio* audio = nullptr);

    // StallPicture
    void set_walk_enabled(bool on) override;
    bool walk_enabled() const override { return _walk_enabled; }
    void set_carrying(bool on) override;
    bool carrying() const override { return _carrying; }
    void reset_seller() override;
    bool at_stove() const override;
    bool at_pasar() const override;
    void walk_home() override { walk_to(home_pos()); }
    void walk_to_pasar() override { walk_to(PASAR_SPOT); }
    void set_state(const StallState& s) override;
    void update(double delta) override;

    // walking
    void walk_to(QPointF target);
    void step(double delta);
    bool is_walking() const { return !_path.empty(); }
    QPointF home_pos() const;
    static QPointF home_pos(int tier);

    // input from the view: a tap at a tile point, the walk button
    void tap(QPointF tile);
    void press_walk_button();
    std::string walk_button_label() const;  // translated
    bool walk_button_visible() const { return _walk_enabled; }

    // projection for a picture of w × h pixels
    struct Projection {
        double tile_w = 60, tile_h = 30, scale = 1;
        QPointF origin;
        QPointF to_screen(double x, double y, double z = 0) const;
        QPointF to_tile(QPointF s) const;
    };
    static Projection fit(double w, double h);

    // what the view draws
    const Data& catalog() const { return _data; }
    const GameState& game() const { return _game; }
    const StallState& state() const { return _state; }
    QPointF seller_pos() const { return _seller; }
    double clock() const { return _clock; }
    bool needs_redraw() const;  // something moves all over the picture this frame: rain, viral, walking
    // the picture itself moves this frame (a viral day, a walk); the rain falls on a layer over it
    bool whole_picture_moves() const { return _state.viral || is_walking(); }
    bool steaming() const;      // a wok is cooking: its steam moves (and the fast stove's flames)
    int revision() const { return _revision; }  // changes whenever the picture must be drawn again

private:
    static double _dist(QPointF a, QPointF b);
    static bool _looks_different(const StallState& a, const StallState& b);
    void _redraw() { ++_revision; }

    const Data& _data;
    const GameState& _game;
    Audio* _audio;
    StallState _state;
    StallState _drawn;  // the state at the last revision: what the picture shows
    QPointF _seller;
    std::deque<QPointF> _path;
    bool _carrying = false;
    bool _walk_enabled = false;
    double _step_timer = 0;  // seconds walked since the last step sound
    double _clock = 0;       // seconds, for animations
    int _revision = 0;
};
