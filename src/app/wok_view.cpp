/*
 * Draws the station's current wok with its fire, contents and texts, and turns circling mouse or
 * finger moves into stirring. tick() moves the clock on, ages flying pieces, splashes and bubbles,
 * and asks for a repaint; paint() then takes a fresh record from the station into a Frame and
 * draws from back to front. What stays the same for a given size is kept in three image layers,
 * with caches for icons, puffs and texts beside them. Random numbers are drawn only when a flight
 * or a bubble is made; the painting code uses hashes and _time, so pieces keep their places from
 * frame to frame.
 */
#include "wok_view.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QRadialGradient>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>

#include "paint_kit.h"
#include "services/data.h"
#include "services/i18n.h"

using namespace paint_kit;

namespace {

// In radians, about 137.5 degrees. Points turned by this much from one to the next never line up
// in spokes, so with a radius growing as a square root they cover a disc evenly.
constexpr double GOLDEN_ANGLE = 2.39996322972865332;

// A stable hash of a text (FNV-1a), to place a topping's pieces the same way every frame.
uint32_t hash_text(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char ch : s) {
        h ^= ch;
        // The product wraps at 32 bits, which unsigned arithmetic defines, so the result is the
        // same on every platform.
        h *= 16777619u;
    }
    return h;
}
// A number in [0, 1) from a seed and a counter.
double hash01(uint32_t seed, uint32_t n) {
    // The counter is multiplied by a large odd number first, so that neighbouring counters such as
    // 3 and 4 give unrelated results after the mixing below.
    uint32_t x = seed ^ (n * 0x9e3779b9u);
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    // Divided by 2 to the power 32: the largest x, 4294967295, still lands just under 1.
    return double(x) / 4294967296.0;
}

// With y growing downward a positive angle turns clockwise on the screen: (1, 0) turned by a
// quarter circle becomes (0, 1), which is below the centre.
QPointF rotate(QPointF u, double a) {
    const double cs = std::cos(a), sn = std::sin(a);
    return {u.x() * cs - u.y() * sn, u.x() * sn + u.y() * cs};
}

const QColor BACKGROUND_TOP(0x24, 0x15, 0x10);
const QColor BACKGROUND_BOTTOM(0x12, 0x0b, 0x09);
const QColor HOVER_GOLD(0xff, 0xd5, 0x4f);
const QColor SPLASH_MIX(0xff, 0x8a, 0x65);
const QColor CRACKER_PALE(0xf7, 0xdf, 0xa8);
const QColor CRACKER_SOAKED(0xd9, 0x89, 0x4a);
const QColor CHILI_RED(0xd5, 0x00, 0x00);

// The wok's belly below the front rim reaches this far down, in ry.
constexpr double BELLY = 1.2;
// The burner: its centre below the rim's centre, in ry, and its radii.
constexpr double BURNER_Y = 1.26;
constexpr double BURNER_RX = 0.62;
constexpr double BURNER_RY = 0.3;

}  // namespace

// What one paint works from: the view's record and the geometry.
struct WokView::Frame {
    // Stays at its defaults when no station is set; paint() checks info.valid before it draws
    // contents or texts.
    CookingStation::ViewInfo info;
    Geometry g;
    double heat = 0.0;
    double rot = 0.0;     // radians the contents are turned by
    double amount = 0.0;  // broth amount of the style
    QColor broth;
    QColor surface;       // the top of the contents: the broth, or the darker dry layer

    // a unit point of the contents (fractions of the radii), turned with them
    QPointF at(QPointF u) const {
        // Turned in the unit circle first and stretched to the radii afterwards, so a piece
        // travels along the wok's ellipse. The other way round the ellipse itself would tilt.
        // Unlike from_unit(), this uses the full radii without the factor 0.9, so points of the
        // two kinds must not be mixed.
        const QPointF r = rotate(u, rot);
        return {g.c.x() + r.x() * g.rx, g.c.y() + r.y() * g.ry};
    }
};

// The share of the bowl's radii the broth fills. Exactly 0 is what makes _paint_broth draw the dry
// layer instead, and an unknown style is drawn like "kuah".
double WokView::broth_amount(const std::string& style) {
    if (style == "kuah") return 0.86;
    if (style == "nyemek") return 0.66;
    if (style == "kering") return 0.0;
    return 0.86;
}

// Fits the wok into the view by whichever side is tighter. A view of 800 by 500 allows 320 by
// width and 310 by height, so rx is 310, ry 179.8 and the centre (400, 280). k is the scale for
// all details, 1 at an rx of 180, here about 1.72. A negative size gives radii of 0, which the
// callers test for.
WokView::Geometry WokView::geometry(double w, double h) {
    Geometry g;
    g.c = QPointF(0.5 * w, 0.56 * h);
    g.rx = std::max(0.0, std::min(0.4 * w, 0.62 * h));
    g.ry = 0.58 * g.rx;
    g.k = g.rx / 180.0;
    return g;
}

// The colour runs through the cooking in stretches that meet without a jump: raw to cooked up to
// 0.6, steady to 0.85, then toward black-brown, reached at 1.0. A doneness of 0.3 is halfway from
// raw to cooked. Spice reddens both ends and counts fully from 5 on. While the dish is being built
// it stays raw whatever the doneness says.
QColor WokView::broth_color(int spice, double d, const std::string& state) {
    const double heat = clamp(spice / 5.0, 0.0, 1.0);
    const QColor raw = mix(QColor(0xf0, 0xd9, 0xa8), QColor(0xef, 0x53, 0x50), 0.6 * heat);
    if (state == "building") return raw;
    const QColor cooked = mix(QColor(0xe6, 0x51, 0x00), QColor(0xb7, 0x1c, 0x1c), heat);
    if (!(d > 0.0)) return raw;  // also a doneness that is not a number
    if (d <= 0.6) return mix(raw, cooked, d / 0.6);
    if (d <= 0.85) return cooked;
    return mix(cooked, QColor(0x2b, 0x1a, 0x12), (d - 0.85) / 0.15);
}

double WokView::burn_level(double d) {
    // Written as a negated comparison so that a doneness that is not a number gives 0 too. Past
    // the limit the level climbs evenly: 0.925 gives 0.5, and 1.0 or more gives 1.
    if (!(d > 0.85)) return 0.0;
    return clamp((d - 0.85) / 0.15, 0.0, 1.0);
}

WokView::WokView(QQuickItem* parent) : CappedPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    // Qt 6 hands touches to an item only after this call. Without it a finger would arrive as
    // mouse events made up by Qt, which mousePressEvent refuses, and touch could not stir.
    setAcceptTouchEvents(true);
    setAntialiasing(true);
    setOpaquePainting(true);  // the background fills the whole view
    setFillColor(BACKGROUND_BOTTOM);
}

WokView::~WokView() { _unsubscribe(); }

// ---- what it shows

void WokView::set_station(CookingStation* s) {
    if (_station == s) return;
    // Must come before _station changes, since it takes the subscription and the connections off
    // the old station.
    _unsubscribe();
    _station = s;
    if (s && !_data) set_catalog(&s->catalog());  // the station's own catalog, unless one was given
    if (s) {
        _drop_handle = s->drop.subscribe([this](const CookingStation::Drop& d) { _on_drop(d); });
        // Qt sends destroyed from the QObject destructor, when the station's own members are
        // already gone. The handle is therefore only forgotten: unsubscribing at that point would
        // touch a dead event. The direct connection makes this happen during the signal and not
        // later.
        connect(s, &QObject::destroyed, this, [this] { _drop_handle = 0; }, Qt::DirectConnection);
    }
    emit station_changed();
    update();
}

// Also removes the destroyed connection made in set_station. A second call finds handle 0 and
// nothing connected, so it changes nothing.
void WokView::_unsubscribe() {
    if (_station && _drop_handle) _station->drop.unsubscribe(_drop_handle);
    if (_station) disconnect(_station, nullptr, this, nullptr);
    _drop_handle = 0;
}

void WokView::set_catalog(Data* data) {
    _data = data;
    // Icons and text images were made with the former catalog's pictures and fonts, so both caches
    // are emptied.
    _icons.clear();
    for (auto& t : _texts) t = TextCache{};
    update();
}

// ---- the drag code's side

void WokView::set_drop_hover(bool on) {
    if (_drop_hover == on) return;
    _drop_hover = on;
    emit drop_hover_changed();
    update();
}

// Turns a point of the view into the unit coordinates a drop is stored in, pulled in so that it
// lies inside the bowl. With rx 180 a point 162 to the right of the centre gives 1.0 and is
// shortened to 0.8, which from_unit() puts back at 129.6. Points inside that limit survive the
// round trip unchanged.
QPointF WokView::to_unit(QPointF p) const {
    const Geometry g = geometry();
    // A wok without size would divide by zero; the centre is returned instead, as it is for a
    // point that is not finite.
    if (g.rx <= 0.0) return {0.0, 0.0};
    QPointF u((p.x() - g.c.x()) / (0.9 * g.rx), (p.y() - g.c.y()) / (0.9 * g.ry));
    if (!std::isfinite(u.x()) || !std::isfinite(u.y())) return {0.0, 0.0};
    const double len = std::hypot(u.x(), u.y());
    if (len > 0.8) u *= 0.8 / len;
    return u;
}

