/*
 * Turns the state of a StreetWorld into what the street's view draws: merged meshes, bulbs,
 * lights, posed figures and placed labels. set_stall picks the world and sync reads it: the still
 * scenery is rebuilt only when the scene's revision or the map changes, while camera, light,
 * figures and labels are read on each sync. The order inside sync matters, since _pasar filters
 * what is read after it and the labels need the marker. A naive mode, read once at construction,
 * gives each solid a node of its own instead of merging.
 */
#include "street_scene.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGenericMatrix>
#include <QVariantMap>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <numbers>
#include <unordered_map>

#include "game/customer_card.h"
#include "game/world/actor.h"
#include "game/world/mesh_builder.h"
#include "game/world/street_world.h"
#include "ease.h"
#include "label_layout.h"

namespace {

constexpr double DEG = 180.0 / std::numbers::pi;

QVector3D qv(const Vec3d& v) { return QVector3D(float(v.x), float(v.y), float(v.z)); }
QColor qc(const std::string& hex_text) { return QColor(QString::fromStdString(hex_text)); }
// Both maps share one coordinate space, split at this x. Comparing the result with _pasar keeps
// only what stands on the map being shown; a point exactly on the border does not count as pasar.
bool in_pasar(const Vec3d& p) { return p.x > StreetWorld::MARKET_FROM_X; }

// A stable number for an actor's variety: the same person keeps the same skin and build.
uint32_t mix(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

// Appends mesh m placed by x to out, its bounds included.
void place(Mesh& out, const Xform& x, const Mesh& m) {
    // Taken before any vertex goes in, so that m's indices, which count from its own zero, are
    // shifted past what out already holds. The solid starts of m are not carried over.
    const auto base = uint32_t(out.vertex_count());
    for (std::size_t i = 0; i < m.vertex_count(); ++i) {
        const Vec3f p = x.point(m.position(i)), n = x.normal(m.normal(i));
        out.positions.insert(out.positions.end(), p.begin(), p.end());
        out.normals.insert(out.normals.end(), n.begin(), n.end());
        out.colors.insert(out.colors.end(), m.colors.begin() + std::ptrdiff_t(4 * i), m.colors.begin() + std::ptrdiff_t(4 * i + 4));
        out.bounds.add(p);
    }
    for (uint32_t idx : m.indices) out.indices.push_back(base + idx);
}

// Clearing the vectors keeps their memory for the next filling, which matters for the figures'
// mesh, built anew on each sync. solids is left alone, as place() never writes it.
void clear_mesh(Mesh& m) {
    m.positions.clear();
    m.normals.clear();
    m.colors.clear();
    m.indices.clear();
    m.bounds = Aabb{};
}

// One plain shape of the scene as the builder draws it, in the frame x (its centre's place).
void shape_into(MeshBuilder& b, const SceneShape& s, const Xform& x) {
    const Rgba c = hex(s.colour);
    const Xform at = x.rot_y(float(s.turn)).rot_x(float(s.tilt));
    switch (s.kind) {
    case SceneShape::Kind::box:
        b.box(at, float(s.size.x), float(s.size.y), float(s.size.z), c);
        break;
    case SceneShape::Kind::cylinder: {
        const float h = float(s.size.y);
        const float r = float(std::max(s.size.x, s.size.z));
        // Smaller rounds get fewer sides. The wider end decides: a radius of 0.7 gives 20 sides,
        // 0.5 gives 12, and exactly 0.2 gives 8, because the comparisons are strict.
        const int seg = r > 0.6f ? 20 : r > 0.2f ? 12 : 8;
        // A shape's place is its middle, while the frustum grows upward from its base, so it
        // starts half a height lower.
        b.frustum(at.moved(0, -h / 2, 0), float(s.size.z), float(s.size.x), h, seg, c);
        break;
    }
    case SceneShape::Kind::sphere: {
        // size.x is the radius but size.y the whole height, so y is scaled by size.y / (2 * r):
        // radius 0.5 with height 0.5 gives a ball flattened to half. The floor of 0.001 keeps that
        // division away from zero.
        const float r = float(std::max(0.001, s.size.x));
        b.sphere(at.scaled(1, float(s.size.y) / (2 * r), 1), r, r > 0.3f ? 12 : 8, r > 0.3f ? 8 : 5, c);
        break;
    }
    }
}

// Calls f(first, end) for each solid of the mesh, as index ranges.
template <class F>
void each_solid(const Mesh& m, F&& f) {
    // solids holds the index at which each solid starts; a solid ends where the next one begins,
    // the last with the index list. Starts {0, 36} with 60 indices give f(0, 36) and f(36, 60). A
    // mesh without starts counts as one solid, or as none when it has no indices either.
    if (m.solids.empty()) {
        if (!m.indices.empty()) f(std::size_t(0), m.indices.size());
        return;
    }
    for (std::size_t k = 0; k < m.solids.size(); ++k)
        f(std::size_t(m.solids[k]), k + 1 < m.solids.size() ? std::size_t(m.solids[k + 1]) : m.indices.size());
}

// Reorders the mesh's solids nearest first along the view direction. The camera is orthographic
// and only slides, so one order holds wherever it stands; with the depth test the solids behind
// then fail before they are shaded, which a software renderer pays for pixel by pixel (Quick 3D
// sorts separate models so, but not the triangles inside one).
void nearest_first(Mesh& m, const QVector3D& forward) {
    struct Span {
        float depth;
        uint32_t first, end;
    };
    std::vector<Span> spans;
    each_solid(m, [&](std::size_t first, std::size_t end) {
        // The depth is taken at the mean of the solid's triangle corners, so a vertex used by
        // several triangles weighs more. That is precise enough here, because a wrong order costs
        // only shading time; the depth test still decides what is seen.
        QVector3D sum;
        for (std::size_t k = first; k < end; ++k) {
            const Vec3f p = m.position(m.indices[k]);
            sum += QVector3D(p[0], p[1], p[2]);
        }
        spans.push_back({QVector3D::dotProduct(sum / float(end - first), forward), uint32_t(first), uint32_t(end)});
    });
    std::stable_sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.depth < b.depth; });
    std::vector<uint32_t> indices, solids;
    indices.reserve(m.indices.size());
    solids.reserve(spans.size());
    for (const Span& s : spans) {
        solids.push_back(uint32_t(indices.size()));
        // Whole spans are copied, so the triangles inside a solid keep their order, and the new
        // starts are noted as the list grows. Vertices stay where they are; only indices and
        // solids change.
        indices.insert(indices.end(), m.indices.begin() + s.first, m.indices.begin() + s.end);
    }
    m.indices = std::move(indices);
    m.solids = std::move(solids);
}

