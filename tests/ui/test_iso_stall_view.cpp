// The drawn stall on a real window: what the picture shows at the first and the last tier, in
// the rain and in a blackout; clicks and touches that send the seller to the market and back;
// the walk button; and that the picture is painted only when something changed.
#include <QPainter>
#include <QtTest/QtTest>

#include <algorithm>
#include <ctime>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/iso_stall.h"
#include "iso_stall_motion.h"
#include "iso_stall_view.h"
#include "services/i18n.h"
#include "services/services.h"
#include "ui_support.h"

namespace {

constexpr QSize PICTURE(600, 360);  // about the size the classic screen's right column gives it
constexpr double FRAME = 1.0 / 60;

double mean_lightness(const QImage& img, QRect r) {
    double sum = 0;
    int n = 0;
    r = r.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            sum += QColor(img.pixel(x, y)).lightnessF();
            ++n;
        }
    return n ? sum / n : 0.0;
}

StallState waiting(std::vector<std::pair<std::string, double>> who, std::vector<int> pots) {
    StallState s;
    for (auto& [type, ratio] : who) s.customers.push_back({type, ratio});
    s.pots = std::move(pots);
    return s;
}

}  // namespace

// Processor time of the calling thread, in milliseconds.
static double thread_cpu_ms() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

class TestIsoStallView : public QObject {
    Q_OBJECT

    std::unique_ptr<Services> svc;
    std::unique_ptr<IsoStall> stall;
    std::unique_ptr<ui::TestWindow> win;
    IsoStallView* view = nullptr;
    int left_stove = 0;
    std::vector<std::string> arrivals;

    // A fresh game at the tier, its stall picture and a window showing it.
    void make(int tier, const std::vector<std::string>& upgrades = {}, const std::vector<std::string>& staff = {},
              const std::string& gender = "f") {
        view = nullptr;
        win.reset();
        stall.reset();
        svc = std::make_unique<Services>();
        svc->state.tier = tier;
        svc->state.upgrades = upgrades;
        svc->state.staff = staff;
        if (gender == "-")
            svc->state.player.erase("gender");  // a player record without one
        else
            svc->state.player["gender"] = gender;
        stall = std::make_unique<IsoStall>(svc->data, svc->state);
        stall->reset_seller();
        left_stove = 0;
        arrivals.clear();
        stall->left_stove.subscribe([this] { ++left_stove; });
        stall->arrived.subscribe([this](const std::string& spot) { arrivals.push_back(spot); });
        win = std::make_unique<ui::TestWindow>(PICTURE + QSize(40, 40));
        view = win->add(new IsoStallView, QRectF(QPointF(20, 20), QSizeF(PICTURE)));
        view->set_fonts(svc->data.heading_font(), svc->data.body_font());
        view->set_stall(stall.get(), &svc->state, &svc->data);
        QVERIFY(win->show());
    }

    // Runs the stall and the view as the frame driver does, for a number of seconds.
    void run(double seconds) {
        for (double t = 0; t < seconds; t += FRAME) {
            stall->update(FRAME);
            view->tick(FRAME);
        }
        win->frames(2);
    }

    // The window's pixel at a tile point of the picture, at height z.
    QColor pixel_at(const QImage& img, double x, double y, double z = 0) {
        const QPoint p = ui::TestWindow::at(view, view->tile_to_item(x, y, z));
        return QColor(img.pixel(p));
    }

    void click_tile(double x, double y) {
        QTest::mouseClick(win->window(), Qt::LeftButton, {}, ui::TestWindow::at(view, view->tile_to_item(x, y)));
    }

private slots:
    void cleanup() {
        i18n::set_language("id");
        view = nullptr;
        win.reset();
        stall.reset();
        svc.reset();
    }

    // ---- what the picture shows

