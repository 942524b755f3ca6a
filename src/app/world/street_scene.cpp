/*
 * Turns the state of a StreetWorld into meshes and plain values for a 3D view. sync() is the path
 * through it: it rebuilds the still geometry when the scene's revision or the map changes, copies
 * camera, light, woks and marker, then poses the figures and gathers the labels. One place is
 * shown at a time, so the passes filter by _pasar, which must be settled before they run. By
 * default shapes are merged into a few meshes; the naive mode gives opaque shapes and limbs a
 * geometry each.
 */
#include "street_scene.h"

#include <QVariantMap>

#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>

#include "game/world/actor.h"
#include "game/world/mesh_builder.h"
#include "game/world/street_world.h"

namespace {

constexpr double DEG = 180.0 / std::numbers::pi;

QVector3D qv(const Vec3d& v) { return QVector3D(float(v.x), float(v.y), float(v.z)); }
QColor qc(const std::string& hex_text) { return QColor(QString::fromStdString(hex_text)); }
bool in_pasar(const Vec3d& p) { return p.x > StreetWorld::MARKET_FROM_X; }

// A stable number for an actor's variety: the same person keeps the same skin and build.
uint32_t mix(uint32_t h) {
    // Xor-shifts and odd multipliers spread the input's bits, so serials that follow one another
    // give unlike remainders. The unsigned products wrap by definition, and 0 stays 0.
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

// Appends mesh m placed by x to out, its bounds included.
void place(Mesh& out, const Xform& x, const Mesh& m) {
    // Taken before the loop adds vertices: with 8 already in out, index 3 of m becomes 11.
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
        // size.x and size.z are the radii of the two ends and size.y is the height; the frustum
        // starts half a height below the centre. The wider end picks the number of sides: 0.5
        // gives 12, 0.1 gives 8.
        const float h = float(s.size.y);
        const float r = float(std::max(s.size.x, s.size.z));
        const int seg = r > 0.6f ? 20 : r > 0.2f ? 12 : 8;
        b.frustum(at.moved(0, -h / 2, 0), float(s.size.z), float(s.size.x), h, seg, c);
        break;
    }
    case SceneShape::Kind::sphere: {
        // The floor of 0.001 keeps the division by 2 * r from hitting zero. size.y is the full
        // height, so a radius of 0.5 with a height of 0.5 squashes the ball to half.
        const float r = float(std::max(0.001, s.size.x));
        b.sphere(at.scaled(1, float(s.size.y) / (2 * r), 1), r, r > 0.3f ? 12 : 8, r > 0.3f ? 8 : 5, c);
        break;
    }
    }
}

}  // namespace

StreetScene::StreetScene(QObject* parent)
    : QObject(parent),
      _naive(qEnvironmentVariableIntValue("LUMBAROKA_NAIVE_3D") == 1),
      _ground(std::make_unique<MeshGeometry>()),
      _scenery(std::make_unique<MeshGeometry>()),
      _glowing(std::make_unique<MeshGeometry>()),
      _clear(std::make_unique<MeshGeometry>()),
      _carousel(std::make_unique<MeshGeometry>()),
      _figures(std::make_unique<MeshGeometry>()),
      _bulbs(std::make_unique<BulbInstancing>()),
      _labels(std::make_unique<StreetLabels>()) {
    // a bowl held in both hands and a shopping bag, posed with the body
    MeshBuilder bowl;
    bowl.lathe(Xform::at(0, 1.02f, 0.34f), {{0.0f, 0.0f}, {0.09f, 0.01f}, {0.15f, 0.08f}, {0.14f, 0.09f}}, 10, hex("#fafafa"));
    bowl.sphere(Xform::at(0, 1.1f, 0.34f).scaled(1, 0.35f, 1), 0.12f, 8, 4, hex("#e65100"));
    _bowl = bowl.take();
    MeshBuilder bag;
    bag.box(Xform::at(0.32f, 0.62f, 0.05f), 0.2f, 0.26f, 0.12f, hex("#81c784"));
    bag.box(Xform::at(0.32f, 0.8f, 0.05f), 0.02f, 0.12f, 0.1f, hex("#558b2f"));
    _bag = bag.take();
}