// Cuts the mesh into slices across the street, each SLICE units of x wide, a solid going whole
// to the slice its middle lies in; each slice is a mesh of its own with its vertices renumbered.
// Empty slices are left out.
std::vector<Mesh> slices_across(const Mesh& m, float slice) {
    std::map<int, Mesh> slices;
    // Old vertex number to new one, kept per slice because the same vertex may get a different
    // number in each. A vertex is copied the first time a slice meets it and reused after that.
    std::map<int, std::unordered_map<uint32_t, uint32_t>> renumbered;
    each_solid(m, [&](std::size_t first, std::size_t end) {
        float x = 0;
        for (std::size_t k = first; k < end; ++k) x += m.position(m.indices[k])[0];
        // floor, not a plain cast, keeps the slices even across zero: with a slice of 8, a middle
        // at x -3 goes to slice -1 and one at 3 to slice 0, where a cast would put both into 0.
        const int key = int(std::floor(x / float(end - first) / slice));
        Mesh& out = slices[key];
        auto& seen = renumbered[key];
        out.solids.push_back(uint32_t(out.indices.size()));
        for (std::size_t k = first; k < end; ++k) {
            const uint32_t v = m.indices[k];
            // The vertex count is read before the copy below, so it is exactly the number the new
            // vertex will have.
            auto [it, fresh] = seen.try_emplace(v, uint32_t(out.vertex_count()));
            if (fresh) {
                const Vec3f p = m.position(v), n = m.normal(v);
                out.positions.insert(out.positions.end(), p.begin(), p.end());
                out.normals.insert(out.normals.end(), n.begin(), n.end());
                out.colors.insert(out.colors.end(), m.colors.begin() + std::ptrdiff_t(4 * v), m.colors.begin() + std::ptrdiff_t(4 * v + 4));
                out.bounds.add(p);
            }
            out.indices.push_back(it->second);
        }
    });
    std::vector<Mesh> out;
    for (auto& [key, mesh] : slices) out.push_back(std::move(mesh));
    return out;
}

// A placement made of turns, moves and one even scale, as a node's position, rotation and scale.
void place_part(NaivePart& part, const Xform& x, bool shown) {
    // The scale is the length of the matrix's first column, which is entries 0, 3 and 6 because m
    // is stored row by row. Dividing by it leaves a pure turn for the quaternion. With a scale
    // near zero the division is skipped, which avoids infinite entries.
    const float s = std::sqrt(x.m[0] * x.m[0] + x.m[3] * x.m[3] + x.m[6] * x.m[6]);
    const float k = s > 1e-6f ? 1 / s : 1;
    QMatrix3x3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r(i, j) = x.m[3 * i + j] * k;
    part.place(QVector3D(x.t[0], x.t[1], x.t[2]), QQuaternion::fromRotationMatrix(r), QVector3D(s, s, s), shown);
}

}  // namespace

StreetScene::StreetScene(QObject* parent)
    : QObject(parent),
      _naive(qEnvironmentVariableIntValue("LUMBAROKA_NAIVE_3D") == 1),
      _ground(std::make_unique<MeshGeometry>()),
      _glowing(std::make_unique<MeshGeometry>()),
      _clear(std::make_unique<MeshGeometry>()),
      _carousel(std::make_unique<MeshGeometry>()),
      _figures(std::make_unique<MeshGeometry>()),
      _bulbs(std::make_unique<BulbInstancing>()),
      _bulb(std::make_unique<MeshGeometry>()),
      _labels(std::make_unique<StreetLabels>()) {
    // a bowl held in both hands and a shopping bag, posed with the body
    MeshBuilder bowl;
    bowl.lathe(Xform::at(0, 1.02f, 0.34f), {{0.0f, 0.0f}, {0.09f, 0.01f}, {0.15f, 0.08f}, {0.14f, 0.09f}}, 10, hex("#fafafa"));
    bowl.sphere(Xform::at(0, 1.1f, 0.34f).scaled(1, 0.35f, 1), 0.12f, 8, 4, hex("#e65100"));
    // Bowl and bag are kept in the figure's own frame at body scale 1. _pose_figures scales and
    // places them for each person who carries one, so they are built only once.
    _bowl = bowl.take();
    MeshBuilder bag;
    bag.box(Xform::at(0.32f, 0.62f, 0.05f), 0.2f, 0.26f, 0.12f, hex("#81c784"));
    bag.box(Xform::at(0.32f, 0.8f, 0.05f), 0.02f, 0.12f, 0.1f, hex("#558b2f"));
    _bag = bag.take();
    MeshBuilder bulb;
    bulb.sphere(Xform{}, 1, 8, 5, hex("#ffffff"));
    _bulb->set_mesh(bulb.mesh());
}

StreetScene::~StreetScene() = default;

// Points the scene at another stall without owning it. The built revision goes back to -1 so that
// sync rebuilds even if the new world's revision equals the old one's. A null stall, or one that
// is not a StreetWorld, leaves _world null; sync then returns at once and the last picture stays.
void StreetScene::set_stall(StallPicture* s) {
    if (s == _stall) return;
    _stall = s;
    _world = dynamic_cast<StreetWorld*>(s);
    _built_revision = -1;
    emit world_changed();
    sync();
}

void StreetScene::set_world(StreetWorld* w) { set_stall(w); }

double StreetScene::camera_size() const { return StreetWorld::ISO_SIZE; }

void StreetScene::set_shadows(bool on) {
    if (on == _shadows) return;
    _shadows = on;
    emit shadows_changed();
}