// Undoes the scaling of to_unit() but limits nothing. The result follows the present size, so a
// flight under way still lands in the wok after the view is resized.
QPointF WokView::from_unit(QPointF u) const {
    const Geometry g = geometry();
    return {g.c.x() + u.x() * 0.9 * g.rx, g.c.y() + u.y() * 0.9 * g.ry};
}

// Remembers where a control was tapped, in the view's coordinates. It has to be called before the
// station reports the drop and within the same tick: _on_drop takes the entry, and tick() throws
// away what is left.
void WokView::tap_from(const QString& id, QPointF p) { _tap_origins[id.toStdString()] = p; }

// ---- animation

void WokView::drop(const QColor& color, QPointF to, std::optional<QPointF> from, const std::string& id) {
    Flight f;
    f.id = id;
    f.color = color.isValid() ? color : QColor(0xff, 0xcc, 0x80);
    f.to = to;
    f.from = from;
    f.spin = std::uniform_real_distribution<double>(-6.0, 6.0)(_rng);
    _drops.push_back(std::move(f));
    update();
}

void WokView::_on_drop(const CookingStation::Drop& d) {
    const QPointF to(d.to_x, d.to_y);
    std::optional<QPointF> from;
    if (d.poured) {
        from = from_unit(to) - QPointF(0.0, 170.0);  // dropped on the wok: from straight above
    } else {
        const auto it = _tap_origins.find(d.id);
        if (it != _tap_origins.end()) {
            from = it->second;  // tapped: from the control
            // Used up by this one drop, so a later drop of the same id without a new tap does not
            // start from the old place.
            _tap_origins.erase(it);
        }
    }
    drop(QColor(QString::fromStdString(d.color)), to, from, d.id);
}

void WokView::tick(double delta) {
    // A time that is negative or not a number counts as no time, since it would otherwise run
    // flights backward or spoil _time for good.
    if (!std::isfinite(delta) || delta < 0.0) delta = 0.0;
    _time += delta;
    // An origin whose drop never came must not be picked up by a later drop of the same id.
    _tap_origins.clear();

    for (auto it = _drops.begin(); it != _drops.end();) {
        it->t += delta / DROP_TIME;
        if (it->t >= 1.0) {
            // A piece that has arrived becomes a splash at the same unit point. The splashes are
            // aged after this loop, so a new one already gets this tick's time.
            _splashes.push_back({it->to, it->color, 0.0});
            it = _drops.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(_splashes, [delta](Splash& s) {
        s.t += delta / SPLASH_TIME;
        return s.t >= 1.0;
    });

    double heat = 0.0;
    if (_station) {
        const CookingStation::ViewInfo info = _station->view_info();
        // Runs from 0.35 for raw food up to 1.4, for example 0.85 at a doneness of 0.5. paint()
        // uses the same formula for the flames, so bubbles and fire grow together; change both or
        // neither.
        if (info.valid && info.state == "cooking") heat = clamp(0.35 + info.doneness, 0.0, 1.4);
    }
    if (heat > 0.0) {
        std::uniform_real_distribution<double> uni(0.0, 1.0);
        // The chance of a new bubble in this tick, so the rate hardly depends on the frame rate:
        // at heat 1 it is 38 per second, or about 0.63 for a frame of a sixtieth. One tick makes
        // at most one bubble, so at full heat, with 50 per second, frames longer than 0.02 seconds
        // bring fewer.
        if (uni(_rng) < delta * (8.0 + 30.0 * heat)) {
            QPointF u(-0.7 + 1.4 * uni(_rng), -0.6 + 1.2 * uni(_rng));
            const double len = std::hypot(u.x(), u.y());
            // The random point comes from a rectangle whose corners lie outside the round bowl;
            // those are pulled back to 0.75 of the radius.
            if (len > 0.75) u *= 0.75 / len;
            const double size = (0.6 + 0.7 * uni(_rng)) * (0.6 + 0.5 * heat);
            _bubbles.push_back({u, 0.0, size});
        }
    }
    std::erase_if(_bubbles, [delta](Bubble& b) {
        // A bubble lives about 0.56 seconds. Its age runs from 0 to 1, and _paint_bubbles takes
        // size and fading from it.
        b.t += 1.8 * delta;
        return b.t >= 1.0;
    });
    // Everything drawn moves with the time (the rim's highlight too); a frame in which no time
    // passed, or one the player cannot see, paints nothing.
    if (delta > 0.0 && isVisible()) update();
}

// ---- the stir gesture

StirGesture::Rim WokView::_rim() const {
    const Geometry g = geometry();
    return {g.c, g.rx, g.ry};
}

// Tells a finger's stir from the mouse's, since both share one gesture object. The mouse handlers
// keep out while this is true, and touchEvent follows only the finger that began.
bool WokView::_finger_stirs() const { return _stir.active() && _stir.pointer() != StirGesture::MOUSE; }

bool WokView::_stir_press(QPointF p, int pointer) {
    // Remembered before press() can change it, so that stirring_changed goes out only when
    // stirring begins and not for a press taken while it is already going on.
    const bool was = _stir.active();
    if (!_stir.press(p, _rim(), pointer)) return false;
    if (!was) emit stirring_changed();
    return true;
}

void WokView::_stir_move(QPointF p) {
    // move() answers with the turn made since the last point. Moves that add no turn are not
    // passed on to the station.
    const double turns = _stir.move(p, _rim());
    if (turns != 0.0 && _station) _station->stir_active(turns);
}

void WokView::_stir_end() {
    // A release and a lost grab may both arrive for the same stir. The second one stops here, so
    // the signal goes out once per stir.
    if (!_stir.active()) return;
    _stir.end();
    emit stirring_changed();
}

void WokView::mousePressEvent(QMouseEvent* e) {
    // Mouse events made up from touches never reach here (the view takes touches itself);
    // a press while a finger stirs is not ours either.
    if (e->button() != Qt::LeftButton || _finger_stirs() || e->source() == Qt::MouseEventSynthesizedByQt ||
        !_stir_press(e->position(), StirGesture::MOUSE)) {
        // Ignoring the press lets items below the view have it, for example when it falls where
        // the gesture does not accept it.
        e->ignore();
        return;
    }
    e->accept();
}

void WokView::mouseMoveEvent(QMouseEvent* e) {
    if (!_stir.active() || _finger_stirs()) {
        e->ignore();
        return;
    }
    _stir_move(e->position());
    e->accept();
}

void WokView::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || _finger_stirs()) {
        e->ignore();
        return;
    }
    _stir_end();
    e->accept();
}

void WokView::mouseUngrabEvent() {
    // The loss of the mouse grab must not end a stir that a finger is making; touchUngrabEvent
    // keeps the opposite case apart in the same way.
    if (!_finger_stirs()) _stir_end();
}

void WokView::touchEvent(QTouchEvent* e) {
    bool ours = false;
    // One event carries all the fingers. If the stirring finger lifts, the stir ends inside this
    // loop, so another finger that is pressed later in the same list can begin a new one.
    for (const QEventPoint& pt : e->points()) {
        if (_finger_stirs()) {
            if (pt.id() != _stir.pointer()) continue;  // other fingers do not stir
            ours = true;
            if (pt.state() == QEventPoint::Released) {
                _stir_end();
            } else if (pt.state() == QEventPoint::Updated) {
                _stir_move(pt.position());
            }
        } else if (!_stir.active() && pt.state() == QEventPoint::Pressed && _stir_press(pt.position(), pt.id())) {
            ours = true;  // this finger stirs until it lifts; the others are ignored
        }
    }
    if (e->type() == QEvent::TouchCancel) {
        // After a cancel no release follows, so without this the stir would stay active and block
        // the next press.
        _stir_end();
        ours = true;
    }
    e->setAccepted(ours);
}

void WokView::touchUngrabEvent() {
    if (_finger_stirs()) _stir_end();
}

// ---- drawing: the cached layers

void WokView::_ensure_layers(const QSize& pixels, qreal scale, QImage::Format format) {
    // Both sizes are compared because the same number of pixels can belong to another item size
    // when the screen's scale changes, and the drawing would then be laid out wrongly. paint()
    // calls this before anything else: _icon, _puff and _text_image read the pixel ratio from
    // _back_layer.
    if (pixels == _backing && QSizeF(width(), height()) == _layer_item_size && !_back_layer.isNull() &&
        _back_layer.format() == format)
        return;
    _backing = pixels;
    _layer_item_size = QSizeF(width(), height());
    for (QImage* img : {&_back_layer, &_wok_layer}) {
        *img = QImage(pixels, format);
        img->setDevicePixelRatio(scale);
        // A new QImage holds whatever was in its memory, so it has to be filled before anything is
        // blended onto it.
        img->fill(Qt::transparent);
    }
    {
        QPainter p(&_back_layer);
        draw_in_points(p);
        p.setRenderHint(QPainter::Antialiasing);
        _paint_back_layer(p);
    }
    {
        QPainter p(&_wok_layer);
        draw_in_points(p);
        p.setRenderHint(QPainter::Antialiasing);
        _paint_wok_layer(p);
    }
    _icons.clear();  // icon and puff sizes follow the wok's size
    _puffs.clear();
    _track_layer = QImage(pixels, format);
    _track_layer.setDevicePixelRatio(scale);
    _track_layer.fill(Qt::transparent);
    {
        QPainter p(&_track_layer);
        draw_in_points(p);
        p.setRenderHint(QPainter::Antialiasing);
        _paint_gauge_track(p);
    }
    // The texts were rendered for the former pixel ratio, and the cache key does not contain it.
    for (auto& t : _texts) t = TextCache{};
}

