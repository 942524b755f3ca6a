/*
 * Shows one on-screen control, a stick or an action button, and turns touches and mouse events
 * into steering values and presses. The event handlers pass positions to _input, which keeps the
 * state; _apply() turns an outcome into a repaint, a sound and pressed(), while value() is
 * compared before and after so that value_changed() goes out only on a real change. tick() moves
 * the animation on, and paint() draws what _input then holds. The icons, the button's face and its
 * banner are kept as images between paints.
 */
#include "touch_controls.h"

#include <QFontMetricsF>
#include <QInputDevice>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointingDevice>
#include <QRadialGradient>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ease.h"
#include "paint_kit.h"
#include "services/audio.h"
#include "services/data.h"

namespace {

constexpr double PI = std::numbers::pi;

QColor with_alpha(QColor c, double a) {
    c.setAlphaF(float(std::clamp(a, 0.0, 1.0)));
    return c;
}

// Towards white (t > 0) or black (t < 0) by |t|.
QColor shade(const QColor& c, double t) {
    // With t = 0.5 a channel of 0.4 rises to 0.7; with t = -0.25 it sinks to 0.3. Alpha is kept.
    const QColor to = t >= 0 ? QColor(255, 255, 255) : QColor(0, 0, 0);
    const double k = std::clamp(std::abs(t), 0.0, 1.0);
    return QColor::fromRgbF(float(c.redF() + (to.redF() - c.redF()) * k), float(c.greenF() + (to.greenF() - c.greenF()) * k),
                            float(c.blueF() + (to.blueF() - c.blueF()) * k), c.alphaF());
}

QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// Leaves the painter without a pen and with col as its brush, so a caller that draws outlines next
// has to set both again.
void disc(QPainter& p, QPointF c, double r, const QColor& col) {
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawEllipse(c, r, r);
}

double frac(double x) { return x - std::floor(x); }

bool from_touch_screen(const QPointerEvent* e) {
    const QPointingDevice* dev = e->pointingDevice();
    return dev && dev->type() == QInputDevice::DeviceType::TouchScreen;
}

}  // namespace

TouchControls::TouchControls(QQuickItem* parent) : CappedPaintedItem(parent) {
    setAcceptTouchEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAntialiasing(true);
    // the banner's letters follow the text size; reduced motion stills the button
    connect(&Ease::instance(), &Ease::changed, this, [this] { update(); });
}

// ---- set-up

QString TouchControls::mode() const {
    return _input.mode() == TouchControlInput::Mode::BUTTON ? QStringLiteral("button") : QStringLiteral("stick");
}

// Any text other than "button" means the stick. The value is read before the switch because a new
// mode may alter it, and listeners must hear of that too.
void TouchControls::set_mode(const QString& m) {
    const auto want = m == QLatin1String("button") ? TouchControlInput::Mode::BUTTON : TouchControlInput::Mode::STICK;
    if (want == _input.mode()) return;
    const QPointF before = value();
    _input.set_mode(want);
    if (value() != before) emit value_changed();
    emit mode_changed();
    update();
}

void TouchControls::set_active(bool on) {
    if (on == _input.active()) return;
    const QPointF before = value();
    if (_input.set_active(on)) update();
    if (value() != before) emit value_changed();
    emit active_changed();
}

void TouchControls::set_catalog(Data* data) {
    _data = data;
    _icons.clear();
    _banner_key.clear();
    _face_key.clear();
    update();
}

void TouchControls::set_action(const QString& text, const QString& icon, const QColor& col) {
    const QColor c = col.isValid() ? col : DEFAULT_COLOR;
    bool changed = icon != _icon_id || c != _color;
    _icon_id = icon;
    _color = c;
    // set_label() stands first in the || so that it runs even when the icon or the colour has
    // already changed; the other way round the new text would be lost.
    changed = _input.set_label(text) || changed;
    if (changed) {
        emit action_changed();
        update();
    }
}

