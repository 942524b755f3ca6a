#pragma once
// StreetScene: the 3D street's side of the window — what the Quick 3D view of the street binds to.
//
// It reads a StreetWorld (the model: where everything stands, the camera's numbers, the light by
// weather) and turns it into what a software renderer draws quickly: the static scenery of the
// map in view merged into meshes with vertex colours (the ground, the scenery standing on it in
// slices across the street so the camera can leave out what it does not see, the glowing and the
// translucent parts), the carousel's top as one more mesh that only turns, the bulbs as one
// instanced sphere, every figure posed from its Actor and merged into a single mesh each frame,
// and the labels over the figures as a list for the 2D overlay. The other map is not drawn. It decides nothing: the
// camera, the light and every pose are the model's numbers.
//
// With LUMBAROKA_NAIVE_3D=1 the street is handed over unmerged instead, as a scene built without
// merging would hold it: every solid of every prop and shape its own Model, every bulb its own
// sphere, every solid of every limb its own Model moved each frame — so the benchmark can set
// both against each other in one run.
//
// sync() reads the model once; the view calls it every frame the game runs.

#include <QColor>
#include <QObject>
#include <QQuaternion>
#include <QSizeF>
#include <QVariantList>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <memory>
#include <string>

#include "bulb_instancing.h"
#include "game/stall_picture.h"
#include "game/world/mesh.h"
#include "game/world/model_library.h"
#include "game/world/shape_figure.h"
#include "mesh_geometry.h"
#include "naive_part.h"
#include "street_labels.h"

class Actor;
class StreetWorld;

class StreetScene : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // the model; a stall picture that is not the street leaves the scene empty
    Q_PROPERTY(StallPicture* stall READ stall WRITE set_stall NOTIFY world_changed)
    Q_PROPERTY(bool naive READ naive CONSTANT)
    Q_PROPERTY(int frame READ frame NOTIFY synced)  // counts syncs; overlay bindings read it
    // camera
    Q_PROPERTY(QVector3D camera_position READ camera_position NOTIFY synced)
    Q_PROPERTY(QQuaternion camera_rotation READ camera_rotation NOTIFY synced)
    Q_PROPERTY(QVector3D camera_euler READ camera_euler NOTIFY synced)  // degrees, for signs facing it
    Q_PROPERTY(double camera_size READ camera_size CONSTANT)
    // light
    Q_PROPERTY(QColor background READ background NOTIFY light_changed)
    Q_PROPERTY(double sun_brightness READ sun_brightness NOTIFY light_changed)
    Q_PROPERTY(double ambient_brightness READ ambient_brightness NOTIFY light_changed)
    Q_PROPERTY(bool raining READ raining NOTIFY light_changed)
    Q_PROPERTY(QVector3D rain_at READ rain_at NOTIFY synced)  // the rain's box follows the camera
    Q_PROPERTY(bool blackout READ blackout NOTIFY light_changed)
    Q_PROPERTY(bool shadows READ shadows WRITE set_shadows NOTIFY shadows_changed)
    // the map in view
    Q_PROPERTY(QString map READ map NOTIFY scenery_changed)
    Q_PROPERTY(MeshGeometry* ground READ ground CONSTANT)  // flat on the ground: receives shadows, casts none
    // the still scenery standing on the ground, in slices across the street (MeshGeometry each)
    Q_PROPERTY(QVariantList scenery READ scenery NOTIFY scenery_changed)
    Q_PROPERTY(MeshGeometry* glowing READ glowing CONSTANT)
    Q_PROPERTY(MeshGeometry* clear READ clear CONSTANT)
    Q_PROPERTY(MeshGeometry* carousel READ carousel CONSTANT)
    Q_PROPERTY(QVector3D carousel_at READ carousel_at NOTIFY scenery_changed)
    Q_PROPERTY(double carousel_angle READ carousel_angle NOTIFY synced)  // degrees
    Q_PROPERTY(MeshGeometry* figures READ figures CONSTANT)
    Q_PROPERTY(BulbInstancing* bulbs READ bulbs CONSTANT)
    Q_PROPERTY(MeshGeometry* bulb READ bulb CONSTANT)  // a white sphere of radius 1 the bulbs are drawn with
    // the naive path's NaiveParts: the scenery's solids, the bulbs, the figures' solids
    Q_PROPERTY(QVariantList naive_scenery READ naive_scenery NOTIFY scenery_changed)
    Q_PROPERTY(QVariantList naive_bulbs READ naive_bulbs NOTIFY scenery_changed)
    Q_PROPERTY(QVariantList naive_figures READ naive_figures NOTIFY figure_parts_changed)
    Q_PROPERTY(QVariantList signs READ signs NOTIFY scenery_changed)
    Q_PROPERTY(QVariantList lights READ lights NOTIFY scenery_changed)
    Q_PROPERTY(QVariantList woks READ woks NOTIFY woks_changed)
    Q_PROPERTY(QVariantList emitters READ emitters NOTIFY scenery_changed)
    Q_PROPERTY(bool viral READ viral NOTIFY synced)
    Q_PROPERTY(double viral_opacity READ viral_opacity NOTIFY synced)
    Q_PROPERTY(bool closed READ closed NOTIFY synced)
    Q_PROPERTY(QString closed_text READ closed_text NOTIFY scenery_changed)  // the closed stall's sign
    // the serving marker
    Q_PROPERTY(bool marker_visible READ marker_visible NOTIFY synced)
    Q_PROPERTY(QVector3D marker_cone READ marker_cone NOTIFY synced)
    Q_PROPERTY(QVector3D marker_ring READ marker_ring NOTIFY synced)
    Q_PROPERTY(double marker_yaw READ marker_yaw NOTIFY synced)  // degrees
    Q_PROPERTY(QColor marker_colour READ marker_colour NOTIFY synced)
    Q_PROPERTY(StreetLabels* labels READ labels CONSTANT)
    // the view the labels are laid out for: its size in pixels and the labels' font
    Q_PROPERTY(QSizeF view_size READ view_size WRITE set_view_size NOTIFY view_changed)
    Q_PROPERTY(QString label_family READ label_family WRITE set_label_family NOTIFY view_changed)