// Background, the warm glow under the wok and the cold burner ring.
void WokView::_paint_back_layer(QPainter& p) const {
    const double w = width(), h = height();
    const Geometry g = geometry();
    const double k = g.k;
    QLinearGradient bg(0, 0, 0, h);
    bg.setColorAt(0.0, BACKGROUND_TOP);
    bg.setColorAt(1.0, BACKGROUND_BOTTOM);
    p.fillRect(QRectF(0, 0, w, h), bg);
    // a dark vignette toward the corners
    QRadialGradient vig(g.c, std::max(w, h) * 0.75);
    // Clear up to 55 percent of the radius, so that the wok itself is not darkened, only the
    // corners.
    vig.setColorAt(0.55, QColor(0, 0, 0, 0));
    vig.setColorAt(1.0, QColor(0, 0, 0, 120));
    p.fillRect(QRectF(0, 0, w, h), vig);

    // the glow: six stacked ellipses, brighter toward the middle
    p.setPen(Qt::NoPen);
    const QPointF gc(g.c.x(), g.c.y() + 0.55 * g.ry);
    for (int i = 0; i < 6; ++i) {
        // The ellipses shrink from full size to 0.35 while their alpha rises from 10 to 25. Since
        // they lie on top of each other the middle collects all six, which gives a soft falloff
        // without a gradient.
        const double f = 1.0 - i * 0.13;
        p.setBrush(QColor(255, 110 + 14 * i, 40, 10 + 3 * i));
        p.drawPolygon(ellipse(gc, 1.45 * g.rx * f, 0.95 * g.ry * f));
    }

    // the burner: a cast-iron ring with its gas holes
    const QPointF bc(g.c.x(), g.c.y() + BURNER_Y * g.ry);
    // _paint_flames works out the same ring from the same constants, and its flames stand on the
    // line of the gas holes drawn below. The factors 0.9 and 0.87 have to match there.
    const double brx = BURNER_RX * g.rx, bry = BURNER_RY * g.ry;
    p.setBrush(QColor(0x16, 0x12, 0x11));
    p.drawPolygon(ellipse(bc + QPointF(0, 4 * k), brx * 1.18, bry * 1.35));
    p.setBrush(QColor(0x3a, 0x34, 0x31));
    p.drawPolygon(ellipse(bc, brx, bry));
    p.setBrush(QColor(0x1f, 0x1a, 0x18));
    p.drawPolygon(ellipse(bc, brx * 0.78, bry * 0.72));
    p.setBrush(QColor(0x0d, 0x0a, 0x09));
    for (int i = 0; i < 24; ++i) {
        const double a = TAU * i / 24.0;
        p.drawEllipse(QPointF(bc.x() + 0.9 * brx * std::cos(a), bc.y() + 0.87 * bry * std::sin(a)), 1.6 * k, 1.1 * k);
    }
}

// The wok, back to front: its shadow, the handles, the belly, the rim, the bowl. Drawn once per
// size into the wok layer.
void WokView::_paint_wok_layer(QPainter& p) const {
    const Geometry g = geometry();
    if (g.rx <= 0.0) return;
    // The order is the depth: each part covers the edges of the one before. The handles disappear
    // behind the belly and rim, the rim hides the belly's straight upper edge, and the bowl leaves
    // only the lip of the rim showing.
    _paint_wok_shadow(p, g);
    _paint_long_handle(p, g);
    _paint_loop_handle(p, g);
    _paint_belly(p, g);
    _paint_rim(p, g);
    _paint_bowl(p, g);
}

// A soft shadow under the wok, squashed by the view's angle.
void WokView::_paint_wok_shadow(QPainter& p, const Geometry& g) {
    const double rx = g.rx, ry = g.ry;
    const QPointF c = g.c;
    QRadialGradient sh(QPointF(c.x() + 0.05 * rx, c.y() + 0.45 * ry), 1.25 * rx);
    sh.setColorAt(0.0, QColor(0, 0, 0, 150));
    sh.setColorAt(0.7, QColor(0, 0, 0, 70));
    sh.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sh);
    p.save();
    // Flattens the picture around the shadow's own centre. The gradient is circular, and scaling
    // the painter squashes it together with the shape, so the fade still reaches zero right at the
    // edge all round.
    p.translate(c.x() + 0.05 * rx, c.y() + 0.45 * ry);
    p.scale(1.0, 0.62);
    p.translate(-(c.x() + 0.05 * rx), -(c.y() + 0.45 * ry));
    p.drawEllipse(QPointF(c.x() + 0.05 * rx, c.y() + 0.45 * ry), 1.25 * rx, 1.25 * rx);
    p.restore();
}

// The long wooden handle on the right, reaching toward the viewer, and the plate on the rim.
void WokView::_paint_long_handle(QPainter& p, const Geometry& g) {
    const double k = g.k, rx = g.rx, ry = g.ry;
    const QPointF c = g.c;
    const double ang = 0.2;  // radians below the horizontal
    const QPointF start(c.x() + 0.93 * rx, c.y() + 0.1 * ry);
    p.save();
    // From here to restore() the handle is drawn along a level x axis starting at the rim, and the
    // painter tilts it all by 0.2 radians, about 11.5 degrees, down to the right.
    p.translate(start);
    p.rotate(ang * 180.0 / PI);
    // metal shank
    QLinearGradient shank(0, -7 * k, 0, 7 * k);
    shank.setColorAt(0.0, QColor(0xb0, 0xb0, 0xb6));
    shank.setColorAt(0.5, QColor(0x6e, 0x6e, 0x75));
    shank.setColorAt(1.0, QColor(0x3a, 0x3a, 0x40));
    p.setPen(QPen(QColor(0x1c, 0x1c, 0x20), 1.5 * k));
    p.setBrush(shank);
    p.drawRoundedRect(QRectF(-6 * k, -6 * k, 58 * k, 12 * k), 4 * k, 4 * k);
    // wood
    QLinearGradient wood(0, -12 * k, 0, 12 * k);
    wood.setColorAt(0.0, QColor(0xc4, 0x8a, 0x55));
    wood.setColorAt(0.45, QColor(0x9a, 0x5f, 0x32));
    wood.setColorAt(1.0, QColor(0x5a, 0x33, 0x18));
    p.setBrush(wood);
    p.setPen(QPen(QColor(0x3a, 0x1f, 0x0e), 1.8 * k));
    p.drawRoundedRect(QRectF(44 * k, -11 * k, 150 * k, 22 * k), 10 * k, 10 * k);
    // grain
    p.setPen(QPen(QColor(0x6e, 0x40, 0x1e, 150), 1.2 * k, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const double y = (-5 + 5 * i) * k;
        p.drawLine(QPointF((62 + 14 * i) * k, y), QPointF((150 + 10 * i) * k, y + 1.5 * k));
    }
    // the bracket that holds the wood
    QLinearGradient ring(0, -13 * k, 0, 13 * k);
    ring.setColorAt(0.0, QColor(0xd8, 0xd8, 0xde));
    ring.setColorAt(1.0, QColor(0x55, 0x55, 0x5c));
    p.setBrush(ring);
    p.setPen(QPen(QColor(0x1c, 0x1c, 0x20), 1.5 * k));
    // Drawn after the other two because it covers their joint: the shank ends at 52 k and the wood
    // begins at 44 k, both under this bracket from 40 to 52 k.
    p.drawRoundedRect(QRectF(40 * k, -13 * k, 12 * k, 26 * k), 3 * k, 3 * k);
    p.restore();
    // where the shank meets the rim: a riveted plate
    p.setBrush(QColor(0x4a, 0x4a, 0x50));
    p.setPen(QPen(QColor(0x1c, 0x1c, 0x20), 1.5 * k));
    p.drawPolygon(ellipse(QPointF(c.x() + 0.96 * rx, c.y() + 0.1 * ry), 13 * k, 10 * k));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc8, 0xc8, 0xd0));
    p.drawEllipse(QPointF(c.x() + 0.96 * rx - 4 * k, c.y() + 0.1 * ry - 2 * k), 2 * k, 2 * k);
    p.drawEllipse(QPointF(c.x() + 0.96 * rx + 4 * k, c.y() + 0.1 * ry + 2 * k), 2 * k, 2 * k);
}