bool TouchControls::tick(double delta) {
    const bool was = _input.animating();
    _input.step(delta);
    // one more paint after the last fade, so the rest pose is what stays on screen
    if (was || _input.animating()) update();
    return _input.animating();
}

// ---- input

void TouchControls::_apply(const TouchControlInput::Outcome& out) {
    // Sends no value_changed(): the handlers do that themselves, once per event.
    if (out.redraw) update();
    if (out.pressed) {
        if (_audio) _audio->play("tap");
        emit pressed();
    }
}

// Lets go for reasons other than a normal lift: a cancelled touch, a lost grab, a hidden or
// unusable control. It reports the value change itself, so callers need not compare.
void TouchControls::_release() {
    const QPointF before = value();
    if (_input.release()) update();
    if (value() != before) emit value_changed();
}

void TouchControls::touchEvent(QTouchEvent* e) {
    // Touches made up from the mouse come from a device that is not a touch screen: the mouse
    // itself is handled below.
    e->ignore();
    // The event is already ignored at this point, so the early returns pass it on to what lies
    // beneath.
    if (!from_touch_screen(e)) return;
    if (!_usable() || e->type() == QEvent::TouchCancel) {
        _release();
        return;
    }
    // Qt Quick grabs every point of an accepted event for the item, so a finger landing on a
    // control already held by another is refused with the whole event: it goes on to whatever
    // lies beneath, while the holding finger stays this control's.
    const QPointF before = value();
    // took: a new press was accepted here; refused: a new press was not wanted; ours: the event
    // also concerns the finger that holds the control.
    bool took = false, refused = false, ours = false;
    for (const QEventPoint& pt : e->points()) {
        const QPointF at = pt.position();
        TouchControlInput::Outcome out;
        switch (pt.state()) {
        case QEventPoint::Pressed:
            out = _input.pointer(pt.id(), true, at.x(), at.y());
            (out.consumed ? took : refused) = true;
            break;
        case QEventPoint::Released: out = _input.pointer(pt.id(), false, at.x(), at.y()); break;
        case QEventPoint::Updated: out = _input.drag(pt.id(), at.x(), at.y()); break;
        default: break;
        }
        // The id test catches a holding finger that rests still while another moves, since the
        // switch does nothing for it.
        ours = ours || out.consumed || out.redraw || pt.id() == _input.held();
        _apply(out);
    }
    // When the holding finger moves alone, ours is true and the event is accepted. When it moves
    // while a second finger lands, refused is set and took is not, so the whole event is declined.
    e->setAccepted(took || (ours && !refused));
    if (value() != before) emit value_changed();
}

void TouchControls::touchUngrabEvent() {
    // held() below zero means that nothing holds the control, and the mouse has its own ungrab
    // handler.
    if (_input.held() >= 0 && _input.held() != MOUSE_ID) _release();
}

void TouchControls::mousePressEvent(QMouseEvent* e) {
    // mouse events the platform made up from touches: the touches themselves count
    if (e->button() != Qt::LeftButton || e->source() != Qt::MouseEventNotSynthesized || from_touch_screen(e)) {
        e->ignore();
        return;
    }
    // The control may have become unusable while held, so the hold is dropped here as well as the
    // event declined.
    if (!_usable()) {
        _release();
        e->ignore();
        return;
    }
    const QPointF before = value();
    const auto out = _input.pointer(MOUSE_ID, true, e->position().x(), e->position().y());
    e->setAccepted(out.consumed);
    _apply(out);
    if (value() != before) emit value_changed();
}

void TouchControls::mouseMoveEvent(QMouseEvent* e) {
    if (e->source() != Qt::MouseEventNotSynthesized || from_touch_screen(e)) {
        e->ignore();
        return;
    }
    if (!_usable()) {
        _release();
        e->ignore();
        return;
    }
    const QPointF before = value();
    const auto out = _input.drag(MOUSE_ID, e->position().x(), e->position().y());
    e->setAccepted(out.consumed);
    _apply(out);
    if (value() != before) emit value_changed();
}