StreetScene::~StreetScene() = default;

// A picture that is no StreetWorld, null included, leaves _world null, and sync() then returns at
// once. Resetting the revision makes sync() rebuild even if the new world is on the same map with
// the same revision as the old one.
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

// _missed works as a leaky sum: a frame over budget adds its whole length, one within it takes its
// length away, never below zero. From zero, 1 s of slow frames and then 0.4 s of good ones leave
// 0.6 s, if the limit was not met on the way. !(seconds > 0) also turns away NaN, and nothing is
// counted while shadows are off.
void StreetScene::note_frame(double seconds) {
    if (!_shadows || !(seconds > 0) || !std::isfinite(seconds)) return;
    _missed = seconds > FRAME_BUDGET ? _missed + seconds : std::max(0.0, _missed - seconds);
    if (_missed < SHADOW_GIVE_UP) return;
    std::fprintf(stderr, "lumbaroka: the 3D street keeps missing its frame budget of %.0f ms; shadows off\n",
                 FRAME_BUDGET * 1000);
    set_shadows(false);
}

// The list holds bare pointers; _parts owns the geometries, and they live until the next
// _rebuild_scenery() clears it.
QVariantList StreetScene::parts() const {
    QVariantList out;
    out.reserve(qsizetype(_parts.size()));
    for (const auto& p : _parts) out.push_back(QVariant::fromValue(p.get()));
    return out;
}

QVariantList StreetScene::figure_parts() const {
    QVariantList out;
    out.reserve(qsizetype(_figure_parts.size()));
    for (const auto& p : _figure_parts) out.push_back(QVariant::fromValue(p.get()));
    return out;
}

int StreetScene::scenery_vertices() const {
    int n = _ground->vertices() + _scenery->vertices() + _glowing->vertices() + _clear->vertices() + _carousel->vertices();
    for (const auto& p : _parts) n += p->vertices();
    return n;
}

void StreetScene::sync() {
    if (!_world) return;
    // _pose_figures() stamps this number on each figure it draws, to tell which ones have gone.
    ++_frame;
    const bool pasar = _world->current_map() == "pasar";
    // Either change needs a rebuild, as the meshes hold one side of the scene only. _pasar is set
    // first because _rebuild_scenery() and the steps after it filter by it.
    if (_world->scene_revision() != _built_revision || pasar != _pasar) {
        _built_revision = _world->scene_revision();
        _pasar = pasar;
        _rebuild_scenery();
    }
    const auto& cam = _world->camera;
    _cam_pos = qv(cam.position);
    // The camera looks down its own -z axis, so +z must point from the looked-at spot back to the
    // camera. When the two are closer than 0.0001 there is no usable direction, and the scene's +z
    // stands in.
    QVector3D back = qv(cam.position - cam.look);
    if (back.lengthSquared() < 1e-8f) back = QVector3D(0, 0, 1);
    _cam_rot = QQuaternion::fromDirection(back.normalized(), QVector3D(0, 1, 0));
    _carousel_angle = _world->carousel_yaw * DEG;
    _rain_at = qv(_world->rain.pos);
    _bulbs->set_bulbs(_world->scene().bulbs, _pasar);
    _read_light();
    _read_woks();

    bool viral = false;
    double viral_opacity = 1;
    for (const SceneSign& s : _world->scene().signs)
        if (s.id == "viral") viral = s.visible, viral_opacity = s.opacity;
    _viral = viral && !_pasar;
    _viral_opacity = viral_opacity;
    // _gather_labels() reads _closed, so it has to be set before that call.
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

// The values are compared exactly, so light_changed() fires on any difference and stays quiet on
// frames without one. An energy of 0.4 itself is not yet a blackout.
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
    if (woks == _woks) return;
    _woks = woks;
    emit woks_changed();
}