// The loop handle on the left.
void WokView::_paint_loop_handle(QPainter& p, const Geometry& g) {
    const double k = g.k, rx = g.rx, ry = g.ry;
    const QPointF c = g.c;
    const QPointF lc(c.x() - 1.02 * rx, c.y() + 0.02 * ry);
    QPainterPath loop;
    // Half an ellipse from the bottom over the left to the top, so its open side faces the wok.
    const QPolygonF outer = arc(lc, 26 * k, 20 * k, 0.5 * PI, PI);
    loop.addPolygon(outer);
    p.setBrush(Qt::NoBrush);
    // The same path is stroked with ever thinner pens. 11 k of dark under 7 k of grey leaves an
    // outline of 2 k on either side, and the light line on top makes the bar look round.
    p.setPen(QPen(QColor(0x1a, 0x1a, 0x1e), 11 * k, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(loop);
    p.setPen(QPen(QColor(0x7d, 0x7d, 0x85), 7 * k, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(loop);
    p.setPen(QPen(QColor(0xc9, 0xc9, 0xd1, 170), 2 * k, Qt::SolidLine, Qt::RoundCap));
    p.drawPolyline(arc(lc - QPointF(1.5 * k, 1.5 * k), 26 * k, 20 * k, 0.75 * PI, 0.6 * PI));
}

// The belly under the front rim, heat-blued near the bottom.
void WokView::_paint_belly(QPainter& p, const Geometry& g) {
    const double k = g.k, rx = g.rx, ry = g.ry;
    const QPointF c = g.c;
    QPainterPath belly;
    // The lower half of an ellipse with the wok's width but deeper than the rim. paint() builds
    // the same outline for the firelight, so a change here has to be made there too, or the light
    // will spill past the metal.
    belly.addPolygon(arc(c, rx, BELLY * ry, 0.0, PI));
    belly.closeSubpath();
    QLinearGradient metal(c.x() - rx, 0, c.x() + rx, 0);
    metal.setColorAt(0.0, QColor(0x22, 0x21, 0x23));
    metal.setColorAt(0.3, QColor(0x4c, 0x4a, 0x4d));
    metal.setColorAt(0.55, QColor(0x2e, 0x2c, 0x2e));
    metal.setColorAt(1.0, QColor(0x15, 0x14, 0x15));
    p.setPen(QPen(QColor(0x0c, 0x0b, 0x0b), 2 * k));
    p.setBrush(metal);
    p.drawPath(belly);
    // heat-blued tint near the bottom
    QRadialGradient blue(QPointF(c.x(), c.y() + BELLY * ry), 0.7 * rx);
    blue.setColorAt(0.0, QColor(0x3a, 0x4a, 0x7a, 90));
    blue.setColorAt(1.0, QColor(0x3a, 0x4a, 0x7a, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawPath(belly);
}

// The rim: a bright rolled lip.
void WokView::_paint_rim(QPainter& p, const Geometry& g) {
    const double k = g.k, rx = g.rx, ry = g.ry;
    const QPointF c = g.c;
    QLinearGradient lip(c.x() - rx, c.y() - ry, c.x() + rx, c.y() + ry);
    lip.setColorAt(0.0, QColor(0xd6, 0xd6, 0xdc));
    lip.setColorAt(0.45, QColor(0x8c, 0x8b, 0x90));
    lip.setColorAt(1.0, QColor(0x4a, 0x49, 0x4d));
    p.setPen(QPen(QColor(0x10, 0x0f, 0x10), 1.6 * k));
    p.setBrush(lip);
    // Filled as a whole ellipse. _paint_bowl covers it from 0.955 of the radii inward, and what
    // remains visible is the lip.
    p.drawPolygon(ellipse(c, rx, ry));
}

// The bowl inside the rim, its patina and its fixed highlights.
void WokView::_paint_bowl(QPainter& p, const Geometry& g) {
    const double k = g.k, rx = g.rx, ry = g.ry;
    const QPointF c = g.c;
    // the bowl: ten concentric ellipses darkening toward the centre, the deepest point a little
    // toward the viewer (the front wall is seen at a glance, the back wall full on)
    for (int i = 0; i < 10; ++i) {
        // Goes from 0.955 down to 0.217 in ten steps, while the centre moves down from about 0.007
        // to 0.125 ry. That shift narrows the steps at the front and widens them at the back,
        // which gives the bowl its depth.
        const double f = 0.955 - i * 0.082;
        const double t = i / 9.0;
        const QColor col = mix(QColor(0x6a, 0x64, 0x60), QColor(0x17, 0x14, 0x13), std::pow(t, 0.8));
        p.setPen(Qt::NoPen);
        p.setBrush(col);
        p.drawPolygon(ellipse(QPointF(c.x(), c.y() + (1.0 - f) * 0.16 * ry), rx * f, ry * f));
    }
    // seasoning: a warm bronze patina on the back wall
    {
        QRadialGradient pat(QPointF(c.x() - 0.2 * rx, c.y() - 0.45 * ry), 0.8 * rx);
        pat.setColorAt(0.0, QColor(0x8a, 0x5a, 0x2e, 60));
        pat.setColorAt(1.0, QColor(0x8a, 0x5a, 0x2e, 0));
        p.setBrush(pat);
        p.drawPolygon(ellipse(c, rx * 0.95, ry * 0.95));
    }
    // the fixed highlight on the back wall, upper left
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 70), 5 * k, Qt::SolidLine, Qt::RoundCap));
    // Angles between PI and 1.5 PI are the upper left of the ellipse. The wide faint stroke and
    // the thin bright one below share the same curve, so together they read as one soft shine.
    p.drawPolyline(arc(QPointF(c.x(), c.y() + 0.02 * ry), 0.86 * rx, 0.84 * ry, 1.08 * PI, 0.32 * PI));
    p.setPen(QPen(QColor(255, 255, 255, 150), 2 * k, Qt::SolidLine, Qt::RoundCap));
    p.drawPolyline(arc(QPointF(c.x(), c.y() + 0.02 * ry), 0.86 * rx, 0.84 * ry, 1.13 * PI, 0.18 * PI));
    // the lip's own shine on its top edge
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.6 * k, Qt::SolidLine, Qt::RoundCap));
    p.drawPolyline(arc(c, rx * 0.985, ry * 0.975, 1.05 * PI, 0.55 * PI));
}

// The stir gauge's empty track just outside the rim (shown only while cooking).
void WokView::_paint_gauge_track(QPainter& p) const {
    const Geometry g = geometry();
    if (g.rx <= 0.0) return;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 120), 8.0 * g.k));
    // _paint_gauge uses the same offsets of 11 k and 9 k; the filled arc would leave its track if
    // only one of them changed.
    p.drawPolygon(ellipse(g.c, g.rx + 11.0 * g.k, g.ry + 9.0 * g.k));
}

// ---- drawing: each frame

void WokView::paint(QPainter* painter) {
    QPaintDevice* dev = painter->device();
    // Device pixels per unit of the item: a device 1600 wide for an item 800 wide gives 2. The
    // layers get this ratio, so they are copied pixel for pixel and not resampled.
    const qreal scale = dev && width() > 0 ? dev->width() / width() : 1.0;
    const QSize pixels = dev ? QSize(dev->width(), dev->height()) : QSize(int(width()), int(height()));
    QImage::Format fmt = QImage::Format_ARGB32_Premultiplied;
    if (dev && dev->devType() == QInternal::Image) {
        // Layers in the target's own format can be copied without converting each pixel. Any other
        // format, or a device that is not an image, keeps the default. The cast holds because
        // devType() has just said it is an image.
        const QImage::Format f = static_cast<QImage*>(dev)->format();
        if (f == QImage::Format_RGBA8888_Premultiplied || f == QImage::Format_ARGB32_Premultiplied) fmt = f;
    }
    // Has to come before the layers are made, since an item without area would give images nothing
    // can be painted on.
    if (width() <= 0 || height() <= 0) return;
    _ensure_layers(pixels, scale, fmt);

    Frame f;
    f.g = geometry();
    if (_station) f.info = _station->view_info();
    const bool has = f.info.valid;
    if (has && f.info.state == "cooking") f.heat = clamp(0.35 + f.info.doneness, 0.0, 1.4);
    // While cooking the contents also drift by 0.12 radians per second, so the dish moves even
    // when nobody stirs.
    f.rot = has ? f.info.stir_angle + (f.info.state == "cooking" ? 0.12 * _time : 0.0) : 0.0;
    f.amount = broth_amount(f.info.style);
    f.broth = broth_color(f.info.spice, f.info.doneness, f.info.state);
    // The dry layer is drawn in a darker tone, and whatever sinks into the food or bubbles through
    // it takes its colour from here, so both fit the surface.
    f.surface = f.amount <= 0.0 ? darken(f.broth, 0.25) : f.broth;

    QPainter& p = *painter;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Overwrites the target instead of blending with it, so nothing of an earlier frame can show
    // through and the copy costs less. It must be set back before the next layer, whose
    // transparent parts would otherwise wipe out the background.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPointF(0, 0), _back_layer);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The flames belong between the two cached layers, over the burner but behind the wok. This is
    // why background and wok are separate images.
    if (f.heat > 0.0) _paint_flames(p, f);
    p.drawImage(QPointF(0, 0), _wok_layer);
    if (f.heat > 0.0) {
        // the fire lights the wok's belly from below
        const Geometry& g = f.g;
        QPainterPath belly;
        belly.addPolygon(arc(g.c, g.rx, BELLY * g.ry, 0.0, PI));
        belly.closeSubpath();
        const double flick = 0.85 + 0.15 * std::sin(_time * 13.0);
        QRadialGradient lit(QPointF(g.c.x(), g.c.y() + (BELLY + 0.1) * g.ry), 0.75 * g.rx);
        // The flicker moves between 0.7 and 1, so at a heat of 1 or more the alpha goes from 84 to
        // 120.
        lit.setColorAt(0.0, QColor(255, 120, 30, int(120 * flick * std::min(1.0, f.heat))));
        lit.setColorAt(1.0, QColor(255, 90, 20, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(lit);
        p.drawPath(belly);
    }

    // the moving highlight on the rim
    {
        const Geometry& g = f.g;
        // Sways 0.35 radians to either side of the upper left, once in about 16 seconds.
        const double a = 1.1 * PI + 0.35 * std::sin(_time * 0.4);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 110), 3.0 * g.k, Qt::SolidLine, Qt::RoundCap));
        p.drawPolyline(arc(g.c, g.rx * 0.975, g.ry * 0.96, a, 0.16 * PI));
    }

    // Contents show while the dish is still being built, but steam only once it cooks or is ready.
    if (has && f.info.state != "empty") _paint_contents(p, f);
    if (has && (f.info.state == "cooking" || f.info.state == "ready")) _paint_steam_and_smoke(p, f);
    _paint_flights(p, f);
    _paint_splashes(p, f);
    if (_drop_hover) {
        const Geometry& g = f.g;
        // Swings between 0 and 1 a little more than once per second. _paint_texts uses the same
        // formula, so the ring and the label pulse together.
        const double pulse = 0.5 + 0.5 * std::sin(_time * 7.0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(with_alpha(HOVER_GOLD, 0.18 + 0.14 * pulse), 16 * g.k));
        p.drawPolygon(ellipse(g.c, g.rx * 1.06, g.ry * 1.08));
        p.setPen(QPen(with_alpha(HOVER_GOLD, 0.7 + 0.3 * pulse), 4.5 * g.k));
        p.drawPolygon(ellipse(g.c, g.rx * 1.06, g.ry * 1.08));
    }
    if (has && f.info.state == "cooking") {
        p.drawImage(QPointF(0, 0), _track_layer);
        _paint_gauge(p, f);
    }
    // Drawn last so that neither steam nor a flying piece hides the texts.
    _paint_texts(p, f);
}

