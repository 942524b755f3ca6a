#include "line_chart_view.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <QQuickWindow>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <deque>
#include <mutex>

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
// Kept on the scene graph's thread (while the window's thread waits for it) and looked at on the
// window's thread before a picture is drawn ahead: guarded.
std::mutex kept_lock;
std::deque<Picture>& pictures() {
    static std::deque<Picture> kept;
    return kept;
}
bool is_kept(const QString& key, const std::vector<int>& days, const std::vector<double>& points) {
    std::lock_guard lock(kept_lock);
    return std::any_of(pictures().begin(), pictures().end(), [&](const Picture& pic) {
        return pic.key == key && pic.points == points && pic.days == days;
    });
}
std::atomic<size_t> drawn_ahead{0}, drawn_in_frame{0};

QString value_text(const QString& format, double v) {
    if (format == QLatin1String("rp")) return QString::fromStdString(Util::rp(int64_t(std::llround(v))));
    if (format == QLatin1String("percent")) return QStringLiteral("%1%").arg(std::llround(v));
    return QString::number(std::llround(v));
}

QRectF plot_rect(const LineChartView::Look& look) {
    const double k = look.text_scale;
    const double left = 150 * k, top = 44 * k, bottom = 34 * k;
    return QRectF(left, top, std::max(1.0, look.size.width() - left - 20),
                  std::max(1.0, look.size.height() - top - bottom));
}

// the value axis: from 0 (or below) to the top
std::pair<double, double> value_range(const std::vector<double>& points) {
    if (points.empty()) return {0.0, 1.0};
    const auto [lo_it, hi_it] = std::minmax_element(points.begin(), points.end());
    const double lo = std::min(0.0, *lo_it);
    return {lo, std::max(*hi_it, lo + 1.0)};
}

QPointF place(const QRectF& r, std::pair<double, double> range, const std::vector<double>& points, size_t index) {
    const double n = double(points.size());
    const double x = n > 1 ? r.left() + r.width() * double(index) / (n - 1) : r.center().x();
    const double y = r.bottom() - r.height() * (points[index] - range.first) / (range.second - range.first);
    return {x, y};
}

void draw(QPainter* p, const LineChartView::Look& look) {
    const double width = look.size.width(), height = look.size.height();
    p->setRenderHint(QPainter::Antialiasing);
    const double k = look.text_scale;
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(0x3e, 0x27, 0x23));
    p->drawRoundedRect(QRectF(0, 0, width, height), 14, 14);

    QFont title_font(look.family);
    title_font.setPixelSize(std::max(1, int(std::lround(24 * k))));
    title_font.setWeight(QFont::ExtraBold);
    QFont small(look.family);
    small.setPixelSize(std::max(1, int(std::lround(18 * k))));
    small.setWeight(QFont::DemiBold);

    p->setFont(title_font);
    p->setPen(look.color);
    p->drawText(QRectF(16, 6 * k, width - 32, 34 * k), Qt::AlignLeft | Qt::AlignVCenter, look.title);

    const QRectF r = plot_rect(look);
    p->setFont(small);
    const QColor faint(0xff, 0xf3, 0xe0, 60), label(0xd7, 0xcc, 0xc8);
    p->setPen(QPen(faint, 1));
    for (int i = 0; i <= 3; ++i) p->drawLine(QPointF(r.left(), r.top() + r.height() * i / 3), QPointF(r.right(), r.top() + r.height() * i / 3));
    const std::vector<double>& points = look.points;
    if (points.empty()) return;

    // the range once for the whole line: a long history has a thousand points
    const std::pair<double, double> range = value_range(points);
    const auto [lo, hi] = range;
    p->setPen(label);
    p->drawText(QRectF(8, r.top() - 12 * k, r.left() - 18, 24 * k), Qt::AlignRight | Qt::AlignVCenter, value_text(look.format, hi));
    p->drawText(QRectF(8, r.bottom() - 12 * k, r.left() - 18, 24 * k), Qt::AlignRight | Qt::AlignVCenter, value_text(look.format, lo));
    if (!look.days.empty()) {
        const QRectF below(r.left(), r.bottom() + 4, r.width(), 28 * k);
        p->drawText(below, Qt::AlignLeft | Qt::AlignVCenter, look.first_day);
        if (look.days.size() > 1) p->drawText(below, Qt::AlignRight | Qt::AlignVCenter, look.last_day);
    }

    QPolygonF line;
    line.reserve(qsizetype(points.size()));
    for (size_t i = 0; i < points.size(); ++i) line << place(r, range, points, i);
    p->setBrush(Qt::NoBrush);
    // bevelled joins: at three pixels they look as round ones, and a long history strokes its
    // thousand corners without an arc at each
    p->setPen(QPen(look.color, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    p->drawPolyline(line);
    if (points.size() <= 60) {
        p->setPen(Qt::NoPen);
        p->setBrush(look.color);
        for (const QPointF& pt : line) p->drawEllipse(pt, 4.0, 4.0);
    }

    if (look.mark >= 0 && size_t(look.mark) < points.size()) {
        const QPointF m = line[qsizetype(look.mark)];
        p->setPen(QPen(QColor(0x2b, 0x1a, 0x14), 3));
        p->setBrush(QColor(0xff, 0xd5, 0x4f));
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 5, rad = (i % 2 ? 6.0 : 14.0);
            star << m + QPointF(rad * std::cos(a), rad * std::sin(a));
        }
        p->drawPolygon(star);
        const QString text = value_text(look.format, points[size_t(look.mark)]);
        const QFontMetricsF fm(small);
        const double w = fm.horizontalAdvance(text) + 16, h = fm.height() + 6;
        QRectF box(m.x() - w / 2, m.y() - 22 - h, w, h);
        if (box.top() < 0) box.moveTop(m.y() + 18);
        box.moveLeft(std::clamp(box.left(), 2.0, std::max(2.0, width - w - 2)));
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(0x2b, 0x1a, 0x14, 220));
        p->drawRoundedRect(box, 8, 8);
        p->setPen(QColor(0xff, 0xe0, 0x82));
        p->drawText(box, Qt::AlignCenter, text);
    }
}

