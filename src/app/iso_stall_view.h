#pragma once
// IsoStallView: the drawn isometric stall at the top of the classic screen's right column.
//
// It paints what IsoStall holds — the floor and building of the tier, the woks on the counter,
// the waiting customers with their patience, the staff and bought decorations, the little
// market in the front corner and the seller — with flat QPainter shapes, and turns a press of
// the primary button or a touch into a tap on the floor (or a press of its own walk button at
// the bottom left). It draws only when the picture changed: tick() compares the stall's
// revision with the one last shown and asks for a repaint only then, or while the whole picture
// moves (rain, a viral day, the seller walking, the fast stove's flames under a pan). The small
// things that move on their own — steam over a cooking wok, the fan, the music notes — are
// painted on a small layer over the picture (IsoStallMotion), so a day of cooking does not paint
// the whole picture every frame. The sky, the floor and the back wall never move during a day,
// so they are painted once per size and tier into an image and copied. The backing texture has
// the pixels the picture is shown with, at most twice its size (CappedPaintedItem).

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QPointer>
#include "capped_painted_item.h"
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <string>
#include <vector>

#include "game/iso_stall.h"

class Data;
class GameState;
class IsoStallMotion;

class IsoStallView : public CappedPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // The picture the screen installed; only the classic IsoStall is drawn, with its own game,
    // catalog and fonts. Any other picture leaves the view empty.
    Q_PROPERTY(StallPicture* stall READ stall WRITE set_picture NOTIFY stall_changed)
    // the text size setting: every text of the picture is this much larger
    Q_PROPERTY(double text_scale READ text_scale WRITE set_text_scale NOTIFY text_scale_changed)

public:
    explicit IsoStallView(QQuickItem* parent = nullptr);

    StallPicture* stall() const { return _picture; }
    void set_picture(StallPicture* picture);

    // What to draw: the stall's state and walk, the game (tier, upgrades, staff, branches, the
    // seller's gender) and the catalog (tier names, customer slots). Any may be null: nothing
    // is drawn but the background.
    void set_stall(IsoStall* stall, const GameState* state, const Data* data);
    void set_fonts(const QFont& heading, const QFont& body);
    double text_scale() const { return _text_scale; }
    void set_text_scale(double scale);

    // The frame driver calls this every frame (after the stall's own update); it asks for a
    // repaint when the stall's revision moved on, or when time passed and the stall is animating;
    // never while the view is hidden.
    Q_INVOKABLE void tick(double delta);
    // Draw again on the next frame whatever happened (the language or the game changed).
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void press_walk_button();

    // drawing, also used by tools and tests to paint into an image of any size: draw() paints
    // everything, the moving things too
    void paint(QPainter* painter) override;
    void draw(QPainter& p, QSizeF size);
    // the moving things alone, at the view's size and the stall's clock (the motion layer's paint)
    void draw_motion(QPainter& p);

    // the walk button's place in item coordinates; empty while walking is off
    QRectF walk_button_rect() const;
    // screen point (item coordinates) of a tile point at height z, for the current size
    QPointF tile_to_item(double x, double y, double z = 0) const;

    int paints() const { return _paints; }  // repaints done so far
    int background_builds() const { return _background_builds; }  // times the static layer was painted
    // The motion layer: shown while only small things move, with its place and its repaints.
    const IsoStallMotion* motion_layer() const { return _motion; }

signals:
    void stall_changed();
    void text_scale_changed();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void touchEvent(QTouchEvent* e) override;