    void tier_one_cart_with_customers_woks_and_decorations() {
        make(1, {"kursi_plastik", "lampu_hias", "spanduk"});
        stall->set_state(waiting({{"mahasiswa", 0.9}, {"pekerja", 0.5}, {"ibu_ibu", 0.2}}, {1}));
        run(0.4);
        const QImage img = win->grab();
        QVERIFY(!win->screenshot("iso_stall_tier1").isEmpty());
        // the third customer has little patience left: her bar is red, the others' green
        const double spacing = 1.5;  // three slots
        QColor bars[3];
        for (int i = 0; i < 3; ++i) {
            const QPointF head = view->tile_to_item(0.8 + i * spacing, 4.2, 84);
            // the left end of the bar is filled whatever the ratio
            const QPointF left = head + QPointF(-15 * IsoStall::fit(PICTURE.width(), PICTURE.height()).scale, 0);
            bars[i] = QColor(img.pixel(ui::TestWindow::at(view, left)));
        }
        QVERIFY2(bars[0].green() > 150 && bars[0].red() < 150, qPrintable(bars[0].name()));
        QVERIFY2(bars[1].green() > 150 && bars[1].red() < 150, qPrintable(bars[1].name()));
        QVERIFY2(bars[2].red() > 180 && bars[2].green() < 100, qPrintable(bars[2].name()));
        // the cooking wok shows light-orange contents
        const QColor wok = pixel_at(img, 2.6, 1.5, 60 + 6);
        QVERIFY2(wok.red() > 220 && wok.green() > 140 && wok.blue() < 120, qPrintable(wok.name()));
    }

    void patience_bar_turns_red_at_three_tenths() {
        struct Case {
            double ratio;
            bool red;
        };
        const Case cases[] = {{0.3, true}, {0.31, false}, {0.0, true}, {1.0, false}};
        make(1);
        const double s = IsoStall::fit(PICTURE.width(), PICTURE.height()).scale;
        for (const Case& c : cases) {
            stall->set_state(waiting({{"pekerja", c.ratio}}, {0}));
            view->tick(FRAME);
            win->frames(2);
            const QImage img = win->grab();
            const QPointF left = view->tile_to_item(0.8, 4.2, 84) + QPointF(-15.5 * s, 0);
            const QColor px(img.pixel(ui::TestWindow::at(view, left)));
            if (c.ratio <= 0) {  // an empty bar shows only its dark background
                QVERIFY2(px.lightness() < 60, qPrintable(px.name()));
            } else if (c.red) {
                QVERIFY2(px.red() > 180 && px.green() < 100, qPrintable(QString("%1 %2").arg(c.ratio).arg(px.name())));
            } else {
                QVERIFY2(px.green() > 150 && px.red() < 150, qPrintable(QString("%1 %2").arg(c.ratio).arg(px.name())));
            }
        }
    }

    void tier_five_shop_with_staff_and_every_decoration() {
        make(5, {"kursi_plastik", "lampu_hias", "speaker", "spanduk", "kompor_cepat", "kipas_angin"},
             {"asisten", "pelayan", "tukang_belanja"}, "m");
        svc->state.branches = {"cabang_a", "cabang_b"};
        StallState s = waiting({{"ojol", 1.0}, {"vlogger", 0.8}, {"vip", 0.6}, {"rewel", 0.25}, {"mahasiswa", 0.7},
                                {"ibu_ibu", 0.45}},
                               {1, 2, 0, 1});
        s.viral = true;
        stall->set_state(s);
        run(0.5);
        const QImage img = win->grab();
        QVERIFY(!win->screenshot("iso_stall_tier5").isEmpty());
        // the ready wok (second) is deep orange, the empty one (third) dark
        const QColor ready = pixel_at(img, 2.2 + 0.9, 1.6, 56 + 6);
        QVERIFY2(ready.red() > 190 && ready.green() < 120 && ready.blue() < 60, qPrintable(ready.name()));
        const QColor empty = pixel_at(img, 2.2 + 1.8, 1.6, 56 + 6);
        QVERIFY2(empty.lightness() < 100, qPrintable(empty.name()));
        // six slots put customers 1.08 tiles apart: the fifth (a student, in blue) stands at 5.12
        const QColor fifth = pixel_at(img, 0.8 + 4 * 1.08, 4.2, 30);
        QVERIFY2(std::abs(fifth.hue() - QColor("#42a5f5").hue()) < 12 && fifth.saturation() > 100,
                 qPrintable(fifth.name()));
    }