void WokView::_paint_flames(QPainter& p, const Frame& f) const {
    const Geometry& g = f.g;
    const double k = g.k;
    const QPointF bc(g.c.x(), g.c.y() + BURNER_Y * g.ry);
    const double brx = BURNER_RX * g.rx, bry = BURNER_RY * g.ry;
    // the orange glow of the fire
    QRadialGradient glow(bc, 1.3 * brx);
    glow.setColorAt(0.0, QColor(255, 140, 40, int(90 + 50 * std::min(1.0, f.heat))));
    glow.setColorAt(1.0, QColor(255, 110, 20, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawPolygon(ellipse(bc, 1.3 * brx, 1.6 * bry));
    // 18 flames along the back half of the ring, blue with an orange core
    for (int i = 0; i < 18; ++i) {
        // The angles run from PI to 2 PI, the far half of the ring, whose flames rise behind the
        // wok. The half step keeps the row even on both sides.
        const double a = PI + PI * (i + 0.5) / 18.0;
        const QPointF base(bc.x() + 0.9 * brx * std::cos(a), bc.y() + 0.87 * bry * std::sin(a));
        // The product of two waves with unrelated speeds looks irregular but stays within -1 and
        // 1, so the value stays within 0 and 1 and the height within 20 and 28 k. The terms with i
        // keep neighbouring flames out of step.
        const double flick = 0.5 + 0.5 * std::sin(_time * 31.0 + i * 2.3) * std::cos(_time * 17.0 + i * 0.9);
        const double hgt = (20.0 + 8.0 * flick) * k;
        const double half = 6.5 * k;
        const double lean = 0.45 * std::cos(a) * hgt;  // outward toward the sides
        QPolygonF blue;
        blue << QPointF(base.x() - half, base.y()) << QPointF(base.x() + lean, base.y() - hgt)
             << QPointF(base.x() + half, base.y());
        p.setBrush(QColor(0x42, 0x7b, 0xff, 200));
        p.drawPolygon(blue);
        QPolygonF core;
        core << QPointF(base.x() - 0.5 * half, base.y()) << QPointF(base.x() + 0.6 * lean, base.y() - 0.6 * hgt)
             << QPointF(base.x() + 0.5 * half, base.y());
        p.setBrush(QColor(0xff, 0x9e, 0x30, 230));
        p.drawPolygon(core);
    }
}

// What is in the wok, back to front, all turned together by the frame's rot.
void WokView::_paint_contents(QPainter& p, const Frame& f) {
    // The broth goes first and the solid pieces onto it; bubbles rise over them, and the burnt
    // spots come last so that they darken everything.
    _paint_broth(p, f);
    _paint_crackers(p, f);
    _paint_toppings(p, f);
    _paint_chili(p, f);
    _paint_bubbles(p, f);
    _paint_burnt_spots(p, f);
}

// The broth: six stacked ellipses with chili-oil drops and a gloss, filling the style's amount;
// a dry style ("kering") shows only a darker layer instead.
void WokView::_paint_broth(QPainter& p, const Frame& f) const {
    const Geometry& g = f.g;
    const double k = g.k, rx = g.rx, ry = g.ry;
    const QPointF c = g.c;
    p.setPen(Qt::NoPen);
    const double amount = f.amount;
    if (amount <= 0.0) {
        p.setBrush(f.surface);
        p.drawPolygon(ellipse(QPointF(c.x(), c.y() + 0.04 * ry), 0.62 * rx, 0.62 * ry));
    } else {
        const double a = amount * 0.92;
        for (int i = 0; i < 6; ++i) {
            const double s = 1.0 - i * 0.075;
            // The outermost ellipse is the dark edge against the metal. The other five go evenly
            // from darker to lighter toward the middle, with shares of 0, 0.25, 0.5, 0.75 and 1.
            QColor col = i == 0 ? darken(f.broth, 0.3) : mix(darken(f.broth, 0.12), lighten(f.broth, 0.1), (i - 1) / 4.0);
            p.setBrush(col);
            p.drawPolygon(ellipse(QPointF(c.x(), c.y() + (1.0 - s) * 0.1 * ry), a * s * rx, a * s * ry));
        }
        // chili-oil drops, spread by the golden angle
        const int drops = 4 + 4 * std::max(0, f.info.spice);
        const QColor oil = with_alpha(mix(f.broth, QColor(0xff, 0x3d, 0x00), 0.5), 0.75);
        const QColor shine(255, 230, 180, 150);
        for (int i = 0; i < drops; ++i) {
            // With the square root each drop gets the same area around it; a radius growing evenly
            // would crowd them in the middle. The result goes through f.at(), so the drops turn
            // with the stirring.
            const double r = a * 0.85 * std::sqrt((i + 0.5) / drops);
            const QPointF pt = f.at(QPointF(r * std::cos(i * GOLDEN_ANGLE), r * std::sin(i * GOLDEN_ANGLE)));
            const double s = (3.0 + 2.5 * hash01(77, uint32_t(i))) * k;
            p.setBrush(oil);
            p.drawEllipse(pt, s * 1.3, s);
            p.setBrush(shine);
            p.drawEllipse(pt - QPointF(0.35 * s, 0.35 * s), 0.35 * s, 0.28 * s);
        }
        // the broth's gloss
        p.setBrush(QColor(255, 255, 255, 34));
        p.drawPolygon(ellipse(QPointF(c.x() - 0.18 * rx, c.y() - 0.3 * a * ry), 0.42 * a * rx, 0.16 * a * ry));
    }
}

// Kerupuk: seven wobbly crackers around the middle, bobbing, soaking brown as they cook; each a
// crinkled disc, turned in the broth's plane and flattened by the view's angle.
void WokView::_paint_crackers(QPainter& p, const Frame& f) const {
    const double k = f.g.k;
    const QColor cracker = mix(CRACKER_PALE, CRACKER_SOAKED, f.info.doneness / 0.8);
    const QColor cracker_edge = darken(cracker, 0.38);
    const QColor cracker_ripple = lighten(cracker, 0.4);
    for (int i = 0; i < 7; ++i) {
        const double ang = i * TAU / 7.0 + 0.4;
        // Distances lie between 0.28 and 0.54. The fixed seeds give each cracker the same place
        // and shape in every frame.
        const double rr = 0.28 + 0.26 * hash01(11, uint32_t(i));
        QPointF pos = f.at(QPointF(rr * std::cos(ang), rr * std::sin(ang)));
        // Added after the turning, so a cracker bobs up and down on the screen however far the
        // contents have been turned.
        pos.ry() += std::sin(_time * 2.2 + i * 1.7) * 1.8 * k;
        const double size = (21.0 + 7.0 * hash01(12, uint32_t(i))) * k;
        const double turn = f.rot * 1.0 + i * 0.9 + 0.25 * std::sin(_time * 1.1 + i);
        const double cs = std::cos(turn), sn = std::sin(turn);
        // Turns a point of the cracker first and then squashes its height to 0.62. In this order
        // it looks like a flat disc spinning in the broth and not like a tilted oval.
        auto flat = [&](double x, double y) { return QPointF(pos.x() + x * cs - y * sn, pos.y() + 0.62 * (x * sn + y * cs)); };
        QPolygonF piece, edge, ripple;
        piece.reserve(16);
        edge.reserve(16);
        ripple.reserve(10);
        const double rim = 1.8 * k;  // width of the dark edge
        for (int j = 0; j < 16; ++j) {
            const double a = TAU * j / 16.0;
            // Every second corner is drawn in to 0.88, which makes the crinkled edge, and the hash
            // varies each one a little more.
            const double wob = (j % 2 ? 0.88 : 1.0) * (0.9 + 0.2 * hash01(13 + uint32_t(i), uint32_t(j)));
            const double cx = std::cos(a), sy = 0.8 * std::sin(a);
            piece << flat(size * wob * cx, size * wob * sy);
            edge << flat((size * wob + rim) * cx, (size * wob + rim) * sy);
        }
        for (int j = 0; j < 10; ++j) {
            const double a = TAU * j / 10.0;
            const double wob = 0.55 + 0.1 * hash01(19 + uint32_t(i), uint32_t(j));
            ripple << flat(size * wob * std::cos(a), 0.8 * size * wob * std::sin(a));
        }
        // filled, not stroked: the dark edge is the piece drawn a little larger underneath
        p.setPen(Qt::NoPen);
        p.setBrush(cracker_edge);
        p.drawPolygon(edge);
        p.setBrush(cracker);
        p.drawPolygon(piece);
        p.setBrush(with_alpha(cracker_ripple, 0.55));
        p.drawPolygon(ripple);
        p.setBrush(with_alpha(cracker_edge, 0.7));
        p.drawEllipse(flat(0.3 * size, 0.1 * size), 1.6 * k, 1.1 * k);
        p.drawEllipse(flat(-0.25 * size, 0.25 * size), 1.3 * k, 0.9 * k);
        p.drawEllipse(flat(0.0, -0.3 * size), 1.2 * k, 0.8 * k);
    }
}

// Toppings: three pieces each, placed by a hash of the id and its place in the list. A piece in
// the wok is drawn a little smaller than the icon's 74 k box (the box has air around the
// drawing), cached at exactly that size so that it is copied, not scaled.
void WokView::_paint_toppings(QPainter& p, const Frame& f) {
    const double k = f.g.k;
    const CookingStation::ViewInfo& info = f.info;
    p.setPen(Qt::NoPen);
    // At k 1 this is 46 pixels. The lower limit of 8 keeps a tiny wok from asking for an icon
    // without size.
    const int icon_px = std::max(8, int(std::lround(74.0 * k * 0.62)));
    const QColor& sink = f.surface;
    for (size_t ti = 0; ti < info.toppings.size(); ++ti) {
        const std::string& id = info.toppings[ti];
        // The place in the list is mixed in so that two portions of the same topping do not lie
        // exactly on each other.
        const uint32_t h = hash_text(id) ^ uint32_t(ti * 2654435761u);
        const QImage& icon = _icon(id, icon_px);
        const QColor col = _topping_color(id);
        for (int j = 0; j < 3; ++j) {
            const double ang = (ti * 3 + j) * GOLDEN_ANGLE + hash01(h, uint32_t(j)) * 0.9;
            // Between 0.18 and 0.6 of the radii. The shifted counter keeps the distance
            // independent of the hash used for the angle.
            const double rr = 0.18 + 0.42 * hash01(h, uint32_t(j) + 7);
            QPointF pos = f.at(QPointF(rr * std::cos(ang), rr * std::sin(ang)));
            pos.ry() += std::sin(_time * 1.8 + j * 2.1 + ti) * 1.5 * k;
            if (!icon.isNull()) {
                const double sz = icon_px;
                blit(p, icon, pos);
                // half sunk: broth over its lower part, thicker at the waterline's middle
                p.setBrush(with_alpha(sink, f.amount > 0.0 ? 0.6 : 0.4));
                p.drawEllipse(QPointF(pos.x(), pos.y() + 0.32 * sz), 0.46 * sz, 0.18 * sz);
            } else {
                // Without an icon the piece is drawn as a simple shape, turned by the contents'
                // angle and a different amount for each piece.
                _draw_piece(p, id, col, pos, f.rot + j * 1.3 + ti, 1.5 * k);
            }
        }
    }

}

// Chili: one per spice level on half the radii, and red flecks.
void WokView::_paint_chili(QPainter& p, const Frame& f) {
    const int spice = f.info.spice;
    if (spice <= 0) return;
    const double k = f.g.k;
    p.setPen(Qt::NoPen);
    const int chili_px = std::max(8, int(std::lround(44.0 * k)));
    const QImage& chili = _icon("cabai", chili_px);
    for (int i = 0; i < spice; ++i) {
        // Spread evenly around the circle: three levels stand 120 degrees apart, all at half the
        // radii.
        const double ang = i * TAU / spice + 0.8;
        const QPointF pos = f.at(QPointF(0.5 * std::cos(ang), 0.5 * std::sin(ang)));
        if (!chili.isNull()) {
            blit(p, chili, pos);
        } else {
            p.setBrush(CHILI_RED);
            p.drawEllipse(pos, 9 * k, 4 * k);
        }
    }
    p.setBrush(QColor(0xc6, 0x10, 0x10, 220));
    const int flecks = 6 * spice;
    for (int i = 0; i < flecks; ++i) {
        // The same even spread as the oil drops, with six flecks per level. The angle's extra 1.0
        // keeps them from following the same spiral.
        const double r = 0.62 * std::sqrt((i + 0.3) / flecks);
        const QPointF pos = f.at(QPointF(r * std::cos(i * GOLDEN_ANGLE + 1.0), r * std::sin(i * GOLDEN_ANGLE + 1.0)));
        p.drawEllipse(pos, 2.2 * k, 1.4 * k);
    }
}

// The bubbles.
void WokView::_paint_bubbles(QPainter& p, const Frame& f) const {
    const Geometry& g = f.g;
    const double k = g.k, rx = g.rx, ry = g.ry;
    const QPointF c = g.c;
    p.setPen(Qt::NoPen);
    // bubbles, rising and popping
    if (_bubbles.empty()) return;
    // A dry dish has an amount of 0, so the minimum of 0.62 lets its bubbles still spread over the
    // dark layer.
    const double spread = std::max(f.amount, 0.62) * 0.92;
    const QColor rim = lighten(f.surface, 0.45);
    for (const Bubble& b : _bubbles) {
        // Placed without f.at(), so bubbles stay where they came up while the food turns beneath
        // them.
        const QPointF pos(c.x() + b.u.x() * spread * rx, c.y() + b.u.y() * spread * ry);
        const double r = b.size * (2.5 + 5.0 * b.t) * k;
        // Full strength for the first four fifths of its life, then down to nothing: at an age of
        // 0.9 it is half gone.
        const double fade = b.t < 0.8 ? 1.0 : (1.0 - b.t) / 0.2;
        p.setPen(QPen(with_alpha(rim, 0.8 * fade), 1.3 * k));
        p.setBrush(with_alpha(lighten(f.surface, 0.15), 0.5 * fade));
        p.drawEllipse(pos, r, 0.75 * r);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, int(170 * fade)));
        p.drawEllipse(pos - QPointF(0.35 * r, 0.3 * r), 0.3 * r, 0.22 * r);
    }
    p.setPen(Qt::NoPen);
}