// Keeps a balance of slow time: a frame over the budget adds its whole length, one within it takes
// its own length off, never below zero. If 0.1 s is slow and 0.02 s is not, five quick frames
// cancel one slow one. Zero, negative and non-finite times are ignored, since an infinite one
// could never be paid back. Once the shadows are off this returns early, so it never turns them on
// again.
void StreetScene::note_frame(double seconds) {
    if (!_shadows || !(seconds > 0) || !std::isfinite(seconds)) return;
    _missed = seconds > FRAME_BUDGET ? _missed + seconds : std::max(0.0, _missed - seconds);
    if (_missed < SHADOW_GIVE_UP) return;
    std::fprintf(stderr, "lumbaroka: the 3D street keeps missing its frame budget of %.0f ms; shadows off\n",
                 FRAME_BUDGET * 1000);
    set_shadows(false);
}

namespace {
template <class List>
QVariantList as_list(const List& parts) {
    QVariantList out;
    out.reserve(qsizetype(parts.size()));
    // The list carries plain pointers while the scene keeps the ownership. _rebuild_scenery frees
    // the naive parts, so the list has to be fetched again after scenery_changed.
    for (const auto& p : parts) out.push_back(QVariant::fromValue(p.get()));
    return out;
}
}  // namespace

QVariantList StreetScene::naive_scenery() const { return as_list(_naive_scenery); }

QVariantList StreetScene::scenery() const {
    QVariantList out;
    // The geometries past _scenery_used are left from a map with more slices; _rebuild_scenery has
    // emptied them and keeps them for reuse.
    for (std::size_t i = 0; i < _scenery_used; ++i) out.push_back(QVariant::fromValue(_scenery[i].get()));
    return out;
}
QVariantList StreetScene::naive_bulbs() const { return as_list(_naive_bulbs); }

QVariantList StreetScene::naive_figures() const {
    QVariantList out;
    for (const auto& [serial, solids] : _naive_figures)
        for (const NaiveSolid& n : solids) out.push_back(QVariant::fromValue(n.solid.get()));
    return out;
}

int StreetScene::scenery_vertices() const {
    int n = _ground->vertices() + _glowing->vertices() + _clear->vertices() + _carousel->vertices();
    for (std::size_t i = 0; i < _scenery_used; ++i) n += _scenery[i]->vertices();
    for (const auto& p : _naive_scenery) n += p->geometry()->vertices();
    return n;
}

void StreetScene::sync() {
    if (!_world) return;
    // This number stamps the figures posed in this pass; _pose_figures drops the bodies that carry
    // an older one.
    ++_frame;
    const bool pasar = _world->current_map() == "pasar";
    // The map is checked besides the revision because the built meshes hold only one side of the
    // border.
    if (_world->scene_revision() != _built_revision || pasar != _pasar) {
        _built_revision = _world->scene_revision();
        _pasar = pasar;
        _rebuild_scenery();
    }
    const auto& cam = _world->camera;
    _cam_pos = qv(cam.position);
    // The camera looks along its own -z, and fromDirection turns +z to the given vector, so it
    // gets the direction from the look point back to the camera. If the two points coincide there
    // is no direction to normalise, and +z stands in.
    QVector3D back = qv(cam.position - cam.look);
    if (back.lengthSquared() < 1e-8f) back = QVector3D(0, 0, 1);
    _cam_rot = QQuaternion::fromDirection(back.normalized(), QVector3D(0, 1, 0));
    _carousel_angle = _world->carousel_yaw * DEG;
    _rain_at = qv(_world->rain.pos);
    if (_naive) {
        // _naive_bulbs was filled from the same list with the same map test, so walking both in
        // step pairs each node with its own bulb. A change to one filter needs the same change to
        // the other, or colours go to the wrong bulbs.
        std::size_t k = 0;
        for (const SceneBulb& b : _world->scene().bulbs)
            if (in_pasar(b.pos) == _pasar && k < _naive_bulbs.size()) _naive_bulbs[k++]->set_colour(QColor(QString::fromLatin1(b.colour)));
    } else {
        _bulbs->set_bulbs(_world->scene().bulbs, _pasar);
    }
    _read_light();
    _read_woks();

    bool viral = false;
    double viral_opacity = 1;
    for (const SceneSign& s : _world->scene().signs)
        if (s.id == "viral") viral = s.visible, viral_opacity = s.opacity;
    _viral = viral && !_pasar;
    _viral_opacity = viral_opacity;
    _closed = _world->closed_shown() && !_pasar;

    const StreetWorld::Marker& m = _world->marker();
    _marker_visible = m.made && m.visible && in_pasar(m.ring) == _pasar;
    _marker_cone = qv(m.cone);
    _marker_ring = qv(m.ring);
    _marker_yaw = m.cone_yaw * DEG;
    _marker_colour = QColor(QString::fromLatin1(m.colour));

    _pose_figures();
    _gather_labels();
    emit synced();
}

// Copies the light and emits only when something differs, since each sync calls this. The energies
// can be compared exactly because they are plain copies: a value the world has not touched
// compares equal. Blackout follows from the sun alone, 0.39 being dark and 0.4 not.
void StreetScene::_read_light() {
    const QColor bg = QColor(QString::fromLatin1(_world->background));
    const bool blackout = _world->sun_energy < 0.4;
    if (bg == _background && _sun == _world->sun_energy && _ambient == _world->ambient_energy &&
        _raining == _world->raining && _blackout == blackout)
        return;
    _background = bg;
    _sun = _world->sun_energy;
    _ambient = _world->ambient_energy;
    _raining = _world->raining;
    _blackout = blackout;
    emit light_changed();
}

void StreetScene::_read_woks() {
    QVariantList woks;
    for (const SceneWok& w : _world->scene().woks) {
        if (in_pasar(w.pos) != _pasar) continue;
        woks.push_back(QVariantMap{{"pos", qv(w.pos)}, {"state", w.state}, {"steam", w.steam}, {"glow", w.glow}});
    }
    // The list is compared as a whole, so a change in one wok sends all of them, and a quiet pass
    // sends nothing.
    if (woks == _woks) return;
    _woks = woks;
    emit woks_changed();
}