public:
    explicit StreetScene(QObject* parent = nullptr);
    ~StreetScene() override;

    StallPicture* stall() const { return _stall; }
    void set_stall(StallPicture* s);
    // The same, for a test or a tool holding the street itself.
    void set_world(StreetWorld* w);
    bool naive() const { return _naive; }
    int frame() const { return _frame; }

    QVector3D camera_position() const { return _cam_pos; }
    QQuaternion camera_rotation() const { return _cam_rot; }
    QVector3D camera_euler() const { return _cam_rot.toEulerAngles(); }
    double camera_size() const;

    QColor background() const { return _background; }
    double sun_brightness() const { return _sun; }
    double ambient_brightness() const { return _ambient; }
    bool raining() const { return _raining; }
    QVector3D rain_at() const { return _rain_at; }
    bool blackout() const { return _blackout; }
    bool shadows() const { return _shadows; }
    void set_shadows(bool on);

    QString map() const { return _pasar ? QStringLiteral("pasar") : QStringLiteral("gang"); }
    MeshGeometry* ground() const { return _ground.get(); }
    QVariantList scenery() const;
    MeshGeometry* glowing() const { return _glowing.get(); }
    MeshGeometry* clear() const { return _clear.get(); }
    MeshGeometry* carousel() const { return _carousel.get(); }
    QVector3D carousel_at() const { return _carousel_at; }
    double carousel_angle() const { return _carousel_angle; }
    MeshGeometry* figures() const { return _figures.get(); }
    BulbInstancing* bulbs() const { return _bulbs.get(); }
    MeshGeometry* bulb() const { return _bulb.get(); }
    QVariantList naive_scenery() const;
    QVariantList naive_bulbs() const;
    QVariantList naive_figures() const;
    QVariantList signs() const { return _signs; }
    QVariantList lights() const { return _lights; }
    QVariantList woks() const { return _woks; }
    QVariantList emitters() const { return _emitters; }
    bool viral() const { return _viral; }
    double viral_opacity() const { return _viral_opacity; }
    bool closed() const { return _closed; }
    QString closed_text() const { return _closed_text; }

    bool marker_visible() const { return _marker_visible; }
    QVector3D marker_cone() const { return _marker_cone; }
    QVector3D marker_ring() const { return _marker_ring; }
    double marker_yaw() const { return _marker_yaw; }
    QColor marker_colour() const { return _marker_colour; }
    StreetLabels* labels() const { return _labels.get(); }
    QSizeF view_size() const { return _view_size; }
    void set_view_size(QSizeF size);
    QString label_family() const { return _label_family; }
    void set_label_family(const QString& family);
    // The parts of the view the screen's own panels and controls cover, in the view's pixels: no
    // label is laid out under them.
    Q_INVOKABLE void set_covered(const QVariantList& rects);
    // Where a point of the scene shows in the view, in its pixels, as the labels are laid out
    // (the camera's orthographic projection); in_front is false for a point behind the camera.
    QPointF to_view(const QVector3D& p, bool* in_front = nullptr) const;

    // The letter sizes of the labels at the 1080-pixel-high reference screen; they grow with
    // the view's height and with the player's text size.
    static constexpr double NAME_PX = 22, CROWD_NAME_PX = 20, BUBBLE_PX = 20, POPUP_PX = 40, MOOD_PX = 20;
    static constexpr double BAR_W = 96, BAR_H = 12, BUBBLE_MAX_W = 300;
    // waiting customers with a speech bubble: the one the ready bowl is for, then the first ones
    static constexpr int BUBBLES = 3;
    // how wide a slice of the scenery is along the street, in world units
    static constexpr float SCENERY_SLICE = 4;
    // how far the marker's bobbing cone reaches from its centre, in world units
    static constexpr double CONE_REACH = 0.35;

    // Reads the model: rebuilds the scenery after a new build or a map change, poses the figures,
    // moves the camera, gathers the labels.
    Q_INVOKABLE void sync();

    // The frame budget: a frame longer than FRAME_BUDGET seconds missed it. Time spent in missed
    // frames adds up, time in good frames pays it back; once SHADOW_GIVE_UP seconds have added
    // up the sun's shadows go off for the rest of the run (logged once), since on a software
    // renderer they are the dearest part of a frame.
    static constexpr double FRAME_BUDGET = 1.0 / 28.0;
    static constexpr double SHADOW_GIVE_UP = 3.0;
    Q_INVOKABLE void note_frame(double seconds);

    // counts, for tests and the benchmark
    int figure_count() const { return _figure_count; }
    int scenery_vertices() const;

    // The shape figure's look for an actor: its clothes from the actor, a skin tone and build
    // that vary from person to person but stay the same for one actor, an apron for staff.
    static ShapeFigure::Look figure_look(const Actor& a, bool staff);

