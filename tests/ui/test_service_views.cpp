// The service screen's views on a real window: the customer cards, the cooking station's classic
// layout with its tray, drag-and-drop and wok cards, and the quest panel. Taps, drags and a second
// finger go through QTest's mouse and touch functions; the screenshot shows three waiting
// customers, a cooking wok and the quest panel.
#include <QtTest/QtTest>

#include <cmath>
#include <memory>

#include "drag_controller.h"
#include "game/main.h"
#include "game/quest_list.h"
#include "services/services.h"
#include "ui_support.h"
#include "wok_view.h"

namespace {

constexpr double DT = 1.0 / 60.0;

// The three views where the classic screen places them on its 1920 x 1080 canvas.
const QByteArray SCENE = R"(
import QtQuick
import Lumbaroka
Item {
    id: root
    width: 1920
    height: 1080
    required property var panel
    required property var cards
    required property var quests
    required property string heading
    required property string body
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#3e2218" }
            GradientStop { position: 1.0; color: "#1b1210" }
        }
    }
    CustomerRow {
        objectName: "row"
        x: 24; y: 96; width: 1320; height: 320
        cards: root.cards
        heading_family: root.heading; body_family: root.body
    }
    CookingStationView {
        objectName: "station_view"
        x: 24; y: 436; width: 1320; height: 620
        panel: root.panel
        heading_family: root.heading; body_family: root.body
    }
    QuestPanel {
        objectName: "quest_panel"
        x: 1368; y: 96; width: 528; height: 960
        quests: root.quests
        heading_family: root.heading; body_family: root.body
    }
}
)";

}  // namespace

class TestServiceViews : public QObject {
    Q_OBJECT

    std::unique_ptr<Services> svc;
    std::unique_ptr<Main> game;
    std::unique_ptr<QuestList> quests;
    std::unique_ptr<ui::TestWindow> win;
    QQuickItem* scene = nullptr;
    QQuickItem* station_view = nullptr;
    WokView* wok = nullptr;
    DragController* drag = nullptr;

    CookingStation& station() { return game->station; }

    // A new game on day 1, service open, three customers waiting, and the views on a window.
    void open_day() {
        scene = station_view = nullptr;
        wok = nullptr;
        drag = nullptr;
        win.reset();
        quests.reset();
        game.reset();
        svc = std::make_unique<Services>();
        svc->saves.sync_to_disk = false;
        game = std::make_unique<Main>(*svc);
        game->start(11);
        game->_start_day();
        QCOMPARE(game->phase, Main::Phase::SERVICE);
        for (const char* id : {"telur", "sosis", "mie", "makaroni", "bakso"}) svc->state.inventory[id] = 10;
        station().refresh_stock();
        while (game->cards.size() < 3) game->_spawn_customer();
        quests = std::make_unique<QuestList>(*svc);

        win = std::make_unique<ui::TestWindow>(QSize(1920, 1080));
        QVariantList cards;
        for (const auto& c : game->cards) cards << QVariant::fromValue<QObject*>(c.get());
        scene = win->load(SCENE, {{"panel", QVariant::fromValue<QObject*>(game->panel.get())},
                                  {"cards", cards},
                                  {"quests", QVariant::fromValue<QObject*>(quests.get())},
                                  {"heading", svc->data.heading_font().family()},
                                  {"body", svc->data.body_font().family()}});
        QVERIFY(scene);
        station_view = scene->findChild<QQuickItem*>("station_view");
        wok = scene->findChild<WokView*>("wok_view");
        drag = scene->findChild<DragController*>("drag_controller");
        QVERIFY(station_view && wok && drag);
        QVERIFY(win->show());
    }