void StreetScene::_rebuild_scenery() {
    const Scene& sc = _world->scene();
    MeshBuilder ground, opaque, glowing, clear, carousel;
    _parts.clear();
    const auto own_part = [this](const std::function<void(MeshBuilder&)>& draw) {
        MeshBuilder b;
        draw(b);
        auto g = std::make_unique<MeshGeometry>();
        g->set_mesh(b.mesh());
        _parts.push_back(std::move(g));
    };
    // A role found in the library is scaled evenly by the factor that fit() gives for its size and
    // axis. Without a model, the fallback shape is put at its own offset and the size goes unused;
    // a role with neither draws nothing.
    const auto prop_into = [this](MeshBuilder& b, const std::string& role, const Vec3d& pos, double size, int axis,
                                  double turn, bool alternate) {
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
        const bool alt = (k++ % 2) == 1;
        if (_naive)
            own_part([&](MeshBuilder& b) { prop_into(b, p.role, p.pos, p.size, p.axis, p.turn, alt); });
        else
            prop_into(opaque, p.role, p.pos, p.size, p.axis, p.turn, alt);
    }
    // Only the wok's body is baked in; its state, steam and glow reach the view through
    // _read_woks() without a rebuild.
    for (const SceneWok& w : sc.woks) {
        if (in_pasar(w.pos) != _pasar) continue;
        if (_naive)
            own_part([&](MeshBuilder& b) { prop_into(b, SceneWok::ROLE, w.pos, 0.5, 0, 180, false); });
        else
            prop_into(opaque, SceneWok::ROLE, w.pos, 0.5, 0, 180, false);
    }
    _carousel_at = qv(_world->carousel_at);
    for (const SceneShape& s : sc.shapes) {
        if (in_pasar(s.pos) != _pasar) continue;
        // Carousel shapes are stored relative to its centre, so that the whole mesh can be spun by
        // _carousel_angle: a shape at x 12 with the centre at x 10 is kept at x 2. This test comes
        // first, so even glowing or translucent ones stay in the carousel's mesh.
        if (s.group == SceneShape::GROUP_CAROUSEL) {
            const Vec3d r = s.pos - _world->carousel_at;
            shape_into(carousel, s, Xform::at(float(r.x), float(r.y), float(r.z)));
            continue;
        }
        const Xform at = Xform::at(float(s.pos.x), float(s.pos.y), float(s.pos.z));
        const bool translucent = hex(s.colour).a < 0.99f;
        // the paving, the kerbs and the road's markings lie flat: they only catch shadows
        if (s.kind == SceneShape::Kind::box && !s.glow && !translucent && s.size.y <= 0.05 && s.pos.y < 0.05 &&
            s.tilt == 0) {
            // A slab 0.05 high centred at 0.02 lands here; one 0.06 high does not.
            shape_into(ground, s, at);
            continue;
        }
        if (_naive && !s.glow && !translucent) {
            own_part([&](MeshBuilder& b) { shape_into(b, s, at); });
            continue;
        }
        // Glow wins over translucency. In the naive mode only those two kinds get this far.
        shape_into(s.glow ? glowing : translucent ? clear : opaque, s, at);
    }
    _ground->set_mesh(ground.mesh());
    _scenery->set_mesh(opaque.mesh());
    _glowing->set_mesh(glowing.mesh());
    _clear->set_mesh(clear.mesh());
    _carousel->set_mesh(carousel.mesh());

    _signs.clear();
    for (const SceneSign& s : sc.signs) {
        // Read before the side test, so the closed text is found on either map. That sign and the
        // viral one are left out of the list below because sync() tracks whether they show.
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
        if (in_pasar(e.pos) != _pasar || e.kind == SceneEmitter::Kind::rain) continue;
        _emitters.push_back(QVariantMap{{"kind", e.kind == SceneEmitter::Kind::smoke ? "smoke" : "steam"}, {"pos", qv(e.pos)}});
    }
    _shape_cache.clear();
    emit scenery_changed();
}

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
        // One hash serves several choices, each with its own shift: the shirt uses the whole word,
        // the trousers bit 5 up, the headwear bit 11 up, its colour bit 14 or 17 up. Adding a
        // shirt colour therefore reshuffles shirts and hats, but not trousers.
        const uint32_t w = mix(uint32_t(a.serial()) * 40503U + 17U);
        f.body = hex(SHIRTS[w % std::size(SHIRTS)]);
        f.legs = hex(TROUSERS[(w >> 5) % std::size(TROUSERS)]);
        const bool woman = l.skin.find("Female") != std::string::npos;
        // Remainders 0 to 2 of 5 give a scarf, about three in five, and the scarf's colour goes
        // into f.hair. The other branch gives a hat to about one in four.
        if (woman && (w >> 11) % 5 < 3) {
            f.hijab = true;
            f.hair = hex(SCARVES[(w >> 14) % std::size(SCARVES)]);
        } else if (!woman && (w >> 11) % 4 == 0) {
            f.hat = hex(SHIRTS[(w >> 17) % std::size(SHIRTS)]);
        }
    }
    // A second hash keeps the build apart from the clothes. A remainder of 50 gives 1.0 times the
    // body scale and a girth of 1.03; the ranges are 0.95 to 1.05 and 0.92 to 1.14.
    const uint32_t b = mix(uint32_t(a.serial()) + 0x9e3779b9U);
    f.height = float(a.body_scale()) * (0.95f + 0.1f * float(b % 101) / 100.0f);
    f.girth = 0.92f + 0.22f * float((b >> 8) % 101) / 100.0f;
    if (staff) f.apron = hex("#f5f5f5");
    return f;
}

