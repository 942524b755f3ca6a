/*
 * Gives the drawn views their helpers for mixing colours, building curves as polygons, outlining
 * text and preparing icons. Text and icons are meant to be rendered once into images that carry a
 * device pixel ratio, by outlined_text_image and sized_icon, and then copied by blit. The side
 * given to sized_icon is in device pixels, while IconCache takes points and multiplies by the
 * ratio itself. Functions that set a pen, brush or font leave it set on the caller's painter.
 */
#include "paint_kit.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "game/palette.h"
#include "services/data.h"

namespace paint_kit {

const QColor TEXT(colors::TEXT);
const QColor ACCENT(colors::ACCENT);
const QColor GOOD(colors::GOOD);
const QColor GAUGE_OK(colors::GAUGE_OK);
const QColor GAUGE_LOW(colors::GAUGE_LOW);
const QColor WARNING(colors::WARNING);

// ---- colours

QColor mix(const QColor& a, const QColor& b, double t) {
    t = clamp(t, 0.0, 1.0);
    // The channels are mixed without premultiplying, so going toward a transparent black darkens
    // the colour as well as fading it.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// Black is given the colour's own alpha, so mix leaves the opacity as it was.
QColor darken(const QColor& c, double f) { return mix(c, QColor(0, 0, 0, c.alpha()), f); }

QColor lighten(const QColor& c, double f) { return mix(c, QColor(255, 255, 255, c.alpha()), f); }

QColor shade(const QColor& c, double f) {
    return QColor::fromRgbF(float(c.redF() * f), float(c.greenF() * f), float(c.blueF() * f), c.alphaF());
}

QColor with_alpha(QColor c, double a) {
    c.setAlphaF(float(clamp(a, 0.0, 1.0)));
    return c;
}

// ---- ellipses

QPolygonF ellipse(QPointF c, double rx, double ry, int n) {
    const double r = std::max(rx, ry);
    // A chord of an n-gon strays r * (1 - cos(PI / n)) from the circle; solved for a gap of 0.35
    // this gives n. A radius of 100 needs 38 points. Up to a radius of 20 the caller's n stands,
    // since 17 points would already do there.
    if (r > 20.0) n = std::max(n, int(std::ceil(PI / std::acos(1.0 - 0.35 / r))));
    QPolygonF poly;
    poly.reserve(n);
    for (int i = 0; i < n; ++i) {
        const double a = TAU * i / n;
        poly << QPointF(c.x() + rx * std::cos(a), c.y() + ry * std::sin(a));
    }
    return poly;
}

QPolygonF arc(QPointF c, double rx, double ry, double from, double span) {
    // A quarter turn gets 16 segments and so 17 points, both ends included. A negative span runs
    // the other way round, hence the absolute value.
    const int n = std::max(4, int(std::ceil(std::abs(span) / TAU * 64.0)));
    QPolygonF poly;
    poly.reserve(n + 1);
    for (int i = 0; i <= n; ++i) {
        const double a = from + span * i / n;
        poly << QPointF(c.x() + rx * std::cos(a), c.y() + ry * std::sin(a));
    }
    return poly;
}

void fill_ellipse(QPainter& p, QPointF c, double rx, double ry, const QColor& col, int n) {
    // The upper limit is the size of the array below, and fewer than three points would enclose no
    // area.
    n = std::clamp(n, 3, 64);
    QPointF pts[64];
    for (int i = 0; i < n; ++i) {
        const double a = 2 * PI * i / n;
        pts[i] = c + QPointF(std::cos(a) * rx, std::sin(a) * ry);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawPolygon(pts, n);
}

// ---- texts

void outlined_text(QPainter& p, const QFont& font, const QStringList& lines, QPointF origin, double line_h,
                   double outline, const QColor& dark, const QColor& color) {
    p.setFont(font);
    if (dark.alpha() > 0) {
        p.setPen(dark);
        for (int d = 0; d < 8; ++d) {
            const double a = TAU * d / 8.0;
            const QPointF off(outline * std::cos(a), outline * std::sin(a));
            for (int i = 0; i < lines.size(); ++i) p.drawText(origin + off + QPointF(0, i * line_h), lines[i]);
        }
    }
    // The text goes on after the outlines of all the lines, so the outline of one line cannot
    // cover the letters of its neighbour.
    p.setPen(color);
    for (int i = 0; i < lines.size(); ++i) p.drawText(origin + QPointF(0, i * line_h), lines[i]);
}

QImage outlined_text_image(const QString& text, const QFont& font, const QColor& color, int max_width, int max_lines,
                           qreal dpr) {
    const QFontMetricsF fm(font);
    QStringList lines;
    {
        QTextLayout layout(text, font);
        layout.beginLayout();
        while (true) {
            QTextLine line = layout.createLine();
            if (!line.isValid()) break;
            line.setLineWidth(max_width);
            // The last line allowed takes all the remaining text, not just what the layout would
            // put on it, so that elidedText can tell whether something has to be cut.
            if (int(lines.size()) == max_lines - 1) {
                lines << fm.elidedText(text.mid(line.textStart()).trimmed(), Qt::ElideRight, max_width);
                break;
            }
            lines << text.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    if (lines.isEmpty()) lines << QString();
    // A ninth of the font's pixel size: 27 pixels give an outline of 3, and anything under 13.5
    // gets the minimum of 1.5.
    const double outline = std::max(1.5, font.pixelSize() / 9.0);
    double wmax = 0;
    for (const QString& l : lines) wmax = std::max(wmax, fm.horizontalAdvance(l));
    const double line_h = fm.height();
    // The outline needs room on both sides, and one more point is spare at the left and right; the
    // origin passed to outlined_text below matches this margin.
    const QSizeF size(wmax + 2 * outline + 2, line_h * lines.size() + 2 * outline);
    QImage img((size * dpr).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    QPainter p(&img);
    draw_in_points(p);
    p.setRenderHint(QPainter::Antialiasing);
    outlined_text(p, font, lines, QPointF(outline + 1, outline + fm.ascent()), line_h, outline,
                  QColor(0x12, 0x08, 0x05, color.lightness() > 100 ? 210 : 0), color);
    return img;
}

void shadowed_text(QPainter& p, const QRectF& r, int flags, const QString& text, const QColor& color) {
    p.setPen(QColor(0, 0, 0, 160));
    p.drawText(r.translated(1.5, 1.5), flags, text);
    p.setPen(color);
    p.drawText(r, flags, text);
}

// ---- images

void draw_in_points(QPainter& p) {
    if (!p.device()) return;
    const qreal want = p.device()->devicePixelRatio();
    // The scale already in force is divided out, so a second call changes nothing. A scale set by
    // the caller would be cancelled too, so this has to come before any other scaling.
    const qreal have = p.deviceTransform().m11();
    if (want > 0.0 && have > 0.0 && std::abs(want - have) > 1e-9) p.scale(want / have, want / have);
}

void blit(QPainter& p, const QImage& img, QPointF centre) {
    if (img.isNull()) return;
    const qreal dpr = img.devicePixelRatio();
    // The top left corner is rounded in device pixels and turned back into points. An image 31
    // pixels wide at ratio 2, centred at 10, would start at 2.25, which is pixel 4.5; it starts at
    // pixel 5, or 2.5.
    const QPointF top(std::round((centre.x() - img.width() / (2.0 * dpr)) * dpr) / dpr,
                      std::round((centre.y() - img.height() / (2.0 * dpr)) * dpr) / dpr);
    p.drawImage(top, img);
}

QImage sized_icon(Data* data, const std::string& id, int side, qreal dpr) {
    if (side <= 0 || !Data::safe_id(id)) return {};
    const QImage src = data ? data->icon(id) : Data::builtin_icon(id);
    if (src.isNull()) return {};
    QImage scaled = src.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    scaled.setDevicePixelRatio(dpr);
    return scaled;
}

QFont catalog_font(Data* data, bool heading, int pixel_size) {
    QFont f;
    if (data) {
        f = heading ? data->heading_font() : data->body_font();
    } else {
        f.setFamilies({QStringLiteral("Nunito"), QFont().defaultFamily()});
        f.setWeight(heading ? QFont::ExtraBold : QFont::DemiBold);
    }
    f.setPixelSize(std::max(6, pixel_size));
    return f;
}

const QImage& IconCache::get(Data* data, const std::string& id, int pixels, qreal dpr) {
    // A lasting null image, because the function returns a reference.
    static const QImage none;
    if (id.empty() || pixels <= 0 || !Data::safe_id(id)) return none;
    // The catalog is not part of the key, so icons of an earlier one are still handed out until
    // clear is called.
    const auto key = std::make_tuple(id, pixels, dpr);
    auto it = _icons.find(key);
    if (it != _icons.end()) return it->second;
    // A null result is stored as well, so an id without a picture is looked up only once per size
    // and ratio. 24 points at ratio 1.5 ask for a side of 36.
    return _icons.emplace(key, sized_icon(data, id, std::max(1, int(std::lround(pixels * dpr))), dpr)).first->second;
}

}  // namespace paint_kit