    // An item of the scene by its objectName, searched through the visual tree (a Repeater's
    // delegates are not QObject children of the scene).
    static QQuickItem* find_item(QQuickItem* in, const QString& name) {
        return ui::first_item(in, [&](QQuickItem* c) { return c->objectName() == name; }, ui::Shown::All);
    }
    QQuickItem* control(const QString& name) const {
        QQuickItem* item = find_item(scene, name);
        if (!item) qWarning("no item named %s", qPrintable(name));
        return item;
    }
    // The card view showing the given card, searched through the visual tree.
    static QQuickItem* card_view(QQuickItem* in, const CustomerCard* card) {
        return ui::first_item(in, [&](QQuickItem* c) { return c->property("card").value<QObject*>() == card; }, ui::Shown::All);
    }
    // The row shows the game's cards as they are now, as the game screen's binding does.
    void follow_cards() {
        connect(game.get(), &Main::cards_changed, scene, [this] {
            QVariantList cards;
            for (const auto& c : game->cards) cards << QVariant::fromValue<QObject*>(c.get());
            scene->setProperty("cards", cards);
        });
    }
    QPoint centre(const QQuickItem* item) const { return ui::TestWindow::at(item, {item->width() / 2, item->height() / 2}); }
    QPoint wok_point(QPointF unit) const {
        const auto g = wok->geometry();
        return ui::TestWindow::at(wok, {g.c.x() + unit.x() * 0.9 * g.rx, g.c.y() + unit.y() * 0.9 * g.ry});
    }
    bool selected(const std::string& id) {
        return std::find(station().selected.begin(), station().selected.end(), id) != station().selected.end();
    }
    // A mouse drag from a to b in small steps, the button held all the way.
    void mouse_drag(QPoint a, QPoint b) {
        QTest::mousePress(win->window(), Qt::LeftButton, {}, a);
        const int steps = 12;
        for (int i = 1; i <= steps; ++i) QTest::mouseMove(win->window(), a + (b - a) * i / steps, 5);
        QTest::mouseRelease(win->window(), Qt::LeftButton, {}, b);
    }

private slots:
    void init() { open_day(); }
    void cleanup() {
        win.reset();
        quests.reset();
        game.reset();
        svc.reset();
    }

    void tap_on_topping_adds_it_and_it_flies_from_its_button() {
        QQuickItem* telur = control("topping_telur");
        QVERIFY(telur);
        QTest::mouseClick(win->window(), Qt::LeftButton, {}, centre(telur));
        QVERIFY(selected("telur"));
        QVERIFY(telur->property("lit").toBool());
        wok->tick(DT);
        QCOMPARE(int(wok->flights().size()), 1);
        const auto& f = wok->flights().back();
        QCOMPARE(f.id, std::string("telur"));
        QVERIFY(f.from.has_value());
        const QPointF expected = wok->mapFromItem(telur, QPointF(telur->width() / 2, telur->height() / 2));
        QVERIFY2(QLineF(*f.from, expected).length() < 1.0, "the flight starts at the tapped button");

        // a second tap takes it out again; a tap that moves 16 pixels or less is still a tap
        QTest::mouseClick(win->window(), Qt::LeftButton, {}, centre(telur));
        QVERIFY(!selected("telur"));
        const QPoint a = centre(control("topping_sosis"));
        QTest::mousePress(win->window(), Qt::LeftButton, {}, a);
        QTest::mouseMove(win->window(), a + QPoint(10, 12), 5);  // 15.6 pixels
        QTest::mouseRelease(win->window(), Qt::LeftButton, {}, a + QPoint(10, 12));
        QVERIFY(selected("sosis"));
        QVERIFY(!drag->ghost_visible());
    }

    void drag_onto_wok_adds_it_where_it_was_dropped() {
        QQuickItem* mie = control("topping_mie");
        const QPointF target(0.3, -0.2);
        QTest::mousePress(win->window(), Qt::LeftButton, {}, centre(mie));
        const QPoint end = wok_point(target);
        for (int i = 1; i <= 12; ++i) {
            QTest::mouseMove(win->window(), centre(mie) + (end - centre(mie)) * i / 12, 5);
            if (i == 6) {  // on the way: the ghost follows 40 pixels above the pointer
                QVERIFY(drag->ghost_visible());
                QCOMPARE(drag->ghost_icon(), QStringLiteral("mie"));
                QCOMPARE(drag->pointer_id(), DragController::MOUSE_DRAG_ID);
                const QPointF pointer = drag->mapFromScene(centre(mie) + (end - centre(mie)) * 6 / 12);
                QVERIFY(QLineF(drag->ghost_center(), pointer - QPointF(0, 40)).length() < 1.0);
            }
        }
        QVERIFY(wok->drop_hover());
        QTest::mouseRelease(win->window(), Qt::LeftButton, {}, end);
        QVERIFY(selected("mie"));
        QVERIFY(!drag->ghost_visible());
        QVERIFY(!wok->drop_hover());
        wok->tick(DT);
        QCOMPARE(int(wok->flights().size()), 1);
        const auto& f = wok->flights().back();
        const QPointF unit = wok->to_unit(wok->mapFromScene(end));
        QVERIFY2(QLineF(f.to, unit).length() < 0.02, "lands where it was dropped");
        QVERIFY2(QLineF(f.to, target).length() < 0.05, qPrintable(QString("which is the point aimed at: %1,%2 vs %3,%4").arg(f.to.x()).arg(f.to.y()).arg(unit.x()).arg(unit.y())));

        // the chili can be dragged too: one chili, landing where dropped
        mouse_drag(centre(control("chili_button")), wok_point({-0.4, 0.3}));
        QCOMPARE(station().spice, 1);
        wok->tick(DT);
        QVERIFY(QLineF(wok->flights().back().to, QPointF(-0.4, 0.3)).length() < 0.05);
    }

