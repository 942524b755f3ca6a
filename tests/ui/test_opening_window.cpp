// How the classic window opens. On the hub (its home or the seller choice), whose dimmer lies over
// the service screen, the first frame is made of the hub alone: the cooking station, the stall
// picture, the quest panel and the serve's celebration are built after it and fade in once whole.
// A window that opens on a day in service has its whole screen before its first frame, and a day
// started from the hub before the parts under it are built still gets them.
// The street window opens the same way: on the hub its first frame is the hub and the top bar over
// a still backdrop; the 3D street and the running day's parts (the cooking panel, the cards, the
// controls) are made after it, and the street comes in without a dark frame.
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QQuickGraphicsConfiguration>
#include <QScreen>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdlib>

#include "game/main.h"
#include "game/world_main.h"
#include "screen_fixture.h"
#include "services/services.h"
#include "ui_support.h"

class OpeningWindowTest : public QObject {
    Q_OBJECT
    ui::QmlWarnings qml;  // what QML prints fails the test
    ui::ScreenFixture fx;

    static constexpr const char* below_hub[] = {"stationView", "stallPicture", "questPanel"};

    // what the street window makes after its first frame when it opens on the hub
    static constexpr const char* below_street_hub[] = {"streetView", "cookingPanel", "customerRow", "questPanel", "stick", "action"};

    // A returning player's game (seller chosen, tutorial done), at the hub: the classic one, or
    // the street's.
    template <class M = Main>
    M* returning_player() {
        M* game = fx.make_game<M>();
        game->start(11);
        fx.services().state.player["gender"] = "f";
        fx.services().state.settings["tutorial_done"] = true;
        game->_show_prep();
        return game;
    }
    // The mean brightness (0-255) of the window's bottom strip, beside the hub's panel and under
    // its dimmer: the backdrop or the street there, not the black of a view with nothing drawn.
    static double bottom_brightness(const QImage& picture) {
        const QImage img = picture.convertToFormat(QImage::Format_RGB32);
        double sum = 0;
        int n = 0;
        for (int y = img.height() - 12; y < img.height(); ++y)
            for (int x = 0; x < img.width(); x += 4, ++n) sum += qGray(img.pixel(x, y));
        return n ? sum / n : 0;
    }
    // The street's parts are all there and the street is on screen, its backdrop gone.
    void street_whole() {
        for (const char* name : below_street_hub) QVERIFY2(fx.named(name), name);
        QQuickItem* view = fx.named("streetView");
        QVERIFY(view->isVisible());
        QCOMPARE(view->size(), fx.window()->contentItem()->size());
        QCOMPARE(view->parentItem()->property("state").toString(), QString("shown"));
    }
    // Each part under the hub is there, shown, and fills its place on the screen; one built in
    // the background fades in, one built before the first frame is there at full strength.
    void parts_shown_whole(bool faded_in) {
        for (const char* name : below_hub) {
            QQuickItem* part = fx.named(name);
            QVERIFY2(part, name);
            QVERIFY2(part->isVisible(), name);
            QQuickItem* place = part->parentItem();
            QVERIFY2(place && place->isVisible(), name);
            QVERIFY2(part->width() > 100 && part->height() > 100, name);
            QCOMPARE(part->size(), place->size());
            if (faded_in) QTRY_COMPARE_WITH_TIMEOUT(place->opacity(), 1.0, 10000);
            else QCOMPARE(place->opacity(), 1.0);
        }
    }
    // Before the first frame the hub's page is made and nothing of what lies under it; right
    // after, everything is built and fades in.
    void opens_hub_first(const QString& hub_text, const QString& shot) {
        QVERIFY(fx.load(ui::ScreenFixture::CLASSIC_QML, QSize(1920, 1080)));
        QQuickWindow* window = fx.window();
        QVERIFY(ui::find_clickable(window->contentItem(), hub_text));
        QVERIFY(ui::find_named(window->contentItem(), "hud_money"));
        for (const char* name : below_hub) QVERIFY2(!fx.named(name), name);
        QVERIFY(!fx.named("serve_burst"));  // nor the serve's celebration
        QVERIFY(!window->property("built").toBool());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        ui::save_screenshot(window->grabWindow(), shot + "_first_frame");  // what the player sees first
        QTRY_VERIFY_WITH_TIMEOUT(window->property("built").toBool(), 20000);
        parts_shown_whole(true);
        QVERIFY(fx.named("serve_burst"));
        fx.shot(shot);
    }

private slots:
    void cleanup() {
        const QString printed = qml.take().join("\n");
        QVERIFY2(printed.isEmpty(), qPrintable(printed));
    }

    void the_hub_comes_first_and_the_screen_under_it_right_after() {
        Main* game = returning_player();
        QVERIFY(game->_at_prep_home);
        opens_hub_first("Buka Seblak!", "hub_opened");
        // the day plays on what was built after the first frame
        QVERIFY(fx.click("Buka Seblak!"));
        QVERIFY(game->phase == Main::Phase::SERVICE);
        fx.play(300);
        QVERIFY(!game->cards.empty());
        fx.shot("hub_opened_day");
    }

    // A new player's first screen, the seller choice, leaves more of the screen in view under
    // its dimmer: it fades in there right after the first frame.
    void the_seller_choice_comes_first_as_well() {
        Main* game = fx.make_game<Main>();
        game->start(11);
        QVERIFY(game->prep_overlay.visible && !game->_at_prep_home);
        opens_hub_first("Penjual Cewek", "seller_choice_opened");
    }