// Sorts the shown map's still things into one builder per way of drawing, then puts the meshes in
// place and emits once at the end. sync must have set _pasar before. In the naive mode the ground,
// opaque, glowing and clear builders stay empty and the solids go to _naive_scenery; the carousel
// keeps its merged mesh in both modes.
void StreetScene::_rebuild_scenery() {
    const Scene& sc = _world->scene();
    MeshBuilder ground, opaque, glowing, clear, carousel;
    _naive_scenery.clear();
    _naive_bulbs.clear();
    _naive_figures.clear();
    // the naive path: every solid its own part
    const auto own_parts = [this](const std::function<void(MeshBuilder&)>& draw, NaivePart::Kind kind) {
        MeshBuilder b;
        draw(b);
        each_solid(b.mesh(), [&](std::size_t first, std::size_t end) {
            _naive_scenery.push_back(std::make_unique<NaivePart>(b.mesh(), first, end, kind));
        });
    };
    const auto prop_into = [this](MeshBuilder& b, const std::string& role, const Vec3d& pos, double size, int axis,
                                  double turn, bool alternate) {
        // A model from the library is scaled evenly by the factor that fit gives for the wanted
        // size. Otherwise a fallback shape stands in at its own size, with its offset added before
        // the turn and so along the world's axes. A role with neither draws nothing.
        if (_library.has(role)) {
            const float k = _library.fit(role, float(size), axis);
            b.append(Xform::at(float(pos.x), float(pos.y), float(pos.z)).rot_y(float(turn)).scaled(k, k, k), _library.mesh(role));
        } else if (const auto f = ModelLibrary::fallback(role)) {
            const Vec3d at = pos + Vec3d{f->offset[0], f->offset[1], f->offset[2]};
            b.append(Xform::at(float(at.x), float(at.y), float(at.z)).rot_y(float(turn)), ModelLibrary::fallback_mesh(*f, alternate));
        }
    };

    int k = 0;
    for (const SceneProp& p : sc.props) {
        if (in_pasar(p.pos) != _pasar) continue;
        // k counts only the props of the shown map, so the alternate look switches from one drawn
        // prop to the next, whatever the other map has in between.
        const bool alt = (k++ % 2) == 1;
        if (_naive)
            own_parts([&](MeshBuilder& b) { prop_into(b, p.role, p.pos, p.size, p.axis, p.turn, alt); }, NaivePart::lit);
        else
            prop_into(opaque, p.role, p.pos, p.size, p.axis, p.turn, alt);
    }
    for (const SceneWok& w : sc.woks) {
        if (in_pasar(w.pos) != _pasar) continue;
        if (_naive)
            own_parts([&](MeshBuilder& b) { prop_into(b, SceneWok::ROLE, w.pos, 0.5, 0, 180, false); }, NaivePart::lit);
        else
            prop_into(opaque, SceneWok::ROLE, w.pos, 0.5, 0, 180, false);
    }
    _carousel_at = qv(_world->carousel_at);
    for (const SceneShape& s : sc.shapes) {
        if (in_pasar(s.pos) != _pasar) continue;
        if (s.group == SceneShape::GROUP_CAROUSEL) {
            // Places are stored relative to the carousel's centre so that the whole mesh can turn
            // about its own origin by _carousel_angle. With world places it would swing around the
            // scene's origin instead.
            const Vec3d r = s.pos - _world->carousel_at;
            shape_into(carousel, s, Xform::at(float(r.x), float(r.y), float(r.z)));
            continue;
        }
        const Xform at = Xform::at(float(s.pos.x), float(s.pos.y), float(s.pos.z));
        const bool translucent = hex(s.colour).a < 0.99f;
        // the paving, the kerbs and the road's markings lie flat: they only catch shadows
        const bool flat = s.kind == SceneShape::Kind::box && !s.glow && !translucent && s.size.y <= 0.05 &&
                          s.pos.y < 0.05 && s.tilt == 0;
        if (_naive) {
            own_parts([&](MeshBuilder& b) { shape_into(b, s, at); }, flat         ? NaivePart::ground
                                                                     : s.glow     ? NaivePart::glowing
                                                                     : translucent ? NaivePart::clear
                                                                                   : NaivePart::lit);
            continue;
        }
        if (flat) {
            shape_into(ground, s, at);
            continue;
        }
        // Glow wins over translucency: a glowing shape with a see-through colour goes to the
        // glowing mesh. The naive kinds above are chosen in the same order and should stay in
        // step.
        shape_into(s.glow ? glowing : translucent ? clear : opaque, s, at);
    }
    // the wire each string of lights hangs on, from bulb to bulb
    const auto& bulbs = sc.bulbs;
    for (std::size_t i = 0; i + 1 < bulbs.size(); ++i) {
        const Vec3d a = bulbs[i].pos, b = bulbs[i + 1].pos;
        if (bulbs[i].blinks || bulbs[i + 1].blinks || in_pasar(a) != _pasar) continue;
        const Vec3d d = b - a;
        const double len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        // A gap of more than 1.2 is taken as the end of one string and the start of the next. Two
        // bulbs in the same place have no direction, and the pitch below divides by len.
        if (len > 1.2 || len < 1e-6) continue;
        const Vec3d mid = (a + b) * 0.5;
        // The wire is a box that is long along z, so yaw turns z to the horizontal direction and
        // pitch lifts it. For d = (1, 0, 0) yaw is 90 and pitch 0. For d = (0, 0.5, 0.866) yaw is
        // 0 and pitch -30, negative because a positive turn about x tips +z downward.
        const float yaw = float(std::atan2(d.x, d.z) * DEG), pitch = float(-std::asin(d.y / len) * DEG);
        const Xform wire = Xform::at(float(mid.x), float(mid.y + bulbs[i].radius), float(mid.z)).rot_y(yaw).rot_x(pitch);
        if (_naive)
            own_parts([&](MeshBuilder& b) { b.box(wire, 0.015f, 0.015f, float(len), hex("#2b2b2b")); }, NaivePart::lit);
        else
            opaque.box(wire, 0.015f, 0.015f, float(len), hex("#2b2b2b"));
    }
    if (_naive)
        for (const SceneBulb& b : bulbs)
            if (in_pasar(b.pos) == _pasar)
                _naive_bulbs.push_back(std::make_unique<NaivePart>(qv(b.pos), float(b.radius), QColor(QString::fromLatin1(b.colour))));
    _ground->set_mesh(ground.mesh());
    // the still scenery in slices across the street: Quick 3D leaves out the slices the camera
    // does not see, and draws the ones it does nearest first
    std::vector<Mesh> slices = slices_across(opaque.mesh(), SCENERY_SLICE);
    while (_scenery.size() < slices.size()) _scenery.push_back(std::make_unique<MeshGeometry>());
    // The pool only grows, so geometries beyond the new slice count get an empty mesh, or they
    // would still hold pieces of the former map. The sort uses the camera's direction of this
    // moment and is not repeated before the next rebuild.
    for (std::size_t i = 0; i < _scenery.size(); ++i) {
        if (i < slices.size()) nearest_first(slices[i], qv(_world->camera.look - _world->camera.position).normalized());
        _scenery[i]->set_mesh(i < slices.size() ? slices[i] : Mesh{});
    }
    _scenery_used = slices.size();
    _glowing->set_mesh(glowing.mesh());
    _clear->set_mesh(clear.mesh());
    _carousel->set_mesh(carousel.mesh());

    _signs.clear();
    for (const SceneSign& s : sc.signs) {
        // The closed sign's text is taken before the map test, so it is known on both maps. This
        // sign and the viral one are kept out of the list because they come and go without a
        // rebuild, driven by the flags that sync sets.
        if (s.id == "tutup") _closed_text = QString::fromStdString(s.text);
        if (in_pasar(s.pos) != _pasar || s.id == "viral" || s.id == "tutup") continue;
        _signs.push_back(QVariantMap{{"text", QString::fromStdString(s.text)},
                                     {"pos", qv(s.pos)},
                                     {"colour", qc(s.colour)},
                                     {"px", s.px},
                                     {"scale", s.scale},
                                     {"outline", s.outline},
                                     {"outline_colour", qc(s.outline_colour)},
                                     {"flat", s.flat},
                                     {"board", s.board}});
    }
    _lights.clear();
    for (const SceneLight& l : sc.lights) {
        if (in_pasar(l.pos) != _pasar) continue;
        _lights.push_back(QVariantMap{{"pos", qv(l.pos)}, {"colour", qc(l.colour)}, {"energy", l.energy}, {"range", l.range}});
    }
    _emitters.clear();
    for (const SceneEmitter& e : sc.emitters) {
        // Rain is left out of the fixed emitters because its place moves; sync follows it in
        // _rain_at.
        if (in_pasar(e.pos) != _pasar || e.kind == SceneEmitter::Kind::rain) continue;
        _emitters.push_back(QVariantMap{{"kind", e.kind == SceneEmitter::Kind::smoke ? "smoke" : "steam"}, {"pos", qv(e.pos)}});
    }
    // Dropping the kept bodies makes _pose_figures, later in the same sync, build them anew with
    // the look each actor has now. _naive_figures was cleared above and has to go along, as its
    // entries point into the parts of these bodies by number.
    _shape_cache.clear();
    emit scenery_changed();
}

