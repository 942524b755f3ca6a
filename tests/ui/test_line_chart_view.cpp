// The history screen's line chart: its days and values arrive as one series, and a chart drawn
// again with the same data, look and size copies its kept picture — which must be the picture a
// fresh drawing makes, and never the picture of a chart that differs in anything shown.
#include <QPainter>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "line_chart_view.h"
#include "ui_support.h"

namespace {

constexpr QSizeF CHART_SIZE(900, 230);

std::vector<int> day_numbers(int n) {
    std::vector<int> d;
    for (int i = 1; i <= n; ++i) d.push_back(i);
    return d;
}

std::vector<double> wave(int n) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(100'000 + 40'000 * std::sin(i * 0.07) + (i * 7919) % 9000);
    return v;
}

std::unique_ptr<LineChartView> chart(int n = 1000) {
    auto c = std::make_unique<LineChartView>();
    c->setSize(CHART_SIZE);
    c->set_title(QStringLiteral("Pendapatan"));
    c->set_format(QStringLiteral("rp"));
    c->set_series(QVariant::fromValue(ChartSeries::make(day_numbers(n), wave(n))));
    c->set_mark(n / 3);
    return c;
}

// Paints the view into an image of its size, as the scene graph would, on a scale of `scale`
// backing pixels per item pixel.
QImage paint(LineChartView& c, double scale = 1.0) {
    const QSize px = (c.size() * scale).toSize();
    QImage img(px, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.scale(scale, scale);
    c.paint(&p);
    return img;
}

}  // namespace

class TestLineChartView : public QObject {
    Q_OBJECT

private slots:
    void init() { LineChartView::clear_picture_cache(); }

    void a_series_sets_days_and_values_and_an_equal_one_changes_nothing() {
        auto c = chart(5);
        QCOMPARE(c->days(), (QVariantList{1, 2, 3, 4, 5}));
        QCOMPARE(c->points().size(), 5);
        QSignalSpy changed(c.get(), &LineChartView::changed);
        c->set_series(QVariant::fromValue(ChartSeries::make(day_numbers(5), wave(5))));
        QCOMPARE(changed.count(), 0);
        std::vector<double> odd = wave(5);
        odd[2] = std::numeric_limits<double>::quiet_NaN();
        c->set_series(QVariant::fromValue(ChartSeries::make(day_numbers(5), odd)));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(c->points()[2].toDouble(), 0.0);  // a value that is not a number lies on the floor
        c->set_series(QVariant());                   // no series: an empty chart
        QCOMPARE(changed.count(), 2);
        QVERIFY(c->days().isEmpty() && c->points().isEmpty());
        QVERIFY(!paint(*c).isNull());
    }

    void a_kept_picture_is_the_fresh_drawing() {
        for (double scale : {1.0, 0.5, 2.0}) {
            LineChartView::clear_picture_cache();
            auto first = chart();
            const QImage fresh = paint(*first, scale);
            QCOMPARE(LineChartView::cached_pictures(), size_t(1));
            auto again = chart();  // the screen opened once more: a new view of the same chart
            QCOMPARE(paint(*again, scale), fresh);
            QCOMPARE(LineChartView::cached_pictures(), size_t(1));
        }
    }

    // In a window the chart is stroked on a worker before its frame; the frame shows that picture
    // (drawing none of its own), and it is the picture a fresh drawing of the same pixels makes.
    void a_picture_drawn_ahead_is_shown_and_is_the_fresh_drawing() {
        for (double scale : {1.0, 0.5}) {
            LineChartView::clear_picture_cache();
            QQuickWindow window;
            window.resize(1000, 300);
            auto shown = chart();
            shown->setScale(scale);
            shown->setTransformOrigin(QQuickItem::TopLeft);
            const size_t ahead = LineChartView::pictures_drawn_ahead(), in_frame = LineChartView::pictures_drawn_in_frame();
            shown->setParentItem(window.contentItem());
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTRY_COMPARE_WITH_TIMEOUT(LineChartView::cached_pictures(), size_t(1), 10000);
            QCOMPARE(LineChartView::pictures_drawn_ahead(), ahead + 1);
            QCOMPARE(LineChartView::pictures_drawn_in_frame(), in_frame);
            // the kept picture is the one drawn ahead: a chart of the same pixels copies it
            auto again = chart();
            const QImage kept = paint(*again, scale);
            QCOMPARE(LineChartView::pictures_drawn_in_frame(), in_frame);
            LineChartView::clear_picture_cache();
            QCOMPARE(kept, paint(*again, scale));
            // a chart changed after its picture was started shows the change, not that picture
            std::vector<double> v = wave(1000);
            v[10] += 50'000;
            shown->set_series(QVariant::fromValue(ChartSeries::make(day_numbers(1000), v)));
            shown->set_series(QVariant::fromValue(ChartSeries::make(day_numbers(1000), wave(1000))));
            shown->set_mark(5);
            QTRY_COMPARE_WITH_TIMEOUT(LineChartView::cached_pictures(), size_t(2), 10000);
            auto marked = chart();
            marked->set_mark(5);
            const QImage shown_marked = paint(*marked, scale);
            LineChartView::clear_picture_cache();
            QCOMPARE(shown_marked, paint(*marked, scale));
            shown->setParentItem(nullptr);
        }
    }

    void a_chart_that_differs_is_drawn_anew_data() {
        QTest::addColumn<std::function<void(LineChartView&)>>("change");
        using F = std::function<void(LineChartView&)>;
        QTest::newRow("one value") << F([](LineChartView& c) {
            std::vector<double> v = wave(1000);
            v[500] += 30'000;
            c.set_series(QVariant::fromValue(ChartSeries::make(day_numbers(1000), v)));
        });
        QTest::newRow("later days") << F([](LineChartView& c) {
            std::vector<int> d = day_numbers(1000);
            for (int& x : d) x += 7;
            c.set_series(QVariant::fromValue(ChartSeries::make(d, wave(1000))));
        });
        QTest::newRow("mark") << F([](LineChartView& c) { c.set_mark(10); });
        QTest::newRow("colour") << F([](LineChartView& c) { c.set_color(QColor("#90caf9")); });
        QTest::newRow("format") << F([](LineChartView& c) { c.set_format(QStringLiteral("plain")); });
        QTest::newRow("title") << F([](LineChartView& c) { c.set_title(QStringLiteral("Popularitas")); });
        QTest::newRow("text scale") << F([](LineChartView& c) { c.set_text_scale(1.4); });
        QTest::newRow("height") << F([](LineChartView& c) { c.setHeight(300); });
    }
    void a_chart_that_differs_is_drawn_anew() {
        QFETCH(std::function<void(LineChartView&)>, change);
        auto original = chart();
        const QImage before = paint(*original);
        auto other = chart();
        change(*other);
        const QImage kept = paint(*other);
        QVERIFY2(kept != before, "the kept picture of another chart was shown");
        LineChartView::clear_picture_cache();
        QCOMPARE(kept, paint(*other));  // and what it showed is what a fresh drawing shows
    }
};

LUMBAROKA_UI_TEST_MAIN(TestLineChartView)
#include "test_line_chart_view.moc"