void TouchControls::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || e->source() != Qt::MouseEventNotSynthesized || from_touch_screen(e)) {
        e->ignore();
        return;
    }
    // Asked before pointer() ends the hold, since afterwards held() no longer names the mouse.
    const bool ours = _input.held() == MOUSE_ID;
    const QPointF before = value();
    _apply(_input.pointer(MOUSE_ID, false, e->position().x(), e->position().y()));
    if (value() != before) emit value_changed();
    e->setAccepted(ours);
}

void TouchControls::mouseUngrabEvent() {
    if (_input.held() == MOUSE_ID) _release();
}

void TouchControls::geometryChange(const QRectF& now, const QRectF& before) {
    CappedPaintedItem::geometryChange(now, before);
    _input.set_size(now.width(), now.height());
}

void TouchControls::itemChange(ItemChange change, const ItemChangeData& data) {
    CappedPaintedItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged && !data.boolValue) _release();  // a hidden stick steers nothing
}

// ---- drawing

void TouchControls::paint(QPainter* painter) {
    ++_paints;
    draw(*painter, QSizeF(width(), height()));
}

void TouchControls::draw(QPainter& p, QSizeF size) {
    if (size.width() <= 0 || size.height() <= 0) return;
    // _draw_button() moves and scales the painter and may return early, so the undoing is left to
    // this save and the restore below.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (_input.mode() == TouchControlInput::Mode::BUTTON)
        _draw_button(p, size);
    else
        _draw_stick(p, size);
    p.restore();
}

void TouchControls::_draw_stick(QPainter& p, QSizeF size) {
    const QPointF c(size.width() / 2, size.height() / 2);
    const double r = std::min(size.width(), size.height()) / 2;
    const bool held = _input.held() >= 0;
    // the base: a dark translucent disc, a little lighter toward its middle
    QRadialGradient base(c, r);
    base.setColorAt(0.0, QColor(20, 14, 12, 70));
    base.setColorAt(0.75, QColor(20, 14, 12, 105));
    base.setColorAt(1.0, QColor(10, 6, 5, 140));
    p.setPen(Qt::NoPen);
    p.setBrush(base);
    p.drawEllipse(c, r, r);
    // its white ring, and four small arrows that say which way it goes
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, held ? 150 : 110), 4));
    // A pen 4 wide straddles its line, so the radius r - 2 puts the outer edge exactly on the
    // disc's rim.
    p.drawEllipse(c, r - 2, r - 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, held ? 120 : 80));
    for (int k = 0; k < 4; ++k) {
        p.save();
        p.translate(c);
        p.rotate(90.0 * k);
        // One arrow pointing up is drawn four times, turned by 90 degrees. With r = 100 its tip is
        // 87 from the centre and its base 74.4.
        const double a = 0.78 * r, w = 0.09 * r;
        QPainterPath tri;
        tri.moveTo(0, -a - w);
        tri.lineTo(w * 1.2, -a + w * 0.4);
        tri.lineTo(-w * 1.2, -a + w * 0.4);
        tri.closeSubpath();
        p.drawPath(tri);
        p.restore();
    }
    // the knob, with a soft shadow, more opaque while held
    const QPointF k = c + QPointF(_input.knob().x, _input.knob().y);
    const double kr = 0.42 * r;
    disc(p, k + QPointF(0, 0.06 * kr), kr * 1.04, QColor(0, 0, 0, 60));
    const double a = held ? 0.75 : 0.5;
    QRadialGradient knob(k - QPointF(0.3 * kr, 0.35 * kr), kr * 1.3);
    knob.setColorAt(0.0, QColor::fromRgbF(1, 1, 1, float(a)));
    knob.setColorAt(1.0, QColor::fromRgbF(0.86f, 0.86f, 0.88f, float(a)));
    p.setBrush(knob);
    p.drawEllipse(k, kr, kr);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor::fromRgbF(1, 1, 1, float(a * 0.9)), 2));
    p.drawEllipse(k, kr * 0.62, kr * 0.62);
}