// The chart's picture on a device of `device` pixels (of ratio dpr) seen through t.
QImage draw_picture(const LineChartView::Look& look, QSize device, const QTransform& t, double dpr) {
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);  // as the texture: its painter scales alike
    image.fill(Qt::transparent);
    QPainter q(&image);
    q.setWorldTransform(t);
    draw(&q, look);
    return image;
}
}  // namespace

size_t LineChartView::cached_pictures() {
    std::lock_guard lock(kept_lock);
    return pictures().size();
}
void LineChartView::clear_picture_cache() {
    std::lock_guard lock(kept_lock);
    pictures().clear();
}
size_t LineChartView::pictures_drawn_ahead() { return drawn_ahead; }
size_t LineChartView::pictures_drawn_in_frame() { return drawn_in_frame; }

LineChartView::LineChartView(QQuickItem* parent) : CappedPaintedItem(parent) {
    setAntialiasing(true);
    setOpaquePainting(false);
    // the texture's size follows the chart's on screen: a new one is painted anew
    connect(this, &QQuickPaintedItem::textureSizeChanged, this, &LineChartView::_draw_ahead);
    _settle.setSingleShot(true);
    _settle.setInterval(40);
    connect(&_settle, &QTimer::timeout, this, &LineChartView::_draw_ahead_now);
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
    _draw_ahead();
}

LineChartView::~LineChartView() {
    for (const auto& d : _drawing) d.wait();
}

void LineChartView::componentComplete() {
    CappedPaintedItem::componentComplete();
    _draw_ahead();
}

void LineChartView::itemChange(ItemChange change, const ItemChangeData& value) {
    CappedPaintedItem::itemChange(change, value);
    // shown in a window (or again): its picture can be drawn now
    if ((change == ItemSceneChange && value.window) || (change == ItemVisibleHasChanged && value.boolValue))
        _draw_ahead();
}

void LineChartView::geometryChange(const QRectF& now, const QRectF& before) {
    CappedPaintedItem::geometryChange(now, before);
    if (now.size() != before.size()) _draw_ahead();
}

