// The guided first bowl as a new player meets it: the real window and controller, the six
// tutorial pages, then the first customer's bowl cooked with the mouse, step by step, with the
// gold ring on each control in turn; once served, the game opened again guides nothing.
#include <QQmlApplicationEngine>

#include <cmath>
#include <set>

#include <QQuickItem>
#include <QQuickWindow>

#include "game/main.h"
#include "game_screen.h"
#include "services/services.h"
#include "ui_support.h"

namespace {

// The first visible, enabled item under root with that object name.
QQuickItem* find_named(QQuickItem* root, const QString& name) {
    if (!root || !root->isVisible()) return nullptr;
    if (root->objectName() == name && root->isEnabled()) return root;
    for (QQuickItem* c : root->childItems())
        if (QQuickItem* f = find_named(c, name)) return f;
    return nullptr;
}

// The first visible, enabled pressable item under root whose text holds the given text.
QQuickItem* find_button(QQuickItem* root, const QString& text) {
    if (!root || !root->isVisible()) return nullptr;
    const QVariant t = root->property("text");
    if (t.isValid() && t.toString().contains(text) && root->isEnabled() &&
        root->metaObject()->indexOfSignal("clicked()") >= 0)
        return root;
    for (QQuickItem* c : root->childItems())
        if (QQuickItem* f = find_button(c, text)) return f;
    return nullptr;
}

}  // namespace

class GuidedBowlWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Services> svc;
    std::unique_ptr<Main> game;
    std::unique_ptr<GameScreen> screen;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;

    void open() {
        engine.reset();
        screen.reset();
        game.reset();
        svc = std::make_unique<Services>();  // loads the save in this test's user folder
        svc->saves.sync_to_disk = false;
        game = std::make_unique<Main>(*svc);
        game->offer_guide = true;  // as the game's window offers it
        game->start(23);
        screen = std::make_unique<GameScreen>(*svc, *game);
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->setInitialProperties({{"game", QVariant::fromValue(screen.get())}});
        engine->load(QUrl("qrc:/qt/qml/Lumbaroka/qml/Main.qml"));
        QVERIFY(!engine->rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
        QVERIFY(window);
        window->resize(1920, 1080);
        screen->set_stepped(true);  // the test owns the clock
        screen->attach(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void frames(int n) { ui::draw_frames(window, n); }
    void step(double seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) screen->frame(1.0 / 60);
    }
    bool click_at(QQuickItem* item) {
        if (!item) return false;
        const QPointF p = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, p.toPoint());
        frames(2);
        return true;
    }
    bool click(const QString& text) {
        QQuickItem* item = nullptr;
        return QTest::qWaitFor([&] { return (item = find_button(window->contentItem(), text)) != nullptr; }, 10000) &&
               click_at(item);
    }
    // The control the guide's ring stands in now ("" for none).
    QString marked() {
        auto* layer = window->findChild<QQuickItem*>("guideLayer");
        auto* ring = window->findChild<QQuickItem*>("guide_ring");
        if (!layer || !ring || !ring->isVisible()) return {};
        auto* item = layer->property("marked").value<QQuickItem*>();
        return item && ring->parentItem() == item ? item->objectName() : QString();
    }
    void stir_once(QQuickItem* wok) {
        const double w = wok->width(), h = wok->height();
        const QPointF c(0.5 * w, 0.56 * h);
        const double rx = std::min(0.4 * w, 0.62 * h) * 0.7, ry = rx * 0.58;
        auto at = [&](double a) { return wok->mapToScene(c + QPointF(rx * std::cos(a), ry * std::sin(a))).toPoint(); };
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at(0));
        for (int i = 1; i <= 24; ++i) QTest::mouseMove(window, at(i * 2 * M_PI / 24));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at(0));
    }

private slots:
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
                stir_once(find_named(window->contentItem(), "wok_view"));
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
        engine.reset();
        screen.reset();
        game.reset();
        svc.reset();
    }
};

LUMBAROKA_UI_TEST_MAIN(GuidedBowlWindowTest)
#include "test_guided_bowl_window.moc"