void TouchControls::_draw_button(QPainter& p, QSizeF size) {
    const QPointF c(size.width() / 2, size.height() / 2);
    const double r = std::min(size.width(), size.height()) / 2;
    const double b = 0.8 * r;
    const double clock = _input.clock();
    const bool action = !_input.label().isEmpty();
    // pressed in while held; with motion, a pop on a new action and a slow breath while one waits
    const bool still = Ease::instance().reduce_motion();
    // Fully pressed, the button shrinks to 0.92. The pop term is zero at both 0 and 1, so it
    // starts and ends without a jump; at 0.5 it adds 0.06.
    double s = 1.0 - 0.08 * _input.press();
    if (!still) s += 0.12 * std::sin(_input.pop() * PI) * _input.pop();
    if (action && !still) s += 0.025 * std::sin(3.2 * clock);
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;

    p.translate(c);
    if (!action) {
        p.scale(s, s);
        _draw_idle_button(p, b);
        return;
    }
    // a pulse ring, unscaled, once every 1.25 s
    const double phase = frac(0.8 * clock);
    // At clock 2.0 the product 1.6 leaves a phase of 0.6: the ring stands at 1.21 times b with an
    // opacity of 0.28. By the end of a cycle it has faded to nothing, so the jump back is not
    // seen.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(with_alpha(shade(_color, 0.35), 0.7 * (1 - phase)), std::max(1.0, 0.07 * b * (1 - phase))));
    const double pr = b * (1.0 + 0.35 * phase);
    p.drawEllipse(QPointF(0, 0), pr, pr);

    p.scale(s, s);
    const bool cook = _icon_id == QLatin1String("ui_cook");
    if (cook) {  // the stove's glow flickers just outside the rim
        // The four translucent discs overlap, so the glow is strongest near the rim and thins
        // outwards. Each has its own speed, which keeps them from pulsing together, and their
        // alpha stays between 15 and 52.
        for (int i = 0; i < 4; ++i) {
            const double flicker = 0.5 + 0.5 * std::sin(clock * (7.0 + 2.3 * i) + i * 1.7);
            disc(p, QPointF(0, 0), b * (1.04 + 0.05 * i + 0.02 * flicker), QColor(255, 112, 67, int(30 + 22 * flicker - 5 * i)));
        }
    }
    const double f = 0.84 * b;
    _draw_rim_and_face(p, b, f, dpr);

    // the picture on the face, over the banner's place
    if (cook) {
        _draw_wok(p, f);
    } else {
        const int px = int(std::lround(1.45 * f));
        const QImage& icon = _icon(_icon_id.toStdString(), px, dpr);
        // With a null image there is no picture to show, and the speech bubble takes its place.
        if (!icon.isNull()) {
            const double bob = 3.0 * std::sin(4.0 * clock);
            const QRectF at(-px / 2.0, -0.2 * f - px / 2.0 + bob, px, px);
            p.drawImage(at, icon);
        } else {
            _draw_bubble(p, f);
        }
    }
    _draw_banner(p, f, dpr);
}

void TouchControls::_draw_idle_button(QPainter& p, double b) {
    const double d = 0.8 * b;
    disc(p, QPointF(0, 0.08 * d), d * 1.05, QColor(0, 0, 0, 55));
    disc(p, QPointF(0, 0), d, with_alpha(WOOD_DARK, 0.72));
    disc(p, QPointF(0, 0), d * 0.9, with_alpha(WOOD, 0.62));
    disc(p, QPointF(0, -0.04 * d), d * 0.74, with_alpha(shade(WOOD, 0.12), 0.45));
    p.setFont(_font(true, int(std::lround(0.85 * d))));
    p.setPen(QColor(255, 255, 255, 150));
    // The box runs from -d to 0.7 d, so its middle lies 0.15 d above the centre; the dots sit low
    // in their line and need the lift.
    p.drawText(QRectF(-d, -d, 2 * d, 1.7 * d), Qt::AlignCenter, QStringLiteral("..."));
}

