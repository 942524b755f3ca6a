#pragma once
// StreetWorld: the 3D street of the world screen — both maps, the seller's walk, the crowd and
// the scenery's layout, as a model that runs without a window.
//
// Two walkable maps share one coordinate space: the alley ("gang") with the player's stall, and
// the morning market ("pasar") a hundred units to the right. The seller walks under the player's
// steering or along a planned path; the collision rule pushes the seller out of the obstacle
// rectangles the scenery builder filled. The world reports when the seller leaves or reaches the
// stove, reaches a market stall, changes map, or walks into the closed gate.
//
// It fulfils the stall picture's contract, so the day cycle and the market trip run on it
// unchanged. It also keeps the crowd: the figures of waiting customers at their wait spots, the
// neighbours and vendors who can be talked to, the wanderers of the pop-up market, the marker
// over the customer to serve and the popups that rise over customers.
//
// Trade-off: everything that decides where a figure stands or what the seller may act on is here,
// in plain numbers and records; how any of it looks (meshes, materials, labels on screen) is the
// view's. The per-frame step allocates nothing once the scene is built.
//
// The operations are spread over three files: street_world.cpp (maps, walking, camera, events),
// street_world_crowd.cpp (customers, neighbours, wanderers, marker, popups) and
// street_world_scenery.cpp (what build places).

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json_util.h"
#include "core/rng.h"
#include "game/stall_picture.h"
#include "game/world/actor.h"
#include "game/world/npc_book.h"
#include "game/world/scene.h"

class Data;
class Economy;
class GameState;

class StreetWorld : public StallPicture {
public:
    // ---- geometry
    static constexpr double BOUNDS_MIN_X = -9.5, BOUNDS_MIN_Z = -3.55;  // the alley
    static constexpr double BOUNDS_MAX_X = 13.6, BOUNDS_MAX_Z = 5.2;
    static constexpr Vec3d STOVE_SPOT{0.0, 0, -2.85};
    static constexpr Vec3d SHELF_SPOT{2.0, 0, -2.85};
    static constexpr double PASAR_X = 100.0;
    static constexpr double PASAR_MIN_X = PASAR_X - 8.8, PASAR_MIN_Z = -3.4;  // the market
    static constexpr double PASAR_MAX_X = PASAR_X + 8.5, PASAR_MAX_Z = 4.5;
    static constexpr double GANG_EXIT_X = 13.25;
    static constexpr double PASAR_EXIT_X = PASAR_X - 8.5;
    static constexpr Vec3d ARRIVE_PASAR{PASAR_X - 7.6, 0, 0.6};
    static constexpr Vec3d ARRIVE_GANG{12.2, 0, 0.6};
    static constexpr Vec3d PASAR_SPOT{PASAR_X - 4.5, 0, -0.9};
    static constexpr double STATION_RADIUS = 1.0;
    static constexpr double TALK_RADIUS = 1.6;
    static constexpr double VENDOR_RADIUS = 2.1;
    static constexpr double STALL_RADIUS = 1.3;
    static constexpr double PLAYER_RADIUS = 0.3;
    static constexpr double COUNTER_Z = -1.2;  // the stall's counter line in the alley
    static constexpr double MARKET_FROM_X = 50.0;  // a point right of this belongs to the market

    // ---- camera
    static constexpr double ISO_YAW = 0.785398;
    static constexpr double ISO_PITCH = 0.61548;
    static constexpr double ISO_DIST = 40.0;
    static constexpr double ISO_SIZE = 11.0;

    // ---- the crowd
    static constexpr std::array<double, 2> SPAWN_X{-12.5, 16.5};
    static constexpr std::array<Vec3d, 7> WAIT_SPOTS{{{-1.2, 0, -0.5}, {1.2, 0, -0.5}, {-3.1, 0, -0.1}, {3.1, 0, -0.1},
                                                     {0.0, 0, 1.0}, {-4.6, 0, 0.9}, {4.6, 0, 0.9}}};
    static constexpr double LEAVE_SPEED = 2.2;
    static constexpr double TALK_SHOWS = 4.0;  // seconds a neighbour's line stays in the bubble
    static constexpr double POPUP_LIFE = 2.0;  // seconds
    static constexpr double STILL_FADE_IN = 0.25;  // seconds a still popup takes to appear
    static constexpr int WANDERERS = 8;

    StreetWorld(const Data& data, GameState& state, const Economy& economy, uint64_t seed = 0);

    // ---- the stall picture's contract
    void set_walk_enabled(bool on) override { _walk_enabled = on; }
    bool walk_enabled() const override { return _walk_enabled; }
    void set_carrying(bool on) override;
    bool carrying() const override { return _carrying; }
    void reset_seller() override;
    bool at_stove() const override;
    bool at_pasar() const override { return !_pasar_stall_id().empty(); }
    void walk_home() override { walk_to(STOVE_SPOT); }
    void walk_to_pasar() override { walk_to(PASAR_SPOT); }
    void set_state(const StallState& s) override;
    void update(double delta) override;  // one whole frame of the world

