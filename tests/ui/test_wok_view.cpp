// The drawn wok on a real window: stirring with the mouse and with fingers, presses outside the
// rim, flights and splashes, what the contents look like, and the screenshots of a wok in the
// green zone and a burnt one.
#include <QPainter>
#include <QtTest/QtTest>

#include <cmath>
#include <memory>
#include <numbers>

#include "game/cooking_station.h"
#include "paint_kit.h"
#include "services/services.h"
#include "ui_support.h"
#include "wok_view.h"

namespace {

constexpr double TAU = 2.0 * std::numbers::pi;
constexpr QSize WOK_SIZE(430, 330);  // the classic layout's wok

// A point on the ellipse f times the rim, at angle a (measured on the ellipse).
QPointF on_rim(const WokView& v, double f, double a) {
    const auto g = v.geometry();
    return {g.c.x() + f * g.rx * std::cos(a), g.c.y() + f * g.ry * std::sin(a)};
}

// Perceived distance of two colours, 0..~441.
double colour_distance(QColor a, QColor b) {
    return std::sqrt(std::pow(a.red() - b.red(), 2) + std::pow(a.green() - b.green(), 2) + std::pow(a.blue() - b.blue(), 2));
}

double mean_lightness(const QImage& img, QRect r) {
    double sum = 0;
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            sum += QColor(img.pixel(x, y)).lightnessF();
            ++n;
        }
    return n ? sum / n : 0.0;
}

}  // namespace

class TestWokView : public QObject {
    Q_OBJECT

    std::unique_ptr<Services> svc;
    std::unique_ptr<CookingStation> station;
    std::unique_ptr<ui::TestWindow> win;
    WokView* view = nullptr;

    // A fresh station of the tier with stock of everything, and a window showing its wok.
    void make(int tier = 1, bool with_styles = false) {
        view = nullptr;
        win.reset();
        station.reset();
        svc = std::make_unique<Services>();
        svc->state.tier = tier;
        for (const Json* t : svc->data.toppings_for_tier(tier)) svc->state.inventory[jsonu::text(*t, "id", "")] = 20;
        station = std::make_unique<CookingStation>(svc->data, svc->economy);
        station->setup(svc->data.toppings_for_tier(tier), 3, 1,
                       with_styles ? svc->data.styles_for(tier) : Data::Entries{});
        win = std::make_unique<ui::TestWindow>(WOK_SIZE + QSize(40, 40));
        view = win->add(new WokView, QRectF(QPointF(20, 20), QSizeF(WOK_SIZE)));
        view->set_catalog(&svc->data);
        view->set_station(station.get());
        QVERIFY(win->show());
    }

    // Builds and starts a bowl in the active wok.
    Wajan* cook(const std::vector<std::string>& tops, int chilies) {
        for (const auto& t : tops) station->add_topping(t);
        for (int i = 0; i < chilies; ++i) station->add_chili();
        station->cook();
        Wajan* w = station->active_wajan();
        return w && w->state == Wajan::COOKING ? w : nullptr;
    }

    // Runs the view's own animation for a while, one frame at a time.
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) view->tick(1.0 / 60.0);
    }

    // Paints the view into an image of its size, as the scene graph would.
    QImage paint_now() {
        QImage img(WOK_SIZE, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::black);
        QPainter p(&img);
        view->paint(&p);
        return img;
    }

    // The mouse going once round along f times the rim, in steps, from angle a0 in direction dir.
    void mouse_circle(double f, double a0, double dir, double turns = 1.0, int steps = 48) {
        QWindow* w = win->window();
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, ui::TestWindow::at(view, on_rim(*view, f, a0)));
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(w, ui::TestWindow::at(view, on_rim(*view, f, a0 + dir * turns * TAU * i / steps)));
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier,
                            ui::TestWindow::at(view, on_rim(*view, f, a0 + dir * turns * TAU)));
    }