void TouchControls::_draw_rim_and_face(QPainter& p, double b, double f, qreal dpr) {
    // The rim and the face only change with the size and the colour: drawn once into an image,
    // then copied at the frame's scale, with the flash over it.
    const double half = 1.12 * b;  // room for the shadow
    // f has no place in the key because the caller derives it from b; if it ever got a value of
    // its own, it would have to be added.
    const QString key = QStringLiteral("%1|%2|%3").arg(b).arg(_color.name(QColor::HexArgb)).arg(dpr);
    if (key != _face_key) {
        _face_key = key;
        // b = 50 at a ratio of 2 gives half = 56 and 224 pixels a side, shown in a rectangle 112
        // wide. The shadow reaches 1.10 b below the centre, so 1.12 b holds it.
        const int side = int(std::ceil(2 * half * dpr));
        _face = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        _face.setDevicePixelRatio(dpr);
        _face.fill(Qt::transparent);
        QPainter q(&_face);
        q.setRenderHint(QPainter::Antialiasing);
        q.translate(half, half);
        _paint_rim_and_face(q, b, f);
    }
    p.drawImage(QRectF(-half, -half, 2 * half, 2 * half), _face);
    // The flash changes from frame to frame, so it stays out of the cached image.
    if (_input.flash() > 0) disc(p, QPointF(0, 0), f, with_alpha(Qt::white, 0.45 * _input.flash()));
}

void TouchControls::_paint_rim_and_face(QPainter& p, double b, double f) {
    // shadow and the carved wooden rim
    disc(p, QPointF(0, 0.07 * b), b * 1.03, QColor(0, 0, 0, 80));
    disc(p, QPointF(0, 0), b, WOOD_DARK);
    QRadialGradient wood(QPointF(0, -0.3 * b), 1.2 * b);
    wood.setColorAt(0.0, shade(WOOD, 0.15));
    wood.setColorAt(1.0, WOOD);
    p.setBrush(wood);
    p.drawEllipse(QPointF(0, 0), 0.94 * b, 0.94 * b);
    // grooves carved into the rim
    p.setPen(QPen(with_alpha(WOOD_DARK, 0.45), std::max(1.0, 0.012 * b)));
    for (int k = 0; k < 12; ++k) {
        // Twelve grooves stand 30 degrees apart, turned off the axes by the 0.2; each runs from
        // just outside the face to 0.92 b.
        const double a = k * PI / 6 + 0.2;
        const QPointF dir(std::cos(a), std::sin(a));
        p.drawLine(dir * (f + 0.02 * b), dir * (0.92 * b));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 236, 210, 110), std::max(1.5, 0.035 * b), Qt::SolidLine, Qt::RoundCap));
    const double hr = 0.89 * b;
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: this one
    // goes from 35 to 145 degrees, centred on the top.
    p.drawArc(QRectF(-hr, -hr, 2 * hr, 2 * hr), 35 * 16, 110 * 16);
    // the face: eight stacked discs from dark to light, each smaller and higher, so it looks domed
    disc(p, QPointF(0, 0), f + 0.02 * b, shade(_color, -0.45));
    const QColor dark = shade(_color, -0.25), light = shade(_color, 0.22);
    for (int i = 0; i < 8; ++i) {
        // t runs from 0 to 1 and needs the floating divisor. The last disc has a radius of 0.7 f
        // and sits 0.07 f higher, so its top at 0.77 f stays inside the first.
        const double t = i / 7.0;
        disc(p, QPointF(0, -0.07 * f * t), f * (1.0 - 0.3 * t), mix(dark, light, t));
    }
    // the gloss on the upper half
    QLinearGradient gloss(QPointF(0, -0.9 * f), QPointF(0, -0.05 * f));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 110));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawEllipse(QPointF(0, -0.5 * f), 0.68 * f, 0.4 * f);
}

