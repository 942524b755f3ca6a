// How the classic window opens. On the hub, whose dimmer and panel cover the service screen, the
// first frame is made of the hub alone: the cooking station, the stall picture, the quest panel
// and the serve's celebration are built after it and show once whole. A window that opens on a
// day in service or on the seller choice has its whole screen before its first frame, and a day
// started from the hub before the parts under it are built still gets them.
#include <QQuickItem>
#include <QQuickWindow>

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
    // Each part under the hub is there, shown, and fills its place on the screen.
    void parts_shown_whole() {
        for (const char* name : below_hub) {
            QQuickItem* part = fx.named(name);
            QVERIFY2(part, name);
            QVERIFY2(part->isVisible(), name);
            QVERIFY2(part->parentItem() && part->parentItem()->isVisible(), name);
            QVERIFY2(part->width() > 100 && part->height() > 100, name);
            QCOMPARE(part->size(), part->parentItem()->size());
        }
    }

private slots:
    void cleanup() {
        const QString printed = qml.take().join("\n");
        QVERIFY2(printed.isEmpty(), qPrintable(printed));
    }

    void the_hub_comes_first_and_the_screen_under_it_right_after() {
        Main* game = returning_player();
        QVERIFY(game->_at_prep_home);
        QVERIFY(fx.load(ui::ScreenFixture::CLASSIC_QML, QSize(1920, 1080)));
        QQuickWindow* window = fx.window();
        // before the first frame: the hub's panel with its buttons, nothing of what it covers
        QVERIFY(ui::find_clickable(window->contentItem(), "Buka Seblak!"));
        QVERIFY(ui::find_named(window->contentItem(), "hud_money"));
        for (const char* name : below_hub) QVERIFY2(!fx.named(name), name);
        QVERIFY(!fx.named("serve_burst"));  // nor the serve's celebration
        QVERIFY(!window->property("built").toBool());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        ui::save_screenshot(window->grabWindow(), "hub_first_frame");  // what the player sees first
        QTRY_VERIFY_WITH_TIMEOUT(window->property("built").toBool(), 20000);
        parts_shown_whole();
        QVERIFY(fx.named("serve_burst"));
        fx.shot("hub_opened");
        // the day plays on what was built after the first frame
        QVERIFY(fx.click("Buka Seblak!"));
        QVERIFY(game->phase == Main::Phase::SERVICE);
        fx.play(300);
        QVERIFY(!game->cards.empty());
        fx.shot("hub_opened_day");
    }

    void a_window_opened_in_service_is_whole_before_its_first_frame() {
        Main* game = returning_player();
        game->_start_day();
        QVERIFY(fx.load(ui::ScreenFixture::CLASSIC_QML, QSize(1920, 1080)));
        QVERIFY(fx.window()->property("built").toBool());
        for (const char* name : below_hub) QVERIFY2(fx.named(name), name);
        QVERIFY(QTest::qWaitForWindowExposed(fx.window()));
        parts_shown_whole();
    }

    // The hub closes before the window has drawn anything: the parts it covered are built all the same.
    // A new player's seller choice leaves much of the screen in view under its dimmer: that
    // window's first frame shows it all.
    void the_seller_choice_is_whole_before_its_first_frame() {
        Main* game = fx.make_game<Main>();
        game->start(11);
        QVERIFY(game->prep_overlay.visible && !game->_at_prep_home);
        QVERIFY(fx.load(ui::ScreenFixture::CLASSIC_QML, QSize(1920, 1080)));
        QVERIFY(fx.window()->property("built").toBool());
        QVERIFY(QTest::qWaitForWindowExposed(fx.window()));
        parts_shown_whole();
    }

    void a_day_started_before_the_first_frame_gets_its_screen() {
        Main* game = returning_player();
        QVERIFY(fx.load(ui::ScreenFixture::CLASSIC_QML, QSize(1920, 1080)));
        game->_start_day();
        QVERIFY(QTest::qWaitForWindowExposed(fx.window()));
        QTRY_VERIFY_WITH_TIMEOUT(fx.window()->property("built").toBool(), 20000);
        parts_shown_whole();
    }
};

LUMBAROKA_UI_TEST_MAIN(OpeningWindowTest)
#include "test_opening_window.moc"