void StreetScene::_pose_figures() {
    clear_mesh(_posed);
    _figure_count = 0;
    std::size_t naive_used = 0;
    const std::size_t naive_had = _figure_parts.size();
    Mesh one;
    // the naive path: every limb its own geometry, made again each frame
    const auto own = [&](const Xform& x, const Mesh& m) {
        clear_mesh(one);
        place(one, x, m);
        if (naive_used == _figure_parts.size()) _figure_parts.push_back(std::make_unique<MeshGeometry>());
        _figure_parts[naive_used++]->set_mesh(one);
    };
    const auto put = [&](const Xform& x, const Mesh& m) {
        if (_naive)
            own(x, m);
        else
            place(_posed, x, m);
    };
    const auto pose = [&](const Actor& a, bool staff) {
        // Leaving before the cache is touched means that a figure on the other side goes unstamped
        // and loses its cached shape below.
        if (in_pasar(a.position) != _pasar) return;
        Figure& fig = _shape_cache[a.serial()];
        // The look is read once, when the figure is first drawn; later changes of clothes show
        // only after the entry is dropped. Serials must be unique, or two actors would share a
        // shape.
        if (!fig.shape) fig.shape = std::make_unique<ShapeFigure>(figure_look(a, staff));
        fig.seen = _frame;
        ++_figure_count;
        const Xform base = Xform::at(float(a.position.x), float(a.position.y + a.body_rise()), float(a.position.z))
                               .rot_y(float(a.yaw * DEG));
        const float swing = float(a.leg_swing() * DEG), arm = float(a.arm_angle() * DEG);
        for (const ShapeFigure::Part& p : fig.shape->parts()) {
            float angle = 0;
            switch (p.id) {
            case ShapeFigure::BODY: break;
            case ShapeFigure::LEFT_LEG: angle = swing; break;
            case ShapeFigure::RIGHT_LEG: angle = -swing; break;
            case ShapeFigure::LEFT_ARM: angle = arm; break;
            // Both arms take the same angle while something is held, so they move together;
            // otherwise they swing against each other like the legs.
            case ShapeFigure::RIGHT_ARM: angle = a.holding() ? arm : -arm; break;
            }
            // The pivot is the joint: the part is turned about it, so the limb swings and its root
            // stays in place.
            put(base.then(Xform::at(p.pivot[0], p.pivot[1], p.pivot[2]).rot_x(angle)), p.mesh);
        }
        // The look's height already includes body_scale(), so base carries no scale; the bowl and
        // the bag are plain meshes and need it here.
        const Xform props = base.then(Xform{}.scaled(float(a.body_scale()), float(a.body_scale()), float(a.body_scale())));
        if (a.holding()) put(props, _bowl);
        if (a.bag()) put(props, _bag);
    };
    pose(_world->player, false);
    for (const auto& c : _world->customers()) pose(*c.fig, false);
    for (const auto& l : _world->leaving()) pose(*l->fig, false);
    for (const auto& n : _world->neighbors()) pose(*n.fig, false);
    for (const auto& w : _world->wanderers()) pose(*w.fig, false);
    // An extra without a bag counts as staff and gets the apron.
    for (const auto& e : _world->extras()) pose(*e, !e->bag());
    // erase() hands back the next iterator, so the loop can drop entries as it walks.
    for (auto it = _shape_cache.begin(); it != _shape_cache.end();)
        it = it->second.seen == _frame ? std::next(it) : _shape_cache.erase(it);
    _figures->set_mesh(_posed);
    _figure_parts.resize(naive_used);
    // The same count means the same geometry objects with new content, so the list itself has not
    // changed.
    if (naive_used != naive_had) emit figure_parts_changed();
}