// Sizes are fractions of the face's radius f, around the button's centre. Parts are painted back
// to front: flames, handle, bowl, soup, toppings, steam.
void TouchControls::_draw_wok(QPainter& p, double f) {
    const double t = _input.clock();
    const double y0 = -0.34 * f;  // the wok's rim, high enough for the flames to show above the banner
    const double w = 0.56 * f;    // its half width
    // five flames under it
    for (int i = 0; i < 5; ++i) {
        const double x = (i - 2) * 0.17 * f;
        // Heights swing between 0.1 f and 0.2 f, and the step in i sets each flame at another
        // point of the swing.
        const double h = 0.2 * f * (0.75 + 0.25 * std::sin(t * 11 + i * 1.9));
        const double bw = 0.075 * f;
        const double base = y0 + 0.42 * f;
        QPainterPath flame;
        flame.moveTo(x - bw, base);
        flame.quadTo(x - bw, base - h * 0.6, x + 0.02 * f * std::sin(t * 9 + i), base - h);
        flame.quadTo(x + bw, base - h * 0.6, x + bw, base);
        flame.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 143, 0));
        p.drawPath(flame);
        p.save();
        // Scales about the middle of the flame's foot: that point is moved to the origin, the
        // shape shrunk and moved back, so the yellow core stands on the same base.
        p.translate(x, base);
        p.scale(0.5, 0.55);
        p.translate(-x, -base);
        p.setBrush(QColor(255, 235, 59));
        p.drawPath(flame);
        p.restore();
    }
    // the handle, then the bowl of the wok and its red soup
    p.setPen(QPen(QColor(45, 30, 25), 0.075 * f, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(w * 0.85, y0 + 0.05 * f), QPointF(w * 1.32, y0 - 0.1 * f));
    p.setPen(Qt::NoPen);
    QPainterPath bowl;
    bowl.moveTo(-w, y0);
    // With both control points 0.38 f down, the curve reaches three quarters of that, so the bowl
    // is 0.285 f deep.
    bowl.cubicTo(-w * 0.9, y0 + 0.38 * f, w * 0.9, y0 + 0.38 * f, w, y0);
    bowl.closeSubpath();
    QLinearGradient metal(QPointF(-w, 0), QPointF(w, 0));
    metal.setColorAt(0.0, QColor(38, 50, 56));
    metal.setColorAt(0.45, QColor(96, 110, 118));
    metal.setColorAt(1.0, QColor(30, 38, 42));
    p.setBrush(metal);
    p.drawPath(bowl);
    p.setBrush(QColor(30, 38, 42));
    p.drawEllipse(QPointF(0, y0), w, 0.14 * f);
    p.setBrush(QColor(211, 47, 47));
    p.drawEllipse(QPointF(0, y0 + 0.01 * f), w * 0.86, 0.1 * f);
    // toppings bobbing in the soup
    const QColor tops[] = {QColor(255, 241, 118), QColor(255, 255, 255), QColor(255, 138, 101), QColor(124, 179, 66)};
    for (int i = 0; i < 4; ++i) {
        const double x = (i - 1.5) * 0.22 * f;
        const double bob = 0.02 * f * std::sin(t * 5 + i * 1.3);
        disc(p, QPointF(x, y0 + bob), 0.055 * f, tops[i]);
    }
    // three wisps of steam rising
    for (int i = 0; i < 3; ++i) {
        // The wisps run a third of a cycle apart, and a cycle lasts about 1.67 s. The sine in
        // their alpha is zero at both ends, so the return to the bottom is not seen.
        const double ph = frac(t * 0.6 + i / 3.0);
        const double x = (i - 1) * 0.25 * f;
        const double yb = y0 - 0.1 * f - ph * 0.4 * f;
        QPainterPath wisp;
        wisp.moveTo(x, yb);
        wisp.cubicTo(x + 0.08 * f, yb - 0.08 * f, x - 0.08 * f, yb - 0.14 * f, x + 0.02 * f, yb - 0.22 * f);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, int(170 * std::sin(ph * PI))), 0.045 * f, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(wisp);
    }
}

