/*
 * Builds solids by appending transformed vertices and triangles to a single mesh. The shape
 * methods mark where a solid starts with _solid, add corners through _vertex, which also grows the
 * bounds, and join them with _quad or _tri. _tri winds each face to agree with the normals of its
 * corners, so a shape must supply outward normals but need not care about winding. take hands the
 * mesh over and leaves an empty one to build on.
 */
#include "game/world/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float PI = std::numbers::pi_v<float>;

Vec3f sub(const Vec3f& a, const Vec3f& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vec3f cross(const Vec3f& a, const Vec3f& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
float dot(const Vec3f& a, const Vec3f& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec3f unit(const Vec3f& v) {
    const float l = std::sqrt(dot(v, v));
    // A vector of almost no length has no direction; straight up stands in for it and avoids a
    // division by zero.
    return l > 1e-12f ? Vec3f{v[0] / l, v[1] / l, v[2] / l} : Vec3f{0, 1, 0};
}

Xform rotation(int axis, float degrees) {
    // A positive angle turns y towards z for axis 0, z towards x for axis 1 and x towards y
    // otherwise. Only the four entries of the turning plane are written.
    const float a = degrees * PI / 180.0f, c = std::cos(a), s = std::sin(a);
    Xform r;
    if (axis == 0) {
        r.m[4] = c, r.m[5] = -s, r.m[7] = s, r.m[8] = c;
    } else if (axis == 1) {
        r.m[0] = c, r.m[2] = s, r.m[6] = -s, r.m[8] = c;
    } else {
        r.m[0] = c, r.m[1] = -s, r.m[3] = s, r.m[4] = c;
    }
    return r;
}

int hex_digit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

// Signed area of a polygon in the plane: positive when counter-clockwise.
float area(const std::vector<MeshBuilder::Point2>& pts) {
    // Sums the cross products of neighbouring corners: the unit square taken counter-clockwise
    // gives 0 + 1 + 1 + 0 = 2, halved to an area of 1.
    float a = 0;
    for (std::size_t i = 0, n = pts.size(); i < n; ++i) {
        const auto& p = pts[i];
        const auto& q = pts[(i + 1) % n];
        a += p.first * q.second - q.first * p.second;
    }
    return a / 2;
}

bool inside_triangle(const MeshBuilder::Point2& p, const MeshBuilder::Point2& a, const MeshBuilder::Point2& b,
                     const MeshBuilder::Point2& c) {
    auto side = [](const MeshBuilder::Point2& u, const MeshBuilder::Point2& v, const MeshBuilder::Point2& w) {
        return (v.first - u.first) * (w.second - u.second) - (v.second - u.second) * (w.first - u.first);
    };
    const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
    // Holds for a counter-clockwise triangle only. A point on an edge counts as inside, so an ear
    // whose cut would touch another corner is refused.
    return d1 >= 0 && d2 >= 0 && d3 >= 0;
}

// Ear clipping of a counter-clockwise simple polygon into index triples.
std::vector<int> triangulate(const std::vector<MeshBuilder::Point2>& pts) {
    // Each cut removes one corner and yields one triangle, so a simple outline of n corners ends
    // as n - 2 triples. The triples index pts, not the shrinking list of corners left.
    std::vector<int> out, left;
    for (int i = 0; i < int(pts.size()); ++i) left.push_back(i);
    int guard = 0;
    while (left.size() > 3 && guard < 10000) {
        ++guard;
        bool clipped = false;
        const int n = int(left.size());
        for (int k = 0; k < n; ++k) {
            // Adding n before the remainder keeps the index from going negative when k is 0.
            const int ia = left[(k + n - 1) % n], ib = left[k], ic = left[(k + 1) % n];
            const auto &a = pts[ia], &b = pts[ib], &c = pts[ic];
            const float turn = (b.first - a.first) * (c.second - a.second) - (b.second - a.second) * (c.first - a.first);
            if (turn <= 1e-9f) continue;  // a reflex or flat corner is no ear
            bool empty = true;
            for (int j : left)
                if (j != ia && j != ib && j != ic && inside_triangle(pts[j], a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            left.erase(left.begin() + k);
            clipped = true;
            // The erase has made n and the neighbours stale, so the search starts afresh on the
            // shorter list.
            break;
        }
        if (!clipped) break;  // not a simple polygon: what is left stays open
    }
    if (left.size() == 3) out.insert(out.end(), {left[0], left[1], left[2]});
    return out;
}

}  // namespace

// ---- transforms

Xform Xform::at(float x, float y, float z) {
    Xform r;
    r.t[0] = x, r.t[1] = y, r.t[2] = z;
    return r;
}

// The argument acts first and this transform second. at(1, 0, 0).scaled(2, 2, 2) takes the point
// (1, 0, 0) to 2 and then to 3 along x; the other order would give 4. So moved, the rotations and
// scaled all work in the local frame built so far.
Xform Xform::then(const Xform& in) const {
    Xform r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            r.m[3 * i + j] = m[3 * i] * in.m[j] + m[3 * i + 1] * in.m[3 + j] + m[3 * i + 2] * in.m[6 + j];
        r.t[i] = m[3 * i] * in.t[0] + m[3 * i + 1] * in.t[1] + m[3 * i + 2] * in.t[2] + t[i];
    }
    return r;
}

Xform Xform::moved(float x, float y, float z) const { return then(at(x, y, z)); }
Xform Xform::rot_x(float d) const { return then(rotation(0, d)); }
Xform Xform::rot_y(float d) const { return then(rotation(1, d)); }
Xform Xform::rot_z(float d) const { return then(rotation(2, d)); }

Xform Xform::scaled(float sx, float sy, float sz) const {
    Xform s;
    s.m[0] = sx, s.m[4] = sy, s.m[8] = sz;
    return then(s);
}

Vec3f Xform::point(const Vec3f& p) const {
    return {m[0] * p[0] + m[1] * p[1] + m[2] * p[2] + t[0], m[3] * p[0] + m[4] * p[1] + m[5] * p[2] + t[1],
            m[6] * p[0] + m[7] * p[1] + m[8] * p[2] + t[2]};
}

// Normals cannot go through the matrix itself when the scale is uneven. With scale (2, 1, 1) the
// cofactors on the diagonal are 1, 2, 2, so a normal along (1, 1, 0) comes out along (1, 2, 0),
// still square to the stretched surface. The translation plays no part.
Vec3f Xform::normal(const Vec3f& n) const {
    // the cofactor matrix is the inverse transpose up to a factor, which unit() removes; its
    // sign follows the determinant, so a mirroring transform still turns normals outward
    const float c[9] = {m[4] * m[8] - m[5] * m[7], m[5] * m[6] - m[3] * m[8], m[3] * m[7] - m[4] * m[6],
                        m[2] * m[7] - m[1] * m[8], m[0] * m[8] - m[2] * m[6], m[1] * m[6] - m[0] * m[7],
                        m[1] * m[5] - m[2] * m[4], m[2] * m[3] - m[0] * m[5], m[0] * m[4] - m[1] * m[3]};
    const float det = m[0] * c[0] + m[1] * c[1] + m[2] * c[2];
    const float s = det < 0 ? -1.0f : 1.0f;
    return unit({s * (c[0] * n[0] + c[1] * n[1] + c[2] * n[2]), s * (c[3] * n[0] + c[4] * n[1] + c[5] * n[2]),
                 s * (c[6] * n[0] + c[7] * n[1] + c[8] * n[2])});
}

// ---- colours

Rgba hex(std::string_view s) {
    // Anything malformed gives the default colour, opaque white, and no error.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return {};
    float v[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        const int hi = hex_digit(s[i + 1]), lo = hex_digit(s[i + 2]);
        if (hi < 0 || lo < 0) return {};
        // i steps over digit pairs, so i / 2 is the channel: "#ff8000" gives 1, 0.502 and 0. With
        // six digits the alpha keeps its 1.
        v[i / 2] = float(hi * 16 + lo) / 255.0f;
    }
    return {v[0], v[1], v[2], v[3]};
}

Rgba shade(const Rgba& c, float k) {
    // Positive k moves towards white and negative towards black: a channel of 0.5 becomes 0.6 at
    // 0.2 and 0.4 at -0.2. Beyond 1 either way the colour is fully white or black.
    const float to = k >= 0 ? 1.0f : 0.0f, f = std::min(1.0f, std::abs(k));
    return {c.r + (to - c.r) * f, c.g + (to - c.g) * f, c.b + (to - c.b) * f, c.a};
}

// ---- the mesh

uint32_t MeshBuilder::_vertex(const Xform& x, const Vec3f& p, const Vec3f& n, const Rgba& c) {
    const Vec3f wp = x.point(p), wn = x.normal(n);
    _mesh.positions.insert(_mesh.positions.end(), wp.begin(), wp.end());
    _mesh.normals.insert(_mesh.normals.end(), wn.begin(), wn.end());
    _mesh.colors.insert(_mesh.colors.end(), {c.r, c.g, c.b, c.a});
    // Bounds grow by the transformed point, so they are in the space of the finished mesh. They
    // also count vertices that no triangle ends up using.
    _mesh.bounds.add(wp);
    return uint32_t(_mesh.positions.size() / 3 - 1);
}

void MeshBuilder::_solid() {
    const auto at = uint32_t(_mesh.indices.size());
    // One start is kept per position, so frustum and the lathe it calls mark a single solid, and a
    // shape that added no triangles shares its mark with the next.
    if (_mesh.solids.empty() || _mesh.solids.back() != at) _mesh.solids.push_back(at);
}

void MeshBuilder::_tri(uint32_t a, uint32_t b, uint32_t c) {
    const Vec3f pa = _mesh.position(a), pb = _mesh.position(b), pc = _mesh.position(c);
    const Vec3f face = cross(sub(pb, pa), sub(pc, pa));
    // The limit applies to the squared length of the cross product, so it drops faces whose
    // doubled area is below 1e-8.
    if (dot(face, face) < 1e-16f) return;  // no area: a cone's tip, a pole
    const Vec3f na = _mesh.normal(a), nb = _mesh.normal(b), nc = _mesh.normal(c);
    const Vec3f want{na[0] + nb[0] + nc[0], na[1] + nb[1] + nc[1], na[2] + nb[2] + nc[2]};
    // Under a mirroring transform the corners run the other way round while the normals still
    // point outward; swapping two corners restores the winding.
    if (dot(face, want) < 0) std::swap(b, c);
    _mesh.indices.insert(_mesh.indices.end(), {a, b, c});
}

void MeshBuilder::_quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    // Split along the diagonal from a to c, so the four corners must be given in order round the
    // quad, in either direction.
    _tri(a, b, c);
    _tri(a, c, d);
}

void MeshBuilder::box(const Xform& x, float w, float h, float d, const Rgba& c) {
    _solid();
    const float hx = w / 2, hy = h / 2, hz = d / 2;
    // per face: the normal and two axes along it
    const Vec3f faces[6][3] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& f : faces) {
        // Every face gets four corners of its own, 24 for the box, because a shared corner could
        // hold only one normal and the edges would shade as rounded.
        uint32_t v[4];
        const float su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
        for (int k = 0; k < 4; ++k) {
            Vec3f p;
            // Yields a corner of the cube from -1 to 1, which the half sizes then stretch. For a 2
            // by 4 by 6 box the first corner of the +x face is (1, -1, 1), hence (1, -2, 3).
            for (int i = 0; i < 3; ++i) p[i] = f[0][i] + su[k] * f[1][i] + sv[k] * f[2][i];
            v[k] = _vertex(x, {p[0] * hx, p[1] * hy, p[2] * hz}, f[0], c);
        }
        _quad(v[0], v[1], v[2], v[3]);
    }
}

void MeshBuilder::_ring_strip(const Xform& x, float r0, float y0, float r1, float y1, const Vec3f& n0, const Vec3f& n1,
                              int segments, const Rgba& c) {
    // n0 and n1 are the normals in the (radius, height) plane at each ring, as (r, y, 0)
    const uint32_t first = uint32_t(_mesh.vertex_count());
    // The last pair repeats the first position and closes the ring, so 8 segments make 9 pairs, 18
    // vertices.
    for (int i = 0; i <= segments; ++i) {
        const float a = 2 * PI * float(i) / float(segments), ca = std::cos(a), sa = std::sin(a);
        _vertex(x, {r0 * ca, y0, r0 * sa}, {n0[0] * ca, n0[1], n0[0] * sa}, c);
        _vertex(x, {r1 * ca, y1, r1 * sa}, {n1[0] * ca, n1[1], n1[0] * sa}, c);
    }
    for (int i = 0; i < segments; ++i) {
        const uint32_t a = first + 2 * i;
        // The rings are interleaved, the first at even offsets and the second at odd ones; this
        // order walks round the quad.
        _quad(a, a + 2, a + 3, a + 1);
    }
}

void MeshBuilder::lathe(const Xform& x, const std::vector<Point2>& profile, int segments, const Rgba& c) {
    _solid();
    segments = std::max(3, segments);
    for (std::size_t k = 0; k + 1 < profile.size(); ++k) {
        const auto [r0, y0] = profile[k];
        const auto [r1, y1] = profile[k + 1];
        // The profile's direction turned a quarter clockwise. Going up at constant radius gives
        // (1, 0), outward, so the outer side of a profile must run from bottom to top. Each
        // stretch has rings of its own, which keeps the profile's corners sharp.
        const Vec3f n = unit({y1 - y0, -(r1 - r0), 0});
        _ring_strip(x, r0, y0, r1, y1, n, n, segments, c);
    }
}

void MeshBuilder::frustum(const Xform& x, float r0, float r1, float h, int segments, const Rgba& c, bool caps) {
    _solid();
    std::vector<Point2> p;
    // The caps are profile stretches from and to the axis, facing down at height 0 and up at h.
    // The solid stands on its origin, unlike the box, which is centred.
    if (caps) p.push_back({0, 0});
    p.push_back({r0, 0});
    p.push_back({r1, h});
    if (caps) p.push_back({0, h});
    lathe(x, p, segments, c);
}

void MeshBuilder::sphere(const Xform& x, float r, int segments, int rings, const Rgba& c) {
    _solid();
    segments = std::max(3, segments);
    rings = std::max(2, rings);
    const uint32_t first = uint32_t(_mesh.vertex_count());
    // Rows run from the top pole down, each with segments + 1 vertices: 8 segments and 4 rings
    // make 45. The top row is a single point repeated, so half of each quad below it has no area
    // and is dropped by _tri.
    for (int j = 0; j <= rings; ++j) {
        const float v = PI * float(j) / float(rings), sv = std::sin(v), cv = std::cos(v);
        for (int i = 0; i <= segments; ++i) {
            const float a = 2 * PI * float(i) / float(segments);
            const Vec3f n{sv * std::cos(a), cv, sv * std::sin(a)};
            _vertex(x, {r * n[0], r * n[1], r * n[2]}, n, c);
        }
    }
    const uint32_t row = uint32_t(segments + 1);
    for (int j = 0; j < rings; ++j)
        for (int i = 0; i < segments; ++i) {
            const uint32_t a = first + j * row + i;
            _quad(a, a + 1, a + row + 1, a + row);
        }
}

void MeshBuilder::capsule(const Xform& x, float r, float h, int segments, int cap_rings, const Rgba& c) {
    _solid();
    segments = std::max(3, segments);
    cap_rings = std::max(1, cap_rings);
    // h is the whole height with both caps: r 0.5 and h 2 put the cap centres at 0.5 and -0.5 and
    // the poles at 1 and -1. When h is below 2r this is 0 and a sphere of height 2r remains.
    const float half = std::max(0.0f, h / 2 - r);
    const uint32_t first = uint32_t(_mesh.vertex_count());
    int rows = 0;
    // from the top pole down: the upper cap's rings, then the lower cap's
    for (int part = 0; part < 2; ++part)
        for (int j = 0; j <= cap_rings; ++j) {
            const float v = PI / 2 * (part == 0 ? float(j) / cap_rings : 1.0f + float(j) / cap_rings);
            const float sv = std::sin(v), cv = std::cos(v), dy = part == 0 ? half : -half;
            for (int i = 0; i <= segments; ++i) {
                const float a = 2 * PI * float(i) / float(segments);
                const Vec3f n{sv * std::cos(a), cv, sv * std::sin(a)};
                _vertex(x, {r * n[0], r * n[1] + dy, r * n[2]}, n, c);
            }
            ++rows;
        }
    const uint32_t row = uint32_t(segments + 1);
    // Both caps include their equator, and the quads between those two rows form the straight
    // side. With half at 0 the rows coincide and _tri drops the band.
    for (int j = 0; j + 1 < rows; ++j)
        for (int i = 0; i < segments; ++i) {
            const uint32_t a = first + j * row + i;
            _quad(a, a + 1, a + row + 1, a + row);
        }
}

void MeshBuilder::extrude(const Xform& x, const std::vector<Point2>& outline, float d, const Rgba& c) {
    _solid();
    if (outline.size() < 3) return;
    std::vector<Point2> pts = outline;
    // Both triangulate and the wall normals below rely on a counter-clockwise outline.
    if (area(pts) < 0) std::reverse(pts.begin(), pts.end());
    const float hz = d / 2;
    const std::vector<int> tris = triangulate(pts);
    for (float side : {1.0f, -1.0f}) {
        const uint32_t first = uint32_t(_mesh.vertex_count());
        for (const auto& [px, py] : pts) _vertex(x, {px, py, side * hz}, {0, 0, side}, c);
        // The same triples serve front and back; _tri flips them for the side facing -z.
        for (std::size_t k = 0; k + 2 < tris.size(); k += 3) _tri(first + tris[k], first + tris[k + 1], first + tris[k + 2]);
    }
    for (std::size_t i = 0, n = pts.size(); i < n; ++i) {
        const auto [ax, ay] = pts[i];
        const auto [bx, by] = pts[(i + 1) % n];
        const Vec3f nn = unit({by - ay, -(bx - ax), 0});  // outward for a counter-clockwise outline
        // The walls get fresh vertices, since those of the faces carry normals along z.
        const uint32_t a = _vertex(x, {ax, ay, hz}, nn, c), b = _vertex(x, {bx, by, hz}, nn, c);
        const uint32_t bb = _vertex(x, {bx, by, -hz}, nn, c), aa = _vertex(x, {ax, ay, -hz}, nn, c);
        _quad(a, aa, bb, b);
    }
}

void MeshBuilder::append(const Xform& x, const Mesh& o) {
    const uint32_t first = uint32_t(_mesh.vertex_count());
    const auto first_index = uint32_t(_mesh.indices.size());
    // A mesh without recorded solids counts as one.
    if (o.solids.empty()) _solid();
    for (uint32_t s : o.solids)
        if (_mesh.solids.empty() || _mesh.solids.back() != first_index + s) _mesh.solids.push_back(first_index + s);
    // Going through _vertex and _tri instead of copying the arrays transforms the normals, grows
    // the bounds and corrects the winding if x mirrors. Indices shift by the vertices already
    // present: with 24 there, index 5 becomes 29.
    for (std::size_t i = 0; i < o.vertex_count(); ++i) _vertex(x, o.position(i), o.normal(i), o.color(i));
    for (std::size_t k = 0; k + 2 < o.indices.size(); k += 3)
        _tri(first + o.indices[k], first + o.indices[k + 1], first + o.indices[k + 2]);
}

Mesh MeshBuilder::take() {
    Mesh m = std::move(_mesh);
    // Needed because the bounds are plain values that a move only copies; they would otherwise
    // carry over into the next mesh.
    _mesh = Mesh{};
    return m;
}
