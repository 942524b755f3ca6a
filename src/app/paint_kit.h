#pragma once
// paint_kit: what the drawn views (the wok, the stall picture) draw with.
//
// Colour arithmetic, ellipses and elliptical arcs as polygons, texts with a dark outline or a
// drop shadow, whole-pixel copies of cached images, and the palette's colours (game/palette.h)
// as QColors. Every function is plain: no state, nothing cached here; the views keep their own
// caches, their icons in an IconCache each.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <map>
#include <string>
#include <tuple>

class Data;
class QPainter;

namespace paint_kit {

inline constexpr double PI = 3.14159265358979323846;
inline constexpr double TAU = 2.0 * PI;

// ---- the palette as colours
extern const QColor TEXT, ACCENT, GOOD, GAUGE_OK, GAUGE_LOW, WARNING;

// ---- numbers
inline double clamp(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline double smoothstep(double t) {
    t = clamp(t, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// ---- colours
QColor mix(const QColor& a, const QColor& b, double t);  // a toward b by t in [0, 1], alpha too
QColor darken(const QColor& c, double f);   // toward black by f (0.25: a quarter darker)
QColor lighten(const QColor& c, double f);  // toward white by f
QColor shade(const QColor& c, double f);    // red, green and blue times f (above 1: brighter)
QColor with_alpha(QColor c, double a);      // the colour at opacity a in [0, 1]

// ---- ellipses
// An ellipse as a polygon of n points, more for a big one, so that no corner ever shows (at most
// a third of a pixel off the true curve).
QPolygonF ellipse(QPointF c, double rx, double ry, int n = 28);
// An elliptical arc from angle `from` over `span` radians: one segment per 1/64 turn, at least four.
QPolygonF arc(QPointF c, double rx, double ry, double from, double span);
// A small filled ellipse without an outline: n points (at most 64), made on the stack.
void fill_ellipse(QPainter& p, QPointF c, double rx, double ry, const QColor& col, int n = 20);

// ---- texts
// Lines of text from origin (the first line's baseline), line_h apart, with a dark outline of
// the given width: the text in dark pushed round in eight directions, then the text itself
// (glyphs come from the font cache; a stroked path of the text costs ten times more). A
// transparent dark colour draws no outline.
void outlined_text(QPainter& p, const QFont& font, const QStringList& lines, QPointF origin, double line_h,
                   double outline, const QColor& dark, const QColor& color);
// A text laid out into at most max_lines lines of max_width pixels (the last one cut with an
// ellipsis) and drawn with its outline into an image of device pixel ratio dpr. The outline is
// dark for a light colour and left out for a dark one.
QImage outlined_text_image(const QString& text, const QFont& font, const QColor& color, int max_width, int max_lines,
                           qreal dpr);
// The catalog's heading or body font at a pixel size (never under six); without a catalog, Nunito
// (else the platform's font), extra bold for a heading and demibold for the body.
QFont catalog_font(Data* data, bool heading, int pixel_size);
// A text in a rectangle with a soft dark shadow 1.5 pixels down and right.
void shadowed_text(QPainter& p, const QRectF& r, int flags, const QString& text, const QColor& color);

// ---- images
// Makes a painter on an image (or any device) draw in points at the device's pixel ratio. QPainter
// does so by itself only for ratios above 1; a backing texture smaller than its item (an item
// shown scaled down) has a ratio below 1, and so have the caches drawn for it.
void draw_in_points(QPainter& p);
// An image copied as it is, centred at centre, on whole device pixels: never filtered.
void blit(QPainter& p, const QImage& img, QPointF centre);
// A catalog icon scaled to fit side × side device pixels (its shape kept), premultiplied and of
// pixel ratio dpr, ready to blit; null for an id with no picture. The picture comes from the
// catalog (Data::icon, its checked ids) or, without one, the built-in pictures by the same rule.
// The views keep the results in caches of their own, by id and size.
QImage sized_icon(Data* data, const std::string& id, int side, qreal dpr);

// A view's icons, each scaled once (sized_icon) for its size in points and the pixel ratio it is
// drawn at. The view clears it when the catalog or its own size changes; an image handed out
// stays valid until then.
class IconCache {
public:
    // The icon fitted to pixels × pixels points at pixel ratio dpr (its side in device pixels
    // rounded, at least one); the null image for no id, no size or no picture.
    const QImage& get(Data* data, const std::string& id, int pixels, qreal dpr);
    void clear() { _icons.clear(); }

private:
    std::map<std::tuple<std::string, int, qreal>, QImage> _icons;  // (id, points, ratio) -> icon
};

}  // namespace paint_kit