    void drag_released_outside_adds_nothing_and_leaves_toggle_off() {
        QQuickItem* bakso = control("topping_bakso");
        QQuickItem* summary = control("summary");
        const QString before = summary->property("text").toString();
        mouse_drag(centre(bakso), centre(bakso) + QPoint(0, 260));  // well below the tray, not on the wok
        QVERIFY(!selected("bakso"));
        QVERIFY(!bakso->property("lit").toBool());
        QVERIFY(!bakso->property("down").toBool());
        QCOMPARE(summary->property("text").toString(), before);
        QVERIFY(station().selected.empty());

        // an already selected topping cannot be dragged: the press is a tap that takes it out
        QTest::mouseClick(win->window(), Qt::LeftButton, {}, centre(bakso));
        QVERIFY(selected("bakso"));
        mouse_drag(centre(bakso), wok_point({0, 0}));
        QVERIFY(!drag->ghost_visible());
        QVERIFY(selected("bakso"));  // nothing poured, nothing toggled
    }

    void second_finger_during_drag_starts_nothing() {
        QQuickItem* telur = control("topping_telur");
        QQuickItem* sosis = control("topping_sosis");
        const QPoint a = centre(telur), b = centre(sosis);
        const QPoint end = wok_point({-0.2, 0.1});
        QTest::touchEvent(win->window(), ui::touch_screen()).press(0, a);
        for (int i = 1; i <= 6; ++i) QTest::touchEvent(win->window(), ui::touch_screen()).move(0, a + (end - a) * i / 12);
        QVERIFY(drag->ghost_visible());
        QCOMPARE(drag->pointer_id(), 0);

        // a second finger presses another topping and drags it toward the wok
        QTest::touchEvent(win->window(), ui::touch_screen()).stationary(0).press(1, b);
        for (int i = 1; i <= 8; ++i)
            QTest::touchEvent(win->window(), ui::touch_screen()).stationary(0).move(1, b + (end - b) * i / 8);
        QCOMPARE(drag->pointer_id(), 0);
        QCOMPARE(drag->ghost_icon(), QStringLiteral("telur"));
        QTest::touchEvent(win->window(), ui::touch_screen()).stationary(0).release(1, end);
        QVERIFY(!selected("sosis"));

        // the first finger finishes its own drag
        for (int i = 7; i <= 12; ++i) QTest::touchEvent(win->window(), ui::touch_screen()).move(0, a + (end - a) * i / 12);
        QTest::touchEvent(win->window(), ui::touch_screen()).release(0, end);
        QVERIFY(selected("telur"));
        QVERIFY(!selected("sosis"));
        QCOMPARE(int(station().selected.size()), 1);
        QVERIFY(!drag->ghost_visible());
    }

    void away_seller_ends_the_drag_and_the_overlay_takes_presses() {
        QQuickItem* telur = control("topping_telur");
        const QPoint a = centre(telur);
        const QPoint end = wok_point({0, 0});
        QTest::mousePress(win->window(), Qt::LeftButton, {}, a);
        for (int i = 1; i <= 6; ++i) QTest::mouseMove(win->window(), a + (end - a) * i / 12, 5);
        QVERIFY(drag->ghost_visible());
        station().set_away(true);  // the seller walks to the market mid-drag
        QTest::mouseMove(win->window(), end, 5);
        QVERIFY(!drag->ghost_visible());
        QTest::mouseRelease(win->window(), Qt::LeftButton, {}, end);
        QVERIFY(station().selected.empty());
        QVERIFY(control("away_overlay")->isVisible());
        QTest::mouseClick(win->window(), Qt::LeftButton, {}, a);  // the overlay takes the tap
        QVERIFY(station().selected.empty());
        station().set_away(false);
        QTest::mouseClick(win->window(), Qt::LeftButton, {}, a);
        QVERIFY(selected("telur"));
    }

