#include "line_chart_view.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <deque>

#include "core/util.h"
#include "services/i18n.h"

ChartSeries ChartSeries::make(std::vector<int> days, std::vector<double> points) {
    for (double& x : points)
        if (!std::isfinite(x)) x = 0.0;
    return {std::make_shared<const Data>(Data{std::move(days), std::move(points)})};
}

namespace {
// The last few charts' pictures. Leaving the history screen and opening it again makes new views
// of the same three charts; their pictures are found here rather than stroked again.
struct Picture {
    QString key;  // everything but the data that shapes the picture
    std::vector<int> days;
    std::vector<double> points;
    QImage image;
};
constexpr size_t KEPT_PICTURES = 9;  // three charts, a few ranges
std::deque<Picture>& pictures() {
    static std::deque<Picture> kept;
    return kept;
}
}  // namespace

size_t LineChartView::cached_pictures() { return pictures().size(); }
void LineChartView::clear_picture_cache() { pictures().clear(); }

LineChartView::LineChartView(QQuickItem* parent) : CappedPaintedItem(parent) {
    setAntialiasing(true);
    setOpaquePainting(false);
}

QVariantList LineChartView::days() const {
    QVariantList out;
    for (int d : _days) out << d;
    return out;
}

QVariantList LineChartView::points() const {
    QVariantList out;
    for (double v : _points) out << v;
    return out;
}

QVariant LineChartView::series() const { return QVariant::fromValue(ChartSeries::make(_days, _points)); }

void LineChartView::set_series(const QVariant& v) {
    const ChartSeries s = v.value<ChartSeries>();
    static const ChartSeries::Data none;
    const ChartSeries::Data& d = s.data ? *s.data : none;
    if (d.days == _days && d.points == _points) return;
    _days = d.days;
    _points = d.points;
    _changed();
}

void LineChartView::_changed() {
    emit changed();
    update();
}

void LineChartView::set_title(const QString& t) {
    if (t == _title) return;
    _title = t;
    _changed();
}

void LineChartView::set_days(const QVariantList& v) {
    _days.clear();
    _days.reserve(size_t(v.size()));
    for (const QVariant& d : v) _days.push_back(d.toInt());
    _changed();
}

void LineChartView::set_points(const QVariantList& v) {
    _points.clear();
    _points.reserve(size_t(v.size()));
    for (const QVariant& d : v) {
        const double x = d.toDouble();
        _points.push_back(std::isfinite(x) ? x : 0.0);
    }
    _changed();
}

void LineChartView::set_mark(int m) {
    if (m == _mark) return;
    _mark = m;
    _changed();
}

void LineChartView::set_color(const QColor& c) {
    if (c == _color) return;
    _color = c;
    _changed();
}

void LineChartView::set_format(const QString& f) {
    if (f == _format) return;
    _format = f;
    _changed();
}

void LineChartView::set_text_scale(double s) {
    if (s == _text_scale || !(s > 0)) return;
    _text_scale = s;
    _changed();
}

void LineChartView::set_font_family(const QString& f) {
    if (f == _family) return;
    _family = f;
    _changed();
}

QString LineChartView::value_text(double v) const {
    if (_format == QLatin1String("rp")) return QString::fromStdString(Util::rp(int64_t(std::llround(v))));
    if (_format == QLatin1String("percent")) return QStringLiteral("%1%").arg(std::llround(v));
    return QString::number(std::llround(v));
}

QRectF LineChartView::plot_rect() const {
    const double k = _text_scale;
    const double left = 150 * k, top = 44 * k, bottom = 34 * k;
    return QRectF(left, top, std::max(1.0, width() - left - 20), std::max(1.0, height() - top - bottom));
}

std::pair<double, double> LineChartView::_range() const {
    if (_points.empty()) return {0.0, 1.0};
    const auto [lo_it, hi_it] = std::minmax_element(_points.begin(), _points.end());
    const double lo = std::min(0.0, *lo_it);
    return {lo, std::max(*hi_it, lo + 1.0)};
}

QPointF LineChartView::_place(const QRectF& r, std::pair<double, double> range, size_t index) const {
    const double n = double(_points.size());
    const double x = n > 1 ? r.left() + r.width() * double(index) / (n - 1) : r.center().x();
    const double y = r.bottom() - r.height() * (_points[index] - range.first) / (range.second - range.first);
    return {x, y};
}

QPointF LineChartView::point_at(int index) const {
    const QRectF r = plot_rect();
    if (_points.empty() || index < 0 || size_t(index) >= _points.size()) return r.center();
    return _place(r, _range(), size_t(index));
}

QString LineChartView::_picture_key(QSize device, const QTransform& t) const {
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7x%8|%9x%10|%11,%12,%13,%14,%15,%16")
        .arg(_title, _format, _family, _color.name(QColor::HexArgb))
        .arg(_mark)
        .arg(_text_scale, 0, 'g', 17)
        .arg(width(), 0, 'g', 17)
        .arg(height(), 0, 'g', 17)
        .arg(device.width())
        .arg(device.height())
        .arg(t.m11(), 0, 'g', 17)
        .arg(t.m12(), 0, 'g', 17)
        .arg(t.m21(), 0, 'g', 17)
        .arg(t.m22(), 0, 'g', 17)
        .arg(t.dx(), 0, 'g', 17)
        .arg(t.dy(), 0, 'g', 17);
}