// Works out a look from the actor's own data and serial, with no random state, so a body built
// again after a rebuild comes out the same. staff only adds the apron.
ShapeFigure::Look StreetScene::figure_look(const Actor& a, bool staff) {
    static const char* const SKIN_TONES[] = {"#f1c27d", "#e0ac69", "#c68642", "#a0662f", "#8d5524", "#f3d3b0", "#d9a066"};
    const Actor::Look& l = a.look();
    ShapeFigure::Look f;
    f.body = hex(l.body);
    f.legs = hex(l.legs);
    f.hair = hex(l.hair);
    f.hijab = l.hijab;
    if (!l.hat.empty()) f.hat = hex(l.hat);
    if (!l.helmet.empty()) f.helmet = hex(l.helmet);
    f.glasses = l.glasses;
    // the tone follows the skin name when there is one, so a regular keeps theirs; else the person
    const uint32_t h = mix(l.skin.empty() ? uint32_t(a.serial()) * 2654435761U : uint32_t(std::hash<std::string>{}(l.skin)));
    f.skin = hex(SKIN_TONES[h % std::size(SKIN_TONES)]);
    // a passer-by without clothes of their own dresses from the evening crowd's wardrobe
    if (l.body == Actor::Look{}.body && l.legs == Actor::Look{}.legs) {
        static const char* const SHIRTS[] = {"#ef5350", "#ab47bc", "#5c6bc0", "#26a69a", "#ffca28", "#8d6e63",
                                             "#78909c", "#ec407a", "#9ccc65", "#f5f5f5", "#ff7043", "#29b6f6"};
        static const char* const TROUSERS[] = {"#37474f", "#263238", "#4e342e", "#1a237e", "#5d4037", "#455a64"};
        static const char* const SCARVES[] = {"#f48fb1", "#ce93d8", "#80cbc4", "#fff59d", "#3949ab", "#6d4c41"};
        // One mixed number feeds all the wardrobe choices, each reading it from a different bit
        // upward, so that the shirt's colour does not settle the trousers too.
        const uint32_t w = mix(uint32_t(a.serial()) * 40503U + 17U);
        f.body = hex(SHIRTS[w % std::size(SHIRTS)]);
        f.legs = hex(TROUSERS[(w >> 5) % std::size(TROUSERS)]);
        const bool woman = l.skin.find("Female") != std::string::npos;
        // The remainder is 0, 1 or 2 for about three in five, who get a scarf; its colour goes
        // into hair. In the other branch about one in four gets a hat.
        if (woman && (w >> 11) % 5 < 3) {
            f.hijab = true;
            f.hair = hex(SCARVES[(w >> 14) % std::size(SCARVES)]);
        } else if (!woman && (w >> 11) % 4 == 0) {
            f.hat = hex(SHIRTS[(w >> 17) % std::size(SHIRTS)]);
        }
    }
    const uint32_t b = mix(uint32_t(a.serial()) + 0x9e3779b9U);
    // b % 101 runs from 0 to 100, so the height lies between 0.95 and 1.05 of the body scale, with
    // 50 giving exactly the scale itself. The girth lies between 0.92 and 1.14 and uses higher
    // bits, so tall does not mean wide.
    f.height = float(a.body_scale()) * (0.95f + 0.1f * float(b % 101) / 100.0f);
    f.girth = 0.92f + 0.22f * float((b >> 8) % 101) / 100.0f;
    if (staff) f.apron = hex("#f5f5f5");
    return f;
}