    void tiers_two_to_four() {
        const std::vector<std::string> all = {"kursi_plastik", "lampu_hias", "speaker", "spanduk", "kipas_angin",
                                              "kompor_cepat"};
        for (int tier : {2, 3, 4}) {
            make(tier, tier == 2 ? std::vector<std::string>{"lampu_hias", "spanduk", "kipas_angin"} : all,
                 tier == 2 ? std::vector<std::string>{"asisten"} : std::vector<std::string>{"asisten", "pelayan"});
            stall->set_state(waiting({{"mahasiswa", 0.9}, {"ojol", 0.6}, {"pekerja", 0.35}}, {1, 2, 0}));
            run(0.3);
            QVERIFY(!win->screenshot(QString("iso_stall_tier%1").arg(tier)).isEmpty());
        }
    }

    void the_seller_dresses_by_gender() {
        struct Case {
            const char* gender;
            QColor body;
        };
        // anything but "m" (no gender at all, "-" here, or an odd one) is the seller in orange with a head covering
        const Case cases[] = {{"f", QColor("#fb8c00")}, {"-", QColor("#fb8c00")}, {"", QColor("#fb8c00")},
                              {"x", QColor("#fb8c00")}, {"m", QColor("#00897b")}};
        for (const Case& c : cases) {
            make(1, {}, {}, c.gender);
            stall->set_walk_enabled(true);
            stall->walk_to(QPointF(1.5, 3.0));  // out in the open, in front of the counter
            run(5.0);
            QVERIFY(!stall->is_walking());
            const QImage img = win->grab();
            const double s = IsoStall::fit(PICTURE.width(), PICTURE.height()).scale;
            // the body's side, beside the apron
            const QPointF side = view->tile_to_item(1.5, 3.0, 34) + QPointF(9.5 * s, 0);
            const QColor px(img.pixel(ui::TestWindow::at(view, side)));
            QVERIFY2(std::abs(px.hue() - c.body.hue()) < 10 && px.saturation() > 150,
                     qPrintable(QString("gender \"%1\": %2").arg(c.gender, px.name())));
        }
    }

    void rain_and_blackout() {
        make(2, {"lampu_hias"});
        stall->set_state(waiting({{"mahasiswa", 0.8}, {"ibu_ibu", 0.6}}, {1, 0}));
        run(0.2);
        const QImage dry = win->grab();
        const QRect inside(20, 20, PICTURE.width(), PICTURE.height());

        StallState wet = stall->state();
        wet.rain = true;
        stall->set_state(wet);
        run(0.2);
        QVERIFY(stall->needs_redraw());
        const QImage rain1 = win->grab();
        QVERIFY(!win->screenshot("iso_stall_rain").isEmpty());
        run(0.1);
        const QImage rain2 = win->grab();
        // the streaks fall: two moments of rain differ
        QVERIFY(rain1 != rain2);

        StallState dark = stall->state();
        dark.rain = false;
        dark.blackout = true;
        stall->set_state(dark);
        run(0.2);
        const QImage black = win->grab();
        QVERIFY(!win->screenshot("iso_stall_blackout").isEmpty());
        const double before = mean_lightness(dry, inside), after = mean_lightness(black, inside);
        QVERIFY2(after < before * 0.7, qPrintable(QString("%1 -> %2").arg(before).arg(after)));
    }

    // ---- walking by hand