void TouchControls::_draw_bubble(QPainter& p, double f) {
    const QRectF r(-0.5 * f, -0.62 * f, 1.0 * f, 0.66 * f);
    QPainterPath bubble;
    bubble.addRoundedRect(r, 0.22 * f, 0.22 * f);
    QPainterPath tail;
    // Starts 1 inside the bubble so that the two outlines overlap and unite into one path, whose
    // translucent shadow then has no darker patch.
    tail.moveTo(-0.2 * f, r.bottom() - 1);
    tail.lineTo(-0.3 * f, r.bottom() + 0.18 * f);
    tail.lineTo(0.0, r.bottom() - 1);
    tail.closeSubpath();
    bubble = bubble.united(tail);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawPath(bubble.translated(0, 0.04 * f));
    p.setBrush(Qt::white);
    p.drawPath(bubble);
    const double t = _input.clock();
    for (int i = 0; i < 3; ++i) {
        // Clipping the sine at zero lets each dot rest for half its cycle; the lag of 0.9 at speed
        // 6 sends the next one up 0.15 s later.
        const double hop = Ease::instance().reduce_motion() ? 0.0 : std::max(0.0, std::sin(t * 6 - i * 0.9)) * 0.07 * f;
        disc(p, QPointF((i - 1) * 0.26 * f, r.center().y() - hop), 0.085 * f, shade(_color, -0.1));
    }
}

void TouchControls::_draw_banner(QPainter& p, double f, qreal dpr) {
    const int ts = int(std::lround(TouchControlInput::banner_text_size(_input.label()) * Ease::instance().text_scale()));
    const QFont font = _font(true, ts);
    const QFontMetricsF fm(font);
    const QString& text = _input.label();
    const double bw = std::max(fm.horizontalAdvance(text) + 36, 1.3 * f);
    // Half of this serves as the corner radius, so the ends are full half circles: a text size of
    // 22 gives a height of 36 and a radius of 18.
    const double bh = ts + 14;
    const double pad = 6;  // room for the outline and the shadow
    const QString key = QStringLiteral("%1|%2|%3|%4").arg(text, _color.name()).arg(ts).arg(dpr);
    if (key != _banner_key) {
        _banner_key = key;
        // The outline reaches 2 beyond the plate and the shadow 4 below it, both within the 6 of
        // padding.
        const QSizeF full(bw + 2 * pad, bh + 2 * pad);
        _banner = QImage((full * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        _banner.setDevicePixelRatio(dpr);
        _banner.fill(Qt::transparent);
        QPainter q(&_banner);
        q.setRenderHint(QPainter::Antialiasing);
        q.setRenderHint(QPainter::TextAntialiasing);
        const QRectF r(pad, pad, bw, bh);
        q.setPen(Qt::NoPen);
        q.setBrush(QColor(0, 0, 0, 70));
        q.drawRoundedRect(r.translated(0, 4), bh / 2, bh / 2);
        q.setPen(QPen(WOOD_DARK, 4));
        q.setBrush(QColor(0xff, 0xf3, 0xe0));
        q.drawRoundedRect(r, bh / 2, bh / 2);
        q.setFont(font);
        q.setPen(shade(_color, -0.35));
        q.drawText(r.adjusted(0, -1, 0, -1), Qt::AlignCenter, text);
    }
    // Taken from the image and not from the plate's own size, since toSize() rounded to whole
    // pixels; the picture keeps its true proportions this way.
    const QSizeF sz = QSizeF(_banner.size()) / dpr;
    p.drawImage(QRectF(QPointF(-sz.width() / 2, 0.5 * f - sz.height() / 2), sz), _banner);
}

const QImage& TouchControls::_icon(const std::string& id, int pixels, qreal dpr) {
    // never fewer pixels than points: the icon is drawn into a rectangle of its own size
    return _icons.get(_data, id, pixels, std::max(1.0, dpr));
}

QFont TouchControls::_font(bool heading, int pixel_size) const { return paint_kit::catalog_font(_data, heading, pixel_size); }