    // ---- the seller
    void set_has_dish(bool on);
    bool has_dish() const { return _has_dish; }
    void step(double delta);  // one movement step
    void walk_to(Vec3d target);
    bool is_walking() const { return _moved; }
    const std::vector<Vec3d>& waypoints() const { return _waypoints; }
    const std::optional<Vec3d>& pending_target() const { return _pending; }
    std::string pasar_stall() const { return _pasar_stall_id(); }
    std::string current_map() const { return map_of(player.position); }
    static std::string map_of(Vec3d p) { return p.x > MARKET_FROM_X ? "pasar" : "gang"; }
    static Vec3d stall_spot(const Json& stall);
    static const Json& stall_info(const Data& data, const std::string& id);
    static Vec3d input_to_world(Vec2d v);
    static double stall_half_width(int tier);  // the stall's half width S of the counter detour
    Vec3d _collide(Vec3d p) const;  // the collision rule on a proposed position

    // ---- the scene
    void build(int for_tier);
    void refresh_stall();
    // The asset role of a character model: "" stays "", a role stays, a plain name becomes
    // "characters/character-<name>"; a name that could leave its folder gives "".
    static std::string character_model(const std::string& name);
    static int clamp_tier(int t) { return t < 1 ? 1 : t > 5 ? 5 : t; }
    const Scene& scene() const { return _scene; }
    int scene_revision() const { return _revision; }  // changes on every build

    // ---- the crowd
    void add_customer(int key, const Json& data);
    void update_customer(int key, double ratio);
    void set_customer_text(int key, const std::string& text);
    void remove_customer(int key, const std::string& line, bool got_bowl = false);
    void clear_customers();
    std::optional<Vec3d> customer_position(int key) const;
    std::vector<int> customer_keys() const;
    bool customer_arrived(int key) const;
    bool near_customer(int key) const;
    int customer_spot(int key) const;  // index into WAIT_SPOTS, -1 when not registered

    struct Interaction {
        std::string kind;  // "stove", "shelf", "pasar", "customer", "neighbor" or ""
        Vec3d pos;
        double r = 0;
        std::string stall;  // for "pasar"
        int key = -1;       // for "customer"
        std::string id;     // for "neighbor"
    };
    Interaction nearest_interaction() const;
    std::string talk_neighbor(const std::string& id);
    int talk_count(const std::string& id) const;

    void set_marker(int key, bool good = true);
    struct Marker {
        bool made = false;    // the cone and the ring exist
        int key = -1;         // the customer followed; -1 for none
        bool visible = false;
        const char* colour = "#76ff03";
        Vec3d cone, ring;
        double cone_yaw = 0;  // radians
    };
    const Marker& marker() const { return _marker; }

    struct Popup {
        Vec3d at;  // the point it rises from, its height included
        std::string text, colour;
        double age = 0;  // seconds
        bool rises = true;  // false with reduced motion: it fades in and out where it appeared
        Vec3d pos() const;
        double opacity() const;
    };
    void popup_text(Vec3d at, const std::string& text, const std::string& col, double height = 2.4);
    const std::vector<Popup>& popups() const { return _popups; }
    void set_closed(bool on);
    bool closed_shown() const;

    // ---- the figures, as the view draws them
    struct Customer {
        int key;
        std::unique_ptr<Actor> fig;
        int spot;
    };
    struct Leaving {
        std::unique_ptr<Actor> fig;
        Vec3d exit;          // the end of the alley it leaves by
        bool done = false;  // out of sight: removed after this frame
    };
    struct Neighbor {
        std::string id;
        std::unique_ptr<Actor> fig;
        bool vendor = false;
    };
    struct Wanderer {
        std::unique_ptr<Actor> fig;
        double wait = 0;  // seconds before its next walk
        std::array<Vec3d, 3> legs{};
        int leg = 3;      // the next leg; 3 when none is left
    };
    const std::vector<Customer>& customers() const { return _customers; }
    const std::vector<std::unique_ptr<Leaving>>& leaving() const { return _leaving; }
    const std::vector<Neighbor>& neighbors() const { return _neighbors; }
    const std::vector<std::string>& vendor_ids() const { return _vendor_ids; }
    const std::vector<Wanderer>& wanderers() const { return _wanderers; }
    const std::vector<std::unique_ptr<Actor>>& extras() const { return _extras; }  // staff and shoppers
    const Actor* neighbor_figure(const std::string& id) const;

    // ---- events (left_stove and arrived come with the contract)
    Event<const std::string&> map_changed;  // "gang" or "pasar"
    Event<> gate_blocked;