// Poses everyone on the shown map into one mesh in world coordinates, so a whole crowd is a single
// geometry. Bodies are kept by serial between passes. Someone who is gone, or on the other map,
// gets no stamp in this pass and loses the body until they are posed again.
void StreetScene::_pose_figures() {
    clear_mesh(_posed);
    _figure_count = 0;
    bool naive_changed = false;
    const auto pose = [&](const Actor& a, bool staff) {
        if (in_pasar(a.position) != _pasar) return;
        // A new serial gets an empty entry here and its body on the next line. The look is read
        // only then, so a later change of clothes shows once the entry has been dropped and made
        // again.
        Figure& fig = _shape_cache[a.serial()];
        if (!fig.shape) fig.shape = std::make_unique<ShapeFigure>(figure_look(a, staff));
        fig.seen = _frame;
        ++_figure_count;
        const Xform base = Xform::at(float(a.position.x), float(a.position.y + a.body_rise()), float(a.position.z))
                               .rot_y(float(a.yaw * DEG));
        const float swing = float(a.leg_swing() * DEG), arm = float(a.arm_angle() * DEG);
        const auto& parts = fig.shape->parts();
        const auto limb = [&](const ShapeFigure::Part& p) {
            float angle = 0;
            switch (p.id) {
            case ShapeFigure::BODY: break;
            case ShapeFigure::LEFT_LEG: angle = swing; break;
            case ShapeFigure::RIGHT_LEG: angle = -swing; break;
            case ShapeFigure::LEFT_ARM: angle = arm; break;
            // The arms swing against each other while walking, but both take the same angle when
            // something is held, which keeps the hands together at the bowl.
            case ShapeFigure::RIGHT_ARM: angle = a.holding() ? arm : -arm; break;
            }
            // The move to the pivot comes before the turn, so the limb swings about its joint and
            // not about the figure's feet.
            return base.then(Xform::at(p.pivot[0], p.pivot[1], p.pivot[2]).rot_x(angle));
        };
        // The limbs need no scale here because figure_look has put the body scale into the height.
        // Bowl and bag are shared by all figures and have to be scaled on the way.
        const Xform props = base.then(Xform{}.scaled(float(a.body_scale()), float(a.body_scale()), float(a.body_scale())));
        if (!_naive) {
            for (const ShapeFigure::Part& p : parts) place(_posed, limb(p), p.mesh);
            if (a.holding()) place(_posed, props, _bowl);
            if (a.bag()) place(_posed, props, _bag);
            return;
        }
        // the naive path: a node per solid of every limb, moved each frame
        auto& solids = _naive_figures[a.serial()];
        if (solids.empty()) {
            naive_changed = true;
            const auto add = [&](int part, const Mesh& m) {
                each_solid(m, [&](std::size_t first, std::size_t end) {
                    solids.push_back({part, std::make_unique<NaivePart>(m, first, end, NaivePart::lit)});
                });
            };
            for (std::size_t i = 0; i < parts.size(); ++i) add(int(i), parts[i].mesh);
            // Bowl and bag get their nodes even when nothing is carried, marked -1 and -2 as they
            // are not among the parts. They are only shown or hidden later, so picking something
            // up leaves the list of nodes unchanged.
            add(-1, _bowl);
            add(-2, _bag);
        }
        for (NaiveSolid& n : solids) {
            if (n.part >= 0)
                place_part(*n.solid, limb(parts[std::size_t(n.part)]), true);
            else
                place_part(*n.solid, props, n.part == -1 ? a.holding() : a.bag());
        }
    };
    pose(_world->player, false);
    for (const auto& c : _world->customers()) pose(*c.fig, false);
    for (const auto& l : _world->leaving()) pose(*l->fig, false);
    for (const auto& n : _world->neighbors()) pose(*n.fig, false);
    for (const auto& w : _world->wanderers()) pose(*w.fig, false);
    // An extra without a bag counts as staff and wears the apron. This is settled when the body is
    // made, not on each pass.
    for (const auto& e : _world->extras()) pose(*e, !e->bag());
    for (auto it = _shape_cache.begin(); it != _shape_cache.end();) {
        if (it->second.seen == _frame) {
            ++it;
            continue;
        }
        // The erase stands first in the condition so that it runs even when naive_changed is
        // already true; the other way round it would be skipped and the nodes would stay behind.
        naive_changed = _naive_figures.erase(it->first) > 0 || naive_changed;
        it = _shape_cache.erase(it);
    }
    // a still street uploads nothing, so it asks the window for no new frame
    if (_posed.positions != _shown_posed.positions || _posed.colors != _shown_posed.colors ||
        _posed.indices != _shown_posed.indices) {
        _figures->set_mesh(_posed);
        // Keeps what is now on show for the next comparison and hands the older buffers back to
        // _posed, to be emptied and refilled. set_mesh has to come before, while _posed still
        // holds the new pose.
        std::swap(_posed, _shown_posed);
    }
    if (naive_changed) emit figure_parts_changed();
}