void StreetScene::_gather_labels() {
    // Figures come first, then signs, then popups, and within a figure name, bar, bubble.
    // set_labels() compares kinds by place, so a shifting order would turn plain updates into
    // resets.
    std::vector<StreetLabels::Label> out;
    const auto over = [&](const Actor& a) {
        if (in_pasar(a.position) != _pasar) return;
        const QVector3D p = qv(a.position);
        if (!a.name_text().empty())
            out.push_back({StreetLabels::Kind::name, QString::fromStdString(a.name_text()),
                           p + QVector3D(0, float(a.name_height()), 0), QColor("#fff3e0"), 1, 1});
        if (a.bar_visible())
            out.push_back({StreetLabels::Kind::bar, QString(), p + QVector3D(0, float(a.bar_height()), 0),
                           QColor(QString::fromLatin1(a.bar_colour())), a.bar_ratio(), 1});
        if (a.bubble_visible())
            out.push_back({StreetLabels::Kind::bubble, QString::fromStdString(a.bubble_text()),
                           p + QVector3D(0, float(a.bubble_height()), 0), QColor("#3e2723"), 1, 1});
    };
    over(_world->player);
    for (const auto& c : _world->customers()) over(*c.fig);
    for (const auto& l : _world->leaving()) over(*l->fig);
    for (const auto& n : _world->neighbors()) over(*n.fig);
    for (const auto& e : _world->extras()) over(*e);
    // the signs: texts of the scene, turned to the camera; the "VIRAL!" one pulses, the closed one
    // shows while the stall is closed
    for (const SceneSign& s : _world->scene().signs) {
        if (in_pasar(s.pos) != _pasar || !s.visible) continue;
        if (s.id == "tutup" && !_closed) continue;
        out.push_back({StreetLabels::Kind::sign, QString::fromStdString(s.text), qv(s.pos), qc(s.colour),
                       s.px * s.scale, s.opacity});
    }
    for (const auto& p : _world->popups()) {
        if (in_pasar(p.at) != _pasar) continue;
        out.push_back({StreetLabels::Kind::popup, QString::fromStdString(p.text), qv(p.pos()), qc(p.colour), 1, p.opacity()});
    }
    _labels->set_labels(std::move(out));
}