    void wok_card_follows_the_wok_and_lifts_it() {
        for (const char* id : {"telur", "bakso"}) QTest::mouseClick(win->window(), Qt::LeftButton, {}, centre(control(QString("topping_") + id)));
        QTest::mouseClick(win->window(), Qt::LeftButton, {}, centre(control("chili_button")));
        QTest::mouseClick(win->window(), Qt::LeftButton, {}, centre(control("cook_button")));
        Wajan* w = station().active_wajan();
        QVERIFY(w && w->state == Wajan::COOKING);
        for (int i = 0; i < 150; ++i) game->_process(DT);  // 2.5 s unstirred: in the green zone
        win->frames(2);
        QQuickItem* main = control("wok_main");
        QVERIFY(main && main->isEnabled());
        QQuickItem* bar = control("doneness_bar");
        QVERIFY(bar);
        QTest::mouseClick(win->window(), Qt::LeftButton, {}, centre(main));
        QCOMPARE(w->state, Wajan::READY);
        win->frames(2);
        // the card is green now, and every customer card can be served
        QVERIFY(!game->cards.empty());
        QVERIFY(game->cards.front()->can_serve());
        QQuickItem* serve = control("serve_button");
        QVERIFY(serve && serve->isEnabled());
    }

    // A ready dish marks the card it fits; when the first card leaves, the second slides into its
    // place and ignores a tap on its serve button for a moment of game time.
    void ready_dish_marks_its_card_and_a_moved_card_waits_before_serving() {
        follow_cards();
        for (auto& c : game->cards) c->customer()->patience = 400;
        for (auto& c : game->cards) c->setup(c->customer());
        CustomerCard* first = game->cards[0].get();
        CustomerCard* second = game->cards[1].get();
        const Order& o = *second->customer()->order;
        first->customer()->order->spice = o.spice + 1;  // only the second order fits the dish
        game->cards[2]->customer()->order->spice = o.spice + 2;
        Wajan* w = station().free_wajan();
        QVERIFY(w);
        w->start(o.toppings, o.spice, 5.0, o.style, o.drink);
        w->doneness = 0.7;
        w->lift();
        win->frames(2);

        QQuickItem* view1 = card_view(scene, first);
        QQuickItem* view2 = card_view(scene, second);
        QVERIFY(view1 && view2);
        for (const char* name : {"fit_highlight", "fit_check"}) {
            QVERIFY2(find_item(view2, name) && find_item(view2, name)->isVisible(), name);
            QVERIFY2(find_item(view1, name) && !find_item(view1, name)->isVisible(), name);
        }
        QVERIFY(ui::TestWindow::at(find_item(view2, "fit_check"), {0, 0}).y() >= 0);  // the mark lies on screen
        win->frames(2);
        QVERIFY(!ui::save_screenshot(win->grab(), "serve_highlight").isEmpty());

        first->update(1000);  // the first customer walks out
        QCOMPARE(int(game->cards.size()), 2);
        QQuickItem* moved = card_view(scene, second);
        QVERIFY(moved);
        QVERIFY2(moved->property("sliding").toBool(), "the card glides into the freed place");
        QTest::mouseClick(win->window(), Qt::LeftButton, {}, centre(find_item(moved, "serve_button")));
        QCOMPARE(int(game->cards.size()), 2);
        QCOMPARE(game->stats.served_total, 0);

        QTRY_VERIFY_WITH_TIMEOUT(!moved->property("sliding").toBool(), 10000);
        for (int i = 0; i < 20; ++i) game->_process(DT);  // a third of a second of game time
        win->frames(2);
        QTest::mouseClick(win->window(), Qt::LeftButton, {}, centre(find_item(moved, "serve_button")));
        QCOMPARE(int(game->cards.size()), 1);
        QCOMPARE(game->stats.served_correct, 1);
    }

