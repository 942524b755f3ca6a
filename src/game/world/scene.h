#pragma once
// Scene: what stands in the 3D street, as plain records that a view can draw.
//
// The street's rules (who walks where, what blocks the seller) live in StreetWorld; this file
// holds only the vocabulary it describes the street with: points on the ground plane, the
// rectangles the seller collides with, and one record per thing the view draws — a prop named by
// its asset role (the view builds our own mesh for that role and fits it to the wanted size), a
// plain shape, a sign, a light, a wok, a blinking bulb, a particle emitter. Nothing here knows a
// renderer; a record changes only when the world rebuilds or animates it.
//
// Coordinates are world units: x along the alley, z toward the viewer, y up, ground at y = 0.

#include <cmath>
#include <string>
#include <vector>

// A point or direction in world units (doubles; the meshes keep their own float vectors).
struct Vec3d {
    double x = 0, y = 0, z = 0;

    Vec3d operator+(const Vec3d& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3d operator-(const Vec3d& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3d operator*(double k) const { return {x * k, y * k, z * k}; }
    bool operator==(const Vec3d&) const = default;
    // on the ground plane
    double flat_length() const { return std::hypot(x, z); }
    Vec3d flat() const { return {x, 0, z}; }
};

inline double flat_distance(const Vec3d& a, const Vec3d& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// A steering vector in screen terms: x right, y down.
struct Vec2d {
    double x = 0, y = 0;
    double length() const { return std::hypot(x, y); }
};

// An axis-aligned rectangle on the ground: smallest x and z, width along x, depth along z.
struct Obstacle {
    double x = 0, z = 0, w = 0, d = 0;
    std::string what;  // what stands there ("tree", "counter", "vendor:cak_man", ...)
};

// A model drawn by asset role, scaled uniformly so that its extent along axis is size.
struct SceneProp {
    std::string role;  // "furniture/bench", "city/building-type-c", ...
    Vec3d pos;          // where the bottom centre of the model stands
    double size = 1;   // wanted extent along axis
    int axis = 1;      // 0 width (x), 1 height (y), 2 depth (z)
    double turn = 0;   // degrees about the vertical
};

// A plain shape the street builds directly. Placed by its centre.
struct SceneShape {
    enum class Kind { box, cylinder, sphere };
    Kind kind = Kind::box;
    Vec3d pos;
    Vec3d size;            // box: extents; cylinder: (top radius, height, bottom radius); sphere: (radius, height, radius)
    std::string colour;   // "#rrggbb" or "#rrggbbaa"
    bool glow = false;
    double turn = 0;      // degrees about the vertical
    double tilt = 0;      // degrees about x (a flat disc lies with tilt 0; a sign board stands)
    int group = 0;        // 0 static; GROUP_CAROUSEL turns with the carousel's top
    static constexpr int GROUP_CAROUSEL = 1;
};

// A text in the scene. Camera-facing unless flat (lying on the ground) or board (on a stall sign).
struct SceneSign {
    std::string id;        // "" for a plain sign; "viral" and "tutup" are switched by the world
    std::string text;      // as shown; a translated text is looked up when the scene is built
    Vec3d pos;
    std::string colour;
    int px = 40;           // font size
    double scale = 0.006;  // world units per pixel
    int outline = 14;
    std::string outline_colour = "#000000cc";
    bool flat = false;     // lies on the ground
    bool board = false;    // printed on a stall sign's board, facing the street
    bool visible = true;
    double opacity = 1;
};

// A picture from the icon set standing in the scene (the chilies on a stall sign).
struct ScenePicture {
    std::string icon;
    Vec3d pos;
    double scale = 0.0016;  // world units per pixel
    bool mirrored = false;
};

struct SceneLight {
    Vec3d pos;
    std::string colour;
    double energy = 1;
    double range = 1;
};

// One glowing bulb of a sign's border or a string of lights.
struct SceneBulb {
    Vec3d pos;
    double radius = 0.045;
    const char* colour = "#fff59d";  // the chase switches it between two fixed colours
    bool blinks = false;              // part of the chase
};

struct SceneEmitter {
    enum class Kind { steam, smoke, rain };
    Kind kind = Kind::steam;
    Vec3d pos;
    bool on = false;
};

// A wok on the stall's burner: its model, the steam over it and the glow of a finished dish.
struct SceneWok {
    static constexpr const char* ROLE = "food/frying-pan";  // drawn 0.5 wide, turned 180 degrees
    Vec3d pos;               // the model's place
    double burner_y = 1.0;  // height of the burner top
    int state = 0;          // 0 empty, 1 cooking, 2 ready
    bool steam = false;     // emitting while cooking
    bool glow = false;      // the orange disc shows while ready
};

// Everything static that a build made, with the few parts the frames animate.
struct Scene {
    std::vector<Obstacle> obstacles;  // in the order they were filled
    std::vector<SceneProp> props;
    std::vector<SceneShape> shapes;
    std::vector<SceneSign> signs;
    std::vector<ScenePicture> pictures;
    std::vector<SceneLight> lights;
    std::vector<SceneBulb> bulbs;
    std::vector<SceneEmitter> emitters;
    std::vector<SceneWok> woks;

    void clear() { *this = Scene{}; }
    SceneSign* sign(const std::string& id) {
        for (auto& s : signs)
            if (s.id == id) return &s;
        return nullptr;
    }
};
