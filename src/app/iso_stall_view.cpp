/*
 * Draws the isometric stall with QPainter and turns taps on it into walks or presses of the walk
 * button. tick() compares the stall's revision and clock with what was last shown and picks
 * between a repaint of the whole picture and one of the motion layer; paint() reads that choice
 * from _layered. _draw() and draw_motion() first set _proj and _clock, which the shape helpers
 * depend on, so a helper may not run before them. Sky, floor and wall are cached as an image; the
 * rest is drawn anew, from back to front, since nothing but the drawing order decides what hides
 * what.
 */
#include "iso_stall_view.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QQuickWindow>
#include <QRadialGradient>
#include <QTouchEvent>
#include <QTransform>

#include <algorithm>
#include <cmath>

#include "iso_stall_motion.h"
#include "paint_kit.h"
#include "services/data.h"
#include "services/game_state.h"
#include "services/i18n.h"

using namespace paint_kit;

namespace {

// floor_a goes on tiles whose column plus row is even, and the edges of the floor slab are darker
// shades of it. These colours end up in the cached background, which is why the tier is part of
// that image's key.
struct TierLook {
    QColor sky, floor_a, floor_b;
};

// Tier 1 has no case of its own: it shares the default with numbers outside 2 to 5. A view without
// a state also lands here, because _tier() then answers 1.
TierLook tier_look(int tier) {
    switch (tier) {
    case 2: return {QColor("#1a1f4a"), QColor("#8d6e63"), QColor("#83675c")};
    case 3: return {QColor("#2f3d44"), QColor("#bcaaa4"), QColor("#d7ccc8")};
    case 4: return {QColor("#2b1d16"), QColor("#a1887f"), QColor("#8d6e63")};
    case 5: return {QColor("#0f1b24"), QColor("#eceff1"), QColor("#cfd8dc")};
    default: return {QColor("#1c2833"), QColor("#546e7a"), QColor("#4f6570")};
    }
}

// The match is exact, and an unknown type gets grey instead of failing, so a new customer type can
// be drawn before it has a colour here.
QColor customer_colour(const std::string& type) {
    if (type == "mahasiswa") return QColor("#42a5f5");
    if (type == "pekerja") return QColor("#5c6bc0");
    if (type == "ibu_ibu") return QColor("#ec407a");
    if (type == "ojol") return QColor("#43a047");
    if (type == "rewel") return QColor("#8e24aa");
    if (type == "vlogger") return QColor("#ffca28");
    if (type == "vip") return QColor("#212121");
    return QColor("#9e9e9e");
}

const QColor SKIN_COLOUR(IsoStall::SKIN);
const QColor POLE_GREY("#9e9e9e");
const QColor WOK_DARK("#263238");
const QColor COOKING_FILL("#ffb74d");
const QColor READY_FILL("#e65100");
const QColor VIRAL_PINK("#ff4081");

// A small repeatable generator for the stars and the skyline, so the layer is the same every time.
struct Lcg {
    // Unsigned on purpose: the multiplication in next() wraps modulo 2^32, which the language
    // defines for unsigned numbers but not for signed ones.
    uint32_t s;
    double next() {
        s = s * 1664525u + 1013904223u;
        // Drops the low 8 bits and divides the remaining 24 by 2^24, so the result runs from 0 up
        // to, but not including, 1. A state of 0x80000000 gives 0x800000 / 0x1000000 = 0.5.
        return double(s >> 8) / double(1u << 24);
    }
};

}  // namespace

// Opaque painting is a promise to fill the whole item, which the sky colour under everything
// keeps. The mouse buttons and touch must be asked for, since a Qt Quick item gets neither by
// default. The motion layer is a child, so it is shown above the picture.
IsoStallView::IsoStallView(QQuickItem* parent) : CappedPaintedItem(parent) {
    setOpaquePainting(true);
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    _heading_font.setWeight(QFont::ExtraBold);
    _body_font.setWeight(QFont::DemiBold);
    _motion = new IsoStallMotion(this);
}

// Keeps the three pointers without owning them. All three may be null: the picture is then just
// the background of tier 1, and input is ignored.
void IsoStallView::set_stall(IsoStall* stall, const GameState* state, const Data* data) {
    _stall = stall;
    _state = state;
    _data = data;
    _background = QImage();  // the tier may differ
    refresh();
}

void IsoStallView::set_picture(StallPicture* picture) {
    if (_picture == picture) return;
    // Without this, the death of the old picture would later run the handler below and blank the
    // stall that replaced it.
    if (_picture) disconnect(_picture, nullptr, this, nullptr);
    _picture = picture;
    auto* iso = dynamic_cast<IsoStall*>(picture);
    // The cast gives null both for a null picture and for one of another kind, so either takes the
    // branch that empties the view.
    if (iso) {
        connect(picture, &QObject::destroyed, this, [this] { set_stall(nullptr, nullptr, nullptr); });
        set_stall(iso, &iso->game(), &iso->catalog());
        // set_stall() and set_fonts() both drop the cached background, but it is built in the next
        // paint, so calling the two in a row costs one build.
        set_fonts(iso->catalog().heading_font(), iso->catalog().body_font());
    } else {
        set_stall(nullptr, nullptr, nullptr);
    }
    emit stall_changed();
}

// The pixel sizes of these fonts do not matter: _font() and _text_on_face() replace them. What
// counts is the family, the weight and the like.
void IsoStallView::set_fonts(const QFont& heading, const QFont& body) {
    _heading_font = heading;
    _body_font = body;
    _background = QImage();  // the wall sign is in the layer
    refresh();
}

void IsoStallView::tick(double delta) {
    if (!_stall || !isVisible()) return;  // shown again, the item repaints by itself
    // The stall moves on by itself only while time passes. The whole picture moves with a viral
    // day or a walk, and with the fast stove's flames, which burn under the pans; in a blackout
    // the moving things are dark with the rest. Otherwise the moving things alone go on their
    // layer — the rain too, which falls over the whole picture but leaves it standing — and the
    // picture waits for a change.
    const bool motion = _has_motion();
    const StallState& st = _stall->state();
    const bool whole = _stall->whole_picture_moves() ||
                       (motion && (st.blackout || (_stall->steaming() && _owns("kompor_cepat"))));
    const bool layered = motion && !whole;
    // the roof bulbs of the cart and the tent chase three steps a second
    const int bulbs = _tier() <= 2 && _owns("lampu_hias") ? int(std::floor(_stall->clock() * 3)) : -1;
    // The whole picture is repainted for a new revision, for the layer coming or going, for a new
    // bulb step, or while time passes and everything moves. A bulb step lasts a third of a second:
    // at clock 2.30 it is floor(6.9) = 6, at 2.35 it is floor(7.05) = 7, so that frame repaints.
    // Without roof bulbs the step is -1, so hanging them up also counts as a change.
    if (_stall->revision() != _shown_revision || layered != _layered || bulbs != _bulb_phase ||
        (delta > 0.0 && whole)) {
        _shown_revision = _stall->revision();
        _bulb_phase = bulbs;
        // Must change together with the repaint asked for below: paint() leaves the moving things
        // out when this is set. Out of step, steam would show twice, once frozen in the picture,
        // or not at all.
        _layered = layered;
        update();
    }
    _motion->setVisible(layered);
    if (!layered) return;
    // _motion_bounds() measures through the projection, and the last one set may belong to another
    // size, so it is renewed first.
    _proj = IsoStall::fit(width(), height());
    _clock = _stall->clock();
    const QRectF place = _motion_bounds();
    // A moved or resized layer is repainted even when delta is 0, as its old content no longer
    // fits. With the place unchanged it is repainted only while time passes, so on a pause the
    // steam and the blades stand still.
    if (place != QRectF(_motion->position(), _motion->size())) {
        _motion->place(place);
        _motion->update();
    } else if (delta > 0.0) {
        _motion->update();
    }
}

// The four sources of motion here must match draw_motion(), which draws them, and
// _motion_bounds(), which makes room for them. One that is added here alone would switch the layer
// on without being seen. Without a stall the answer is false, so tick() and the others may go on
// to use _stall after a true.
bool IsoStallView::_has_motion() const {
    return _stall && (_stall->steaming() || _stall->state().rain || _owns("kipas_angin") || _owns("speaker"));
}

// Where the moving things can be at any moment, as whole pixels of the picture.
QRectF IsoStallView::_motion_bounds() const {
    // Rounded up, so a fractional size such as 300.5 still has its last part-pixel covered.
    const QRect all(0, 0, int(std::ceil(width())), int(std::ceil(height())));
    if (_stall->state().rain) return all;  // the rain falls everywhere
    // Starts null, and uniting a null rectangle with another gives that other one, so the
    // picture's corner is not pulled in.
    QRectF r;
    const double pad = std::max(1.2, _u(2.2)) + 2;  // a stroke's half width and its antialiasing
    const auto& pots = _stall->state().pots;
    const WokRow row = _wok_row(_tier());
    for (size_t i = 0; i < pots.size(); ++i) {
        // State 1 is a cooking pot, the one state that steams.
        if (pots[i] != 1) continue;
        // The same point as in _draw_steam(): wok i stands 0.9 tiles further along x, and the rim
        // is 8 units above the counter. Move one and the other must follow, or the steam is cut
        // off.
        const QPointF rim = _pt(row.x + double(i) * 0.9, row.y, row.top) + QPointF(0, -_u(8));
        // Room for the three wisps. Sideways the outer ones start 8 units from the middle and sway
        // by at most 3.5 * 1.4 = 4.9, together 12.9, so 13 on either side is enough. Upwards their
        // points run from 6 to 44 units over the rim, hence the top at 44 and the height of 38.
        r |= QRectF(rim.x() - _u(13) - pad, rim.y() - _u(44) - pad, _u(26) + 2 * pad, _u(38) + 2 * pad);
    }
    if (_owns("kipas_angin")) {
        const QPointF c = _pt(7.45, 1.8, 68);
        // The guard's circle of radius 17 is the widest part. The farthest blade corner, 15 out
        // and 2 aside, lies about 15.1 from the hub and stays inside it at every angle.
        r |= QRectF(c.x() - _u(17) - pad, c.y() - _u(17) - pad, _u(34) + 2 * pad, _u(34) + 2 * pad);
    }
    if (_owns("speaker")) {
        // The lowest and highest points of a note's path, taken from the numbers in _draw_notes():
        // 7.15 + 0.45 / 2 = 7.375 along x, 0.2 + 0.36 = 0.56 along y, and heights from 50 + 10 to
        // 50 + 10 + 40.
        const QPointF low = _pt(7.375, 0.56, 60), high = _pt(7.375, 0.56, 100);
        // A note drifts 8 units to either side. Its head adds 3.2 on the left and its flag 7 on
        // the right, so the width is 11.2 + 15 = 26.2. The stem needs 10 above the highest point
        // and the head 2.4 below the lowest, together 12.4.
        r |= QRectF(low.x() - _u(11.2) - pad, high.y() - _u(10) - pad, _u(26.2) + 2 * pad,
                    low.y() - high.y() + _u(12.4) + 2 * pad);
    }
    // Rounds outwards to whole pixels and clips to the picture. The clock has no part in the
    // result, so the layer keeps its place from frame to frame and is moved only when a pot, an
    // upgrade, the rain or the size changes.
    return r.toAlignedRect().intersected(all);
}

