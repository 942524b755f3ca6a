// The guided first bowl as a new player meets it: the real window and controller, the six
// tutorial pages, then the first customer's bowl cooked with the mouse, step by step, with the
// gold ring on each control in turn; once served, the game opened again guides nothing.
#include <memory>
#include <set>

#include <QQuickItem>
#include <QQuickWindow>

#include "game/main.h"
#include "game_screen.h"
#include "screen_fixture.h"
#include "services/services.h"
#include "ui_support.h"

class GuidedBowlWindowTest : public QObject {
    Q_OBJECT

    ui::QmlWarnings qml;  // what QML prints fails the test
    std::unique_ptr<ui::ScreenFixture> fx;
    Main* game = nullptr;
    GameScreen* screen = nullptr;
    QQuickWindow* window = nullptr;

    // Opens the classic screen as the game's window does, on services that load this test's save.
    void open() {
        window = nullptr;
        screen = nullptr;
        game = nullptr;
        fx.reset();  // the earlier game's window, controller and services end first
        fx = std::make_unique<ui::ScreenFixture>();
        game = fx->make_game<Main>();
        game->offer_guide = true;  // as the game's window offers it
        game->start(23);
        QVERIFY(fx->open(ui::ScreenFixture::CLASSIC_QML, QSize(1920, 1080)));
        screen = fx->screen();
        window = fx->window();
    }
    void frames(int n) { fx->frames(n); }
    void step(double seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) screen->frame(1.0 / 60);
    }
    bool click_at(QQuickItem* item) {
        if (!item) return false;
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, ui::centre_of(item));
        frames(2);
        return true;
    }
    bool click(const QString& text) { return fx->click(text); }
    // The control the guide's ring stands in now ("" for none).
    QString marked() {
        auto* layer = window->findChild<QQuickItem*>("guideLayer");
        auto* ring = window->findChild<QQuickItem*>("guide_ring");
        if (!layer || !ring || !ring->isVisible()) return {};
        auto* item = layer->property("marked").value<QQuickItem*>();
        return item && ring->parentItem() == item ? item->objectName() : QString();
    }

private slots:
    // Nothing QML prints on the way: no binding loop, no TypeError.
    void cleanup() {
        const QString printed = qml.take().join("\n");
        QVERIFY2(printed.isEmpty(), qPrintable(printed));
    }
    void initTestCase() { open(); }

    void the_first_bowl_is_played_step_by_step_with_the_mouse() {
        QVERIFY(click("Penjual Cewek"));
        for (int page = 0; page < 5; ++page) QVERIFY(click("Berikutnya"));
        QVERIFY(click("Ayo Jualan!"));
        QVERIFY(game->_at_prep_home);
        QVERIFY(click("Buka Seblak!"));
        QVERIFY(game->guide.active());
        QTRY_VERIFY(window->findChild<QQuickItem*>("guide_skip")->isVisible());
        for (int i = 0; i < 600 && game->cards.empty(); ++i) screen->frame(1.0 / 60);
        QVERIFY(!game->cards.empty());
        game->spawn_timer = 1e9;  // the first customer alone, so every shot shows the guided card
        const Order order = *game->cards.front()->customer()->order;

        std::set<std::string> seen;
        Wajan* wok = game->station.wajans[0].get();
        for (int guard = 0; guard < 2000 && game->guide.active(); ++guard) {
            const std::string name = FirstBowlGuide::step_name(game->guide.step());
            QString want;
            switch (game->guide.step()) {
            case FirstBowlGuide::Step::Topping: want = QString::fromStdString("topping_" + game->guide.target()); break;
            case FirstBowlGuide::Step::Chili: want = "chili_button"; break;
            case FirstBowlGuide::Step::Cook: want = "cook_button"; break;
            case FirstBowlGuide::Step::Stir: want = "wok_view"; break;
            case FirstBowlGuide::Step::Lift: want = "wok_main"; break;
            case FirstBowlGuide::Step::Serve: want = "serve_button"; break;
            default: QFAIL(qPrintable(QString("unexpected step ") + name.c_str()));
            }
            QTRY_COMPARE_WITH_TIMEOUT(marked(), want, 10000);
            if (seen.insert(name).second) {
                frames(3);
                ui::save_screenshot(window->grabWindow(), QString::fromStdString("guided_bowl_" + name));
            }
            switch (game->guide.step()) {
            case FirstBowlGuide::Step::Stir:
                ui::stir_once(window, ui::find_named(window->contentItem(), "wok_view"));
                step(0.2);
                break;
            default: {
                auto* layer = window->findChild<QQuickItem*>("guideLayer");
                QVERIFY(click_at(layer->property("marked").value<QQuickItem*>()));
                step(1.0 / 60);
            }
            }
        }
        for (const char* s : {"topping", "chili", "cook", "stir", "lift", "serve"})
            QVERIFY2(seen.count(s) || (std::string(s) == "chili" && order.spice == 0), s);
        QVERIFY(!game->guide.active());
        QCOMPARE(game->stats.served_correct, 1);  // the ring stood on the guided customer's own card
        QVERIFY(game->cards.empty());
        QVERIFY(wok->state == Wajan::EMPTY);
        QVERIFY(game->feedback().contains("Mangkuk pertamamu tersaji"));
        QTRY_VERIFY(!window->findChild<QQuickItem*>("guide_ring")->isVisible());
        QVERIFY(!window->findChild<QQuickItem*>("guide_skip")->isVisible());
        ui::save_screenshot(window->grabWindow(), "guided_bowl_done");

        game->_close_early();  // the day's closing save keeps the guide as done
        game->_on_summary_next();
        QVERIFY(game->phase == Main::Phase::PREP);
    }

    void the_game_opened_again_guides_nothing() {
        open();
        QVERIFY(click("Buka Seblak!"));
        for (int i = 0; i < 600 && game->cards.empty(); ++i) screen->frame(1.0 / 60);
        QVERIFY(!game->cards.empty());
        frames(3);
        QVERIFY(!game->guide.active());
        QVERIFY(!game->cards.front()->patience_held);
        QVERIFY(!window->findChild<QQuickItem*>("guide_skip")->isVisible());
        QCOMPARE(marked(), QString());
    }

    void cleanupTestCase() {
        window = nullptr;
        screen = nullptr;
        game = nullptr;
        fx.reset();
    }
};

LUMBAROKA_UI_TEST_MAIN(GuidedBowlWindowTest)
#include "test_guided_bowl_window.moc"