// Burnt spots past the green zone (not while building), darker as the dish burns.
void WokView::_paint_burnt_spots(QPainter& p, const Frame& f) const {
    // The burn level alone decides, except while building, when a doneness must not leave marks on
    // fresh food.
    const double burn = f.info.state == "building" ? 0.0 : burn_level(f.info.doneness);
    if (burn <= 0.0) return;
    const double k = f.g.k;
    p.setPen(Qt::NoPen);
    // The alpha reaches 140 of 255 at most, so the food still shows through a fully burnt dish.
    p.setBrush(QColor(0x14, 0x0c, 0x08, int(255 * 0.55 * burn)));
    for (int i = 0; i < 9; ++i) {
        const double ang = i * GOLDEN_ANGLE * 1.3 + 0.5;
        const double rr = 0.12 + 0.5 * hash01(21, uint32_t(i));
        const QPointF pos = f.at(QPointF(rr * std::cos(ang), rr * std::sin(ang)));
        const double s = (9.0 + 9.0 * hash01(22, uint32_t(i))) * k;
        QPolygonF blot;
        for (int j = 0; j < 9; ++j) {
            const double a = TAU * j / 9.0;
            const double wob = 0.7 + 0.5 * hash01(23 + uint32_t(i), uint32_t(j));
            blot << QPointF(pos.x() + s * wob * std::cos(a), pos.y() + 0.65 * s * wob * std::sin(a));
        }
        p.drawPolygon(blot);
    }
}