    // ---- state the world screen writes
    Vec2d move_input;      // the player's steering in screen terms
    double walk_speed = 3.4;
    bool gate_locked = false;
    double frame_shift_x = 0;  // units the look point moves right while a panel covers the view
    int tier = 0;              // the tier the scenery was last built for
    Actor player;
    Actor::AssetCheck asset_check;  // which character assets exist; none: every figure is built from shapes

    // ---- what the view reads
    struct Camera {
        Vec3d position, look;
        double size = ISO_SIZE, near = 0.5, far = 120.0;
    };
    Camera camera;
    Vec3d camera_look_goal() const;
    Vec3d camera_goal() const;
    double clock = 0;          // seconds the world has run
    // Reduced motion: new popups fade in place instead of rising, the marker's cone neither bobs
    // nor spins, the viral sign glows steadily.
    bool still = false;
    double carousel_yaw = 0;   // radians the carousel's top has turned
    const char* background = "#f3c98b";
    double ambient_energy = 0.4;
    double sun_energy = 0.85;
    bool raining = false;
    SceneEmitter rain;
    double blink_clock = 0;
    Vec3d carousel_at;          // the carousel's axis

    void seed(uint64_t s) { _rng.seed(s); }

private:
    // movement
    bool _clear(const Vec3d& a, const Vec3d& b) const;  // the seller fits along a-b
    void _route(const Vec3d& a, const Vec3d& b, std::vector<Vec3d>& out) const;
    void _check_exits();
    void _travel(const std::string& to_map);
    void _check_spots();
    const std::string& _pasar_stall_id() const;
    void _update_camera(double delta);
    void _snap_camera();
    void _setup_player();

    // crowd
    void _update_crowd(double delta);
    Vec3d _wander_spot();
    void _start_wander(int i);
    void _add_neighbor(const Json& rec);
    void _update_marker();
    Customer* _customer(int key);
    const Customer* _customer(int key) const;

    // scenery (street_world_scenery.cpp)
    void _animate_scenery(double delta);
    SceneProp& _prop(const std::string& role, Vec3d pos, double size, int axis = 1, double turn = 0);
    SceneSign& _sign(Vec3d pos, const std::string& text, const std::string& colour, int px);
    void _stall_sign(Vec3d pos, double width, const std::string& title, const std::string& subtitle);
    SceneShape& _box(Vec3d pos, Vec3d size, const std::string& colour);
    SceneShape& _cyl(Vec3d pos, double top, double bottom, double height, const std::string& colour, bool glowing = false);
    SceneShape& _sphere(Vec3d pos, double radius, const std::string& colour, bool glowing = false);
    void _obstacle(double x, double z, double w, double d, const std::string& what);
    void _square_obstacle(Vec3d centre, const std::string& what);
    void _tent(double x, double z, const std::string& colour);
    void _carousel(Vec3d at);
    void _motorbike(Vec3d pos);
    Actor& _staff_figure(Vec3d pos, const std::string& body, const std::string& model,
                         const std::string& skin = "survivorMaleB");
    void _vendor_stall(const Json& rec);
    void _alley();
    void _gang_exit();
    void _pasar_kaget();
    void _pasar_map();
    void _stall(int t);
    bool _owns(const char* upgrade) const;
    bool _hired(const char* staff) const;
    bool _icon_exists(const std::string& id) const;

    const Data& _data;
    GameState& _state;
    const Economy& _economy;
    NpcBook _book;
    Rng _rng;

    // the seller
    bool _walk_enabled = false;
    bool _carrying = false;
    bool _has_dish = false;
    std::vector<Vec3d> _waypoints;
    std::optional<Vec3d> _pending;
    bool _moved = false;
    bool _last_at_stove = true;
    std::string _last_stall;
    bool _gate_armed = true;
    bool _player_made = false;

    // the market stalls, from the catalog, in its order
    struct Stall {
        std::string id;
        Vec3d spot;
    };
    std::vector<Stall> _stalls;

    // the scene and its figures
    Scene _scene;
    int _revision = 0;
    int _built_tier = 1;  // the tier the layout was made for (clamped)
    int _viral_sign = -1, _tutup_sign = -1;  // indices into the scene's signs
    std::vector<Vec3d> _vendor_pos;            // the vendors' stalls, beside _vendor_ids
    std::vector<Customer> _customers;
    std::vector<std::unique_ptr<Leaving>> _leaving;
    std::vector<Neighbor> _neighbors;
    std::vector<std::string> _vendor_ids;
    std::vector<Wanderer> _wanderers;
    std::vector<std::unique_ptr<Actor>> _extras;
    std::vector<std::pair<std::string, int>> _talks;  // neighbour id -> talks so far
    struct TalkTimer {
        int serial;  // the figure that talked
        double left;
    };
    std::vector<TalkTimer> _talk_timers;
    int64_t _blink_period = -1;  // whole periods of the bulb chase so far; -1 before the first frame
    Marker _marker;
    bool _marker_good = true;
    std::vector<Popup> _popups;
};