LineChartView::Look LineChartView::_look() const {
    Look l{_title, _format, _family, {}, {}, _days, _points, _mark, _color, _text_scale, size()};
    if (!_days.empty()) {
        l.first_day = i18n::qtr_fmt("Hari %d", _days.front());
        l.last_day = i18n::qtr_fmt("Hari %d", _days.back());
    }
    return l;
}

void LineChartView::_draw_ahead() {
    // hidden too: a screen made ahead has its pictures ready when it is shown
    if (!isComponentComplete() || !window()) return;
    if (!isVisible()) {
        _settle.start();
        return;
    }
    _settle.stop();
    _draw_ahead_now();
}

void LineChartView::_draw_ahead_now() {
    if (!isComponentComplete() || !window()) return;
    const QSize device = textureSize();
    const int w = qRound(width()), h = qRound(height());
    if (device.isEmpty() || w <= 0 || h <= 0) return;
    // as the scene graph paints a texture of another size than the item: scaled to fill it
    const QTransform t = QTransform::fromScale(double(device.width()) / w, double(device.height()) / h);
    const QString key = _picture_key(device, t, 1.0);
    if (_ahead && _ahead->key == key && _ahead->days == _days && _ahead->points == _points) return;
    _ahead.reset();
    if (is_kept(key, _days, _points)) return;
    auto promise = std::make_shared<std::promise<QImage>>();
    _ahead = std::make_unique<Ahead>(Ahead{key, _days, _points, promise->get_future().share()});
    std::erase_if(_drawing, [](const std::shared_future<QImage>& d) {
        return d.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    _drawing.push_back(_ahead->image);
    QThreadPool::globalInstance()->start([promise, look = _look(), device, t] {
        promise->set_value(draw_picture(look, device, t, 1.0));
    });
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

QString LineChartView::value_text(double v) const { return ::value_text(_format, v); }

QRectF LineChartView::plot_rect() const { return ::plot_rect(_look()); }

std::pair<double, double> LineChartView::_range() const { return value_range(_points); }

QPointF LineChartView::point_at(int index) const {
    const QRectF r = plot_rect();
    if (_points.empty() || index < 0 || size_t(index) >= _points.size()) return r.center();
    return place(r, _range(), _points, size_t(index));
}

QString LineChartView::_picture_key(QSize device, const QTransform& t, double dpr) const {
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7x%8|%9x%10|%11,%12,%13,%14,%15,%16|")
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
        .arg(t.dy(), 0, 'g', 17) +
           QString::number(dpr, 'g', 17) + i18n::qtr("Hari %d");  // the day's word follows the language
}

void LineChartView::paint(QPainter* p) {
    // The chart is drawn once into a picture of the backing texture's pixels, kept for the next
    // view of the same chart; painting is then one copy of that picture. It has mostly been drawn
    // ahead already: the frame then waits for it rather than drawing it. A hidden chart (its
    // screen made ahead) draws nothing here: its picture is drawn ahead once its size is still,
    // and it paints when shown.
    if (!isVisible()) return;
    QPaintDevice* dev = p->device();
    if (!dev || dev->width() <= 0 || dev->height() <= 0) return draw(p, _look());
    const QSize size(dev->width(), dev->height());
    const QTransform t = p->worldTransform();
    const double dpr = dev->devicePixelRatioF();
    const QString key = _picture_key(size, t, dpr);
    QImage image;
    {
        std::lock_guard lock(kept_lock);
        auto& kept = pictures();
        auto hit = std::find_if(kept.begin(), kept.end(), [&](const Picture& pic) {
            return pic.key == key && pic.points == _points && pic.days == _days;
        });
        if (hit != kept.end()) image = hit->image;
    }
    if (image.isNull()) {
        if (_ahead && _ahead->key == key && _ahead->days == _days && _ahead->points == _points) {
            image = _ahead->image.get();
            ++drawn_ahead;
        } else {
            image = draw_picture(_look(), size, t, dpr);
            ++drawn_in_frame;
        }
        std::lock_guard lock(kept_lock);
        auto& kept = pictures();
        if (kept.size() >= KEPT_PICTURES) kept.pop_back();
        kept.push_front(Picture{key, _days, _points, image});
    }
    _ahead.reset();
    p->save();
    p->resetTransform();
    p->drawImage(QPoint(0, 0), image);
    p->restore();
}
