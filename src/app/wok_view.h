#pragma once
// WokView: the big drawn wok of the cooking station.
//
// It shows the station's active wok from above at an angle, with its broth, crackers, toppings,
// chili, bubbles, steam and smoke, and under it the burner; every ingredient that is added flies
// in and splashes; a circling finger (or the mouse) on the wok stirs it; the wok's title, a hint
// and a stir gauge sit around it. Each frame it is drawn anew from the station's view_info() and
// keeps only its own animation state (time, drops, splashes, bubbles, the stir gesture).
//
// The trade-off is speed against looks: QQuickPaintedItem paints with the raster engine into an
// image, and a few hundred antialiased shapes per frame are too slow on a software renderer. So
// what never moves (background, glow, burner ring, the wok's body and rim) is drawn once per size
// into two cached layers, the texts are cached as images until they change, and only the
// contents and the effects are painted each frame. The backing texture has the pixels the wok
// is shown with, at most twice its size (CappedPaintedItem).

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QPointer>
#include "capped_painted_item.h"
#include <QSizeF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/cooking_station.h"
#include "game/stir_gesture.h"
#include "paint_kit.h"

class Data;
class QPainter;

class WokView : public CappedPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CookingStation* station READ station WRITE set_station NOTIFY station_changed)
    Q_PROPERTY(bool drop_hover READ drop_hover WRITE set_drop_hover NOTIFY drop_hover_changed)
    Q_PROPERTY(bool stirring READ stirring NOTIFY stirring_changed)
    // Reduced motion: an ingredient fades in where it lands instead of flying there.
    Q_PROPERTY(bool reduce_motion MEMBER reduce_motion NOTIFY ease_changed)
    Q_PROPERTY(double text_scale MEMBER text_scale NOTIFY ease_changed)

public:
    static constexpr double DROP_TIME = 0.45;    // seconds of a drop's flight
    static constexpr double SPLASH_TIME = 0.5;   // seconds of a splash
    static constexpr int MIN_TEXT_PX = 22;       // the smallest text drawn, in logical pixels
    // How much of the wok the broth fills, by style: soupy, moist, dry. Any other style: 0.86.
    static double broth_amount(const std::string& style);

    // The wok's rim in view coordinates, from the view's size.
    struct Geometry {
        QPointF c;        // centre of the rim
        double rx = 0.0;  // radii of the rim ellipse
        double ry = 0.0;
        double k = 0.0;   // pixels per pixel of a wok whose rx is 180
    };
    static Geometry geometry(double w, double h);
    Geometry geometry() const { return geometry(width(), height()); }

    // An ingredient in flight, and its splash once it landed.
    struct Flight {
        std::string id;
        QColor color;
        QPointF to;                   // unit point
        std::optional<QPointF> from;  // view point; none: from above the target
        double spin = 0.0;            // radians per unit of t, -6 .. 6
        double t = 0.0;               // 0 .. 1
    };
    struct Splash {
        QPointF to;  // unit point
        QColor color;
        double t = 0.0;
    };
    struct Bubble {
        QPointF u;  // unit point
        double t = 0.0;
        double size = 1.0;
    };

    explicit WokView(QQuickItem* parent = nullptr);
    ~WokView() override;

    // ---- what it shows
    CookingStation* station() const { return _station; }
    void set_station(CookingStation* s);
    // Icons and fonts from this catalog; without one, the station's catalog, and without a
    // station the game's embedded icons and the Nunito family (when registered) are used.
    void set_catalog(Data* data);

    // ---- the drag code's side
    bool drop_hover() const { return _drop_hover; }
    bool reduce_motion = false;
    double text_scale = 1.0;  // the text size setting: the wok's title and hints grow with it
    void set_drop_hover(bool on);
    // A view point as a unit point of the wok: (p - c) / (0.9 r), shortened to length 0.8.
    Q_INVOKABLE QPointF to_unit(QPointF p) const;
    QPointF from_unit(QPointF u) const;  // back to view coordinates
    // Where the next tapped ingredient of this id flies from (view coordinates); the tray calls it
    // just before passing the tap to the station. Forgotten at the next frame.
    Q_INVOKABLE void tap_from(const QString& id, QPointF p);

    // ---- animation
    // Starts the flight of one ingredient (the station's drop event comes here).
    void drop(const QColor& color, QPointF to, std::optional<QPointF> from = std::nullopt, const std::string& id = "");
    // One frame of the view's own animation; the game's frame driver calls it. Seconds. It asks
    // for a repaint only when time passed and the view is shown.
    Q_INVOKABLE void tick(double delta);

    // ---- drawing
    void paint(QPainter* p) override;
    // The broth's colour from the spice count, the doneness and the view state.
    static QColor broth_color(int spice, double doneness, const std::string& state);
    // 0 up to doneness 0.85, rising to 1 at 1.0: how burnt the dish looks.
    static double burn_level(double doneness);

    // ---- read by tests and the benchmark
    double time() const { return _time; }
    const std::vector<Flight>& flights() const { return _drops; }
    const std::vector<Splash>& splashes() const { return _splashes; }
    const std::vector<Bubble>& bubbles() const { return _bubbles; }
    bool stirring() const { return _stir.active(); }
    QSize backing_size() const { return _backing; }  // pixels of the last paint's target