private slots:
    void init() { make(); }
    void cleanup() {
        view = nullptr;
        win.reset();
        station.reset();
        svc.reset();
    }

    // The drawn views' icons come from the catalog by its checked ids, or without a catalog from
    // the built-in pictures by the same rule: an id that could leave the icon folder, or has no
    // picture, gives no icon either way.
    void sized_icons_keep_to_the_catalogs_ids() {
        for (Data* data : {&svc->data, static_cast<Data*>(nullptr)}) {
            const QImage chili = paint_kit::sized_icon(data, "cabai", 48, 2.0);
            QVERIFY(!chili.isNull());
            QVERIFY(chili.width() <= 48 && chili.height() <= 48 && std::max(chili.width(), chili.height()) == 48);
            QCOMPARE(chili.devicePixelRatio(), 2.0);
            QCOMPARE(chili.format(), QImage::Format_ARGB32_Premultiplied);
            for (const char* bad : {"", "no_such_icon", "../icons/cabai", "Cabai", "cabai.png"})
                QVERIFY2(paint_kit::sized_icon(data, bad, 48, 1.0).isNull(), bad);
            QVERIFY(paint_kit::sized_icon(data, "cabai", 0, 1.0).isNull());
            // a view's cache scales an icon once for each size and pixel ratio, by the same rule
            paint_kit::IconCache cache;
            const QImage& sharp = cache.get(data, "cabai", 24, 2.0);
            QCOMPARE(&cache.get(data, "cabai", 24, 2.0), &sharp);
            QCOMPARE(std::max(sharp.width(), sharp.height()), 48);
            QCOMPARE(sharp.devicePixelRatio(), 2.0);
            const QImage& plain = cache.get(data, "cabai", 24, 1.0);
            QCOMPARE(std::max(plain.width(), plain.height()), 24);
            QCOMPARE(plain.devicePixelRatio(), 1.0);
            for (const char* bad : {"", "no_such_icon", "../icons/cabai", "Cabai"})
                QVERIFY2(cache.get(data, bad, 24, 1.0).isNull(), bad);
            QVERIFY(cache.get(data, "cabai", 0, 1.0).isNull());
        }
    }

    // ---- stirring

    void circling_once_raises_the_stir_level_by_0_6_per_turn_data() {
        QTest::addColumn<double>("direction");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("radius");
        QTest::newRow("clockwise on the rim") << 1.0 << 0.0 << 0.8;
        QTest::newRow("anticlockwise from the top") << -1.0 << -TAU / 4 << 0.8;
        QTest::newRow("tight circle near the middle") << 1.0 << 1.0 << 0.3;
        QTest::newRow("just outside the rim") << -1.0 << 2.0 << 1.1;
    }
    void circling_once_raises_the_stir_level_by_0_6_per_turn() {
        QFETCH(double, direction);
        QFETCH(double, start);
        QFETCH(double, radius);
        Wajan* w = cook({"telur", "sosis"}, 1);
        QVERIFY(w);
        w->stir = 0.0;
        const double angle_before = w->stir_angle;
        mouse_circle(radius, start, direction);
        QVERIFY(!view->stirring());
        QCOMPARE_LT(std::abs(w->stir - 0.6), 1e-6);  // 0.6 per full turn
        QCOMPARE_LT(std::abs(w->stir_angle - angle_before - TAU), 1e-6);  // the contents turned once
    }

    void a_back_and_forth_wiggle_counts_both_ways() {
        Wajan* w = cook({"bakso"}, 0);
        QVERIFY(w);
        w->stir = 0.0;
        QWindow* win_ = win->window();
        QTest::mousePress(win_, Qt::LeftButton, Qt::NoModifier, ui::TestWindow::at(view, on_rim(*view, 0.7, 0.0)));
        // four swings of a quarter turn, forth and back: one turn in all
        double a = 0.0;
        for (int swing = 0; swing < 4; ++swing) {
            const double dir = swing % 2 == 0 ? 1.0 : -1.0;
            for (int i = 0; i < 12; ++i) {
                a += dir * (TAU / 4) / 12;
                QTest::mouseMove(win_, ui::TestWindow::at(view, on_rim(*view, 0.7, a)));
            }
        }
        QTest::mouseRelease(win_, Qt::LeftButton, Qt::NoModifier, ui::TestWindow::at(view, on_rim(*view, 0.7, a)));
        // the turning points are whole pixels, so the swings are a hair off a quarter turn
        QCOMPARE_LT(std::abs(w->stir - 0.6), 0.005);
    }

    void a_press_outside_the_rim_stirs_nothing_even_when_circling() {
        Wajan* w = cook({"telur"}, 2);
        QVERIFY(w);
        w->stir = 0.0;
        // 1.2 times the rim on the left and right edge lies inside the view but outside 1.15 r
        const QPointF outside = on_rim(*view, 1.2, std::numbers::pi);
        QVERIFY(QRectF(QPointF(0, 0), view->size()).contains(outside));
        QWindow* win_ = win->window();
        QTest::mousePress(win_, Qt::LeftButton, Qt::NoModifier, ui::TestWindow::at(view, outside));
        QVERIFY(!view->stirring());
        for (int i = 1; i <= 48; ++i)
            QTest::mouseMove(win_, ui::TestWindow::at(view, on_rim(*view, 0.6, std::numbers::pi + TAU * i / 48)));
        QTest::mouseRelease(win_, Qt::LeftButton);
        QCOMPARE(w->stir, 0.0);
        // and one just inside 1.15 r does stir
        mouse_circle(1.12, std::numbers::pi, 1.0, 0.5, 24);
        QCOMPARE_LT(std::abs(w->stir - 0.3), 0.005);  // half a turn, ending on a whole pixel
    }

    void the_first_finger_stirs_and_a_second_finger_does_not() {
        Wajan* w = cook({"sosis"}, 1);
        QVERIFY(w);
        w->stir = 0.0;
        QWindow* win_ = win->window();
        auto pt = [&](double f, double a) { return ui::TestWindow::at(view, on_rim(*view, f, a)); };
        QTest::touchEvent(win_, ui::touch_screen()).press(0, pt(0.8, 0.0), win_);
        QVERIFY(view->stirring());
        // half a turn with the first finger alone
        for (int i = 1; i <= 24; ++i) QTest::touchEvent(win_, ui::touch_screen()).move(0, pt(0.8, TAU / 2 * i / 24), win_);
        // a second finger lands on the wok and circles a whole turn while the first one rests
        QTest::touchEvent(win_, ui::touch_screen()).stationary(0).press(1, pt(0.4, 0.0), win_);
        for (int i = 1; i <= 48; ++i)
            QTest::touchEvent(win_, ui::touch_screen()).stationary(0).move(1, pt(0.4, TAU * i / 48), win_);
        QTest::touchEvent(win_, ui::touch_screen()).stationary(0).release(1, pt(0.4, 0.0), win_);
        // the first finger finishes its turn
        for (int i = 25; i <= 48; ++i) QTest::touchEvent(win_, ui::touch_screen()).move(0, pt(0.8, TAU / 2 * i / 24), win_);
        QTest::touchEvent(win_, ui::touch_screen()).release(0, pt(0.8, TAU), win_);
        QVERIFY(!view->stirring());
        QCOMPARE_LT(std::abs(w->stir - 0.6), 1e-6);
    }

    void stirring_reaches_only_the_active_wok_and_nothing_while_away() {
        Wajan* w = cook({"telur"}, 0);
        QVERIFY(w);
        w->stir = 0.0;
        station->set_away(true);
        mouse_circle(0.8, 0.0, 1.0);
        QCOMPARE(w->stir, 0.0);
        station->set_away(false);
        mouse_circle(0.8, 0.0, 1.0);
        QCOMPARE_LT(std::abs(w->stir - 0.6), 1e-6);
    }

    // ---- drops and the drag code's side

    void to_unit_maps_into_the_wok_and_pulls_far_points_in_data() {
        QTest::addColumn<double>("f");  // the point at f times the rim, on the right
        QTest::addColumn<double>("expected_x");
        QTest::newRow("centre") << 0.0 << 0.0;
        QTest::newRow("half way") << 0.45 << 0.5;
        QTest::newRow("on the rim, pulled in") << 1.0 << 0.8;
        QTest::newRow("outside the view, pulled in") << 3.0 << 0.8;
    }
    void to_unit_maps_into_the_wok_and_pulls_far_points_in() {
        QFETCH(double, f);
        QFETCH(double, expected_x);
        const QPointF u = view->to_unit(on_rim(*view, f, 0.0));
        QCOMPARE_LT(std::abs(u.x() - expected_x), 1e-9);
        QCOMPARE_LT(std::abs(u.y()), 1e-9);
        // a point near the rim at an angle keeps its direction at length 0.8
        const QPointF v = view->to_unit(on_rim(*view, 0.98, 1.0));
        QCOMPARE_LT(std::abs(std::hypot(v.x(), v.y()) - 0.8), 1e-9);
        QCOMPARE_LT(std::abs(std::atan2(v.y(), v.x()) - 1.0), 1e-9);
        // and back: a unit point lands inside 72 % of the rim
        const QPointF back = view->from_unit(v);
        const auto g = view->geometry();
        QCOMPARE_LT(std::abs(std::hypot((back.x() - g.c.x()) / g.rx, (back.y() - g.c.y()) / g.ry) - 0.72), 1e-9);
    }

    void an_added_topping_flies_then_splashes_then_is_gone() {
        QVERIFY(station->add_topping("telur"));
        QVERIFY(station->add_chili());
        QCOMPARE(view->flights().size(), size_t(2));
        QCOMPARE(view->flights()[1].id, std::string("chili"));
        QCOMPARE(view->flights()[1].color, QColor("#d50000"));
        run(0.40);
        QCOMPARE(view->flights().size(), size_t(2));
        QVERIFY(view->splashes().empty());
        run(0.10);  // past 0.45 s
        QVERIFY(view->flights().empty());
        QCOMPARE(view->splashes().size(), size_t(2));
        run(0.52);  // past the splash's 0.5 s
        QVERIFY(view->splashes().empty());
    }

    void a_poured_drop_starts_above_its_landing_point_and_a_tap_from_its_control() {
        station->pour(Json{{"kind", "topping"}, {"id", "sosis"}}, {0.3, -0.2});
        QCOMPARE(view->flights().size(), size_t(1));
        const auto& poured = view->flights()[0];
        QVERIFY(poured.from.has_value());
        const QPointF land = view->from_unit(QPointF(0.3, -0.2));
        QCOMPARE_LT(std::abs(poured.from->x() - land.x()), 1e-9);
        QCOMPARE_LT(std::abs(poured.from->y() - (land.y() - 170.0)), 1e-9);
        QCOMPARE_LT(std::abs(poured.to.x() - 0.3), 1e-9);
        // a tap on a control the tray told the view about flies from that control...
        view->tap_from(QStringLiteral("telur"), QPointF(600, 40));
        station->toggle_topping(QStringLiteral("telur"), true);
        QCOMPARE(view->flights().size(), size_t(2));
        QCOMPARE(view->flights()[1].from.value_or(QPointF(-1, -1)), QPointF(600, 40));
        // ...and a tap it knows nothing about flies from above the wok
        station->add_chili();
        QCOMPARE(view->flights().size(), size_t(3));
        QVERIFY(!view->flights()[2].from.has_value());
    }

    void a_drop_without_an_icon_flies_as_its_drawn_piece_and_still_splashes() {
        // an id with no icon and no shape of its own: the two-tone disc
        view->drop(QColor("#2196f3"), QPointF(0.0, 0.0), std::nullopt, "kerang_biru");
        run(0.36);  // from above the view it comes into sight in its last stretch
        const QImage mid = paint_now();
        // somewhere on the way down the disc's blue shows
        int blue = 0;
        for (int y = 0; y < mid.height(); ++y)
            for (int x = 0; x < mid.width(); ++x)
                if (colour_distance(QColor(mid.pixel(x, y)), QColor("#2196f3")) < 30) ++blue;
        QCOMPARE_GT(blue, 100);
        run(0.3);
        QVERIFY(view->flights().empty());
        QCOMPARE(view->splashes().size(), size_t(1));
    }

    // ---- what the contents look like

    void broth_colour_follows_spice_and_doneness_data() {
        QTest::addColumn<int>("spice");
        QTest::addColumn<double>("doneness");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("building, mild: raw") << 0 << 0.0 << "building" << QColor("#f0d9a8");
        QTest::newRow("building ignores doneness") << 0 << 0.7 << "building" << QColor("#f0d9a8");
        QTest::newRow("cooking at the start: raw") << 0 << 0.0 << "cooking" << QColor("#f0d9a8");
        QTest::newRow("green zone, mild: cooked orange") << 0 << 0.7 << "cooking" << QColor("#e65100");
        QTest::newRow("green zone, five chilies: deep red") << 5 << 0.6 << "cooking" << QColor("#b71c1c");
        QTest::newRow("ten chilies count as five") << 10 << 0.85 << "ready" << QColor("#b71c1c");
        QTest::newRow("fully burnt") << 0 << 1.0 << "cooking" << QColor("#2b1a12");
        QTest::newRow("past fully burnt") << 3 << 1.4 << "ready" << QColor("#2b1a12");
    }
    void broth_colour_follows_spice_and_doneness() {
        QFETCH(int, spice);
        QFETCH(double, doneness);
        QFETCH(QString, state);
        QFETCH(QColor, expected);
        const QColor got = WokView::broth_color(spice, doneness, state.toStdString());
        QCOMPARE_LT(colour_distance(got, expected), 2.0);
    }

    void half_way_to_cooked_the_broth_is_half_mixed() {
        const QColor raw("#f0d9a8"), cooked("#e65100");
        const QColor half = WokView::broth_color(0, 0.3, "cooking");
        QCOMPARE_LT(std::abs(half.red() - (raw.red() + cooked.red()) / 2), 2);
        QCOMPARE_LT(std::abs(half.green() - (raw.green() + cooked.green()) / 2), 2);
        QCOMPARE_LT(std::abs(half.blue() - (raw.blue() + cooked.blue()) / 2), 2);
    }

    void kering_shows_only_the_dry_layer_and_kuah_fills_the_wok_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("broth_at_0_72");
        QTest::newRow("kuah fills 0.86 x 0.92") << "kuah" << true;
        QTest::newRow("kering: only 0.62") << "kering" << false;
    }
    void kering_shows_only_the_dry_layer_and_kuah_fills_the_wok() {
        QFETCH(QString, style);
        QFETCH(bool, broth_at_0_72);
        make(3, true);
        station->choose_style(style);
        QVERIFY(station->add_chili());  // "building": broth, crackers and one chili
        run(1.0);                       // the flight is over
        const QImage img = paint_now();
        const QColor broth = WokView::broth_color(1, 0.0, "building");
        // twelve points on the ring at 0.72 of the rim: broth there, or the bare wok
        int brothy = 0;
        for (int i = 0; i < 12; ++i) {
            const QPointF p = on_rim(*view, 0.72, TAU * i / 12 + 0.13);
            if (colour_distance(QColor(img.pixel(p.toPoint())), broth) < 60) ++brothy;
        }
        if (broth_at_0_72)
            QCOMPARE_GE(brothy, 8);
        else
            QCOMPARE(brothy, 0);
    }

    void burn_starts_after_0_85_and_is_full_at_1_data() {
        QTest::addColumn<double>("doneness");
        QTest::addColumn<double>("level");
        QTest::newRow("green zone") << 0.7 << 0.0;
        QTest::newRow("edge of the green zone") << 0.85 << 0.0;
        QTest::newRow("half way") << 0.925 << 0.5;
        QTest::newRow("black") << 1.0 << 1.0;
        QTest::newRow("past black") << 1.3 << 1.0;
    }
    void burn_starts_after_0_85_and_is_full_at_1() {
        QFETCH(double, doneness);
        QFETCH(double, level);
        QCOMPARE_LT(std::abs(WokView::burn_level(doneness) - level), 1e-9);
    }

    void without_a_wok_the_view_shows_an_empty_wok_and_no_texts() {
        CookingStation bare(svc->data, svc->economy);  // never set up: no woks
        view->set_station(&bare);
        run(0.5);
        const QImage img = paint_now();
        // no title in its colour in the top left corner
        int title = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 300; ++x)
                if (colour_distance(QColor(img.pixel(x, y)), QColor("#ffcc80")) < 40) ++title;
        QCOMPARE(title, 0);
        view->set_station(station.get());
        const QImage with = paint_now();
        title = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 300; ++x)
                if (colour_distance(QColor(with.pixel(x, y)), QColor("#ffcc80")) < 40) ++title;
        QCOMPARE_GT(title, 50);  // "Wajan 1: kosong"
    }

    // ---- screenshots

    void screenshot_of_a_wok_in_the_green_zone_and_a_burnt_one() {
        Wajan* w = cook({"telur", "sosis", "bakso"}, 2);
        QVERIFY(w);
        w->doneness = 0.72;
        w->stir = 0.8;
        run(2.0);
        win->frames(2);
        const QImage green = win->grab();
        QVERIFY(!ui::save_screenshot(green, QStringLiteral("wok_green")).isEmpty());

        w->doneness = 0.99;
        w->stir = 0.2;  // needs stirring too: the red gauge and the pulsing hint
        run(2.0);
        win->frames(2);
        const QImage burnt = win->grab();
        QVERIFY(!ui::save_screenshot(burnt, QStringLiteral("wok_burnt")).isEmpty());

        // the middle of the burnt wok is much darker than the green one's
        const qreal dpr = green.devicePixelRatio();
        const auto g = view->geometry();
        const QRect mid = QRectF(view->mapToScene(g.c - QPointF(0.2 * g.rx, 0.2 * g.ry)) * dpr,
                                 QSizeF(0.4 * g.rx, 0.4 * g.ry) * dpr)
                              .toRect();
        QCOMPARE_LT(mean_lightness(burnt, mid), 0.7 * mean_lightness(green, mid));
    }

    void screenshot_of_a_drop_on_its_way_and_the_hover_outline() {
        station->add_topping("mie");
        station->pour(Json{{"kind", "topping"}, {"id", "sosis"}}, {-0.4, 0.2});
        view->set_drop_hover(true);
        run(0.22);
        win->frames(2);
        QVERIFY(!win->screenshot(QStringLiteral("wok_drop")).isEmpty());
        view->set_drop_hover(false);
    }

    // ---- high-DPI screens (run again with QT_SCALE_FACTOR=3 by the test list)

    void the_backing_texture_stays_within_twice_the_item_size() {
        win->frames(2);
        const double dpr = win->window()->effectiveDevicePixelRatio();
        const QSize backing = view->backing_size();
        QVERIFY(!backing.isEmpty());
        const double expect = std::min(dpr, WokView::MAX_TEXTURE_SCALE);
        QCOMPARE_LE(std::abs(backing.width() - WOK_SIZE.width() * expect), 2.0);
        QCOMPARE_LE(std::abs(backing.height() - WOK_SIZE.height() * expect), 2.0);
        // copied pixel for pixel, unless capped and so stretched on screen
        QCOMPARE(view->smooth(), expect < dpr);
    }

    // ---- a canvas shown scaled down (the game's 1920 x 1080 canvas in a smaller window)

    void the_backing_texture_follows_the_scale_the_wok_is_shown_at() {
        const double dpr = win->window()->effectiveDevicePixelRatio();
        auto* canvas = win->add(new QQuickItem, QRectF(QPointF(0, 0), QSizeF(WOK_SIZE)));
        view->setParentItem(canvas);
        view->setPosition(QPointF(0, 0));
        for (const double scale : {0.5, 0.8, 1.5}) {
            canvas->setScale(scale);
            win->frames(3);
            const double expect = std::min(scale * dpr, WokView::MAX_TEXTURE_SCALE);
            QCOMPARE_LE(std::abs(view->backing_size().width() - WOK_SIZE.width() * expect), 3.0);
            QCOMPARE_LE(std::abs(view->backing_size().height() - WOK_SIZE.height() * expect), 3.0);
            QCOMPARE(view->smooth(), expect < scale * dpr);
        }
    }

    void a_wok_painted_at_half_size_looks_like_the_full_one_made_smaller() {
        QVERIFY(cook({"telur", "sosis", "bakso"}, 2));
        run(1.0);
        const QImage full = paint_now().scaled(WOK_SIZE / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QImage half(WOK_SIZE / 2, QImage::Format_ARGB32_Premultiplied);
        half.fill(Qt::black);
        {
            QPainter p(&half);
            p.scale(0.5, 0.5);
            view->paint(&p);
        }
        // the cached layers, icons, puffs and texts are made at the half size too, not cut off
        double diff = 0;
        for (int y = 0; y < half.height(); ++y)
            for (int x = 0; x < half.width(); ++x) diff += colour_distance(QColor(full.pixel(x, y)), QColor(half.pixel(x, y)));
        QCOMPARE_LT(diff / (half.width() * half.height()), 20.0);
    }
};

LUMBAROKA_UI_TEST_MAIN(TestWokView)
#include "test_wok_view.moc"
