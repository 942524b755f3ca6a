// How the classic window opens. On the hub (its home or the seller choice), whose dimmer lies over
// the service screen, the first frame is made of the hub alone: the cooking station, the stall
// picture, the quest panel and the serve's celebration are built after it and fade in once whole.
// A window that opens on a day in service has its whole screen before its first frame, and a day
// started from the hub before the parts under it are built still gets them.
#include <QQuickGraphicsConfiguration>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdlib>

#include "game/main.h"
#include "screen_fixture.h"
#include "services/services.h"
#include "ui_support.h"

class OpeningWindowTest : public QObject {
    Q_OBJECT
    ui::QmlWarnings qml;  // what QML prints fails the test
    ui::ScreenFixture fx;

    static constexpr const char* below_hub[] = {"stationView", "stallPicture", "questPanel"};

    // A returning player's game (seller chosen, tutorial done), at the hub.
    Main* returning_player() {
        Main* game = fx.make_game<Main>();
        game->start(11);
        fx.services().state.player["gender"] = "f";
        fx.services().state.settings["tutorial_done"] = true;
        game->_show_prep();
        return game;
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
};

LUMBAROKA_UI_TEST_MAIN(OpeningWindowTest)
#include "test_opening_window.moc"