signals:
    void station_changed();
    void drop_hover_changed();
    void ease_changed();
    void stirring_changed();

protected:
    // the stir gesture: the mouse, or the first finger
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* e) override;
    void touchUngrabEvent() override;

private:
    // stirring
    StirGesture::Rim _rim() const;
    bool _finger_stirs() const;
    bool _stir_press(QPointF p, int pointer);
    void _stir_move(QPointF p);
    void _stir_end();
    void _on_drop(const CookingStation::Drop& d);
    void _unsubscribe();

    // drawing
    struct Frame;  // what one paint works from
    void _ensure_layers(const QSize& pixels, qreal scale, QImage::Format format);
    void _paint_back_layer(QPainter& p) const;
    void _paint_wok_layer(QPainter& p) const;  // the layers below, back to front
    static void _paint_wok_shadow(QPainter& p, const Geometry& g);
    static void _paint_long_handle(QPainter& p, const Geometry& g);
    static void _paint_loop_handle(QPainter& p, const Geometry& g);
    static void _paint_belly(QPainter& p, const Geometry& g);
    static void _paint_rim(QPainter& p, const Geometry& g);
    static void _paint_bowl(QPainter& p, const Geometry& g);
    void _paint_flames(QPainter& p, const Frame& f) const;
    void _paint_contents(QPainter& p, const Frame& f);  // the layers below, back to front
    void _paint_broth(QPainter& p, const Frame& f) const;
    void _paint_crackers(QPainter& p, const Frame& f) const;
    void _paint_toppings(QPainter& p, const Frame& f);
    void _paint_chili(QPainter& p, const Frame& f);
    void _paint_bubbles(QPainter& p, const Frame& f) const;
    void _paint_burnt_spots(QPainter& p, const Frame& f) const;
    void _paint_steam_and_smoke(QPainter& p, const Frame& f);
    void _paint_flights(QPainter& p, const Frame& f);
    void _paint_faded_drop(QPainter& p, const Flight& fl, QPointF at, double e, double k);
    void _paint_splashes(QPainter& p, const Frame& f) const;
    void _paint_gauge(QPainter& p, const Frame& f) const;
    void _paint_gauge_track(QPainter& p) const;
    const QImage& _puff(bool smoke, double r);
    void _paint_texts(QPainter& p, const Frame& f);
    void _draw_piece(QPainter& p, const std::string& id, const QColor& color, QPointF at, double angle,
                     double scale) const;
    const QImage& _icon(const std::string& id, int pixels);  // scaled and cached; null when none
    QColor _topping_color(const std::string& id) const;
    QFont _font(bool heading, int pixel_size) const;
    const QImage& _text_image(int slot, const QString& text, const QColor& color, int pixel_size, bool heading,
                              int max_width, int max_lines);

    QPointer<CookingStation> _station;
    int _drop_handle = 0;
    Data* _data = nullptr;

    // animation state
    double _time = 0.0;
    std::vector<Flight> _drops;
    std::vector<Splash> _splashes;
    std::vector<Bubble> _bubbles;
    std::map<std::string, QPointF> _tap_origins;  // id -> view point, for this frame's taps
    std::mt19937 _rng{std::random_device{}()};    // a look only: bubbles and spins
    bool _drop_hover = false;

    StirGesture _stir;  // the mouse, or the first finger, circling the wok

    // caches
    QSize _backing;                 // pixels of the target the layers were made for
    QSizeF _layer_item_size;        // item size the layers were made for
    QImage _back_layer, _wok_layer;  // background + burner ring; wok body + rim
    QImage _track_layer;             // the stir gauge's empty ring
    paint_kit::IconCache _icons;
    std::map<std::pair<std::string, int>, QImage> _puffs;  // ("steam"/"smoke", radius) -> sprite
    struct TextCache {
        QString text;
        QColor color;
        int size = 0, width = 0;
        QImage image;
    };
    TextCache _texts[3];  // title, hint, "drop here"
};