private:
    // input
    bool _press_at(QPointF p);

    // the static layer: sky, skyline, floor, back wall
    void _ensure_background(QSizeF size, qreal dpr);
    void _draw_background(QPainter& p, QSizeF size);
    void _draw_back_wall(QPainter& p);

    void _draw(QPainter& p, QSizeF size, bool with_motion);
    // the motion layer: whether one is wanted now, and the part of the picture it must cover
    bool _has_motion() const;
    QRectF _motion_bounds() const;

    // the moving picture, in drawing order
    void _draw_wall_bulbs(QPainter& p);
    void _draw_stall(QPainter& p);
    void _draw_cart(QPainter& p);
    void _draw_tent(QPainter& p);
    void _draw_counter(QPainter& p);
    struct WokRow {
        double x, y, top;  // the first wok's place and the height of the top it stands on
    };
    static WokRow _wok_row(int tier);
    void _draw_woks(QPainter& p);
    void _draw_steam(QPainter& p, size_t wok);
    void _draw_behind_counter(QPainter& p);
    void _draw_roof_bulbs(QPainter& p, double x0, double x1, double y, double z);
    void _draw_speaker(QPainter& p);
    void _draw_fan(QPainter& p);
    void _draw_fan_blades(QPainter& p);
    void _draw_notes(QPainter& p);
    void _draw_banner(QPainter& p, double x0, double x1, double y, double z0, double z1);
    void _draw_stools(QPainter& p);
    void _draw_staff(QPainter& p);
    void _draw_market(QPainter& p);
    void _draw_customers(QPainter& p);
    void _draw_seller(QPainter& p);
    void _draw_texts(QPainter& p, QSizeF size);
    void _draw_rain(QPainter& p, QSizeF size);
    void _draw_blackout(QPainter& p, QSizeF size);
    void _draw_walk_button(QPainter& p, QSizeF size);
    QRectF _button_rect(QSizeF size) const;

    // shapes
    QPointF _pt(double x, double y, double z = 0) const { return _proj.to_screen(x, y, z); }
    double _u(double units) const { return units * _proj.scale; }  // drawing units to pixels
    void _poly(QPainter& p, const std::vector<QPointF>& pts, const QColor& c) const;
    void _box(QPainter& p, double x, double y, double w, double d, double z, double h, const QColor& c) const;
    void _pole(QPainter& p, double x, double y, double h, double z0 = 0) const;
    void _disc_front(QPainter& p, double cx, double y, double cz, double r, const QColor& c) const;  // upright, along x
    void _valance(QPainter& p, QPointF a, QPointF b, double z, double depth, int n, const QColor& c1,
                  const QColor& c2) const;  // scallops hanging from the edge a-b at height z
    struct Figure {
        QColor body;
        QColor hat = Qt::transparent;  // none when transparent
        QColor legs = QColor(0x37, 0x47, 0x4f);
        bool hair = false;              // seen from behind: a head of dark hair
        bool hijab = false;             // a head covering in the hat colour
        bool cap = false;               // a cap with a brim in the hat colour
        bool helmet = false;            // a round helmet in the hat colour
        double height = 1.0;            // scale of the figure
    };
    void _figure(QPainter& p, double x, double y, const Figure& f, double lift = 0) const;
    void _text_on_face(QPainter& p, const QString& text, QPointF from, QPointF to, double z0, double z1,
                       const QColor& col, const QFont& font) const;
    QFont _font(bool heading, double px) const;

    // what the game owns
    bool _owns(const char* upgrade) const;
    bool _hired(const char* staff) const;
    int _tier() const;

    QPointer<StallPicture> _picture;
    IsoStall* _stall = nullptr;
    const GameState* _state = nullptr;
    const Data* _data = nullptr;
    QFont _heading_font, _body_font;
    double _text_scale = 1.0;

    IsoStall::Projection _proj;  // for the size being drawn
    QSizeF _size;                // size of the last drawing
    double _clock = 0;           // the stall's clock at this drawing
    int _shown_revision = -1;
    int _bulb_phase = -1;  // the roof bulbs' chase step last shown

    // the moving things' own layer, while it is in use; the picture then leaves them out
    IsoStallMotion* _motion = nullptr;
    bool _layered = false;
    bool _with_motion = true;  // the drawing under way paints the moving things too

    // the cached static layer
    QImage _background;  // an image, not a pixmap: the scene graph may paint on its own thread
    QSizeF _background_size;
    qreal _background_dpr = 0;
    int _background_tier = 0;

    int _paints = 0;
    int _background_builds = 0;
};