// Fills two lists with orders of their own: out holds the labels as they are drawn, later ones on
// top, and blocks names them by row number in the order they are to be placed. Labels are only
// ever appended, so a row number taken from out.size() just before a push stays right.
void StreetScene::_gather_labels() {
    std::vector<StreetLabels::Label> out;
    std::vector<LabelBlock> blocks;
    const QColor name_colour("#fff3e0"), said_colour("#3e2723");
    // one figure's labels as one block: the name over the head, the patience bar above it,
    // the speech bubble on top (droppable when asked)
    const auto over = [&](const Actor& a, bool bubble, bool drop_bubble, double name_size = 1) {
        if (in_pasar(a.position) != _pasar) return LabelBlock{};
        const QVector3D p = qv(a.position);
        LabelBlock b;
        if (!a.name_text().empty()) {
            b.rows.push_back(int(out.size()));
            out.push_back({StreetLabels::Kind::name, QString::fromStdString(a.name_text()),
                           p + QVector3D(0, float(a.name_height()), 0), name_colour, name_size, 1, {}, 0, false});
        }
        if (a.bar_visible()) {
            b.rows.push_back(int(out.size()));
            // the mood's word goes with the bar; it shows beside it with the colour-safe cues
            const int mood = CustomerCard::mood_index(a.bar_ratio());
            out.push_back({StreetLabels::Kind::bar, CustomerCard::mood_word(mood), p + QVector3D(0, float(a.bar_height()), 0),
                           QColor(QString::fromLatin1(a.bar_colour())), a.bar_ratio(), 1, {}, 0, false, mood});
        }
        if (a.bubble_visible() && bubble) {
            b.rows.push_back(int(out.size()));
            b.drop_top = drop_bubble;
            out.push_back({StreetLabels::Kind::bubble, QString::fromStdString(a.bubble_text()),
                           p + QVector3D(0, float(a.bubble_height()), 0), said_colour, 1, 1, {}, 0, false});
        }
        return b;
    };
    // The signs come first in the rows, so the figures' labels are drawn over them: texts of the
    // scene turned to the camera; the "VIRAL!" one pulses, the closed one shows while the stall
    // is closed.
    std::vector<LabelBlock> signs;
    for (const SceneSign& s : _world->scene().signs) {
        if (in_pasar(s.pos) != _pasar || !s.visible) continue;
        if (s.id == "tutup" && !_closed) continue;
        signs.push_back({{int(out.size())}, true, false, false});
        // The ratio field holds the letter size in world units for a sign, a plain factor for a
        // name and the filled share for a bar; _lay_out_labels reads it according to the kind.
        out.push_back({StreetLabels::Kind::sign, QString::fromStdString(s.text), qv(s.pos), qc(s.colour),
                       s.px * s.scale, s.opacity, {}, 0, false});
    }
    // the signs on their boards first, then the popups rising after a serve (moved aside when
    // in the way), then the waiting customers — the one the marker points at first, their
    // labels over the marker's cone, then in the order they came; only the first few keep their
    // bubble
    blocks.insert(blocks.end(), signs.begin(), signs.end());
    for (const auto& p : _world->popups()) {
        if (in_pasar(p.at) != _pasar) continue;
        blocks.push_back({{int(out.size())}, false, true, false});
        out.push_back({StreetLabels::Kind::popup, QString::fromStdString(p.text), qv(p.pos()), qc(p.colour), 1, p.opacity(), {}, 0, false});
    }
    const int marked = _marker_visible ? _world->marker().key : -1;
    std::vector<const StreetWorld::Customer*> waiting;
    for (const auto& c : _world->customers())
        if (c.key == marked) waiting.insert(waiting.begin(), &c);
        else waiting.push_back(&c);
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        blocks.push_back(over(*waiting[i]->fig, i < BUBBLES, true));
        blocks.back().over_marker = waiting[i]->key == marked;
    }
    for (const auto& l : _world->leaving()) blocks.push_back(over(*l->fig, true, true));
    blocks.push_back(over(_world->player, true, false));
    // the neighbours and passers-by, their names a little smaller than the customers'
    constexpr double crowd = CROWD_NAME_PX / NAME_PX;
    for (const auto& n : _world->neighbors()) blocks.push_back(over(*n.fig, true, true, crowd));
    for (const auto& e : _world->extras()) blocks.push_back(over(*e, true, true, crowd));
    // over() returns a block without rows for someone on the other map or with nothing to show.
    // These must go, because _lay_out_labels reads rows.front() of each block.
    std::erase_if(blocks, [](const LabelBlock& b) { return b.rows.empty(); });
    _raw_labels = std::move(out);
    _blocks = std::move(blocks);
    _lay_out_labels();
}

// A resize lays out the labels kept from the last sync again, so they fit at once even when the
// world stands still.
void StreetScene::set_view_size(QSizeF size) {
    if (size == _view_size) return;
    _view_size = size;
    emit view_changed();
    _lay_out_labels();
}

void StreetScene::set_label_family(const QString& family) {
    if (family == _label_family) return;
    _label_family = family;
    emit view_changed();
    _lay_out_labels();
}

// Empty rectangles, and values that do not convert to one, are dropped before the comparison, so a
// panel without a size causes no new layout.
void StreetScene::set_covered(const QVariantList& rects) {
    std::vector<QRectF> covered;
    for (const QVariant& r : rects)
        if (const QRectF box = r.toRectF(); !box.isEmpty()) covered.push_back(box);
    if (covered == _covered) return;
    _covered = std::move(covered);
    _lay_out_labels();
}

// Projects onto the camera's right and up axes; distance does not change the size. If the view is
// 1000 pixels high and camera_size were 10, a unit is 100 pixels: a point 2 units right of the
// axis and 2 up lands 200 right of the middle and 200 above it. y is subtracted because it grows
// downward on the screen.
QPointF StreetScene::to_view(const QVector3D& p, bool* in_front) const {
    // the orthographic camera: the view is camera_size units high, centred on the camera's axis
    const double w = _view_size.width(), h = _view_size.height(), ppu = h / camera_size();
    const QVector3D d = p - _cam_pos;
    if (in_front) *in_front = QVector3D::dotProduct(d, _cam_rot.rotatedVector({0, 0, -1})) > 0.5f;
    return {w / 2 + QVector3D::dotProduct(d, _cam_rot.rotatedVector({1, 0, 0})) * ppu,
            h / 2 - QVector3D::dotProduct(d, _cam_rot.rotatedVector({0, 1, 0})) * ppu};
}

