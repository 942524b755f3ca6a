#pragma once
// LineChartView: one line over the days, as the history screen draws it.
//
// A title, the highest and lowest value on the left, the first and last day below, a light grid,
// the line itself (with a dot per day while there are few enough to tell apart) and the marked
// point — the best day — with its label. It paints only when its data or size change, so a
// history of a thousand days costs one polyline when the screen opens and nothing afterwards.
// And that polyline is stroked ahead, on a worker, as soon as the chart knows its data and its
// size: the screen's three charts are drawn side by side while the rest of the screen is built,
// and the frame only copies their pictures.
// Drawn here rather than with Qt Charts: the chart view needs a QApplication and its module's
// first load took about 400 ms under Xvfb, against a target of 100 ms to the first frame.

#include <QColor>
#include <QImage>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <future>
#include <memory>
#include <utility>
#include <vector>

#include "capped_painted_item.h"

// The days and values of one chart, handed from the menu to the view as one shared object: a long
// history's thousand values then cross into QML and back as a single value, not as lists of a
// thousand numbers converted each way every time the screen opens.
struct ChartSeries {
    struct Data {
        std::vector<int> days;
        std::vector<double> points;
    };
    std::shared_ptr<const Data> data;

    static ChartSeries make(std::vector<int> days, std::vector<double> points);
};
Q_DECLARE_METATYPE(ChartSeries)

class LineChartView : public CappedPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE set_title NOTIFY changed)
    Q_PROPERTY(QVariantList days READ days WRITE set_days NOTIFY changed)
    Q_PROPERTY(QVariantList points READ points WRITE set_points NOTIFY changed)
    // days and points together, as a ChartSeries
    Q_PROPERTY(QVariant series READ series WRITE set_series NOTIFY changed)
    Q_PROPERTY(int mark READ mark WRITE set_mark NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE set_color NOTIFY changed)
    Q_PROPERTY(QString format READ format WRITE set_format NOTIFY changed)  // "rp", "percent" or "plain"
    Q_PROPERTY(double text_scale READ text_scale WRITE set_text_scale NOTIFY changed)
    Q_PROPERTY(QString font_family READ font_family WRITE set_font_family NOTIFY changed)

public:
    explicit LineChartView(QQuickItem* parent = nullptr);
    ~LineChartView() override;

    QString title() const { return _title; }
    QVariantList days() const;
    QVariantList points() const;
    QVariant series() const;
    int mark() const { return _mark; }
    QColor color() const { return _color; }
    QString format() const { return _format; }
    double text_scale() const { return _text_scale; }
    QString font_family() const { return _family; }
    void set_title(const QString& t);
    void set_days(const QVariantList& v);
    void set_points(const QVariantList& v);
    // A series of the same days and values as the chart has keeps its picture.
    void set_series(const QVariant& v);
    void set_mark(int m);
    void set_color(const QColor& c);
    void set_format(const QString& f);
    void set_text_scale(double s);
    void set_font_family(const QString& f);

    // The text a value is shown with on the axis and at the mark.
    QString value_text(double v) const;
    // Where a point lands inside the plot rectangle (for tests: the mark is drawn at the best day).
    QPointF point_at(int index) const;
    QRectF plot_rect() const;

    void paint(QPainter* p) override;

    // Pictures kept between opens of the screen, for tests: a chart drawn again with the same
    // data, look and size takes its picture from here.
    static size_t cached_pictures();
    static void clear_picture_cache();
    // For tests: how many pictures were drawn ahead on a worker and then shown, and how many
    // had to be drawn while the frame waited.
    static size_t pictures_drawn_ahead();
    static size_t pictures_drawn_in_frame();

    // What a drawing reads: a copy of the chart's data and look, so a worker can draw it while
    // the view goes on changing.
    struct Look {
        QString title, format, family, first_day, last_day;
        std::vector<int> days;
        std::vector<double> points;
        int mark = -1;
        QColor color;
        double text_scale = 1.0;
        QSizeF size;
    };

signals:
    void changed();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void _changed();
    std::pair<double, double> _range() const;  // the value axis: from 0 (or below) to the top
    Look _look() const;
    QString _picture_key(QSize device, const QTransform& t, double dpr) const;
    // Starts drawing the picture the next frame will ask for on a worker, unless it is kept or
    // already on its way. A hidden chart (a screen made ahead, its panel still finding its
    // width) waits until its size has been still a moment, so it draws one picture, not one
    // for every width it passes through.
    void _draw_ahead();
    void _draw_ahead_now();
    QTimer _settle;

    // The picture on its way: for which key and data.
    struct Ahead {
        QString key;
        std::vector<int> days;
        std::vector<double> points;
        std::shared_future<QImage> image;
    };
    std::unique_ptr<Ahead> _ahead;
    // every drawing started and not yet seen finished, the ones no longer wanted too: the view
    // waits for them when it goes, so none still draws when the window and its fonts are gone
    std::vector<std::shared_future<QImage>> _drawing;

    QString _title;
    std::vector<int> _days;
    std::vector<double> _points;
    int _mark = -1;
    QColor _color{0xff, 0xcc, 0x80};
    QString _format = QStringLiteral("plain");
    double _text_scale = 1.0;
    QString _family;
};