void IsoStallView::refresh() {
    // Marks the present revision as shown, so the next tick() does not repaint a second time for
    // the same change.
    if (_stall) _shown_revision = _stall->revision();
    update();
}

void IsoStallView::press_walk_button() {
    if (!_stall || !_stall->walk_enabled()) return;
    _stall->press_walk_button();
    refresh();
}

// ---- input

QRectF IsoStallView::walk_button_rect() const { return _button_rect(QSizeF(width(), height())); }

QRectF IsoStallView::_button_rect(QSizeF size) const {
    // The empty rectangle serves both users: it contains no point, so no tap hits it, and
    // _draw_walk_button() returns on it.
    if (!_stall || !_stall->walk_button_visible()) return {};
    // The button is 12 % of the height, within 34 to 60. A picture 400 high gives 48, with its top
    // at 400 - 8 - 48 = 344. The width follows the label in the font that is later drawn, text
    // scale included, so the label fits in any language and the tap area equals what is seen.
    const double h = std::clamp(size.height() * 0.12, 34.0, 60.0);
    const QFont f = _font(true, h * 0.42);
    const double w = QFontMetricsF(f).horizontalAdvance(QString::fromStdString(_stall->walk_button_label())) + h * 1.2;
    return {8, size.height() - 8 - h, w, h};
}

QPointF IsoStallView::tile_to_item(double x, double y, double z) const {
    // Makes its own projection from the item's size instead of using _proj, which is left over
    // from the last drawing and may belong to a draw() at another size.
    return IsoStall::fit(width(), height()).to_screen(x, y, z);
}

// The button lies over the floor, so it is tested first; a press elsewhere goes to the stall as a
// tile position. False means the press was not used, and the caller then lets the event pass on to
// what lies beneath.
bool IsoStallView::_press_at(QPointF p) {
    if (!_stall || !_stall->walk_enabled()) return false;
    if (walk_button_rect().contains(p))
        _stall->press_walk_button();
    else
        _stall->tap(IsoStall::fit(width(), height()).to_tile(p));
    refresh();
    return true;
}

void IsoStallView::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && _press_at(e->position()))
        e->accept();
    else
        e->ignore();
}

void IsoStallView::touchEvent(QTouchEvent* e) {
    if (!_stall || !_stall->walk_enabled()) {
        e->ignore();
        return;
    }
    // Each finger that comes down is a tap; moving and lifting fingers do nothing.
    for (const QEventPoint& pt : e->points())
        if (pt.state() == QEventPoint::Pressed) _press_at(pt.position());
    // An accepted touch is not turned into a mouse press by Qt. If it were ignored, the same
    // finger could tap a second time through mousePressEvent().
    e->accept();
}

// ---- what the game owns

bool IsoStallView::_owns(const char* upgrade) const {
    // Without a state nothing is owned, nobody is hired and the tier is 1, so the drawing code can
    // ask without checking for null itself.
    return _state && GameState::contains(_state->upgrades, upgrade);
}

bool IsoStallView::_hired(const char* staff) const { return _state && GameState::contains(_state->staff, staff); }

int IsoStallView::_tier() const { return _state ? _state->tier : 1; }

void IsoStallView::set_text_scale(double scale) {
    // Written as a negated comparison so that NaN is refused along with zero and negative numbers;
    // scale <= 0 would let it through. The cached background can stay, because the wall sign takes
    // its size from its face and not from the text scale.
    if (!(scale > 0) || scale == _text_scale) return;
    _text_scale = scale;
    emit text_scale_changed();
    refresh();
}

QFont IsoStallView::_font(bool heading, double px) const {
    QFont f = heading ? _heading_font : _body_font;
    // Rounded to whole pixels and never below 1, as Qt refuses a pixel size of 0. With a scale of
    // 1.2, 14.5 becomes 17.4 and then 17.
    f.setPixelSize(std::max(1, int(std::lround(px * _text_scale))));
    return f;
}

// ---- shapes

void IsoStallView::_poly(QPainter& p, const std::vector<QPointF>& pts, const QColor& c) const {
    // Leaves the painter without a pen and with this brush. A caller that draws lines afterwards
    // has to set its pen after the last _poly(), not before.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(pts.data(), int(pts.size()));
}

// A box of footprint (x, y, w, d) standing at height z, h high: front, right side, then top.
void IsoStallView::_box(QPainter& p, double x, double y, double w, double d, double z, double h,
                        const QColor& c) const {
    // The faces turned to larger y, to larger x and upwards are the ones in view; the other three
    // are skipped. A box knows nothing of its neighbours, so callers draw those with smaller x and
    // y first.
    _poly(p, {_pt(x, y + d, z), _pt(x + w, y + d, z), _pt(x + w, y + d, z + h), _pt(x, y + d, z + h)}, shade(c, 0.8));
    _poly(p, {_pt(x + w, y, z), _pt(x + w, y + d, z), _pt(x + w, y + d, z + h), _pt(x + w, y, z + h)}, shade(c, 0.6));
    _poly(p, {_pt(x, y, z + h), _pt(x + w, y, z + h), _pt(x + w, y + d, z + h), _pt(x, y + d, z + h)}, lighten(c, 0.15));
}