signals:
    void world_changed();
    void synced();
    void light_changed();
    void shadows_changed();
    void scenery_changed();
    void woks_changed();
    void figure_parts_changed();
    void view_changed();

private:
    void _rebuild_scenery();
    void _pose_figures();
    void _gather_labels();
    void _lay_out_labels();
    void _read_light();
    void _read_woks();

    StallPicture* _stall = nullptr;
    StreetWorld* _world = nullptr;
    bool _naive = false;
    int _frame = 0;
    int _built_revision = -1;
    bool _pasar = false;

    QVector3D _cam_pos;
    QQuaternion _cam_rot;
    QColor _background;
    double _sun = 0, _ambient = 0;
    bool _raining = false, _blackout = false, _shadows = true;
    QVector3D _rain_at;
    double _missed = 0;  // seconds of missed frames not yet paid back

    ModelLibrary _library;
    std::unique_ptr<MeshGeometry> _ground, _glowing, _clear, _carousel, _figures;
    // the scenery's slices; kept once made (a later build may use fewer), the first used drawn
    std::vector<std::unique_ptr<MeshGeometry>> _scenery;
    std::size_t _scenery_used = 0;
    std::unique_ptr<BulbInstancing> _bulbs;
    std::unique_ptr<MeshGeometry> _bulb;
    std::vector<std::unique_ptr<NaivePart>> _naive_scenery, _naive_bulbs;
    QVector3D _carousel_at;
    double _carousel_angle = 0;
    QVariantList _signs, _lights, _woks, _emitters;
    bool _viral = false, _closed = false;
    QString _closed_text;
    double _viral_opacity = 1;

    bool _marker_visible = false;
    QVector3D _marker_cone, _marker_ring;
    double _marker_yaw = 0;
    QColor _marker_colour;

    // the figures: one shape figure per actor, kept by the actor's serial while it is in view
    struct Figure {
        std::unique_ptr<ShapeFigure> shape;
        int seen = 0;  // the frame it was last posed in
    };
    std::map<int, Figure> _shape_cache;
    // the naive path's figures: every solid of every limb (part index; -1 the bowl, -2 the bag)
    struct NaiveSolid {
        int part;
        std::unique_ptr<NaivePart> solid;
    };
    std::map<int, std::vector<NaiveSolid>> _naive_figures;
    Mesh _posed, _shown_posed;  // this frame's figures and the ones uploaded last, reused every frame
    Mesh _bowl, _bag;
    int _figure_count = 0;
    std::unique_ptr<StreetLabels> _labels;
    // this frame's labels before their layout, and the blocks they form (rows of one figure)
    struct LabelBlock {
        std::vector<int> rows;  // bottom to top
        bool centred = false, movable = true, drop_top = false;
        bool over_marker = false;  // the marker's customer: the labels stand on the cone
    };
    std::vector<StreetLabels::Label> _raw_labels;
    std::vector<LabelBlock> _blocks;
    QSizeF _view_size;
    QString _label_family = QStringLiteral("Nunito");
    std::vector<QRectF> _covered;
};