    void a_click_on_the_market_walks_the_seller_there() {
        make(1);
        stall->set_walk_enabled(true);
        view->tick(FRAME);
        win->frames(1);
        click_tile(7.3, 5.3);  // on the market stall's table
        QVERIFY(stall->is_walking());
        QCOMPARE(left_stove, 1);
        run(4.0);  // 8.45 tiles at 2.6 per second
        QVERIFY(stall->at_pasar());
        QCOMPARE(arrivals, std::vector<std::string>{"pasar"});
        stall->set_carrying(true);  // the market purchase
        view->tick(FRAME);
        win->frames(2);
        QVERIFY(!win->screenshot("iso_stall_at_market").isEmpty());

        // a touch on the cart brings the seller home, where the bag is put down
        QTest::touchEvent(win->window(), ui::touch_screen())
            .press(0, ui::TestWindow::at(view, view->tile_to_item(3.5, 1.5)));
        QTest::touchEvent(win->window(), ui::touch_screen()).release(0, ui::TestWindow::at(view, view->tile_to_item(3.5, 1.5)));
        QVERIFY(stall->is_walking());
        run(4.0);
        QVERIFY(stall->at_stove());
        QVERIFY(!stall->carrying());
        QCOMPARE(arrivals, (std::vector<std::string>{"pasar", "stove"}));
        QCOMPARE(left_stove, 1);
    }

    void clicks_do_nothing_while_walking_is_off() {
        make(1);
        click_tile(7.3, 5.3);
        QVERIFY(!stall->is_walking());
        QVERIFY(view->walk_button_rect().isEmpty());
        // a click elsewhere on the floor with walking on goes there, clamped to the floor
        stall->set_walk_enabled(true);
        click_tile(2.0, 4.0);
        QVERIFY(stall->is_walking());
        run(5.0);  // round the counter: 11.4 tiles
        QVERIFY(std::abs(stall->seller_pos().x() - 2.0) < 0.05 && std::abs(stall->seller_pos().y() - 4.0) < 0.05);
        QCOMPARE(arrivals, std::vector<std::string>{""});
    }

    void the_walk_button_goes_to_the_market_and_back() {
        make(3);
        i18n::set_language("en");
        svc->state.settings["lang"] = "en";
        stall->set_walk_enabled(true);
        view->refresh();
        win->frames(2);
        QRectF r = view->walk_button_rect();
        QVERIFY(!r.isEmpty());
        QCOMPARE(QString::fromStdString(stall->walk_button_label()), QStringLiteral("To the Market"));
        QTest::mouseClick(win->window(), Qt::LeftButton, {}, ui::TestWindow::at(view, r.center()));
        QVERIFY(stall->is_walking());
        QCOMPARE(left_stove, 1);
        run(1.5);  // on the way, the label turns
        QCOMPARE(QString::fromStdString(stall->walk_button_label()), QStringLiteral("Back to the Stove"));
        QVERIFY(!win->screenshot("iso_stall_walking_en").isEmpty());
        r = view->walk_button_rect();
        QTest::mouseClick(win->window(), Qt::LeftButton, {}, ui::TestWindow::at(view, r.center()));
        run(4.0);
        QVERIFY(stall->at_stove());
        QCOMPARE(arrivals, std::vector<std::string>{"stove"});
    }

    // ---- painting only on change