    // Every customer type of the catalog wears its drawn face, and the face's expression follows
    // the mood (a row per mood); a type nobody drew keeps its letter.
    void faces_by_type_and_mood() {
        std::vector<std::string> types;
        for (const Json& t : svc->data.customers) types.push_back(jsonu::text(t, "id"));
        QVERIFY(types.size() >= 7);
        types.push_back("turis");  // not drawn
        Rng rng(3);
        std::vector<std::unique_ptr<CustomerCard>> cards;
        QVariantList rows[3];
        const double waited[3] = {0.0, 50.0, 80.0};  // of 100 s: happy, neutral, impatient
        for (int mood = 0; mood < 3; ++mood)
            for (const std::string& type : types) {
                auto c = std::make_shared<Customer>();
                c->type = type;
                c->name = type == "turis" ? "Turis" : svc->data.txt_of(svc->data.customer_type(type), "name");
                c->patience = 100;
                c->price = 15000;
                c->order = std::make_shared<Order>(Order{{"telur"}, 1, "", ""});
                cards.push_back(std::make_unique<CustomerCard>(svc->data, rng));
                cards.back()->setup(c);
                cards.back()->update(waited[mood]);
                rows[mood] << QVariant::fromValue<QObject*>(cards.back().get());
            }
        ui::TestWindow faces(QSize(1920, 1080));
        QQuickItem* grid = faces.load(R"(
import QtQuick
import Lumbaroka
Rectangle {
    width: 1920; height: 1080
    color: "#2e1a12"
    required property var happy
    required property var neutral
    required property var impatient
    Column {
        x: 12; y: 12; spacing: 14
        Repeater {
            model: [happy, neutral, impatient]
            Row {
                required property var modelData
                spacing: 12
                Repeater {
                    model: parent.modelData
                    CustomerCardView { required property CustomerCard modelData; card: modelData; width: 225; height: 330 }
                }
            }
        }
    }
}
)",
                                      {{"happy", rows[0]}, {"neutral", rows[1]}, {"impatient", rows[2]}});
        QVERIFY(grid);
        QVERIFY(faces.show());
        faces.frames(3);
        const char* expressions[3] = {"mood_happy", "mood_neutral", "mood_impatient"};
        for (size_t i = 0; i < cards.size(); ++i) {
            QQuickItem* view = card_view(grid, cards[i].get());
            QVERIFY(view);
            QQuickItem* face = find_item(view, "card_face");
            QQuickItem* letter = find_item(view, "card_initial");
            QVERIFY(face && letter);
            const std::string& type = types[i % types.size()];
            if (type == "turis") {
                QVERIFY2(!face->isVisible() && letter->isVisible(), type.c_str());
                QCOMPARE(letter->property("text").toString(), QString("T"));
                continue;
            }
            QVERIFY2(face->isVisible() && !letter->isVisible(), type.c_str());
            QVERIFY2(face->property("status").toInt() == 1, type.c_str());  // Image.Ready: the picture is in the build
            QQuickItem* features = find_item(view, "card_mood_face");
            QVERIFY(features && features->property("status").toInt() == 1);
            QVERIFY2(features->property("source").toString().endsWith(QString("/%1.png").arg(expressions[i / types.size()])),
                     qPrintable(features->property("source").toString()));
        }
        QVERIFY(!faces.screenshot("faces").isEmpty());
    }

    void screenshot_three_customers_a_cooking_wok_and_the_quests() {
        for (const char* id : {"telur", "sosis", "mie"})
            QTest::mouseClick(win->window(), Qt::LeftButton, {}, centre(control(QString("topping_") + id)));
        for (int i = 0; i < 2; ++i) QTest::mouseClick(win->window(), Qt::LeftButton, {}, centre(control("chili_button")));
        QTest::mouseClick(win->window(), Qt::LeftButton, {}, centre(control("cook_button")));
        QVERIFY(station().active_wajan()->state == Wajan::COOKING);
        // time passes: patience drops, the wok cooks and wants stirring
        for (int i = 0; i < 130; ++i) {
            game->_process(DT);
            wok->tick(DT);
        }
        station().select_wok(0);
        win->frames(3);
        const QImage shot = win->grab();
        QVERIFY(!ui::save_screenshot(shot, "service_views").isEmpty());
        QCOMPARE(shot.size(), QSize(1920, 1080));
        QCOMPARE(int(game->cards.size()), 3);
    }
};

LUMBAROKA_UI_TEST_MAIN(TestServiceViews)
#include "test_service_views.moc"