void LineChartView::paint(QPainter* p) {
    // The chart is drawn once into a picture of the backing texture's pixels, kept for the next
    // view of the same chart; painting is then one copy of that picture.
    QPaintDevice* dev = p->device();
    if (!dev || dev->width() <= 0 || dev->height() <= 0) return _draw(p);
    const QSize size(dev->width(), dev->height());
    const QTransform t = p->worldTransform();
    const double dpr = dev->devicePixelRatioF();
    const QString key = _picture_key(size, t) + QString::number(dpr, 'g', 17);
    auto& kept = pictures();
    auto hit = std::find_if(kept.begin(), kept.end(), [&](const Picture& pic) {
        return pic.key == key && pic.points == _points && pic.days == _days;
    });
    if (hit == kept.end()) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);  // as the texture: its painter scales alike
        image.fill(Qt::transparent);
        {
            QPainter q(&image);
            q.setWorldTransform(t);
            _draw(&q);
        }
        if (kept.size() >= KEPT_PICTURES) kept.pop_back();
        kept.push_front(Picture{key, _days, _points, std::move(image)});
        hit = kept.begin();
    }
    p->save();
    p->resetTransform();
    p->drawImage(QPoint(0, 0), hit->image);
    p->restore();
}

void LineChartView::_draw(QPainter* p) const {
    p->setRenderHint(QPainter::Antialiasing);
    const double k = _text_scale;
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(0x3e, 0x27, 0x23));
    p->drawRoundedRect(QRectF(0, 0, width(), height()), 14, 14);

    QFont title_font(_family);
    title_font.setPixelSize(std::max(1, int(std::lround(24 * k))));
    title_font.setWeight(QFont::ExtraBold);
    QFont small(_family);
    small.setPixelSize(std::max(1, int(std::lround(18 * k))));
    small.setWeight(QFont::DemiBold);

    p->setFont(title_font);
    p->setPen(_color);
    p->drawText(QRectF(16, 6 * k, width() - 32, 34 * k), Qt::AlignLeft | Qt::AlignVCenter, _title);

    const QRectF r = plot_rect();
    p->setFont(small);
    const QColor faint(0xff, 0xf3, 0xe0, 60), label(0xd7, 0xcc, 0xc8);
    p->setPen(QPen(faint, 1));
    for (int i = 0; i <= 3; ++i) p->drawLine(QPointF(r.left(), r.top() + r.height() * i / 3), QPointF(r.right(), r.top() + r.height() * i / 3));
    if (_points.empty()) return;

    // the range once for the whole line: a long history has a thousand points
    const std::pair<double, double> range = _range();
    const auto [lo, hi] = range;
    p->setPen(label);
    p->drawText(QRectF(8, r.top() - 12 * k, r.left() - 18, 24 * k), Qt::AlignRight | Qt::AlignVCenter, value_text(hi));
    p->drawText(QRectF(8, r.bottom() - 12 * k, r.left() - 18, 24 * k), Qt::AlignRight | Qt::AlignVCenter, value_text(lo));
    if (!_days.empty()) {
        const QRectF below(r.left(), r.bottom() + 4, r.width(), 28 * k);
        p->drawText(below, Qt::AlignLeft | Qt::AlignVCenter, i18n::qtr_fmt("Hari %d", _days.front()));
        if (_days.size() > 1) p->drawText(below, Qt::AlignRight | Qt::AlignVCenter, i18n::qtr_fmt("Hari %d", _days.back()));
    }

    QPolygonF line;
    line.reserve(qsizetype(_points.size()));
    for (size_t i = 0; i < _points.size(); ++i) line << _place(r, range, i);
    p->setBrush(Qt::NoBrush);
    // bevelled joins: at three pixels they look as round ones, and a long history strokes its
    // thousand corners without an arc at each
    p->setPen(QPen(_color, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    p->drawPolyline(line);
    if (_points.size() <= 60) {
        p->setPen(Qt::NoPen);
        p->setBrush(_color);
        for (const QPointF& pt : line) p->drawEllipse(pt, 4.0, 4.0);
    }

    if (_mark >= 0 && size_t(_mark) < _points.size()) {
        const QPointF m = line[qsizetype(_mark)];
        p->setPen(QPen(QColor(0x2b, 0x1a, 0x14), 3));
        p->setBrush(QColor(0xff, 0xd5, 0x4f));
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 5, rad = (i % 2 ? 6.0 : 14.0);
            star << m + QPointF(rad * std::cos(a), rad * std::sin(a));
        }
        p->drawPolygon(star);
        const QString text = value_text(_points[size_t(_mark)]);
        const QFontMetricsF fm(small);
        const double w = fm.horizontalAdvance(text) + 16, h = fm.height() + 6;
        QRectF box(m.x() - w / 2, m.y() - 22 - h, w, h);
        if (box.top() < 0) box.moveTop(m.y() + 18);
        box.moveLeft(std::clamp(box.left(), 2.0, std::max(2.0, width() - w - 2)));
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(0x2b, 0x1a, 0x14, 220));
        p->drawRoundedRect(box, 8, 8);
        p->setPen(QColor(0xff, 0xe0, 0x82));
        p->drawText(box, Qt::AlignCenter, text);
    }
}