    void paints_only_when_the_picture_changed() {
        make(1);
        stall->set_state(waiting({{"pekerja", 0.8}}, {0}));
        view->tick(FRAME);
        win->frames(2);
        const int settled = view->paints();
        const int layers = view->background_builds();
        QCOMPARE(layers, 1);
        for (int i = 0; i < 20; ++i) {
            stall->update(FRAME);
            view->tick(FRAME);
        }
        win->frames(2);  // the window draws; the picture is not painted again
        QCOMPARE(view->paints(), settled);  // nothing moved, nothing painted

        // A wok starts cooking: its steam moves every frame, on its own small layer; the picture
        // under it is painted once for the change.
        stall->set_state(waiting({{"pekerja", 0.8}}, {1}));
        const int before = view->paints();
        const int motion_before = view->motion_layer()->paints();
        for (int i = 0; i < 10; ++i) {
            stall->update(FRAME);
            view->tick(FRAME);
            win->frames(1);
        }
        QCOMPARE(view->paints(), before + 1);
        const int steam_paints = view->motion_layer()->paints() - motion_before;
        QVERIFY2(steam_paints >= 8, qPrintable(QString::number(steam_paints)));
        const QSizeF layer = view->motion_layer()->size();
        QVERIFY2(view->motion_layer()->isVisible() && layer.width() * layer.height() < 0.1 * PICTURE.width() * PICTURE.height(),
                 qPrintable(QString("%1 x %2").arg(layer.width()).arg(layer.height())));
        QCOMPARE(view->background_builds(), layers);  // the floor was copied, not drawn again

        // The customer's patience drains a little every frame: the picture is painted again only
        // when the bar has moved by a step, not 60 times.
        const int draining = view->paints();
        for (int i = 1; i <= 60; ++i) {
            stall->set_state(waiting({{"pekerja", 0.8 - 0.001 * i}}, {1}));
            stall->update(FRAME);
            view->tick(FRAME);
        }
        win->frames(2);
        const int bar_paints = view->paints() - draining;
        QVERIFY2(bar_paints >= 1 && bar_paints <= int(0.06 / IsoStall::PATIENCE_STEP) + 1, qPrintable(QString::number(bar_paints)));
        // and it turns red at once when the patience runs low
        const int low = view->paints();
        stall->set_state(waiting({{"pekerja", IsoStall::LOW_PATIENCE - 0.001}}, {1}));
        view->tick(FRAME);
        win->frames(2);
        QCOMPARE(view->paints(), low + 1);

        // Rain falls over the whole picture, on the layer: the picture under it is painted once.
        StallState wet = stall->state();
        wet.rain = true;
        stall->set_state(wet);
        const int dry = view->paints();
        const int rain_before = view->motion_layer()->paints();
        for (int i = 0; i < 10; ++i) {
            stall->update(FRAME);
            view->tick(FRAME);
            win->frames(1);
        }
        QCOMPARE(view->paints(), dry + 1);
        const int rain_paints = view->motion_layer()->paints() - rain_before;
        QVERIFY2(rain_paints >= 8, qPrintable(QString::number(rain_paints)));
        QVERIFY(view->motion_layer()->isVisible());
        QCOMPARE(view->motion_layer()->size(), view->size());
        wet.rain = false;
        stall->set_state(wet);

        // The seller walking moves the whole picture: painted every frame, the layer put away.
        stall->set_walk_enabled(true);
        stall->walk_to_pasar();
        const int walking = view->paints();
        for (int i = 0; i < 10; ++i) {
            stall->update(FRAME);
            view->tick(FRAME);
            win->frames(1);
        }
        QVERIFY2(view->paints() >= walking + 8, qPrintable(QString("%1 -> %2").arg(walking).arg(view->paints())));
        QVERIFY(!view->motion_layer()->isVisible());

        // a new size draws the layer again, once
        view->setSize(QSizeF(560, 340));
        view->tick(FRAME);
        win->frames(2);
        QCOMPARE(view->background_builds(), layers + 1);
    }

