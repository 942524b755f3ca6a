#pragma once
// TouchControls: the street screen's on-screen stick and action button.
//
// The street screen makes two: a stick at the bottom left that the player drags to walk, and a
// round action button at the bottom right that does what is offered nearby (cook, serve, talk,
// shop, stock). Each takes raw touches and the primary mouse button itself and follows only the
// pointer that took it (a finger by its index, the mouse as pointer 1000), so one thumb steers
// while the other presses; mouse events the platform made up from touches, and touches made up
// from the mouse, are ignored so nothing counts twice. The pointer rules live in
// TouchControlInput; this item feeds it and paints: the stick as a translucent base with a knob,
// the button as a carved wooden disc with a domed face in the action's colour, its picture (a
// cooking wok for "ui_cook", else the action's icon, else a speech bubble) and a cream label
// banner. It paints only when something changed: input, a new action, or while the button's
// animations run (an action on show breathes and pulses; with none and nothing fading, tick()
// asks for nothing). The banner is drawn once per label, and the wooden rim with the domed face
// once per size and colour, into images that each frame copies at its scale.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <string>

#include "capped_painted_item.h"
#include "paint_kit.h"
#include "game/world/touch_control_input.h"

class Audio;
class Data;
class QPainter;

class TouchControls : public CappedPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString mode READ mode WRITE set_mode NOTIFY mode_changed)
    Q_PROPERTY(QString label READ label NOTIFY action_changed)
    Q_PROPERTY(QString icon_id READ icon_id NOTIFY action_changed)
    Q_PROPERTY(QColor color READ color NOTIFY action_changed)
    Q_PROPERTY(bool active READ active WRITE set_active NOTIFY active_changed)
    Q_PROPERTY(QPointF value READ value NOTIFY value_changed)

public:
    static constexpr int MOUSE_ID = TouchControlInput::MOUSE_ID;
    static inline const QColor WOOD{0x6d, 0x4c, 0x41};
    static inline const QColor WOOD_DARK{0x3e, 0x27, 0x23};
    static inline const QColor DEFAULT_COLOR{0xe6, 0x4a, 0x19};

    explicit TouchControls(QQuickItem* parent = nullptr);

    // set-up by the owner
    QString mode() const;  // "stick" or "button"
    void set_mode(const QString& m);
    bool active() const { return _input.active(); }
    void set_active(bool on);  // cleared while an overlay covers the street; lets go at once
    // Icons and fonts from this catalog (else the embedded icons and Nunito); the tap sound
    // from this audio (none: silent). Either may be null.
    void set_catalog(Data* data);
    void set_audio(Audio* audio) { _audio = audio; }

    // the action offered nearby; "" for none. Called every frame: only a new label pops.
    Q_INVOKABLE void set_action(const QString& text, const QString& icon, const QColor& col);
    QString label() const { return _input.label(); }
    QString icon_id() const { return _icon_id; }
    QColor color() const { return _color; }

    // walking input, read every frame: length at most 1, x right, y down
    QPointF value() const { return {_input.value().x, _input.value().y}; }
    const TouchControlInput& input() const { return _input; }

    // The frame driver calls this every frame; the button's animations run and it repaints
    // while they do. True while the control wants further frames.
    Q_INVOKABLE bool tick(double delta);

    // drawing, also used by tests to paint into an image of any size
    void paint(QPainter* painter) override;
    void draw(QPainter& p, QSizeF size);
    int paints() const { return _paints; }

signals:
    void pressed();
    void mode_changed();
    void action_changed();
    void active_changed();
    void value_changed();

protected:
    void touchEvent(QTouchEvent* e) override;
    void touchUngrabEvent() override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseUngrabEvent() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    // input
    bool _usable() const { return _input.active() && isVisible(); }
    void _apply(const TouchControlInput::Outcome& out);
    void _release();

    // drawing
    void _draw_stick(QPainter& p, QSizeF size);
    void _draw_button(QPainter& p, QSizeF size);
    void _draw_idle_button(QPainter& p, double b);
    void _draw_rim_and_face(QPainter& p, double b, double f, qreal dpr);
    void _paint_rim_and_face(QPainter& p, double b, double f);
    void _draw_wok(QPainter& p, double f);
    void _draw_bubble(QPainter& p, double f);
    void _draw_banner(QPainter& p, double f, qreal dpr);
    const QImage& _icon(const std::string& id, int pixels, qreal dpr);
    QFont _font(bool heading, int pixel_size) const;

    TouchControlInput _input{TouchControlInput::Mode::STICK};
    QString _icon_id;
    QColor _color = DEFAULT_COLOR;
    Data* _data = nullptr;
    Audio* _audio = nullptr;

    // the label banner, drawn once per label, colour, size and pixel ratio; the button's rim and
    // face once per size, colour and pixel ratio
    QImage _banner;
    QString _banner_key;
    QImage _face;
    QString _face_key;
    paint_kit::IconCache _icons;
    int _paints = 0;
};