// Measures each label, turns the blocks into screen places, lets LabelLayout place them and writes
// the rectangles back. It works on a copy and leaves _raw_labels untouched, so it can run again
// for another size, font or covered area without a sync.
void StreetScene::_lay_out_labels() {
    std::vector<StreetLabels::Label> labels = _raw_labels;
    const double w = _view_size.width(), h = _view_size.height();
    if (!(w > 0 && h > 0)) {  // not in a view yet: nothing shows
        _labels->set_labels(std::move(labels));
        return;
    }
    const double ppu = h / camera_size();
    bool in_front = true;
    const auto screen = [&](const QVector3D& p) { return to_view(p, &in_front); };
    // letters grow with the screen (1080 pixels high is the reference) and the player's text size
    const double ui = std::min(w / 1920, h / 1080) * Ease::instance().text_scale();
    const auto font = [&](double px, QFont::Weight weight) {
        QFont f(_label_family);
        f.setPixelSize(std::max(8, int(std::lround(px))));
        f.setWeight(weight);
        return f;
    };
    for (StreetLabels::Label& l : labels) {
        switch (l.kind) {
        case StreetLabels::Kind::bar: {
            const double bar_w = std::round(BAR_W * ui), bar_h = std::max(6.0, std::round(BAR_H * ui));
            if (!Ease::instance().colour_safe()) {
                l.box = QRectF(0, 0, bar_w, bar_h);
                break;
            }
            // colour-safe: a taller, patterned bar with the mood's word after it
            l.px = std::max(8.0, std::round(MOOD_PX * ui));
            const QFontMetricsF fm(font(l.px, QFont::ExtraBold));
            l.box = QRectF(0, 0, bar_w + std::round(6 * ui) + std::ceil(fm.horizontalAdvance(l.text)) + 4,
                           std::max(std::round(1.5 * bar_h), std::ceil(fm.height())));
            break;
        }
        case StreetLabels::Kind::bubble: {
            l.px = std::max(8.0, std::round(BUBBLE_PX * ui));
            const QFontMetricsF fm(font(l.px, QFont::DemiBold));
            const double pad = std::round(12 * ui), tail = std::round(10 * ui);
            // The height of 1e5 is there only to leave room, so that the text wraps at the width
            // alone. The box then gets a pad on both sides, one pad of height in all, and the
            // tail: at ui 1 a text of 100 by 40 gives 126 by 62.
            const QRectF said = fm.boundingRect(QRectF(0, 0, std::round(BUBBLE_MAX_W * ui), 1e5),
                                                Qt::TextWordWrap | Qt::AlignHCenter, l.text);
            l.box = QRectF(0, 0, std::ceil(said.width()) + 2 * pad + 2, std::ceil(said.height()) + pad + tail);
            break;
        }
        case StreetLabels::Kind::name:
        case StreetLabels::Kind::popup:
        case StreetLabels::Kind::sign: {
            // Signs follow the scale of the scene through ppu and so stay in proportion to their
            // boards, while names and popups follow the screen and the text size the player chose.
            const double base = l.kind == StreetLabels::Kind::popup ? POPUP_PX * ui
                                : l.kind == StreetLabels::Kind::sign ? l.ratio * ppu
                                                                     : NAME_PX * ui * l.ratio;
            l.px = std::max(8.0, std::round(base));
            const QFontMetricsF fm(font(l.px, QFont::ExtraBold));
            l.box = QRectF(0, 0, std::ceil(fm.horizontalAdvance(l.text)) + 4, std::ceil(fm.height()));
            break;
        }
        }
    }
    std::vector<LabelLayout::Block> blocks;
    blocks.reserve(_blocks.size());
    for (const LabelBlock& src : _blocks) {
        LabelLayout::Block b;
        // A block hangs on the place of its first row; for a person that is the name, or the next
        // row present when there is none.
        b.at = screen(labels[std::size_t(src.rows.front())].at);
        if (src.over_marker) {  // stands on the cone's top
            const QPointF cone = screen(_marker_cone);
            // Up is the smaller y, so min picks the higher of the two places. With the head at
            // 300, the cone at 280 and a reach of 20 pixels, the block goes to 258.
            b.at = QPointF(cone.x(), std::min(b.at.y(), cone.y() - CONE_REACH * ppu - 2));
        }
        b.centred = src.centred;
        b.movable = src.movable;
        for (std::size_t i = 0; i < src.rows.size(); ++i)
            b.pieces.push_back({labels[std::size_t(src.rows[i])].box.size(), src.drop_top && i + 1 == src.rows.size()});
        // in_front holds the answer of the last screen() call, which for a marked customer is the
        // cone's. Only the pieces are cleared and the block itself stays, so that placed keeps the
        // same numbering as _blocks.
        if (!in_front) b.pieces.clear();
        blocks.push_back(std::move(b));
    }
    // the marker's cone over the customer stays in sight
    std::vector<QRectF> marker;
    if (_marker_visible) {
        const QPointF c = screen(_marker_cone);
        marker.emplace_back(c.x() - CONE_REACH * ppu, c.y() - CONE_REACH * ppu, 2 * CONE_REACH * ppu, 2 * CONE_REACH * ppu);
    }
    const LabelLayout layout(std::round(3 * ui), std::round(12 * ui));
    const std::vector<LabelLayout::Placed> placed = layout.place(blocks, QRectF(0, 0, w, h).adjusted(4, 4, -4, -4), _covered, marker);
    for (std::size_t b = 0; b < _blocks.size(); ++b)
        for (std::size_t i = 0; i < _blocks[b].rows.size(); ++i) {
            StreetLabels::Label& l = labels[std::size_t(_blocks[b].rows[i])];
            // A block whose pieces were cleared has rows without a placed rectangle; the size
            // check gives those an empty one, which marks the label as not shown.
            const QRectF r = i < placed[b].size() ? placed[b][i] : QRectF();
            l.shown = !r.isEmpty();
            l.box = l.shown ? r : QRectF();
        }
    _labels->set_labels(std::move(labels));
}