    // The window shows the picture with its moving things on their own layer; it must look the
    // same as the picture painted whole at the same moment (the steam, the fan and the notes in
    // their places, nothing left out, nothing twice).
    void the_layered_picture_looks_like_the_whole_one() {
        for (auto [tier, rain] : {std::pair{1, false}, std::pair{2, false}, std::pair{5, false}, std::pair{1, true}, std::pair{5, true}}) {
            make(tier, {"kipas_angin", "speaker"});
            StallState state = waiting({{"ojol", 0.9}, {"vip", 0.25}}, {1, 2, 1});
            state.rain = rain;  // the rain on the layer, over the picture and under the walk button
            stall->set_state(state);
            stall->set_walk_enabled(rain);
            run(0.5);
            QVERIFY(view->motion_layer()->isVisible());
            const QImage shown = win->grab().copy(QRect(QPoint(20, 20), PICTURE));
            QImage whole(PICTURE, QImage::Format_ARGB32_Premultiplied);
            whole.fill(Qt::black);
            {
                QPainter p(&whole);
                view->draw(p, QSizeF(PICTURE));
            }
            // compared over the whole picture and over the layer's part alone, where a fault shows most
            const QRect layer = QRectF(view->motion_layer()->position(), view->motion_layer()->size()).toRect();
            for (const QRect& r : {whole.rect(), layer}) {
                double diff = 0;
                for (int y = r.top(); y <= r.bottom(); ++y)
                    for (int x = r.left(); x <= r.right(); ++x) {
                        const QColor a(shown.pixel(x, y)), b(whole.pixel(x, y));
                        diff += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
                    }
                diff /= r.width() * r.height();
                qInfo("tier %d %dx%d: %.3f", tier, r.width(), r.height(), diff);
                QVERIFY2(diff < 1.0, qPrintable(QString("tier %1: %2").arg(tier).arg(diff)));
            }
            // without the layer the steam would be missing: the two drawings differ where it rises
            QImage still(PICTURE, QImage::Format_ARGB32_Premultiplied);
            still.fill(Qt::black);
            {
                QPainter p(&still);
                view->paint(&p);
            }
            QVERIFY2(still != whole, qPrintable(QString("tier %1").arg(tier)));
        }
        QVERIFY(!win->screenshot("iso_stall_layered").isEmpty());
    }

    // ---- a canvas shown scaled down (the game's 1920 x 1080 canvas in a smaller window)

    void a_picture_painted_at_half_size_looks_like_the_full_one_made_smaller() {
        make(4, {"lampu_hias", "spanduk"}, {"asisten"});
        stall->set_state(waiting({{"ojol", 0.9}, {"vip", 0.4}}, {1, 2, 0}));
        auto paint_at = [&](double scale) {
            QImage img((QSizeF(PICTURE) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::black);
            QPainter p(&img);
            p.scale(scale, scale);
            view->draw(p, QSizeF(PICTURE));
            return img;
        };
        const QImage full = paint_at(1.0).scaled(PICTURE / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage half = paint_at(0.5);
        // the floor's cached layer is made at the half size too, not cut off
        double diff = 0;
        for (int y = 0; y < half.height(); ++y)
            for (int x = 0; x < half.width(); ++x) {
                const QColor a(full.pixel(x, y)), b(half.pixel(x, y));
                diff += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
            }
        QCOMPARE_LT(diff / (half.width() * half.height()), 15.0);
    }

    void paint_time() {
        make(5, {"kursi_plastik", "lampu_hias", "speaker", "spanduk", "kompor_cepat", "kipas_angin"},
             {"asisten", "pelayan", "tukang_belanja"});
        StallState s = waiting({{"ojol", 1.0}, {"vlogger", 0.8}, {"vip", 0.6}, {"rewel", 0.25}, {"mahasiswa", 0.7},
                                {"ibu_ibu", 0.45}},
                               {1, 1, 1, 1});
        s.rain = true;
        s.viral = true;
        stall->set_state(s);
        QImage img(PICTURE, QImage::Format_ARGB32_Premultiplied);
        std::vector<double> ms;
        for (int i = 0; i < 240; ++i) {
            stall->update(FRAME);
            QPainter p(&img);
            const double t0 = thread_cpu_ms();
            view->draw(p, QSizeF(PICTURE));
            ms.push_back(thread_cpu_ms() - t0);
        }
        std::sort(ms.begin(), ms.end());
        qInfo("iso stall paint at %dx%d, everything moving: median %.2f ms, p99 %.2f ms of processor time",
              PICTURE.width(), PICTURE.height(), ms[ms.size() / 2], ms[ms.size() * 99 / 100]);
        // The painting thread's own processor time, so a busy machine does not count against the
        // picture; a sanitized build pays for its checks.
#if defined(__SANITIZE_ADDRESS__)
        const double budget = 48.0;
#else
        const double budget = 16.0;
#endif
        QVERIFY2(ms[ms.size() / 2] < budget, qPrintable(QString::number(ms[ms.size() / 2])));
    }
};

LUMBAROKA_UI_TEST_MAIN(TestIsoStallView)
#include "test_iso_stall_view.moc"