void WokView::_paint_steam_and_smoke(QPainter& p, const Frame& f) {
    const Geometry& g = f.g;
    const double k = g.k;
    const bool ready = f.info.state == "ready";
    p.setPen(Qt::NoPen);
    // steam: ten white puffs rising from the broth in a loop
    const double strength = ready ? 0.45 : 1.0;
    for (int i = 0; i < 10; ++i) {
        // Each puff rises for about 3 seconds and starts again; the steps of 0.1 between them keep
        // the column filled at any moment.
        const double phase = std::fmod(_time * 0.32 + i * 0.1 + hash01(31, uint32_t(i)) * 0.05, 1.0);
        const double x0 = (hash01(32, uint32_t(i)) - 0.5) * 1.1 * g.rx;
        const QPointF pos(g.c.x() + x0 + std::sin(_time * 1.3 + i) * 10.0 * k + phase * 18.0 * k,
                          g.c.y() - 0.1 * g.ry - phase * 1.5 * g.ry);
        const double r = (14.0 + 26.0 * phase) * k;
        // The sine is 0 at both ends of the rise, so a puff fades in and out and its jump back to
        // the start is not seen.
        const double a = std::sin(phase * PI) * 0.28 * strength;
        if (a <= 0.004) continue;
        p.setOpacity(a);
        blit(p, _puff(false, r), pos);
    }
    // The painter's opacity is not saved anywhere, so it is set back here, before the return
    // below, or all later drawing would be faint.
    p.setOpacity(1.0);
    // smoke past the green zone: dark puffs that thicken until the dish is black
    const double burn = burn_level(f.info.doneness);
    if (burn <= 0.0) return;
    for (int i = 0; i < 7; ++i) {
        const double phase = std::fmod(_time * 0.25 + i / 7.0, 1.0);
        const double x0 = (hash01(41, uint32_t(i)) - 0.5) * 0.9 * g.rx;
        const QPointF pos(g.c.x() + x0 + std::sin(_time * 0.9 + i * 1.9) * 14.0 * k - phase * 10.0 * k,
                          g.c.y() - 0.05 * g.ry - phase * 1.7 * g.ry);
        const double r = (20.0 + 34.0 * phase) * k;
        // Uses the steam's fade with the burn level on top: smoke starts unseen just past 0.85 and
        // is thickest at 1.0.
        const double a = std::sin(phase * PI) * 0.75 * burn;
        if (a <= 0.004) continue;
        p.setOpacity(a);
        blit(p, _puff(true, r), pos);
    }
    p.setOpacity(1.0);
}

void WokView::_paint_flights(QPainter& p, const Frame& f) {
    const Geometry& g = f.g;
    const double k = g.k;
    for (const Flight& fl : _drops) {
        const double e = smoothstep(fl.t);
        // Worked out again in each frame from the unit point, so the landing place follows the wok
        // when its size changes.
        const QPointF target = from_unit(fl.to);
        if (reduce_motion) {
            _paint_faded_drop(p, fl, target, e, k);
            continue;
        }
        const QPointF start = fl.from ? *fl.from : QPointF(target.x(), -30.0);
        const double dist = std::hypot(target.x() - start.x(), target.y() - start.y());
        QPointF bend = (start + target) / 2.0;
        // Lifts the middle point of the curve so the piece flies in an arc, higher for longer
        // ways: 120 and 0.35 of the distance, held at 260 from a distance of 400 on.
        bend.ry() -= std::min(260.0, 120.0 + 0.35 * dist);
        const double u = 1.0 - e;
        // A quadratic Bezier curve: it gives the start at e = 0 and the target at e = 1, and is
        // drawn toward the bend between them without touching it.
        const QPointF pos = u * u * start + 2.0 * u * e * bend + e * e * target;
        // Shrinks from 2.4 to 1.3 k, so the piece seems to fall away from the viewer into the wok.
        const double size = (2.4 + (1.3 - 2.4) * e) * k;
        // soft shadow beneath the piece, closing in as it lands
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, int(70 + 50 * e)));
        p.drawEllipse(QPointF(pos.x(), pos.y() + 26.0 * k * (1.0 - e) + 12.0 * size), 11.0 * size, 4.0 * size);

        const std::string icon_id = fl.id == "chili" ? "cabai" : fl.id;
        // The icon is fetched once at the largest size of the flight, 96 k, and scaled down while
        // drawing. Asking for the present size would make a new cached icon in nearly every frame.
        const int px = std::max(8, int(std::lround(40.0 * 2.4 * k)));
        const QImage& icon = fl.id.empty() ? _icon("", 0) : _icon(icon_id, px);
        if (!icon.isNull()) {
            const double side = 40.0 * size;
            p.save();
            p.translate(pos);
            // Turns by half of spin times progress, at most 3 radians, changed to degrees for the
            // painter. _draw_piece further down takes radians and converts them itself.
            p.rotate(fl.spin * fl.t * 0.5 * 180.0 / PI);
            p.drawImage(QRectF(-side / 2, -side / 2, side, side), icon);
            p.restore();
        } else if (!fl.id.empty()) {
            _draw_piece(p, fl.id, fl.color, pos, fl.spin * fl.t, size);
        } else {
            p.setBrush(fl.color);
            p.drawEllipse(pos, 10.0 * size, 10.0 * size);
        }
    }
}

// Reduced motion: the piece shows where it lands, fading in, without a flight or a spin.
void WokView::_paint_faded_drop(QPainter& p, const Flight& fl, QPointF at, double e, double k) {
    // The size a flight ends with, so the piece looks the same on landing with and without reduced
    // motion.
    const double size = 1.3 * k;
    const std::string icon_id = fl.id == "chili" ? "cabai" : fl.id;
    const int px = std::max(8, int(std::lround(40.0 * 2.4 * k)));
    const QImage& icon = fl.id.empty() ? _icon("", 0) : _icon(icon_id, px);
    p.save();
    // The eased progress serves as the opacity; restore() at the end takes it back before the next
    // drop.
    p.setOpacity(e);
    p.setPen(Qt::NoPen);
    if (!icon.isNull()) {
        const double side = 40.0 * size;
        p.drawImage(QRectF(at.x() - side / 2, at.y() - side / 2, side, side), icon);
    } else if (!fl.id.empty()) {
        _draw_piece(p, fl.id, fl.color, at, 0.0, size);
    } else {
        p.setBrush(fl.color);
        p.drawEllipse(at, 10.0 * size, 10.0 * size);
    }
    p.restore();
}

void WokView::_paint_splashes(QPainter& p, const Frame& f) const {
    const Geometry& g = f.g;
    const double k = g.k;
    for (const Splash& s : _splashes) {
        const QPointF at = from_unit(s.to);
        const double t = s.t, fade = 1.0 - t;
        p.setBrush(Qt::NoBrush);
        const QColor ring = lighten(s.color, 0.45);
        p.setPen(QPen(with_alpha(ring, 0.8 * fade), 3.0 * k));
        p.drawPolygon(ellipse(at, (8.0 + 46.0 * t) * k, (8.0 + 46.0 * t) * k * 0.55));
        p.setPen(QPen(with_alpha(ring, 0.6 * fade), 2.0 * k));
        p.drawPolygon(ellipse(at, (4.0 + 26.0 * t) * k, (4.0 + 26.0 * t) * k * 0.55));
        p.setPen(Qt::NoPen);
        p.setBrush(with_alpha(mix(s.color, SPLASH_MIX, 0.5), fade));
        for (int i = 0; i < 7; ++i) {
            // The seven droplets fan out over the upper half, from -0.1 PI on the right to -0.9 PI
            // on the left.
            const double a = -0.1 * PI - 0.8 * PI * i / 6.0;
            // Steady flight outward plus a fall that grows with the square of the time. The middle
            // droplet is highest at a third of the way, 10 k above the landing point, and ends 30
            // k below it.
            const QPointF pos(at.x() + std::cos(a) * 60.0 * t * k, at.y() + std::sin(a) * 60.0 * t * k + 90.0 * t * t * k);
            const double r = (5.0 - 3.0 * t) * k;
            p.drawEllipse(pos, r, r);
        }
    }
}

