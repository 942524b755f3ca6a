#pragma once
// MeshBuilder: builds one Mesh out of simple solids, each placed by a transform and coloured.
//
// The street's models are composed from boxes, frustums (cylinders and cones), spheres,
// capsules, solids of revolution and extruded outlines, each appended to one mesh with its own
// placement and colour. Segment counts are kept low on purpose: the software renderer the game
// must also run on is bound by vertices. Faces get flat normals where edges should read sharp
// (boxes, caps, extrusions) and smooth ones around round things. Whatever the transform does
// (mirroring included), each triangle is wound to face the way its normal points.

#include <string_view>
#include <utility>
#include <vector>

#include "game/world/mesh.h"

// An affine placement: p' = m p + t. Chained from the outside in:
// Xform::at(x, y, z).rot_y(30).scaled(2, 1, 1) scales first, then turns, then moves.
struct Xform {
    float m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};  // row-major 3x3
    float t[3] = {0, 0, 0};

    static Xform at(float x, float y, float z);
    Xform then(const Xform& inner) const;  // this applied after inner
    Xform moved(float x, float y, float z) const;  // a move inside this frame
    Xform rot_x(float degrees) const;
    Xform rot_y(float degrees) const;
    Xform rot_z(float degrees) const;
    Xform scaled(float sx, float sy, float sz) const;
    Vec3f point(const Vec3f& p) const;
    Vec3f normal(const Vec3f& n) const;  // by the inverse transpose, unit length
};

// "#rrggbb" or "#rrggbbaa"; white for anything else.
Rgba hex(std::string_view text);
// Towards white for k > 0, towards black for k < 0.
Rgba shade(const Rgba& c, float k);

class MeshBuilder {
public:
    using Point2 = std::pair<float, float>;

    // solids, appended in the transform's frame
    // A box of the given size centred on the origin.
    void box(const Xform& x, float w, float h, float d, const Rgba& c);
    // A frustum from radius r0 at y 0 to r1 at y h (a cone when one radius is 0), closed.
    void frustum(const Xform& x, float r0, float r1, float h, int segments, const Rgba& c, bool caps = true);
    // A sphere centred on the origin (an ellipsoid through a scaled transform).
    void sphere(const Xform& x, float r, int segments, int rings, const Rgba& c);
    // A capsule along y centred on the origin, h long in all (at least 2 r).
    void capsule(const Xform& x, float r, float h, int segments, int cap_rings, const Rgba& c);
    // A solid of revolution about y: the profile's (radius, height) points in order, each band
    // between two points shaded flat, like a turned piece with facets.
    void lathe(const Xform& x, const std::vector<Point2>& profile, int segments, const Rgba& c);
    // A simple polygon in the xy plane (either winding), extruded d deep along z, centred on z 0.
    void extrude(const Xform& x, const std::vector<Point2>& outline, float d, const Rgba& c);
    // Another mesh, placed by the transform.
    void append(const Xform& x, const Mesh& other);

    const Mesh& mesh() const { return _mesh; }
    Mesh take();

private:
    void _solid();  // a new solid begins here (once, however many calls draw it)
    uint32_t _vertex(const Xform& x, const Vec3f& p, const Vec3f& n, const Rgba& c);
    void _tri(uint32_t a, uint32_t b, uint32_t c);  // wound to agree with the vertices' normals
    void _quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    void _ring_strip(const Xform& x, float r0, float y0, float r1, float y1, const Vec3f& n0, const Vec3f& n1, int segments,
                     const Rgba& c);

    Mesh _mesh;
};
