// The street screen as the player meets it: the real window on a real display, the street's
// controller, two fingers at once on the stick and the action button, the cooking panel opened,
// folded and closed, the gate question and the walk to the market; a screenshot of each.
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

#include "game/world_main.h"
#include "game_screen.h"
#include "services/services.h"
#include "ui_support.h"

namespace {

// The first visible, enabled button under root that shows the text.
QQuickItem* find_button(QQuickItem* root, const QString& text) {
    if (!root || !root->isVisible()) return nullptr;
    const QVariant t = root->property("text");
    if (t.isValid() && t.toString().contains(text) && root->isEnabled() && root->metaObject()->indexOfSignal("clicked()") >= 0)
        return root;
    for (QQuickItem* c : root->childItems())
        if (QQuickItem* f = find_button(c, text)) return f;
    return nullptr;
}

QPoint centre_of(const QQuickItem* item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint(); }

}  // namespace

class WorldWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Services> svc;
    std::unique_ptr<WorldMain> game;
    std::unique_ptr<GameScreen> screen;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
            window->update();
            swapped.wait(5000);
        }
    }
    // The day moves only here: n steps of a thirtieth of a second, then the window draws.
    void play(int steps) {
        for (int i = 0; i < steps; ++i) screen->frame(1.0 / 30);
        frames(1);
    }
    void shot(const QString& name) {
        frames(3);
        ui::save_screenshot(window->grabWindow(), name);
    }
    bool click(const QString& text) {
        QQuickItem* item = nullptr;
        if (!QTest::qWaitFor([&] { return (item = find_button(window->contentItem(), text)) != nullptr; }, 10000))
            item = nullptr;
        if (!item) {
            qWarning() << "no button" << text;
            return false;
        }
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre_of(item));
        frames(1);
        return true;
    }
    QQuickItem* named(const char* name) { return window->findChild<QQuickItem*>(name); }

private slots:
    void initTestCase() {
        svc = std::make_unique<Services>();
        svc->saves.sync_to_disk = false;
        game = std::make_unique<WorldMain>(*svc, nullptr, 5);
        game->start(11);
        screen = std::make_unique<GameScreen>(*svc, *game);
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->setInitialProperties({{"game", QVariant::fromValue(screen.get())}});
        engine->load(QUrl("qrc:/qt/qml/Lumbaroka/qml/world/WorldWindow.qml"));
        QVERIFY(!engine->rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
        QVERIFY(window);
        window->resize(1280, 720);
        screen->set_stepped(true);  // the test owns the clock
        screen->attach(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    void the_hub_over_the_street() {
        QVERIFY(click("Penjual Cewek"));
        QVERIFY(click("Berikutnya"));
        QVERIFY(click("Lewati"));
        QVERIFY(game->_at_prep_home);
        shot("world_hub");
    }

    // One thumb steers while the other presses the action button: both count.
    void steer_and_press_at_once() {
        QVERIFY(click("Buka Seblak!"));
        QCOMPARE(game->phase, Main::Phase::SERVICE);
        play(60);
        shot("world_service");
        QQuickItem* stick = named("stick");
        QQuickItem* action = named("action");
        QVERIFY(stick && stick->isVisible());
        QVERIFY(action && action->isVisible());
        QCOMPARE(game->action_label(), QString("Masak"));  // the seller starts at the stove

        const Vec3d before = game->world->player.position;
        const QPoint s = centre_of(stick), a = centre_of(action);
        const int reach = int(stick->width() * stick->parentItem()->scale() * 0.3);
        QTest::touchEvent(window, ui::touch_screen()).press(0, s);
        QTest::touchEvent(window, ui::touch_screen()).move(0, s + QPoint(reach, 0));
        frames(1);  // the touches reach the stick
        play(4);
        QVERIFY2(game->world->player.position.x != before.x || game->world->player.position.z != before.z,
                 "the stick walks the seller");
        QVERIFY(game->world->at_stove());
        QTest::touchEvent(window, ui::touch_screen()).move(0, s + QPoint(reach, 0)).press(1, a);
        frames(1);
        QTest::touchEvent(window, ui::touch_screen()).move(0, s + QPoint(reach, 0)).release(1, a);
        frames(1);
        QTest::touchEvent(window, ui::touch_screen()).release(0, s + QPoint(reach, 0));
        frames(1);
        play(2);
        QVERIFY2(game->cooking_open(), "the action button pressed with the stick held opened the stove");
        QVERIFY(!stick->isVisible());
    }

    void the_cooking_panel_opens_folds_and_closes() {
        QVERIFY(named("stationView")->isVisible());
        shot("world_panel_open");
        QVERIFY(click("»"));
        QVERIFY(game->folded());
        play(2);
        shot("world_panel_folded");
        QVERIFY(named("action")->isVisible());
        QVERIFY(click("X"));
        QVERIFY(!game->cooking_open());
    }

    // The closed gate asks first; closing the stall lets the seller through to the market.
    void the_gate_question_then_the_market() {
        game->world->walk_to_pasar();
        for (int i = 0; i < 600 && !(screen->overlays().value("gate").toMap().value("visible").toBool()); ++i)
            screen->frame(1.0 / 30);
        QVERIFY(screen->overlays().value("gate").toMap().value("visible").toBool());
        shot("world_gate");
        QVERIFY(click("Tutup seblak & ke pasar"));
        for (int i = 0; i < 900 && !game->world->at_pasar(); ++i) screen->frame(1.0 / 30);
        QVERIFY(game->world->at_pasar());
        play(20);
        QCOMPARE(named("streetView")->property("street").value<QObject*>()->property("map").toString(), QString("pasar"));
        shot("world_market");
    }
};

LUMBAROKA_UI_TEST_MAIN(WorldWindowTest)
#include "test_world_window.moc"