void WokView::_paint_gauge(QPainter& p, const Frame& f) const {
    const Geometry& g = f.g;
    const double k = g.k;
    const double grx = g.rx + 11.0 * k, gry = g.ry + 9.0 * k;
    p.setBrush(Qt::NoBrush);
    const double stir = clamp(f.info.stir, 0.0, 1.0);
    // A line of no length with round ends could still leave a dot, so an empty gauge stops here
    // and only the track shows.
    if (stir <= 0.0) return;
    const QColor col = f.info.needs_stir ? GAUGE_LOW : GAUGE_OK;
    p.setPen(QPen(col, 6.0 * k, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Starts at the top and fills clockwise: a stir of 0.25 ends at the right side, and 1 closes
    // the ring.
    p.drawPolyline(arc(g.c, grx, gry, -0.5 * PI, stir * TAU));
}

void WokView::_paint_texts(QPainter& p, const Frame& f) {
    const Geometry& g = f.g;
    // Below this scale the margins and texts stop shrinking with the wok.
    const double k = std::max(0.55, g.k);
    const int pad = int(std::lround(12 * k));
    const int maxw = std::max(40, int(width()) - 2 * pad);
    // no text of the service screen is drawn below MIN_TEXT_PX, however small the wok
    auto px = [k](double size) { return std::max(MIN_TEXT_PX, int(std::lround(size * k))); };
    double title_bottom = pad * 0.6;
    if (f.info.valid && !f.info.title.empty()) {
        // Title, hint and hover label each have their own cache slot, so drawing one does not push
        // out another's image in the same frame.
        const QImage& t = _text_image(0, QString::fromStdString(f.info.title), ACCENT, px(22), true, maxw, 1);
        p.drawImage(QPointF(pad, pad * 0.6), t);
        // The image is measured in device pixels, so its height is divided by the ratio: 60 pixels
        // at a ratio of 2 take up 30 units.
        title_bottom += t.height() / t.devicePixelRatio();
    }
    if (f.info.valid && !f.info.hint.empty()) {
        const bool warn = f.info.needs_stir;
        // the hint wraps as far as the largest text needs (three lines on a narrow wok), never cut
        const QImage& h = _text_image(1, QString::fromStdString(f.info.hint), warn ? WARNING : TEXT, px(16), warn,
                                      maxw, 3);
        // The warning blinks between 0.55 and 1, about 1.4 times per second. Only the painter's
        // opacity changes, so the cached image is used again.
        const double opacity = warn ? 0.55 + 0.45 * (0.5 + 0.5 * std::sin(_time * 9.0)) : 0.92;
        p.setOpacity(opacity);
        p.drawImage(QPointF(pad, height() - pad * 0.5 - h.height() / h.devicePixelRatio()), h);
        p.setOpacity(1.0);
    }
    if (_drop_hover) {
        const QString text = i18n::qtr("Lepas di sini!");
        // This image has to be made before the box behind it is drawn, because the box takes its
        // size from the text.
        const QImage& t = _text_image(2, text, QColor(0x3e, 0x27, 0x00), px(20), true, maxw, 1);
        const double tw = t.width() / t.devicePixelRatio(), th = t.height() / t.devicePixelRatio();
        const double top = title_bottom + 6 * k;  // under the title, never over it
        const double pulse = 0.5 + 0.5 * std::sin(_time * 7.0);
        p.setPen(Qt::NoPen);
        p.setBrush(with_alpha(HOVER_GOLD, 0.85 + 0.15 * pulse));
        p.drawRoundedRect(QRectF(pad - 6 * k, top - 2 * k, tw + 12 * k, th + 4 * k), 10 * k, 10 * k);
        p.drawImage(QPointF(pad, top), t);
    }
}

void WokView::_draw_piece(QPainter& p, const std::string& id, const QColor& color, QPointF at, double angle,
                          double s) const {
    p.save();
    // The shapes below are drawn around the origin, which now lies at the piece's centre and is
    // turned by the angle in radians. s is the length of one drawing unit.
    p.translate(at);
    p.rotate(angle * 180.0 / PI);
    p.setPen(Qt::NoPen);
    const QColor outline(0x3b, 0x1f, 0x14, 200);
    if (id == "telur") {
        p.setPen(QPen(outline, 1.0 * s));
        p.setBrush(QColor(0xff, 0xfb, 0xf0));
        p.drawEllipse(QPointF(0, 0), 16 * s, 11 * s);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0xc1, 0x07));
        p.drawEllipse(QPointF(1.5 * s, -0.5 * s), 6 * s, 6 * s);
    } else if (id == "sosis") {
        // A wider dark line beneath a narrower one makes the outline: 13 s under 9 s leaves 2 s on
        // either side. Several shapes below are outlined this way.
        p.setPen(QPen(darken(color, 0.45), 13 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-11 * s, 0), QPointF(11 * s, 0));
        p.setPen(QPen(color, 9 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-11 * s, 0), QPointF(11 * s, 0));
    } else if (id == "mie") {
        QPolygonF wave;
        for (int i = 0; i < 8; ++i)
            wave << QPointF((i - 3.5) * 5 * s, std::sin(i * 1.6 + _time * 6.0) * 3.5 * s);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(darken(color, 0.3), 5 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(wave);
        p.setPen(QPen(color, 3 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(wave);
    } else if (id == "makaroni" || id == "seafood") {
        const bool sea = id == "seafood";
        const double r = (sea ? 9 : 7) * s, span = (sea ? 1.4 : 1.2) * PI, w = (sea ? 7 : 5) * s;
        // Begins half the span before the top, so the arc is even on both sides and its gap faces
        // down.
        const QPolygonF a = arc(QPointF(0, 0), r, r, -0.5 * PI - span / 2, span);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(darken(color, 0.35), w + 2 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawPolyline(a);
        p.setPen(QPen(color, w, Qt::SolidLine, Qt::RoundCap));
        p.drawPolyline(a);
    } else if (id == "ceker") {
        // All three dark strokes come before the light ones; drawn in pairs, the outline of one
        // would cut across its neighbour where they meet.
        p.setPen(QPen(darken(color, 0.3), 5 * s, Qt::SolidLine, Qt::RoundCap));
        for (int i = -1; i <= 1; ++i) {
            const double a = -0.5 * PI + i * 0.5;
            p.drawLine(QPointF(0, 4 * s), QPointF(std::cos(a) * 14 * s, 4 * s + std::sin(a) * 14 * s));
        }
        p.setPen(QPen(color, 3 * s, Qt::SolidLine, Qt::RoundCap));
        for (int i = -1; i <= 1; ++i) {
            const double a = -0.5 * PI + i * 0.5;
            p.drawLine(QPointF(0, 4 * s), QPointF(std::cos(a) * 14 * s, 4 * s + std::sin(a) * 14 * s));
        }
    } else if (id == "keju") {
        p.setPen(QPen(darken(color, 0.4), 1.0 * s));
        p.setBrush(color);
        p.drawEllipse(QPointF(0, 0), 14 * s, 8 * s);
    } else if (id == "chili") {
        p.setPen(QPen(QColor(0x8e, 0x00, 0x00), 8 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-12 * s, 0), QPointF(12 * s, 0));
        p.setPen(QPen(CHILI_RED, 5.5 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-12 * s, 0), QPointF(12 * s, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x43, 0xa0, 0x47));
        p.drawEllipse(QPointF(-13 * s, 0), 3 * s, 3 * s);
    } else {
        // An id without a shape of its own becomes a plain disc in its colour with a darker edge.
        p.setBrush(darken(color, 0.3));
        p.drawEllipse(QPointF(0, 0), 10 * s, 10 * s);
        p.setBrush(color);
        p.drawEllipse(QPointF(0, 0), 8 * s, 8 * s);
    }
    p.restore();
}

// A soft round puff, white steam or grey smoke, of radius r (whole pixels), made once per size.
const QImage& WokView::_puff(bool smoke, double r) {
    // Rounding to whole sizes keeps the cache small: puffs grow without steps, but one growing
    // from 14 to 40 needs only 27 images. The key lacks the pixel ratio, which is why
    // _ensure_layers empties this cache.
    const int radius = std::max(2, int(std::lround(r)));
    const auto key = std::make_pair(smoke ? std::string("smoke") : std::string("steam"), radius);
    auto it = _puffs.find(key);
    if (it != _puffs.end()) return it->second;
    const qreal dpr = _back_layer.isNull() ? 1.0 : _back_layer.devicePixelRatio();
    const int side = 2 * radius + 2;
    // Made in device pixels and then marked with the ratio, so it stays sharp on a dense screen.
    // The two extra units leave a border for the smoothed edge.
    QImage img(QSize(side, side) * dpr, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    {
        QPainter q(&img);
        draw_in_points(q);
        q.setRenderHint(QPainter::Antialiasing);
        const QPointF c(side / 2.0, side / 2.0);
        QRadialGradient g(c, radius);
        if (smoke) {
            // grey against the dark kitchen, darker in the middle over the broth
            g.setColorAt(0.0, QColor::fromRgbF(0.22f, 0.2f, 0.19f, 1.0f));
            g.setColorAt(0.55, QColor::fromRgbF(0.42f, 0.39f, 0.37f, 0.7f));
            g.setColorAt(1.0, QColor::fromRgbF(0.45f, 0.42f, 0.4f, 0.0f));
        } else {
            g.setColorAt(0.0, QColor::fromRgbF(1, 1, 1, 1));
            g.setColorAt(1.0, QColor::fromRgbF(1, 1, 1, 0));
        }
        q.setPen(Qt::NoPen);
        q.setBrush(g);
        q.drawEllipse(c, radius, radius * (smoke ? 0.9 : 0.85));
    }
    return _puffs.emplace(key, std::move(img)).first->second;
}

const QImage& WokView::_icon(const std::string& id, int pixels) {
    return _icons.get(_data, id, pixels, _back_layer.isNull() ? 1.0 : _back_layer.devicePixelRatio());
}

// The colour comes from the station's control with the same id. With no such control, or a text
// that is no valid colour, it is the pale orange that drop() falls back on.
QColor WokView::_topping_color(const std::string& id) const {
    if (_station)
        for (const auto& c : _station->controls())
            if (c.id == id) {
                const QColor col(QString::fromStdString(c.color));
                if (col.isValid()) return col;
            }
    return QColor(0xff, 0xcc, 0x80);
}

QFont WokView::_font(bool heading, int pixel_size) const {
    // The player's text size is applied here, on top of the scale from the wok's size that the
    // caller has already worked in.
    return catalog_font(_data, heading, int(std::lround(pixel_size * text_scale)));
}

// A text drawn once into an image with a dark outline, kept until its text, colour or size changes.
const QImage& WokView::_text_image(int slot, const QString& text, const QColor& color, int pixel_size, bool heading,
                                   int max_width, int max_lines) {
    TextCache& tc = _texts[slot];
    // The width belongs to the key because the line breaks depend on it. A match returns the
    // stored image, so a text that does not change costs one comparison per frame and not a new
    // rendering.
    if (tc.text == text && tc.color == color && tc.size == pixel_size && tc.width == max_width && !tc.image.isNull())
        return tc.image;
    tc.text = text;
    tc.color = color;
    tc.size = pixel_size;
    tc.width = max_width;

    const qreal dpr = _back_layer.isNull() ? 1.0 : _back_layer.devicePixelRatio();
    tc.image = outlined_text_image(text, _font(heading, pixel_size), color, max_width, max_lines, dpr);
    return tc.image;
}