void IsoStallView::_pole(QPainter& p, double x, double y, double h, double z0) const {
    // h is the height of the pole's top, not its length. The cart's back poles pass 150 with z0 =
    // 60 and are therefore 90 long, starting at the counter's top.
    p.setPen(QPen(POLE_GREY, std::max(2.0, 4 * _proj.scale), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(_pt(x, y, z0), _pt(x, y, h));
}

// A person seen standing at tile (x, y): shadow, legs, body, head, and what they wear on it.
void IsoStallView::_figure(QPainter& p, double x, double y, const Figure& f, double lift) const {
    const QPointF feet = _pt(x, y);
    const double k = f.height;
    // Turns a figure's own units, sideways and up from the feet, into a point on the picture. The
    // lift is added here and not to feet, so in a hop the body rises while the shadow stays on the
    // ground. At a height of 0.85 a head at 57 sits at 48.45.
    auto at = [&](double dx, double z) { return feet + QPointF(_u(dx * k), -_u((z + lift) * k)); };
    fill_ellipse(p, feet, _u(14 * k), _u(6 * k), QColor(0, 0, 0, 70));
    // legs
    p.setPen(QPen(f.legs, _u(5.5 * k), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at(-4, 2), at(-4, 22));
    p.drawLine(at(4, 2), at(4, 22));
    // body with a darker belt line
    fill_ellipse(p, at(0, 34), _u(12 * k), _u(16 * k), f.body);
    fill_ellipse(p, at(0, 38), _u(8 * k), _u(9 * k), lighten(f.body, 0.12));
    // head
    if (f.hijab) {
        // Cloth first, face last: the face is a smaller ellipse laid inside the cloth, which stays
        // visible as a rim around it.
        fill_ellipse(p, at(0, 47), _u(14 * k), _u(8 * k), f.hat);  // the drape over the shoulders
        fill_ellipse(p, at(0, 57), _u(12 * k), _u(12.5 * k), f.hat);
        fill_ellipse(p, at(0, 55.5), _u(7.5 * k), _u(8 * k), SKIN_COLOUR);
    } else {
        fill_ellipse(p, at(0, 57), _u(10 * k), _u(10 * k), SKIN_COLOUR);
    }
    // Hair takes the place of a face: it covers most of the head and no eyes are drawn, so the
    // figure is seen from behind, as the customers are.
    if (f.hair) {
        fill_ellipse(p, at(0, 59), _u(10.5 * k), _u(9.5 * k), QColor("#3e2723"));
    } else {
        // a face: two eyes and rosy cheeks
        const QColor eye("#3e2723");
        fill_ellipse(p, at(-3.6, 57), _u(1.5 * k), _u(1.8 * k), eye);
        fill_ellipse(p, at(3.6, 57), _u(1.5 * k), _u(1.8 * k), eye);
        fill_ellipse(p, at(-6, 53.5), _u(2 * k), _u(1.3 * k), QColor(239, 108, 0, 90));
        fill_ellipse(p, at(6, 53.5), _u(2 * k), _u(1.3 * k), QColor(239, 108, 0, 90));
    }
    // One kind of headwear is drawn, with the cap before the helmet before the plain hat. A fully
    // transparent hat colour means a bare head. The hijab is left out of the last case because its
    // cloth has already used the hat colour.
    if (f.cap) {
        fill_ellipse(p, at(0, 63), _u(10.5 * k), _u(6 * k), f.hat);
        fill_ellipse(p, at(4, 61), _u(9 * k), _u(3 * k), shade(f.hat, 0.8));  // the brim
    } else if (f.helmet) {
        fill_ellipse(p, at(0, 61), _u(12 * k), _u(9.5 * k), f.hat);
        fill_ellipse(p, at(0, 58), _u(9 * k), _u(2.6 * k), QColor(255, 255, 255, 110));  // the visor
    } else if (f.hat.alpha() > 0 && !f.hijab) {
        fill_ellipse(p, at(0, 64), _u(11 * k), _u(4 * k), f.hat);
    }
}

// Text laid on an upright face from tile point a to b (its left and right ends as seen), between
// the heights z0 and z1: a sign on the wall, a banner on the counter, the market's board.
void IsoStallView::_text_on_face(QPainter& p, const QString& text, QPointF from, QPointF to, double z0, double z1,
                                 const QColor& col, const QFont& font) const {
    const QPointF a = _pt(from.x(), from.y(), z1), b = _pt(to.x(), to.y(), z1);
    const QPointF along = b - a;
    const double len = std::hypot(along.x(), along.y());
    // A face without width has no direction, and the divisions by len below would fail.
    if (len <= 0) return;
    // Heights run straight down the picture, so the difference in y at one end is the height of
    // the whole face.
    const double face_h = _pt(from.x(), from.y(), z0).y() - a.y();
    QFont f = font;
    f.setPixelSize(std::max(1, int(face_h * 0.72)));
    const double w = QFontMetricsF(f).horizontalAdvance(text);
    // Starts at 72 % of the face's height and shrinks when the text would pass 88 % of its length.
    // A face 50 high gives 36 pixels; if the text is then 220 wide on a length of 200, the size
    // becomes 36 * 176 / 220 = 28.8, cut to 28.
    if (w > len * 0.88) f.setPixelSize(std::max(1, int(f.pixelSize() * len * 0.88 / w)));
    p.save();
    // Maps the x axis onto the face's edge at unit length and keeps the y axis straight down, so
    // the letters lean with the wall but stay upright. The final true combines this with the
    // painter's present transform; replacing it would lose the item's place and the screen's
    // scale.
    p.setTransform(QTransform(along.x() / len, along.y() / len, 0, 1, a.x(), a.y()), true);
    p.setFont(f);
    p.setPen(col);
    p.drawText(QRectF(0, 0, len, face_h), Qt::AlignCenter, text);
    p.restore();
}

// ---- drawing

void IsoStallView::paint(QPainter* painter) { _draw(*painter, size(), !_layered); }

// Draws the complete picture at any size, moving things included, whatever the item itself is
// showing at the time.
void IsoStallView::draw(QPainter& p, QSizeF size) { _draw(p, size, true); }

void IsoStallView::draw_motion(QPainter& p) {
    if (!_stall) return;
    // The layer can be repainted while the picture waits, so it sets the projection and the clock
    // itself and does not count on a _draw() before it.
    _proj = IsoStall::fit(width(), height());
    _clock = _stall->clock();
    p.setRenderHint(QPainter::Antialiasing, true);
    const auto& pots = _stall->state().pots;
    for (size_t i = 0; i < pots.size(); ++i)
        if (pots[i] == 1) _draw_steam(p, i);
    if (_owns("kipas_angin")) _draw_fan_blades(p);
    if (_owns("speaker")) _draw_notes(p);
    // the rain over everything, and the walk button over the rain, as in the whole picture
    if (_stall->state().rain) {
        const QSizeF size(width(), height());
        _draw_rain(p, size);
        _draw_walk_button(p, size);
    }
}

void IsoStallView::_draw(QPainter& p, QSizeF size, bool with_motion) {
    ++_paints;
    // Set before any drawing: the woks, the speaker and the fan read it to decide whether to draw
    // their own steam, notes and blades or leave them to the layer.
    _with_motion = with_motion;
    _size = size;
    _proj = IsoStall::fit(size.width(), size.height());
    _clock = _stall ? _stall->clock() : 0;
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    // the layer is made at the painter's own resolution (device pixels per item pixel)
    const QTransform t = p.deviceTransform();
    // The length of a one-pixel step along x after the transform, which is right for a turned
    // painter too. On a screen with two device pixels per item pixel m11 is 2 and m12 is 0, giving
    // 2. The lower bound of 0.25 keeps a tiny scale from shrinking the image to nothing.
    _ensure_background(size, std::max(0.25, std::hypot(t.m11(), t.m12())));
    p.drawImage(QPointF(0, 0), _background);
    if (!_stall) return;

    _draw_wall_bulbs(p);
    _draw_stall(p);
    _draw_stools(p);
    _draw_staff(p);
    // The market stands in the front corner, nearer than anyone waiting: drawn after them, so
    // the place to tap for it is never hidden behind a customer.
    _draw_customers(p);
    _draw_market(p);
    // The other half of the test in _draw_behind_counter(): here the seller stands in front of the
    // counter and is drawn over it. The two conditions must stay exact opposites, or the seller
    // appears twice or vanishes.
    if (_stall->seller_pos().y() >= IsoStall::BEHIND_Y) _draw_seller(p);
    _draw_texts(p, size);
    // on the layer, the rain falls over the picture, and the walk button stands over the rain
    const bool rain_on_layer = _stall->state().rain && !_with_motion;
    if (_stall->state().rain && !rain_on_layer) _draw_rain(p, size);
    if (_stall->state().blackout) _draw_blackout(p, size);
    // Comes after the blackout as well, so the button keeps its full brightness in the dark.
    if (!rain_on_layer) _draw_walk_button(p, size);
}

// ---- the static layer

void IsoStallView::_ensure_background(QSizeF size, qreal dpr) {
    const int tier = _tier();
    // Compared exactly, so a change of size, resolution or tier builds the image anew. Whatever
    // else is painted into it, such as the sign's font, is not part of this test; a setter that
    // changes it has to clear _background.
    if (!_background.isNull() && _background_size == size && _background_dpr == dpr && _background_tier == tier)
        return;
    ++_background_builds;
    // Sized in device pixels: 300.5 by 200 at a ratio of 2 gives 601 by 400. An empty item still
    // gets one pixel, because a zero-sized QImage is null and cannot be painted on.
    _background = QImage((size * dpr).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so that the drawing below works in item pixels and drawImage()
    // later shows the image at the item's size.
    _background.setDevicePixelRatio(dpr);
    _background_size = size;
    _background_dpr = dpr;
    _background_tier = tier;
    QPainter bp(&_background);
    draw_in_points(bp);
    bp.setRenderHint(QPainter::Antialiasing, true);
    bp.setRenderHint(QPainter::TextAntialiasing, true);
    _draw_background(bp, size);
}

void IsoStallView::_draw_background(QPainter& p, QSizeF size) {
    const int tier = _tier();
    const TierLook look = tier_look(tier);
    const double W = size.width(), H = size.height();
    p.fillRect(QRectF(0, 0, W, H), look.sky);

    // stars and a moon over the city
    Lcg rng{uint32_t(7 + tier * 31)};
    const double horizon = _pt(0, IsoStall::GRID_D).y();  // the floor's left corner
    // A star uses four numbers from the generator, and the skyline goes on in the same sequence.
    // The seed depends on the tier alone, so a rebuild at the same size gives the same sky; an
    // extra next() anywhere would shift whatever comes after it. Positions are fractions of the
    // picture, so a resize spreads the stars.
    for (int i = 0; i < 46; ++i) {
        const QPointF s(rng.next() * W, rng.next() * horizon * 0.8);
        const double r = 0.6 + rng.next() * 1.2;
        fill_ellipse(p, s, r, r, QColor(255, 248, 225, int(70 + rng.next() * 140)));
    }
    const QPointF moon(W * 0.91, H * 0.32);  // low on the right, clear of the title and "VIRAL!"
    const double mr = std::max(6.0, H * 0.045);
    fill_ellipse(p, moon, mr * 1.9, mr * 1.9, QColor(255, 245, 200, 18));
    fill_ellipse(p, moon, mr, mr, QColor("#fff8e1"));
    // A disc in the sky's colour, moved to the right and slightly up, bites into the moon and
    // leaves a crescent. It has to be the last of the three and match the sky fill.
    fill_ellipse(p, moon + QPointF(mr * 0.45, -mr * 0.2), mr * 0.85, mr * 0.85, look.sky);

    // the city behind: a row of blocks with a few lit windows
    const QColor block = lighten(look.sky, 0.08);
    const QColor lit(255, 213, 79, 150);
    double bx = -10;
    // Begins left of the edge, so the first block is cut off by it. A block is filled two pixels
    // narrower than the step to the next, which leaves a thin gap of sky between them.
    while (bx < W) {
        const double bw = _u(26 + rng.next() * 40);
        const double bh = _u(40 + rng.next() * 110);
        const double base = horizon + _u(10);
        p.fillRect(QRectF(bx, base - bh, bw - 2, bh), block);
        // Tries a grid of window places, 14 units apart in height and 12 across, and lights about
        // one in five. A number is drawn for dark places too, so how many numbers a block uses
        // depends on its size and not on luck.
        for (double wy = base - bh + _u(8); wy < base - _u(10); wy += _u(14))
            for (double wx = bx + _u(6); wx < bx + bw - _u(10); wx += _u(12))
                if (rng.next() < 0.22) p.fillRect(QRectF(wx, wy, _u(5), _u(6)), lit);
        bx += bw;
    }

    // the floor: its edge, then the tiles in a checker
    const double slab = 6;
    // The slab's front and right edges hang 6 units below the floor. Its other two edges face away
    // and are not drawn.
    _poly(p, {_pt(0, IsoStall::GRID_D, 0), _pt(IsoStall::GRID_W, IsoStall::GRID_D, 0),
              _pt(IsoStall::GRID_W, IsoStall::GRID_D, -slab), _pt(0, IsoStall::GRID_D, -slab)},
          shade(look.floor_a, 0.55));
    _poly(p, {_pt(IsoStall::GRID_W, 0, 0), _pt(IsoStall::GRID_W, IsoStall::GRID_D, 0),
              _pt(IsoStall::GRID_W, IsoStall::GRID_D, -slab), _pt(IsoStall::GRID_W, 0, -slab)},
          shade(look.floor_a, 0.4));
    // Whole tiles by column and row. Tile (2, 3) adds up to 5, which is odd, so it takes floor_b,
    // while its four neighbours are even and take floor_a.
    for (int gx = 0; gx < int(IsoStall::GRID_W); ++gx)
        for (int gy = 0; gy < int(IsoStall::GRID_D); ++gy)
            _poly(p, {_pt(gx, gy), _pt(gx + 1, gy), _pt(gx + 1, gy + 1), _pt(gx, gy + 1)},
                  (gx + gy) % 2 == 0 ? look.floor_a : look.floor_b);

    // The cart and the tent of tiers 1 and 2 stand in the open under the sky. _draw_wall_bulbs()
    // uses the same limit, as its bulbs need this wall to hang on.
    if (tier >= 3) _draw_back_wall(p);
}

void IsoStallView::_draw_back_wall(QPainter& p) {
    const int tier = _tier();
    const double W = IsoStall::GRID_W, top = 118;
    const QColor wall = tier == 3 ? QColor("#e8d8b8") : tier == 4 ? QColor("#8d4a3a") : QColor("#546e7a");
    const QColor band = tier == 3 ? QColor("#b89f7a") : tier == 4 ? QColor("#6d3a2d") : QColor("#37474f");
    // the wall's face, a darker band of tiles along the floor, its top and its end
    _poly(p, {_pt(0, 0, 0), _pt(W, 0, 0), _pt(W, 0, top), _pt(0, 0, top)}, wall);
    _poly(p, {_pt(0, 0, 0), _pt(W, 0, 0), _pt(W, 0, 30), _pt(0, 0, 30)}, band);
    // Set after the two polygons, since _poly() switches the pen off. It draws the courses of
    // brick at tier 4 and the upright joints of the tiles otherwise.
    p.setPen(QPen(shade(wall, 0.85), std::max(1.0, _u(1.2))));
    if (tier == 4) {  // courses of brick
        for (double z = 42; z < top; z += 12) p.drawLine(_pt(0, 0, z), _pt(W, 0, z));
    } else {
        for (double x = 0.5; x < W; x += 0.5) p.drawLine(_pt(x, 0, 0), _pt(x, 0, 30));
    }
    // The wall's thickness of 0.15 goes to negative y, outside the grid, so no floor tile is lost
    // to it.
    _poly(p, {_pt(0, -0.15, top), _pt(W, -0.15, top), _pt(W, 0, top), _pt(0, 0, top)}, lighten(wall, 0.25));
    _poly(p, {_pt(W, -0.15, 0), _pt(W, 0, 0), _pt(W, 0, top), _pt(W, -0.15, top)}, shade(wall, 0.6));
    if (tier == 5) {  // a gold rail
        p.setPen(QPen(QColor("#ffca28"), std::max(1.5, _u(2.5))));
        p.drawLine(_pt(0, 0, 32), _pt(W, 0, 32));
    }
    // a shelf with jars behind the stove
    const double sx0 = 0.5, sx1 = 1.9, sz = 62;
    _poly(p, {_pt(sx0, 0, sz), _pt(sx1, 0, sz), _pt(sx1, 0.18, sz), _pt(sx0, 0.18, sz)}, QColor("#6d4c41"));
    const QColor jars[] = {QColor("#ef5350"), QColor("#ffca28"), QColor("#8bc34a"), QColor("#ff7043")};
    for (int i = 0; i < 4; ++i) {
        // The jars stand halfway across the shelf, at 0.09 of its 0.18. They are 0.33 apart from x
        // 0.7, so the fourth is at 1.69, short of the shelf's end at 1.9.
        const QPointF b = _pt(sx0 + 0.2 + i * 0.33, 0.09, sz);
        p.fillRect(QRectF(b.x() - _u(4), b.y() - _u(13), _u(8), _u(13)), jars[i]);
        p.fillRect(QRectF(b.x() - _u(4.5), b.y() - _u(15), _u(9), _u(3)), QColor("#eeeeee"));
    }
    // the red sign
    const double x0 = 2.7, x1 = 5.3, z0 = 72, z1 = 108;
    _poly(p, {_pt(x0, 0.02, z0), _pt(x1, 0.02, z0), _pt(x1, 0.02, z1), _pt(x0, 0.02, z1)}, QColor("#c62828"));
    p.setPen(QPen(QColor("#ffca28"), std::max(1.0, _u(2))));
    p.setBrush(Qt::NoBrush);
    const std::vector<QPointF> rim = {_pt(x0 + 0.06, 0.02, z0 + 3), _pt(x1 - 0.06, 0.02, z0 + 3),
                                      _pt(x1 - 0.06, 0.02, z1 - 3), _pt(x0 + 0.06, 0.02, z1 - 3)};
    p.drawPolygon(rim.data(), int(rim.size()));
    // The size of 10 has no effect here, because _text_on_face() fits the text to the face by
    // itself.
    _text_on_face(p, QStringLiteral("SEBLAK"), {x0, 0.02}, {x1, 0.02}, z0, z1, QColor("#fff8e1"), _font(true, 10));
}

// ---- shapes on faces

void IsoStallView::_disc_front(QPainter& p, double cx, double y, double cz, double r, const QColor& c) const {
    QPointF pts[20];
    for (int i = 0; i < 20; ++i) {
        const double a = 2 * PI * i / 20;
        // The radius is in height units, while x is in tiles, hence the division by 64. A cart
        // wheel of radius 16 reaches 0.25 tiles to either side and 16 units up and down; with its
        // centre at height 16 it just touches the ground.
        pts[i] = _pt(cx + std::cos(a) * r / 64, y, cz + std::sin(a) * r);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(pts, 20);
}

void IsoStallView::_valance(QPainter& p, QPointF a, QPointF b, double z, double depth, int n, const QColor& c1,
                            const QColor& c2) const {
    for (int i = 0; i < n; ++i) {
        QPointF pts[9];
        for (int k = 0; k <= 8; ++k) {
            const double t = PI * k / 8;
            // Puts point k of scallop i on the edge as a fraction from 0 to 1. The cosine sets the
            // points closer near the ends, which makes a round arc. For n = 4 and i = 1, k = 0
            // gives 0.25, k = 4 gives 0.375 at full depth and k = 8 gives 0.5, where the next
            // scallop begins, so no gap opens.
            const double f = (i + 0.5 - 0.5 * std::cos(t)) / n;
            const QPointF g = a + (b - a) * f;
            pts[k] = _pt(g.x(), g.y(), z - depth * std::sin(t));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 == 0 ? c1 : c2);
        p.drawPolygon(pts, 9);
    }
}

// ---- the stall

void IsoStallView::_draw_wall_bulbs(QPainter& p) {
    // Tiers 1 and 2 have a roof and hang their bulbs on it in _draw_roof_bulbs(). These on the
    // wall do not blink, so tick() need not repaint for them.
    if (_tier() < 3 || !_owns("lampu_hias")) return;
    const double x0 = 0.3, x1 = 7.7, z = 112;
    std::vector<QPointF> wire;
    for (int i = 0; i <= 32; ++i) {
        const double t = double(i) / 32;
        // The fraction restarts eight times along the wire, making eight hanging spans between
        // nine bulbs. At i = 2 it is 0.5 and the wire hangs its full 5 units; at i = 4 it is back
        // to 0, where a bulb is fixed.
        const double sag = std::sin(std::fmod(t * 8, 1.0) * PI) * 5;
        wire.push_back(_pt(x0 + (x1 - x0) * t, 0.03, z - sag));
    }
    p.setPen(QPen(QColor("#212121"), std::max(1.0, _u(1.2))));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(wire.data(), int(wire.size()));
    for (int i = 0; i < 9; ++i) {
        const QPointF c = _pt(x0 + (x1 - x0) * i / 8, 0.03, z - 4);
        fill_ellipse(p, c, _u(10), _u(10), QColor(255, 238, 88, 45));
        fill_ellipse(p, c, _u(3.8), _u(4.5), QColor("#ffee58"));
    }
}

void IsoStallView::_draw_stall(QPainter& p) {
    // The speaker stands at the back, so it goes before the stall, and the fan stands further to
    // the front, so it goes last.
    if (_owns("speaker")) _draw_speaker(p);
    const int tier = _tier();
    if (tier == 1)
        _draw_cart(p);
    else if (tier == 2)
        _draw_tent(p);
    else
        _draw_counter(p);
    if (_owns("kipas_angin")) _draw_fan(p);
}

// The people behind the counter, back to front: the assistant in white and the seller at the stove.
void IsoStallView::_draw_behind_counter(QPainter& p) {
    const int tier = _tier();
    const QPointF helper = tier == 1 ? QPointF(4.6, 0.5) : tier == 2 ? QPointF(5.0, 0.65) : QPointF(5.3, 0.6);
    const bool seller_behind = _stall->seller_pos().y() < IsoStall::BEHIND_Y;
    const QPointF s = _stall->seller_pos();
    // A smaller sum of x and y is farther away and is drawn first. On the cart the assistant's sum
    // is 4.6 + 0.5 = 5.1, so a seller at (3, 0.5) with 3.5 is drawn before the assistant. The
    // callers draw the counter after both, which hides their lower halves.
    const bool helper_first = !seller_behind || helper.x() + helper.y() < s.x() + s.y();
    auto draw_helper = [&] {
        if (!_hired("asisten")) return;
        Figure f;
        f.body = QColor("#fafafa");
        f.hat = QColor("#ffffff");
        f.legs = QColor("#546e7a");
        _figure(p, helper.x(), helper.y(), f);
        // a chef's hat
        const QPointF top = _pt(helper.x(), helper.y(), 66);
        p.fillRect(QRectF(top.x() - _u(7), top.y() - _u(10), _u(14), _u(10)), QColor("#ffffff"));
        fill_ellipse(p, top + QPointF(0, -_u(11)), _u(10), _u(6), QColor("#ffffff"));
    };
    if (helper_first) draw_helper();
    if (seller_behind) _draw_seller(p);
    if (!helper_first) draw_helper();
}

void IsoStallView::_draw_cart(QPainter& p) {
    const double x0 = 2, x1 = 5, y0 = 1, y1 = 2, top = 60, bottom = 18, roof = 150;
    const QColor orange("#fb8c00");
    _poly(p, {_pt(x0 - 0.1, y0 + 0.1), _pt(x1 + 0.15, y0 + 0.1), _pt(x1 + 0.15, y1 + 0.2), _pt(x0 - 0.1, y1 + 0.2)},
          QColor(0, 0, 0, 60));
    // the handles to push it by, at the left end
    p.setPen(QPen(QColor("#5d4037"), std::max(2.0, _u(4)), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(_pt(x0, 1.25, 46), _pt(x0 - 0.6, 1.25, 54));
    p.drawLine(_pt(x0, 1.75, 46), _pt(x0 - 0.6, 1.75, 54));
    // The back poles go before the people and the front ones after the woks, so the seller stands
    // inside the frame and not before or behind it.
    _pole(p, x0 + 0.1, y0 + 0.08, roof, top);
    _pole(p, x1 - 0.1, y0 + 0.08, roof, top);
    _draw_behind_counter(p);
    // the stand and the body on its wheels
    _box(p, x0 + 0.15, y0 + 0.35, 0.14, 0.3, 0, bottom, QColor("#5d4037"));
    _box(p, x0, y0, x1 - x0, y1 - y0, bottom, top - bottom, orange);
    _poly(p, {_pt(x0, y1, top - 12), _pt(x1, y1, top - 12), _pt(x1, y1, top - 6), _pt(x0, y1, top - 6)},
          QColor("#fff3e0"));
    _poly(p, {_pt(x1, y0, top - 12), _pt(x1, y1, top - 12), _pt(x1, y1, top - 6), _pt(x1, y0, top - 6)},
          QColor("#d7ccc8"));
    // a glass case at the back of the top with the crackers and noodles on show
    // (at the left end, so the seller's face shows over the counter)
    _box(p, 2.05, 1.05, 0.42, 0.4, top, 22, QColor(187, 222, 251, 150));
    for (int i = 0; i < 2; ++i)
        fill_ellipse(p, _pt(2.17 + i * 0.2, 1.3, top + 8), _u(5), _u(3.5), i == 1 ? QColor("#fff59d") : QColor("#ffcc80"));
    for (double wx : {2.55, 4.45}) {
        _disc_front(p, wx, y1 + 0.02, 16, 16, QColor("#263238"));
        // Tyre, rim and hub lie on one centre, each drawn after the larger one it sits on.
        _disc_front(p, wx, y1 + 0.03, 16, 9, QColor("#90a4ae"));
        _disc_front(p, wx, y1 + 0.04, 16, 3, QColor("#37474f"));
    }
    _draw_woks(p);
    // Hangs between heights 24 and 45, below the pale stripe that runs from 48 to 54 along the
    // cart's body.
    if (_owns("spanduk")) _draw_banner(p, 2.95, 4.05, y1, bottom + 6, top - 15);
    _pole(p, x0 + 0.1, y1 - 0.08, roof, top);
    _pole(p, x1 - 0.1, y1 - 0.08, roof, top);
    // the yellow roof with a red and white fringe
    _box(p, 1.8, 0.8, 3.4, 1.4, roof, 8, QColor("#fdd835"));
    _valance(p, {1.8, 2.2}, {5.2, 2.2}, roof, 9, 10, QColor("#e53935"), QColor("#fff8e1"));
    // The fringe on the roof's right end is darker, like the right side of a box. Four scallops
    // over 1.4 tiles are 0.35 wide, close to the 0.34 of the ten along the 3.4 tiles of the front.
    _valance(p, {5.2, 0.8}, {5.2, 2.2}, roof, 9, 4, shade(QColor("#e53935"), 0.75), shade(QColor("#fff8e1"), 0.75));
    if (_owns("lampu_hias")) _draw_roof_bulbs(p, 1.95, 5.05, 2.22, roof - 12);
}

void IsoStallView::_draw_tent(QPainter& p) {
    const double x0 = 2, x1 = 5.6, y0 = 1.2, y1 = 2.1, top = 50, eave = 150, ridge = 190;
    const double rx0 = 1.7, rx1 = 5.9, ry0 = 0.65, ry1 = 2.55, rmid = 1.6;
    const QColor wood("#8d6e63");
    _poly(p, {_pt(rx0, ry0), _pt(rx1, ry0), _pt(rx1, ry1), _pt(rx0, ry1)}, QColor(0, 0, 0, 45));
    _pole(p, 1.85, 0.75, eave);
    _pole(p, 5.75, 0.75, eave);
    _draw_behind_counter(p);
    // the table: legs, top, and a striped cloth hanging in front
    for (QPointF l : {QPointF(x0 + 0.05, y0 + 0.05), QPointF(x1 - 0.15, y0 + 0.05), QPointF(x0 + 0.05, y1 - 0.15),
                      QPointF(x1 - 0.15, y1 - 0.15)})
        _box(p, l.x(), l.y(), 0.1, 0.1, 0, top - 8, shade(wood, 0.8));
    _box(p, x0, y0, x1 - x0, y1 - y0, top - 8, 8, wood);
    const int stripes = 12;
    for (int i = 0; i < stripes; ++i) {
        const double a = x0 + (x1 - x0) * i / stripes, b = x0 + (x1 - x0) * (i + 1) / stripes;
        _poly(p, {_pt(a, y1 + 0.01, 6), _pt(b, y1 + 0.01, 6), _pt(b, y1 + 0.01, top - 8), _pt(a, y1 + 0.01, top - 8)},
              i % 2 == 0 ? QColor("#c62828") : QColor("#fff3e0"));
    }
    // Three stripes over a depth of 0.9 and twelve over a front of 3.6 are both 0.3 tiles wide.
    // The front ends on cream and the side begins on red, so the cloth seems to run round the
    // corner.
    for (int i = 0; i < 3; ++i) {
        const double a = y0 + (y1 - y0) * i / 3, b = y0 + (y1 - y0) * (i + 1) / 3;
        _poly(p, {_pt(x1 + 0.01, a, 6), _pt(x1 + 0.01, b, 6), _pt(x1 + 0.01, b, top - 8), _pt(x1 + 0.01, a, top - 8)},
              i % 2 == 0 ? shade(QColor("#c62828"), 0.7) : shade(QColor("#fff3e0"), 0.7));
    }
    _draw_woks(p);
    if (_owns("spanduk")) _draw_banner(p, 2.5, 5.1, y1 + 0.02, 14, top - 12);
    _pole(p, 1.85, 2.45, eave);
    _pole(p, 5.75, 2.45, eave);
    // the blue tent: back slope, the gable's end, then the striped front slope and its fringe
    _poly(p, {_pt(rx0, ry0, eave), _pt(rx1, ry0, eave), _pt(rx1, rmid, ridge), _pt(rx0, rmid, ridge)},
          QColor("#0d47a1"));
    // The triangle at the right end closes the space between the two slopes. It is drawn after the
    // back slope and before the front one, which then covers their shared edge.
    _poly(p, {_pt(rx1, ry0, eave), _pt(rx1, ry1, eave), _pt(rx1, rmid, ridge)}, QColor("#1565c0"));
    const int bands = 8;
    for (int i = 0; i < bands; ++i) {
        const double a = rx0 + (rx1 - rx0) * i / bands, b = rx0 + (rx1 - rx0) * (i + 1) / bands;
        _poly(p, {_pt(a, rmid, ridge), _pt(b, rmid, ridge), _pt(b, ry1, eave), _pt(a, ry1, eave)},
              i % 2 == 0 ? QColor("#1e88e5") : QColor("#e3f2fd"));
    }
    _valance(p, {rx0, ry1}, {rx1, ry1}, eave, 10, 12, QColor("#1976d2"), QColor("#ffffff"));
    if (_owns("lampu_hias")) _draw_roof_bulbs(p, 1.85, 5.75, ry1 + 0.02, eave - 14);
}

void IsoStallView::_draw_counter(QPainter& p) {
    const int tier = _tier();
    // _wok_row() holds the same heights for the pans.
    const double x0 = 1.5, x1 = 6.5, y0 = 1.2, y1 = 2.1, top = tier >= 5 ? 56 : 52;
    const QColor body = tier == 3 ? QColor("#8d6e63") : tier == 4 ? QColor("#5d4037") : QColor("#455a64");
    if (tier >= 4) {  // two potted plants at the back
        for (QPointF pot : {QPointF(0.6, 0.45), QPointF(6.15, 0.35)}) {
            _box(p, pot.x() - 0.16, pot.y() - 0.16, 0.32, 0.32, 0, 22, QColor("#d84315"));
            const QPointF c = _pt(pot.x(), pot.y(), 22);
            const QColor leaf("#43a047"), leaf2("#66bb6a");
            fill_ellipse(p, c + QPointF(-_u(9), -_u(14)), _u(8), _u(14), leaf);
            fill_ellipse(p, c + QPointF(_u(9), -_u(14)), _u(8), _u(14), leaf);
            fill_ellipse(p, c + QPointF(0, -_u(24)), _u(9), _u(18), leaf2);
            fill_ellipse(p, c + QPointF(-_u(4), -_u(34)), _u(5), _u(10), leaf);
        }
    }
    _draw_behind_counter(p);
    _poly(p, {_pt(x0, y1), _pt(x1, y1), _pt(x1 + 0.12, y1 + 0.15), _pt(x0 + 0.12, y1 + 0.15)}, QColor(0, 0, 0, 50));
    if (tier >= 5) {
        _box(p, x0, y0, x1 - x0, y1 - y0, 0, top - 5, body);
        // The body stops 5 units short and this gold slab fills them, so the top is again at 56.
        // It sticks out 0.05 tiles on each side.
        _box(p, x0 - 0.05, y0 - 0.05, x1 - x0 + 0.1, y1 - y0 + 0.1, top - 5, 5, QColor("#ffca28"));
        p.setPen(QPen(QColor("#ffca28"), std::max(1.0, _u(2))));
        p.drawLine(_pt(x0, y1, 10), _pt(x1, y1, 10));
    } else {
        _box(p, x0, y0, x1 - x0, y1 - y0, 0, top, body);
        // Set after _box(), which leaves the painter without a pen. The lines make the boards of
        // the front.
        p.setPen(QPen(shade(body, 0.65), std::max(1.0, _u(1.2))));
        for (double x = x0 + 0.5; x < x1; x += 0.5) p.drawLine(_pt(x, y1, 2), _pt(x, y1, top - 4));
        _poly(p, {_pt(x0, y1, top - 4), _pt(x1, y1, top - 4), _pt(x1, y1, top), _pt(x0, y1, top)}, shade(body, 1.25));
    }
    _draw_woks(p);
    if (_owns("spanduk")) _draw_banner(p, 2.3, 5.7, y1 + 0.02, 12, top - 12);
}

// Woks on the counter: burner, flame (fast stove), the pan and what is in it, steam while cooking.
IsoStallView::WokRow IsoStallView::_wok_row(int tier) {
    // The third number repeats the height of the surface in _draw_cart(), _draw_tent() and
    // _draw_counter(). Changing one without the other leaves the pans floating or sunk. The steam
    // and the bounds of the motion layer start from this row too.
    if (tier == 1) return {2.6, 1.5, 60};  // on the cart
    if (tier == 2) return {2.6, 1.6, 50};  // on the tent's table
    return {2.2, 1.6, tier >= 5 ? 56.0 : 52.0};  // on the counter
}

void IsoStallView::_draw_woks(QPainter& p) {
    const auto& pots = _stall->state().pots;
    const bool fast = _owns("kompor_cepat");
    const WokRow row = _wok_row(_tier());
    for (size_t i = 0; i < pots.size(); ++i) {
        const int st = pots[i];
        // Woks are 0.9 tiles apart, so on the cart, whose top ends at x = 5, the third one stands
        // at 2.6 + 1.8 = 4.4.
        const double x = row.x + double(i) * 0.9;
        const QPointF base = _pt(x, row.y, row.top);
        fill_ellipse(p, base + QPointF(0, -_u(1)), _u(21), _u(10), QColor("#37474f"));
        fill_ellipse(p, base + QPointF(0, -_u(2)), _u(15), _u(7), QColor("#212121"));
        if (st == 1 && fast) {
            for (int k = 0; k < 5; ++k) {
                const double dx = (k - 2) * 7.0;
                // A flame is 7 to 15 units high, and the terms with k and i keep neighbours from
                // flickering together. The flames are drawn before the pan, which covers part of
                // them. The layer lies above the picture and cannot do that, which is why tick()
                // repaints everything while they burn.
                const double hgt = 11 + 4 * std::sin(_clock * 18 + k * 1.7 + double(i));
                const QPointF f = base + QPointF(_u(dx), -_u(2));
                _poly(p, {f + QPointF(-_u(4), 0), f + QPointF(_u(4), 0), f + QPointF(_u(dx * 0.15), -_u(hgt))},
                      QColor("#ff6d00"));
                _poly(p, {f + QPointF(-_u(2), 0), f + QPointF(_u(2), 0), f + QPointF(_u(dx * 0.1), -_u(hgt * 0.6))},
                      QColor("#ffd54f"));
            }
        }
        // the pan: belly, rim, handle
        const QPointF rim = base + QPointF(0, -_u(8));
        p.setPen(QPen(QColor("#4e342e"), std::max(2.0, _u(3.5)), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(rim + QPointF(_u(18), 0), rim + QPointF(_u(31), -_u(4)));
        fill_ellipse(p, base + QPointF(0, -_u(4)), _u(17), _u(8), shade(WOK_DARK, 0.8));
        fill_ellipse(p, rim, _u(21), _u(9.5), WOK_DARK);
        fill_ellipse(p, rim + QPointF(0, -_u(0.8)), _u(18.5), _u(7.8), QColor("#455a64"));
        if (st == 1 || st == 2) {
            const QColor fill = st == 1 ? COOKING_FILL : READY_FILL;
            fill_ellipse(p, rim + QPointF(0, _u(0.5)), _u(16), _u(6.5), fill);
            // bits of the toppings
            const QColor bits[] = {QColor("#fff8e1"), QColor("#d32f2f"), QColor("#fff59d"), QColor("#8d6e63")};
            for (int k = 0; k < 6; ++k) {
                // The bits are placed from their number and the wok's, not at random, so they stay
                // put from one repaint to the next.
                const double a = k * 1.9 + double(i);
                fill_ellipse(p, rim + QPointF(_u(std::cos(a) * 9), _u(0.5 + std::sin(a) * 3.5)), _u(2.4), _u(1.6),
                         bits[k % 4]);
            }
        } else {
            fill_ellipse(p, rim + QPointF(-_u(5), -_u(1.5)), _u(6), _u(2), QColor(255, 255, 255, 40));  // a shine
        }
        // Left out when the motion layer shows the steam.
        if (st == 1 && _with_motion) _draw_steam(p, i);
    }
}

// Three wisps of steam rising from a cooking wok's rim.
void IsoStallView::_draw_steam(QPainter& p, size_t i) {
    const WokRow row = _wok_row(_tier());
    const QPointF rim = _pt(row.x + double(i) * 0.9, row.y, row.top) + QPointF(0, -_u(8));
    // The pen's width is the one behind pad in _motion_bounds(); a wider pen here needs a wider
    // pad there.
    p.setPen(QPen(QColor(255, 255, 255, 170), std::max(1.2, _u(2.2)), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int j = 0; j < 3; ++j) {
        QPointF line[7];
        for (int k = 0; k < 7; ++k) {
            const double t = k / 6.0;
            // The sway grows from 0.4 to 1.4 times 3.5 units as t goes from the rim to the tip, so
            // a wisp is calm below and loose above. The other terms set the wisps and the woks out
            // of step. A larger reach must also go into _motion_bounds(), or the sides are cut
            // off.
            const double sway = std::sin(_clock * 4 + t * 5 + j * 2.1 + double(i)) * 3.5 * (0.4 + t);
            line[k] = rim + QPointF(_u((j - 1) * 8 + sway), -_u(6 + t * 38));
        }
        p.drawPolyline(line, 7);
    }
}

// Nine bulbs along a roof's front edge, yellow and orange by turns, blinking in a running chase.
void IsoStallView::_draw_roof_bulbs(QPainter& p, double x0, double x1, double y, double z) {
    std::vector<QPointF> wire;
    for (int i = 0; i <= 32; ++i) {
        const double t = double(i) / 32;
        wire.push_back(_pt(x0 + (x1 - x0) * t, y, z + 6 - std::sin(std::fmod(t * 8, 1.0) * PI) * 5));
    }
    p.setPen(QPen(QColor("#212121"), std::max(1.0, _u(1.2))));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(wire.data(), int(wire.size()));
    for (int i = 0; i < 9; ++i) {
        const QColor col = i % 2 == 0 ? QColor("#ffeb3b") : QColor("#ff9800");
        // A bulb is lit when its step is even, and neighbours are one step apart. At clock 0 the
        // even, yellow bulbs burn; from a third of a second on it is the odd, orange ones. Since i
        // is whole, all of them change at the moment floor(clock * 3) does, which is the value
        // tick() watches.
        const bool lit = int(std::floor(_clock * 3 + i)) % 2 == 0;
        const QPointF c = _pt(x0 + (x1 - x0) * i / 8, y, z);
        if (lit) fill_ellipse(p, c, _u(10), _u(10), with_alpha(col, 60 / 255.0));
        fill_ellipse(p, c, _u(3.8), _u(4.6), lit ? col : shade(col, 0.45));
    }
}

void IsoStallView::_draw_speaker(QPainter& p) {
    const double x = 7.15, y = 0.2, w = 0.45, d = 0.36, h = 50;
    // The position and size are repeated in _draw_notes() and, added up, in _motion_bounds(), so
    // the speaker cannot be moved here alone.
    _box(p, x, y, w, d, 0, h, QColor("#212121"));
    for (auto [cz, r] : {std::pair{16.0, 11.0}, std::pair{36.0, 6.5}}) {
        _disc_front(p, x + w / 2, y + d + 0.01, cz, r, QColor("#424242"));
        _disc_front(p, x + w / 2, y + d + 0.02, cz, r * 0.4, QColor("#757575"));
    }
    if (_with_motion) _draw_notes(p);
}

// Two music notes drifting up from the speaker.
void IsoStallView::_draw_notes(QPainter& p) {
    const double x = 7.15, y = 0.2, w = 0.45, d = 0.36, h = 50;
    for (int k = 0; k < 2; ++k) {
        // A note's way from 0 to 1 takes 1 / 0.6, about 1.7 seconds, and the second note is half a
        // way behind. Halfway up it is at height 50 + 10 + 20 = 80 with an opacity of 115. It has
        // faded to nothing at the top, so the jump back to the start is not seen.
        const double t = std::fmod(_clock * 0.6 + k * 0.5, 1.0);
        const QPointF n = _pt(x + w / 2, y + d, h + 10 + t * 40) + QPointF(_u(8 * std::sin(t * 6 + k)), 0);
        const QColor c(255, 224, 130, int(230 * (1 - t)));
        fill_ellipse(p, n, _u(3.2), _u(2.4), c);
        p.setPen(QPen(c, std::max(1.0, _u(1.4))));
        p.drawLine(n + QPointF(_u(3), 0), n + QPointF(_u(3), -_u(10)));
        p.drawLine(n + QPointF(_u(3), -_u(10)), n + QPointF(_u(7), -_u(7)));
    }
}

void IsoStallView::_draw_fan(QPainter& p) {
    const double x = 7.45, y = 1.8;
    const QPointF foot = _pt(x, y);
    fill_ellipse(p, foot, _u(13), _u(6), QColor("#37474f"));
    p.setPen(QPen(QColor("#78909c"), std::max(2.0, _u(3.5)), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(foot, _pt(x, y, 56));
    const QPointF c = _pt(x, y, 68);
    fill_ellipse(p, c, _u(17), _u(17), QColor(207, 216, 220, 70));
    // The foot, the pole and the pale disc belong to the still picture. The hub and the guard lie
    // over the blades, so they go with them onto the layer.
    if (_with_motion) _draw_fan_blades(p);
}

// The fan's turning blades, its hub and its guard.
void IsoStallView::_draw_fan_blades(QPainter& p) {
    const QPointF c = _pt(7.45, 1.8, 68);
    for (int k = 0; k < 3; ++k) {
        // Ten radians a second, about 1.6 turns, with the blades a third of a turn apart. The
        // angle comes straight from the clock, so skipped frames do not slow the fan.
        const double a = _clock * 10 + k * 2 * PI / 3;
        const QPointF dir(std::cos(a), std::sin(a)), side(-std::sin(a), std::cos(a));
        // dir points along the blade and side across it. The corners are not symmetrical about
        // dir, which gives the blade its sweep.
        _poly(p, {c + side * _u(2.5), c + dir * _u(10) + side * _u(6), c + dir * _u(15) + side * _u(2),
                  c + dir * _u(14) - side * _u(4), c - side * _u(2.5)},
              QColor("#81d4fa"));
    }
    fill_ellipse(p, c, _u(3.5), _u(3.5), QColor("#455a64"));
    p.setPen(QPen(QColor("#cfd8dc"), std::max(1.0, _u(1.5))));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, _u(17), _u(17));
}

void IsoStallView::_draw_banner(QPainter& p, double x0, double x1, double y, double z0, double z1) {
    _poly(p, {_pt(x0, y, z0), _pt(x1, y, z0), _pt(x1, y, z1), _pt(x0, y, z1)}, QColor("#fafafa"));
    p.setPen(QPen(QColor("#c62828"), std::max(1.0, _u(1.5))));
    p.drawLine(_pt(x0, y, z1 - 3), _pt(x1, y, z1 - 3));
    p.drawLine(_pt(x0, y, z0 + 3), _pt(x1, y, z0 + 3));
    // The text is fitted between the two red lines, 3 units in from the edges. On the cart, with
    // edges at 24 and 45, that leaves 27 to 42.
    _text_on_face(p, QStringLiteral("SEBLAK!"), {x0, y}, {x1, y}, z0 + 3, z1 - 3, QColor("#d32f2f"), _font(true, 10));
}

// ---- around the stall

void IsoStallView::_draw_stools(QPainter& p) {
    if (!_owns("kursi_plastik")) return;
    // low plastic stools, splayed legs, a hand hole in the seat
    for (auto [pos, col] : {std::pair{QPointF(0.35, 3.35), QColor("#e53935")}, std::pair{QPointF(7.55, 2.75), QColor("#1e88e5")}}) {
        const QPointF b = _pt(pos.x(), pos.y());
        fill_ellipse(p, b, _u(16), _u(6.5), QColor(0, 0, 0, 60));
        const QPointF seat = b + QPointF(0, -_u(19));
        // One six-cornered shape makes the legs; the darker arch laid over it makes them look like
        // two with shade between.
        _poly(p, {seat + QPointF(-_u(11), 0), seat + QPointF(_u(11), 0), b + QPointF(_u(14), -_u(1)),
                  b + QPointF(_u(8), _u(1.5)), b + QPointF(-_u(8), _u(1.5)), b + QPointF(-_u(14), -_u(1))},
              shade(col, 0.85));
        // the arch between the front legs
        _poly(p, {b + QPointF(-_u(6), _u(1.2)), b + QPointF(-_u(4.5), -_u(9)), b + QPointF(0, -_u(11.5)),
                  b + QPointF(_u(4.5), -_u(9)), b + QPointF(_u(6), _u(1.2))},
              shade(col, 0.5));
        fill_ellipse(p, seat, _u(12), _u(5.2), lighten(col, 0.2));
        fill_ellipse(p, seat, _u(4), _u(1.7), shade(col, 0.6));
    }
}

void IsoStallView::_draw_staff(QPainter& p) {
    if (_hired("tukang_belanja")) {  // at the left, bringing a crate of vegetables
        const double x = 0.6, y = 1.75;
        Figure f;
        f.body = QColor("#8d6e63");
        f.hat = QColor("#d7b56d");
        _figure(p, x, y, f);
        const QPointF b = _pt(x, y);
        // _figure() has already drawn a narrow hat; this wider ellipse over it adds the brim. The
        // crate follows the figure too, as it is held in front of the body.
        fill_ellipse(p, b + QPointF(0, -_u(64)), _u(16), _u(4.5), QColor("#c9a55a"));  // a wide straw hat
        const QRectF crate(b.x() - _u(13), b.y() - _u(36), _u(26), _u(15));
        p.fillRect(crate, QColor("#a1887f"));
        p.fillRect(QRectF(crate.left(), crate.top() + _u(6), crate.width(), _u(2)), QColor("#6d4c41"));
        const QColor veg[] = {QColor("#43a047"), QColor("#e53935"), QColor("#fdd835"), QColor("#66bb6a")};
        for (int k = 0; k < 4; ++k)
            fill_ellipse(p, QPointF(crate.left() + _u(4 + k * 6), crate.top() - _u(1)), _u(3.6), _u(3), veg[k]);
    }
    if (_hired("pelayan")) {  // at the right, dressed dark, with a tray
        const double x = 7.05, y = 3.15;
        Figure f;
        f.body = QColor("#263238");
        f.legs = QColor("#111111");
        _figure(p, x, y, f);
        const QPointF b = _pt(x, y);
        fill_ellipse(p, b + QPointF(_u(14), -_u(40)), _u(12), _u(4), QColor("#b0bec5"));
        fill_ellipse(p, b + QPointF(_u(14), -_u(44)), _u(6), _u(4), QColor("#ff7043"));
        fill_ellipse(p, b + QPointF(0, -_u(38)), _u(4), _u(9), QColor("#eceff1"));  // the white shirt front
    }
}

// The little market in the front corner: vendor, table with three crates, poles, canopy, sign.
void IsoStallView::_draw_market(QPainter& p) {
    const double x0 = IsoStall::PASAR_X, y0 = IsoStall::PASAR_Y;
    const double x1 = x0 + IsoStall::PASAR_W, y1 = y0 + IsoStall::PASAR_D;
    // Low at the left and high at the right, so the canopy's stripes slope and the board can stand
    // on the higher edge.
    const double low = 78, high = 90;  // the canopy's edge over the seller's side, and at the back
    _poly(p, {_pt(x0 - 0.05, y0), _pt(x1, y0), _pt(x1, y1 + 0.1), _pt(x0 - 0.05, y1 + 0.1)}, QColor(0, 0, 0, 55));
    Figure vendor;
    vendor.body = QColor("#7b1fa2");
    vendor.hat = QColor("#4a148c");
    vendor.hijab = true;
    vendor.height = 0.85;
    _figure(p, x1 - 0.3, (y0 + y1) / 2, vendor);
    _box(p, x0 + 0.05, y0 + 0.05, 0.6, y1 - y0 - 0.1, 0, 30, QColor("#8d6e63"));
    const QColor crates[] = {QColor("#43a047"), QColor("#e53935"), QColor("#fdd835")};
    for (int k = 0; k < 3; ++k) {
        // Crates 0.25 deep are set 0.29 apart, which leaves a narrow gap between them.
        const double cy = y0 + 0.1 + k * 0.29;
        _box(p, x0 + 0.1, cy, 0.5, 0.25, 30, 9, QColor("#bcaaa4"));
        for (int j = 0; j < 3; ++j)
            fill_ellipse(p, _pt(x0 + 0.22 + j * 0.13, cy + 0.13, 41), _u(4.5), _u(3), crates[k]);
    }
    const double cx0 = x0 - 0.12, cx1 = x1 + 0.05, cy0 = y0 - 0.1, cy1 = y1 + 0.1;
    _pole(p, cx0 + 0.04, cy0 + 0.04, low);
    _pole(p, cx0 + 0.04, cy1 - 0.04, low);
    // the canopy in green stripes, rising toward the back, with a fringe along its low edge
    const int bands = 6;
    for (int i = 0; i < bands; ++i) {
        const double a = cy0 + (cy1 - cy0) * i / bands, b = cy0 + (cy1 - cy0) * (i + 1) / bands;
        _poly(p, {_pt(cx0, a, low), _pt(cx1, a, high), _pt(cx1, b, high), _pt(cx0, b, low)},
              i % 2 == 0 ? QColor("#2e7d32") : QColor("#a5d6a7"));
    }
    // the board on the canopy's high right edge, facing the street, clear of the waiting row
    const double bz0 = high, bz1 = high + 24;
    _box(p, cx1 - 0.05, cy0 - 0.1, 0.05, cy1 - cy0 + 0.2, bz0, bz1 - bz0, QColor("#fff8e1"));
    // On a face turned to larger x, larger y is on the left as seen. The text therefore runs from
    // cy1 to cy0; the other way round it would be mirrored.
    _text_on_face(p, QStringLiteral("PASAR"), {cx1, cy1 + 0.1}, {cx1, cy0 - 0.1}, bz0, bz1 + 1, QColor("#2e7d32"),
                  _font(true, 10));
}

void IsoStallView::_draw_customers(QPainter& p) {
    const auto& list = _stall->state().customers;
    if (list.empty()) return;
    const int slot_count = _data ? defaults::read_int(_data->tier_info(_tier()), defaults::CUSTOMER_SLOTS)
                                 : int(defaults::CUSTOMER_SLOTS.value);
    // Spacing follows the number of places at this tier and not the number of people waiting, so a
    // new arrival does not move those already there. Four places give 5.4 / 3 = 1.8, held to 1.5;
    // six give 1.08, with the last at 0.8 + 5 * 1.08 = 6.2. The inner max avoids a division by
    // zero when there is one place.
    const double spacing = std::min(1.5, 5.4 / std::max(1, slot_count - 1));
    for (size_t i = 0; i < list.size(); ++i) {
        const double x = 0.8 + double(i) * spacing, y = 4.2;
        Figure f;
        f.body = customer_colour(list[i].type);
        f.hair = true;
        if (list[i].type == "ojol") {
            f.helmet = true;
            f.hat = QColor("#2e7d32");
        }
        _figure(p, x, y, f);
        // patience over the head
        const double ratio = std::clamp(list[i].ratio, 0.0, 1.0);
        const QPointF c = _pt(x, y, 84);
        const QRectF bar(c.x() - _u(17), c.y() - _u(3), _u(34), _u(6));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 170));
        p.drawRoundedRect(bar.adjusted(-_u(1.5), -_u(1.5), _u(1.5), _u(1.5)), _u(3), _u(3));
        // At 0 the dark track is left empty. A ratio of 0.5 fills 17 of the bar's 34 units, and a
        // ratio exactly at LOW_PATIENCE already has the low colour.
        if (ratio > 0) {
            p.setBrush(ratio > IsoStall::LOW_PATIENCE ? GAUGE_OK : GAUGE_LOW);
            p.drawRoundedRect(QRectF(bar.left(), bar.top(), bar.width() * ratio, bar.height()), _u(2), _u(2));
        }
    }
}

void IsoStallView::_draw_seller(QPainter& p) {
    const QPointF s = _stall->seller_pos();
    // The absolute value turns the sine into hops that always land at 0, about 3.5 a second and up
    // to 4 units high. The apron, the bag and the name tag add the same lift to stay with the
    // body.
    const double lift = _stall->is_walking() ? std::abs(std::sin(11 * _clock)) * 4 : 0;
    // A missing gender counts as "f", and so does a view without a state.
    const bool man = _state && jsonu::text(_state->player, "gender", "f") == "m";
    Figure f;
    f.body = man ? QColor("#00897b") : QColor("#fb8c00");
    f.hat = man ? QColor("#e53935") : QColor("#d81b60");
    // Cap and hijab exclude each other, so the one hat colour serves whichever is worn.
    f.cap = man;
    f.hijab = !man;
    _figure(p, s.x(), s.y(), f, lift);
    const QPointF feet = _pt(s.x(), s.y());
    // an apron
    fill_ellipse(p, feet + QPointF(0, -_u(29 + lift)), _u(7), _u(9), QColor(255, 255, 255, 215));
    if (_stall->carrying()) {
        const QRectF bag(feet.x() + _u(10), feet.y() - _u(34 + lift), _u(13), _u(15));
        p.setPen(QPen(QColor("#2e7d32"), std::max(1.0, _u(2))));
        p.setBrush(Qt::NoBrush);
        // Qt measures arcs in sixteenths of a degree, so this is the upper half of the ellipse:
        // the bag's handle.
        p.drawArc(QRectF(bag.left() + _u(2.5), bag.top() - _u(6), _u(8), _u(12)), 0, 180 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor("#43a047"));
        p.drawRoundedRect(bag, _u(3), _u(3));
        fill_ellipse(p, QPointF(bag.left() + _u(4), bag.top()), _u(3), _u(4), QColor("#aed581"));
        fill_ellipse(p, QPointF(bag.left() + _u(9), bag.top() + _u(1)), _u(2.5), _u(3), QColor("#e53935"));
    }
    // The tag helps to find the seller away from the stove; back at the stove, or with walking
    // off, it is not shown.
    if (_stall->walk_enabled() && !_stall->at_stove()) {
        const QString who = QString::fromStdString(i18n::tr("Kamu"));
        const QFont font = _font(true, std::max(10.0, _u(15)));
        const QFontMetricsF fm(font);
        const QPointF tip = feet + QPointF(0, -_u(82 + lift));
        // Measured from the translated word and its font, so the pill grows with both. Its lower
        // edge is 4 units above the tip, which leaves room for the little pointer.
        const QRectF pill(tip.x() - fm.horizontalAdvance(who) / 2 - _u(7), tip.y() - fm.height() - _u(6),
                          fm.horizontalAdvance(who) + _u(14), fm.height() + _u(2));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor("#ff9800"));
        _poly(p, {tip + QPointF(-_u(5), -_u(5)), tip + QPointF(_u(5), -_u(5)), tip}, QColor("#ff9800"));
        p.setBrush(QColor("#ff9800"));
        p.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
        p.setFont(font);
        p.setPen(QColor("#3e2218"));
        p.drawText(pill, Qt::AlignCenter, who);
    }
}

// ---- over the picture

void IsoStallView::_draw_texts(QPainter& p, QSizeF size) {
    const double H = size.height(), W = size.width();
    const double px = std::clamp(H * 0.058, 12.0, 28.0);
    if (_data) {
        const Json& info = _data->tier_info(_tier());
        // When the entry is not an object, or has no name, this equals end() and the name in the
        // title is left empty.
        const auto name = info.is_object() ? info.find("name") : info.end();
        const QString title = QString::fromStdString(i18n::tr_fmt(
            "%s - %s", name != info.end() ? _data->txt(*name) : std::string(), jsonu::text(info, "location", "")));
        // room for the title: the width, less "VIRAL!" at the right on a viral day; a long name
        // is set smaller first, then shortened
        const double room = W - 20 - (_stall->state().viral ? std::clamp(H * 0.095, 16.0, 44.0) * 3.6 : 0);
        QFont tf = _font(true, px);
        const double need = QFontMetricsF(tf).horizontalAdvance(title);
        // Shrinks to no less than three quarters. At a size of 20 and a room of 300, a need of 360
        // gives 20 * 0.83, cut to 16. A need of 500 would ask for 0.6, so it stops at 15 and
        // elidedText() shortens the rest.
        if (need > room) tf.setPixelSize(std::max(1, int(px * std::max(0.75, room / need))));
        p.setFont(tf);
        const QString shown = QFontMetricsF(tf).elidedText(title, Qt::ElideRight, room);
        shadowed_text(p, QRectF(10, 6, room, px * 1.5), Qt::AlignLeft | Qt::AlignVCenter, shown, TEXT);
        if (_state && !_state->branches.empty()) {
            p.setFont(_font(false, px * 0.85));
            shadowed_text(p, QRectF(10, 6 + px * 1.35, W * 0.6, px * 1.3), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromStdString(i18n::tr_fmt("+%d cabang", int(_state->branches.size()))), GOOD);
        }
    }
    if (_stall->state().viral) {
        // Swings between 0.5 and 1, so the word never fades out. The opacity is set between save()
        // and restore() and does not reach what is drawn next.
        const double pulse = 0.75 + 0.25 * std::sin(6 * _clock);
        // The same formula as in the title's room above, where 3.6 times this size is kept free.
        // Change both together, or the title runs into the word.
        const double vpx = std::clamp(H * 0.095, 16.0, 44.0);
        const QFont f = _font(true, vpx);
        const QString word = QStringLiteral("VIRAL!");
        const double tw = QFontMetricsF(f).horizontalAdvance(word);
        const QRectF r(W - tw - 14, 4, tw, vpx * 1.4);
        p.save();
        p.setOpacity(pulse);
        p.setFont(f);
        shadowed_text(p, r, Qt::AlignCenter, word, VIRAL_PINK);
        // sparkles round the word
        for (int k = 0; k < 3; ++k) {
            // The three sparkles sit at 0.1, 0.55 and 1.0 of the width, the middle one at the
            // bottom edge and the others near the top.
            const QPointF c = r.topLeft() + QPointF(r.width() * (0.1 + 0.45 * k), k == 1 ? r.height() : 2);
            const double s = vpx * (0.16 + 0.06 * std::sin(8 * _clock + k * 2));
            // Eight corners, by turns at full reach and at 0.3 of it on the diagonals, make a
            // four-pointed star.
            _poly(p, {c + QPointF(0, -s), c + QPointF(s * 0.3, -s * 0.3), c + QPointF(s, 0), c + QPointF(s * 0.3, s * 0.3),
                      c + QPointF(0, s), c + QPointF(-s * 0.3, s * 0.3), c + QPointF(-s, 0), c + QPointF(-s * 0.3, -s * 0.3)},
                  QColor("#fff59d"));
        }
        p.restore();
    }
}

void IsoStallView::_draw_rain(QPainter& p, QSizeF size) {
    const double W = size.width(), H = size.height();
    p.fillRect(QRectF(0, 0, W, H), QColor(40, 70, 110, 40));
    p.setPen(QPen(QColor(179, 229, 252, 190), std::max(1.0, 1.5 * _proj.scale), Qt::SolidLine, Qt::RoundCap));
    QLineF lines[50];
    for (int i = 0; i < 50; ++i) {
        // A drop's place depends on its number and the clock alone, so nothing is stored and both
        // ways of painting agree. With a width of 600 and the clock at 1, drop 10 is at (530 +
        // 260) mod 640 - 20 = 130. The extra 40 lets drops leave and enter beyond the edges
        // instead of popping up inside.
        const double x = std::fmod(i * 53 + _clock * 260, W + 40) - 20;
        const double y = std::fmod(i * 97 + _clock * 620, H);
        lines[i] = QLineF(x, y, x - 6, y + 16);
    }
    p.drawLines(lines, 50);
}

void IsoStallView::_draw_blackout(QPainter& p, QSizeF size) {
    p.fillRect(QRectF(QPointF(0, 0), size), QColor(0, 0, 0, 128));
    // A warm glow over the stall, laid on top of the darkness so that it brightens it. It fades to
    // fully transparent at its radius.
    const QPointF c = _pt(3.7, 1.6, 60);
    const double r = _u(170);
    QRadialGradient glow(c, r);
    glow.setColorAt(0, QColor(255, 183, 77, 70));
    glow.setColorAt(0.6, QColor(255, 167, 38, 25));
    glow.setColorAt(1, QColor(255, 167, 38, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, r, r * 0.7);
}

void IsoStallView::_draw_walk_button(QPainter& p, QSizeF size) {
    const QRectF r = _button_rect(size);
    // An empty rectangle means there is no button now.
    if (r.isEmpty()) return;
    const double rad = r.height() * 0.3;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    // From the bottom up: a soft shadow 3 pixels down, a dark edge 1.5 down, the face and a shine
    // on its upper part. The offsets make the button look raised.
    p.drawRoundedRect(r.translated(0, 3), rad, rad);
    p.setBrush(QColor("#e65100"));
    p.drawRoundedRect(r.translated(0, 1.5), rad, rad);
    p.setBrush(QColor("#ff9800"));
    p.drawRoundedRect(r, rad, rad);
    p.setBrush(QColor(255, 255, 255, 50));
    p.drawRoundedRect(QRectF(r.left() + 3, r.top() + 2, r.width() - 6, r.height() * 0.42), rad * 0.7, rad * 0.7);
    // Must stay the font that _button_rect() measures the label with, or the text no longer fits
    // its button.
    p.setFont(_font(true, r.height() * 0.42));
    p.setPen(QColor("#3e2218"));
    p.drawText(r, Qt::AlignCenter, QString::fromStdString(_stall->walk_button_label()));
}