    void a_window_opened_in_service_is_whole_before_its_first_frame() {
        Main* game = returning_player();
        game->_start_day();
        QVERIFY(fx.load(ui::ScreenFixture::CLASSIC_QML, QSize(1920, 1080)));
        QVERIFY(fx.window()->property("built").toBool());
        for (const char* name : below_hub) QVERIFY2(fx.named(name), name);
        QVERIFY(QTest::qWaitForWindowExposed(fx.window()));
        parts_shown_whole(false);
        // The window has no depth buffer and its 2D scene is drawn back to front: the stall
        // picture shows over the canvas's background, not the background drawn over it last.
        QQuickWindow* window = fx.window();
        QCOMPARE_LE(window->format().depthBufferSize(), 0);
        QCOMPARE_LE(window->format().stencilBufferSize(), 0);
        QVERIFY(!window->graphicsConfiguration().isDepthBufferEnabledFor2D());
        fx.frames(2);
        const QImage shot = window->grabWindow();
        QQuickItem* stall = fx.named("stallPicture");
        const QPointF mid = stall->mapToScene(QPointF(stall->width() / 2, stall->height() / 2)) * window->devicePixelRatio();
        const QColor seen = shot.pixelColor(mid.toPoint());
        const double t = mid.y() / shot.height();  // the background's gradient, #2e1a12 to #1b110c
        const int far = std::abs(seen.red() - int(46 - 19 * t)) + std::abs(seen.green() - int(26 - 9 * t)) +
                        std::abs(seen.blue() - int(18 - 6 * t));
        QVERIFY2(far > 60, qPrintable(seen.name()));
    }

    void a_day_started_before_the_first_frame_gets_its_screen() {
        Main* game = returning_player();
        QVERIFY(fx.load(ui::ScreenFixture::CLASSIC_QML, QSize(1920, 1080)));
        game->_start_day();
        QVERIFY(QTest::qWaitForWindowExposed(fx.window()));
        QTRY_VERIFY_WITH_TIMEOUT(fx.window()->property("built").toBool(), 20000);
        parts_shown_whole(false);
    }

    // The street window on the hub: the hub and the top bar first, over the backdrop, with none of
    // the street built; then the street comes in, and every frame on the way is lit (the backdrop,
    // the street, or the one fading into the other). Once there, the hub lies still again.
    void the_street_window_opens_on_the_hub_over_its_backdrop() {
        WorldMain* game = returning_player<WorldMain>();
        QVERIFY(game->_at_prep_home);
        QVERIFY(fx.load(ui::ScreenFixture::WORLD_QML, QSize(1280, 720)));
        QQuickWindow* window = fx.window();
        QVERIFY(ui::find_clickable(window->contentItem(), "Buka Seblak!"));
        QVERIFY(fx.named("topBar"));
        for (const char* name : below_street_hub) QVERIFY2(!fx.named(name), name);
        QVERIFY(!window->property("built").toBool());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QImage first = window->grabWindow();
        ui::save_screenshot(first, "world_hub_opened_first_frame");
        const double backdrop = bottom_brightness(first);
        QVERIFY2(backdrop > 40, qPrintable(QString::number(backdrop)));
        // from the first frame on screen on (before it the display holds no picture of the window)
        QTRY_VERIFY_WITH_TIMEOUT(fx.screen()->first_frame_shown(), 10000);
        int looked = 0;
        QElapsedTimer waited;
        waited.start();
        while (!window->property("built").toBool() && waited.elapsed() < 20000) {
            // what the display shows (a picture of the window drawn afresh would draw the street whole)
            const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
            const double lit = bottom_brightness(shown);
            if (lit <= 20) ui::save_screenshot(shown, "world_hub_opened_dark_frame");
            QVERIFY2(lit > 20, qPrintable(QString("a dark frame (%1) after %2 ms").arg(lit).arg(waited.elapsed())));
            ++looked;
            QTest::qWait(10);
        }
        QVERIFY(window->property("built").toBool());
        QVERIFY(looked > 0);
        street_whole();
        QVERIFY(bottom_brightness(window->grabWindow()) > 20);
        fx.shot("world_hub_opened");
        QCOMPARE_LE(fx.unprompted_frames(1000), 2);
        // the day plays on the street made after the first frame
        QVERIFY(fx.click("Buka Seblak!"));
        QVERIFY(game->phase == Main::Phase::SERVICE);
        QVERIFY(fx.named("stick")->isVisible());
        fx.play(300);
        QVERIFY(!game->cards.empty());
        fx.shot("world_hub_opened_day");
    }

    void a_street_window_opened_in_service_is_whole_before_its_first_frame() {
        WorldMain* game = returning_player<WorldMain>();
        game->_start_day();
        QVERIFY(fx.load(ui::ScreenFixture::WORLD_QML, QSize(1280, 720)));
        QVERIFY(fx.window()->property("built").toBool());
        street_whole();
        QVERIFY(QTest::qWaitForWindowExposed(fx.window()));
        QVERIFY(fx.named("stick")->isVisible());
    }

    void a_day_started_before_the_street_is_made_gets_it() {
        WorldMain* game = returning_player<WorldMain>();
        QVERIFY(fx.load(ui::ScreenFixture::WORLD_QML, QSize(1280, 720)));
        QVERIFY(QTest::qWaitForWindowExposed(fx.window()));
        game->_start_day();
        QTRY_VERIFY_WITH_TIMEOUT(fx.window()->property("built").toBool(), 20000);
        street_whole();
        QVERIFY(fx.named("stick")->isVisible());
    }
};

LUMBAROKA_UI_TEST_MAIN(OpeningWindowTest)
#include "test_opening_window.moc"
