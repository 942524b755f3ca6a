// The street screen as the player meets it: the real window on a real display, the street's
// controller, two fingers at once on the stick and the action button, a bowl cooked and served
// through the cooking panel's drawer, the panel folded and closed, the gate question, a purchase
// at a market vendor and the walk back, and a change to the classic screen and back between days
// on the same save; a screenshot of each. Any QML warning printed on the way fails the test.
#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>

#include "core/json_util.h"
#include "game/world_main.h"
#include "ease.h"
#include "screen_fixture.h"
#include "street_scene.h"
#include "ui_support.h"

namespace {

using ui::all_named_from;
using ui::centre_of;
using ui::scroll_into_view;

using ui::scene_rect;
using ui::text_faults;

// The window-space rectangle of what an item draws: a text's letters as aligned in its box, a
// rectangle's box, joined with its visible children's.
QRectF drawn_rect(const QQuickItem* item) {
    QRectF r;
    if (!item->isVisible() || item->opacity() <= 0.0) return r;
    const QByteArray cls = item->metaObject()->className();
    if (cls.startsWith("QQuickText") && !item->property("text").toString().isEmpty()) {
        const double w = item->property("contentWidth").toDouble(), h = item->property("contentHeight").toDouble();
        const int ha = item->property("horizontalAlignment").toInt(), va = item->property("verticalAlignment").toInt();
        const double x = (ha & Qt::AlignHCenter) ? (item->width() - w) / 2 : (ha & Qt::AlignRight) ? item->width() - w : 0;
        const double y = (va & Qt::AlignVCenter) ? (item->height() - h) / 2 : (va & Qt::AlignBottom) ? item->height() - h : 0;
        r = item->mapRectToScene(QRectF(x, y, w, h));
    } else if (cls.startsWith("QQuickRectangle") && item->width() > 0 && item->height() > 0 &&
               item->property("color").value<QColor>().alpha() > 0) {
        r = scene_rect(item);
    }
    for (const QQuickItem* c : item->childItems()) r |= drawn_rect(c);
    return r;
}

// One label the street's overlay shows: its kind, its text and where it is drawn.
struct ShownLabel {
    QString kind, text;
    QRectF rect;
    QString what() const {
        return QString("%1 '%2' (%3,%4 %5x%6)").arg(kind, text).arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    }
};

QList<ShownLabel> shown_labels(QQuickItem* root) {
    QList<ShownLabel> out;
    ui::walk_items(root, [&](QQuickItem* it) {
        if (it->objectName() != "streetLabel") return ui::Walk::Into;
        const QRectF r = drawn_rect(it);
        if (!r.isEmpty()) out.push_back({it->property("kind").toString(), it->property("label").toString(), r});
        return ui::Walk::Over;
    });
    return out;
}

// What is wrong with the street's labels: two that overlap, one cut by the window's edge, one
// hidden under a part of the screen's own (the cards, the message line, the controls).
QStringList label_faults(QQuickWindow* window, const QList<QQuickItem*>& covers) {
    QStringList faults;
    const QList<ShownLabel> labels = shown_labels(window->contentItem());
    const QRectF screen(0, 0, window->width(), window->height());
    for (int i = 0; i < labels.size(); ++i) {
        const ShownLabel& a = labels[i];
        if (!screen.contains(a.rect)) faults << "cut by the edge: " + a.what();
        for (int j = i + 1; j < labels.size(); ++j)
            if (a.rect.intersects(labels[j].rect)) faults << "overlap: " + a.what() + " / " + labels[j].what();
        for (const QQuickItem* c : covers)
            if (c->isVisible() && a.rect.intersects(drawn_rect(c))) faults << "under " + c->objectName() + ": " + a.what();
    }
    return faults;
}

// Every waiting customer's card keeps its parts apart: the order and the patience line inside the
// card, the patience line clear of the order's icons, the order's words and the serve button; the type line whole (not
// cut, not wider or taller than its box), inside the card and clear of the order and the patience.
QStringList card_faults(QQuickItem* root) {
    QStringList faults;
    ui::walk_items(root, [&](QQuickItem* button) {
        if (button->objectName() != "serve_button") return ui::Walk::Into;
        QQuickItem* card = button->parentItem();
        const QRectF box = scene_rect(card);
        const QString name = card->property("card").value<QObject*>()->property("name_text").toString();
        QQuickItem* patience = card->findChild<QQuickItem*>("patience");
        if (!patience) {
            faults << "no patience line on " + name;
            return ui::Walk::Over;
        }
        const QRectF line = drawn_rect(patience);
        if (!box.contains(line)) faults << "patience line outside the card: " + name;
        for (const char* part : {"order_icons", "order_text"}) {
            const QQuickItem* other = card->findChild<QQuickItem*>(part);
            if (other && other->isVisible() && drawn_rect(other).intersects(line)) faults << QString("patience line over %1: %2").arg(part, name);
        }
        if (drawn_rect(button).intersects(line)) faults << "patience line over the serve button: " + name;
        const QQuickItem* icons = card->findChild<QQuickItem*>("order_icons");
        if (icons && icons->isVisible() && !box.contains(drawn_rect(icons))) faults << "order outside the card: " + name;
        // every word on the card whole: none cut, none smaller than the floor, none wider than its box
        for (const QString& f : ui::text_faults(card, 22)) faults << f + " on " + name;
        ui::each_item(card, [&](QQuickItem* it) {
            if (!QByteArray(it->metaObject()->className()).startsWith("QQuickText") || it->property("text").toString().trimmed().isEmpty()) return;
            if (it->property("contentWidth").toDouble() > it->width() + 1)
                faults << QString("'%1' wider than its box (%2 > %3) on %4").arg(it->property("text").toString()).arg(it->property("contentWidth").toDouble()).arg(it->width()).arg(name);
        });
        for (const QQuickItem* type : all_named_from(card, "card_type")) {
            const QString what = QString("'%1' on %2").arg(type->property("text").toString(), name);
            if (type->property("truncated").toBool()) faults << "type line cut: " + what;
            if (type->property("contentWidth").toDouble() > type->width() + 1)
                faults << QString("type line wider than its box (%1 > %2): ").arg(type->property("contentWidth").toDouble()).arg(type->width()) + what;
            if (type->property("paintedHeight").toDouble() > type->height() + 1) faults << "type line taller than its box: " + what;
            const QRectF r = drawn_rect(type);
            if (!box.contains(r)) faults << "type line outside the card: " + what;
            if (r.intersects(line)) faults << "patience line over the type line: " + what;
            if (icons && icons->isVisible() && r.intersects(drawn_rect(icons))) faults << "type line over the order: " + what;
        }
        return ui::Walk::Over;
    });
    return faults;
}

}  // namespace

class WorldWindowTest : public QObject {
    Q_OBJECT

    ui::QmlWarnings qml;  // any QML warning printed on the way fails the test
    ui::ScreenFixture fx;
    Services* svc = &fx.services();
    Main* owner = nullptr;      // the screen's controller: the street's, or the classic one's
    WorldMain* game = nullptr;  // owner as the street's controller; null on the classic screen
    GameScreen* screen = nullptr;
    QQuickWindow* window = nullptr;
    QString chosen;  // the screen last picked in the settings

    // Opens a screen on the services as main() does: the controller loads the save, the window
    // comes up at 1280 × 720 and the test owns its clock.
    bool open(const QString& kind) {
        window = nullptr;
        screen = nullptr;
        game = nullptr;
        if (kind == "world") owner = game = fx.make_game<WorldMain>(nullptr, 5);
        else owner = fx.make_game<Main>();
        owner->start(11);
        connect(owner, &Main::screen_chosen, this, [this](const QString& k) { chosen = k; });
        if (!fx.open(kind == "world" ? ui::ScreenFixture::WORLD_QML : ui::ScreenFixture::CLASSIC_QML, QSize(1280, 720)))
            return false;
        screen = fx.screen();
        window = fx.window();
        return true;
    }

    void frames(int n) { fx.frames(n); }
    // The day moves only here: n steps of a thirtieth of a second, then the window draws.
    void play(int steps) { fx.play(steps); }
    void shot(const QString& name) { fx.shot(name); }
    bool click(const QString& text) { return fx.click(text); }
    QQuickItem* named(const char* name) { return fx.named(name); }
    bool click_item(QQuickItem* item) {
        if (!item || !item->isVisible() || !item->isEnabled()) return false;
        scroll_into_view(item);
        frames(1);
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre_of(item));
        frames(1);
        return true;
    }
    QQuickItem* tile(const std::string& id) { return all_named_from(named("stationView"), QString::fromStdString("tile_" + id)).value(0); }

    // The open or folded panel as the player sees it: every part inside the panel, every tile
    // inside the drawer's width, no text cut or too small.
    void panel_fits(const QString& where) {
        QQuickItem* panel = named("cookingPanel");
        QVERIFY(panel && panel->isVisible());
        const QRectF box = scene_rect(panel).adjusted(-1, -1, 1, 1);
        const QRectF canvas = scene_rect(named("canvas")).adjusted(-1, -1, 1, 1);
        QVERIFY2(canvas.contains(box), qPrintable(where));
        if (game->folded()) {
            for (QQuickItem* b : all_named_from(panel, "mini_"))
                QVERIFY2(box.contains(scene_rect(b)), qPrintable(where + ": " + b->objectName()));
        } else {
            for (const char* part : {"order_bar", "target_prev", "target_next", "summary", "wok_view", "main_button",
                                     "second_button", "drawer_list", "chili_button"}) {
                QQuickItem* item = all_named_from(panel, part).value(0);
                QVERIFY2(item, qPrintable(where + ": no " + part));
                QVERIFY2(box.contains(scene_rect(item)), qPrintable(where + ": " + part + " outside the panel"));
            }
            const QList<QQuickItem*> cards = all_named_from(panel, "drawer_wok_card");
            QCOMPARE(int(cards.size()), game->station.wajans.size() > 1 ? int(game->station.wajans.size()) : 0);
            for (QQuickItem* c : cards) QVERIFY2(box.contains(scene_rect(c)), qPrintable(where + ": a wok card outside the panel"));
            const QRectF list = scene_rect(all_named_from(panel, "drawer_list").value(0)).adjusted(-1, -12, 1, 1);
            const QList<QQuickItem*> tiles = all_named_from(panel, "tile_");
            QCOMPARE(int(tiles.size()), int(game->station.controls().size()));
            for (QQuickItem* t : tiles) {
                const QRectF r = scene_rect(t);
                QVERIFY2(r.left() >= list.left() && r.right() <= list.right(), qPrintable(where + ": " + t->objectName()));
            }
        }
        const QStringList faults = text_faults(panel, 22);
        QVERIFY2(faults.isEmpty(), qPrintable(where + ":\n" + faults.join("\n")));
    }
    void set_text_scale(double k) {
        svc->state.settings["text_scale"] = k;
        emit owner->accessibility_changed();
        frames(2);
    }

private slots:
    void initTestCase() {
        svc->state.settings["screen"] = "world";  // the player chose the street before
        QVERIFY(open("world"));
    }
    // Closing the window, the screen and its controller prints nothing either.
    void cleanupTestCase() {
        window = nullptr;
        screen = nullptr;
        game = nullptr;
        owner = nullptr;
        fx.end_game();
        QCoreApplication::processEvents();
        const QStringList printed = qml.take();
        QVERIFY2(printed.isEmpty(), qPrintable(printed.join("\n")));
    }
    void cleanup() {
        const QStringList printed = qml.take();
        QVERIFY2(printed.isEmpty(), qPrintable(printed.join("\n")));
    }

    void the_hub_over_the_street() {
        QVERIFY(click("Penjual Cewek"));
        QVERIFY(click("Berikutnya"));
        QVERIFY(click("Lewati"));
        QVERIFY(game->_at_prep_home);
        shot("world_hub");
        // the street lies still under the hub: no steam, no rain, no frames of its own
        QCOMPARE_LE(fx.unprompted_frames(1500), 2);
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

    // The drawer holds everything in the panel at both window sizes and at the largest text.
    void the_drawer_fits_the_panel() {
        QVERIFY(game->cooking_open() && !game->folded());
        QVERIFY(named("stationView")->isVisible());
        for (const QSize size : {QSize(1280, 720), QSize(1920, 1080)})
            for (const double k : {1.0, 1.3}) {
                window->resize(size);
                set_text_scale(k);
                panel_fits(QString("%1x%2 at %3 %").arg(size.width()).arg(size.height()).arg(int(k * 100)));
                if (QTest::currentTestFailed()) return;
            }
        shot("world_panel_open_text130");
        window->resize(1280, 720);
        set_text_scale(1.0);
    }

    // A whole bowl as a player makes it: one topping dragged onto the wok, the rest tapped, the
    // chili tapped, the big button cooks, circles stir, the big button lifts in the green zone
    // and serves the customer at the counter.
    void a_bowl_cooked_and_served_through_the_drawer() {
        for (int i = 0; i < 30 * 60 && game->cards.empty(); ++i) screen->frame(1.0 / 30);
        QVERIFY(!game->cards.empty());
        for (auto& c : game->cards) c->customer()->patience = 400;  // time for a slow test machine
        for (auto& c : game->cards) c->setup(c->customer());
        play(2);
        CookingStation& st = game->station;
        QVERIFY(st.target.order);
        const Order order = *st.target.order;
        const int served = game->stats.served_correct;
        QCOMPARE(named("main_button")->property("text").toString(), QString("MASAK"));
        QVERIFY(!named("main_button")->isEnabled());  // nothing in the bowl yet

        // the tiles the order needs wear yellow; a tile it does not need turns red once chosen
        QQuickItem* first = tile(order.toppings[0]);
        QVERIFY(first);
        QCOMPARE(first->property("border_color").toString(), QString("#ffd54f"));
        std::string unwanted;
        for (const auto& c : st.controls())
            if (std::find(order.toppings.begin(), order.toppings.end(), c.id) == order.toppings.end() && c.stock > 0) unwanted = c.id;
        QVERIFY(!unwanted.empty());
        QVERIFY(click_item(tile(unwanted)));
        QCOMPARE(tile(unwanted)->property("border_color").toString(), QString("#ff5252"));
        QVERIFY(!st.bowl_matches_target());
        QVERIFY(click_item(tile(unwanted)));  // tapped out again
        QVERIFY(st.selected.empty());
        QCOMPARE(tile(unwanted)->property("border_color").toString(), QString());

        // the first topping dragged from its tile onto the wok
        scroll_into_view(first);
        frames(1);
        QQuickItem* wok_view = all_named_from(named("stationView"), "wok_view").value(0);
        const QPoint from = centre_of(first), to = centre_of(wok_view);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= 10; ++i) QTest::mouseMove(window, from + (to - from) * i / 10);
        QVERIFY(named("drag_ghost")->isVisible());
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
        frames(1);
        QCOMPARE(st.selected, std::vector<std::string>{order.toppings[0]});
        QCOMPARE(tile(order.toppings[0])->property("border_color").toString(), QString("#76ff03"));
        // the others and the chili tapped
        for (size_t i = 1; i < order.toppings.size(); ++i) QVERIFY(click_item(tile(order.toppings[i])));
        for (int i = 0; i < order.spice; ++i) QVERIFY(click_item(all_named_from(named("stationView"), "chili_button").value(0)));
        QCOMPARE(st.selected.size(), order.toppings.size());
        QCOMPARE(st.spice, order.spice);
        QVERIFY(st.bowl_matches_target());
        QVERIFY(game->drawer()->summary_text().startsWith("Cocok"));
        const int stock_before = svc->state.stock(order.toppings[0]);
        QVERIFY(click_item(named("main_button")));
        Wajan* wok = st.wajans[0].get();
        QCOMPARE(int(wok->state), int(Wajan::COOKING));
        QCOMPARE(svc->state.stock(order.toppings[0]), stock_before - 1);
        // the tile's count follows the stock
        QCOMPARE(tile(order.toppings[0])->property("badge").toString(), QString::number(stock_before - 1));

        // stir by circling, and lift with the big button once it says the wok is in the green zone
        const double stir_before = wok->stir;
        ui::stir_once(window, wok_view);
        QVERIFY(wok->stir > stir_before || wok->stir >= 1.0);
        for (int guard = 0; guard < 1200 && wok->doneness < (wok->zone.min + wok->zone.max) / 2; ++guard) {
            screen->frame(1.0 / 60);
            if (wok->needs_stir()) ui::stir_once(window, wok_view);
        }
        frames(1);
        QCOMPARE(named("main_button")->property("text").toString(), QString("ANGKAT SEKARANG!"));
        shot("world_panel_open");
        QVERIFY(click_item(named("main_button")));
        QCOMPARE(int(wok->state), int(Wajan::READY));
        QCOMPARE(named("main_button")->property("text").toString(), QString("SAJIKAN"));
        QVERIFY(click_item(named("main_button")));
        QCOMPARE(game->stats.served_correct, served + 1);
        QCOMPARE(int(wok->state), int(Wajan::EMPTY));
    }

    void the_cooking_panel_folds_and_closes() {
        QVERIFY(click("»"));
        QVERIFY(game->folded());
        play(2);
        QVERIFY(!named("stationView")->isVisible());
        QVERIFY(!all_named_from(named("cookingPanel"), "mini_wok").isEmpty());
        for (const double k : {1.3, 1.0}) {
            set_text_scale(k);
            panel_fits(QString("folded at %1 %").arg(int(k * 100)));
            if (QTest::currentTestFailed()) return;
        }
        QVERIFY2(scene_rect(named("cookingPanel")).width() < scene_rect(named("canvas")).width() * 0.13, "folded to the narrow column");
        shot("world_panel_folded");
        QVERIFY(named("action")->isVisible());
        QVERIFY(click("X"));
        QVERIFY(!game->cooking_open());
    }

    // A full queue in front of the stall: every name, bubble and patience bar stands clear of the
    // others, of the stall's sign and of the screen's own parts, at every window shape and with
    // the largest text.
    void a_full_queue_keeps_its_labels_apart() {
        game->spawn_timer = 1000;  // only the customers called here come
        for (const char* type : {"mahasiswa", "pekerja", "ibu_ibu", "ojol", "mahasiswa"})
            game->_spawn_customer(svc->data.customer_type(type));
        std::vector<int> keys;
        for (const auto& c : game->cards) keys.push_back(c->key());
        QVERIFY(keys.size() >= 5);
        for (int i = 0; i < 900; ++i) {
            bool all = true;
            for (int k : keys) all = all && game->world->customer_arrived(k);
            if (all) break;
            screen->frame(1.0 / 30);
        }
        play(10);
        QList<QQuickItem*> covers;
        for (const char* n : {"customerRow", "message", "wokStrip", "stick", "action", "topBar"}) covers << named(n);
        // the labels are laid out where the 3D view draws the points they hang from
        QObject* view3d = nullptr;
        for (QObject* o : named("streetView")->findChildren<QObject*>())
            if (o->metaObject()->indexOfMethod("mapFrom3DScene(QVector3D)") >= 0) view3d = o;
        QVERIFY(view3d);
        auto* street = qobject_cast<StreetScene*>(named("streetView")->property("street").value<QObject*>());
        QVERIFY(street);
        const Vec3d seller = game->world->player.position;
        for (const QVector3D p : {QVector3D(float(seller.x), 2.2f, float(seller.z)), QVector3D(-6, 0, 2), QVector3D(9, 3, -3)}) {
            QVector3D mapped;
            QVERIFY(QMetaObject::invokeMethod(view3d, "mapFrom3DScene", Q_RETURN_ARG(QVector3D, mapped), Q_ARG(QVector3D, p)));
            const QPointF ours = street->to_view(p);
            QVERIFY2(std::abs(ours.x() - mapped.x()) < 1.5 && std::abs(ours.y() - mapped.y()) < 1.5,
                     qPrintable(QString("%1,%2 vs %3,%4").arg(ours.x()).arg(ours.y()).arg(mapped.x()).arg(mapped.y())));
        }
        for (const double scale : {1.0, 1.3}) {
            svc->state.settings["text_scale"] = scale;
            emit game->accessibility_changed();
            QTRY_COMPARE(Ease::instance().text_scale(), scale);
            for (QSize size : {QSize(1920, 1080), QSize(1280, 720), QSize(2340, 1080)}) {
                window->resize(size);
                play(1);
                frames(2);
                QStringList faults = label_faults(window, covers) + card_faults(named("customerRow"));
                // the stick and the action button keep to the screen's edges on a wide phone too
                const double k = size.height() / 1080.0;
                const QRectF stick = scene_rect(named("stick")), action = scene_rect(named("action"));
                if (std::abs(stick.left() - 40 * k) > 2 || std::abs(size.width() - action.right() - 50 * k) > 2)
                    faults << QString("controls away from the edges: stick at %1, action ends at %2").arg(stick.left()).arg(action.right());
                const QString name = QString("world_queue_%1x%2%3").arg(size.width()).arg(size.height()).arg(scale > 1 ? "_130" : "");
                ui::save_screenshot(window->grabWindow(), name);
                QVERIFY2(faults.isEmpty(), qPrintable(name + "\n" + faults.join("\n")));
            }
        }
        svc->state.settings["text_scale"] = 1.0;
        emit game->accessibility_changed();
        window->resize(1280, 720);
        frames(2);
    }

    // A bowl served at the stove from the card's button: the money and the stars rise over the
    // customer while the next bowl's marker stands over the customer it fits, with their bubble.
    void serving_shows_the_popups_and_the_marker() {
        QVERIFY(game->world->at_stove());
        QVERIFY(game->cards.size() >= 2);
        CustomerCard& first = *game->cards[0];
        CustomerCard& second = *game->cards[1];
        const auto cook_for = [&](const CustomerCard& c) {
            Wajan& w = *game->station.wajans.front();
            const Order& o = *c.customer()->order;
            w.start(o.toppings, o.spice, 5.0, o.style, o.drink);
            w.doneness = 0.7;
            w.lift();
        };
        cook_for(first);
        play(2);
        const int second_key = second.key();
        const int served_before = game->stats.served_correct;
        // the first card's own serve button (the leftmost), as the player presses it
        QQuickItem* button = nullptr;
        for (QQuickItem* b : all_named_from(named("customerRow"), "serve_button"))
            if (b->isVisible() && (!button || scene_rect(b).x() < scene_rect(button).x())) button = b;
        QVERIFY(button);
        QTRY_VERIFY(button->isEnabled());
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre_of(button));
        play(1);
        QCOMPARE(game->stats.served_correct, served_before + 1);
        QCOMPARE(game->world->popups().size(), std::size_t(2));

        cook_for(second);  // the next bowl is up: the marker goes over its customer
        play(9);
        QCOMPARE(game->world->marker().key, second_key);
        QVERIFY(game->world->marker().visible);
        const QList<ShownLabel> labels = shown_labels(window->contentItem());
        int popups = 0, bubbles = 0;
        for (const ShownLabel& l : labels) {
            popups += l.kind == "popup";
            bubbles += l.kind == "bubble";
        }
        QCOMPARE(popups, 2);
        QVERIFY(bubbles >= 1);
        const QStringList faults = label_faults(window, {named("customerRow"), named("message"), named("wokStrip")});
        shot("world_serve");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    // The ease-of-play settings on the street in service: with the colour-safe cues every
    // patience bar over a head wears its mood's pattern and word, the wok strip and the folded
    // column name the wok's zone, the card the ready dish fits has its check mark; at the largest
    // text the top bar, the labels, the cards, the strip and the drawer still fit unclipped.
    void the_ease_settings_on_the_street() {
        QVERIFY(game->world->at_stove());
        QVERIFY(game->cards.size() >= 3);
        svc->state.settings["colour_safe"] = true;
        set_text_scale(1.0);
        QTRY_VERIFY(Ease::instance().colour_safe());
        // one customer restless, one about to leave, the others calm
        const auto wait_to = [](CustomerCard& c, double ratio) { c.update(c.patience_left() - ratio * c.patience_max()); };
        wait_to(*game->cards[1], 0.45);
        wait_to(*game->cards[2], 0.2);
        play(2);
        frames(2);
        // the ready dish from the serve before fits a waiting customer: gold frame and check mark
        bool checked = false;
        for (QQuickItem* c : all_named_from(named("customerRow"), "fit_check")) checked = checked || c->isVisible();
        QVERIFY2(checked, "the card the ready dish fits shows its check mark");

        const QStringList words{"Santai", "Mulai gelisah", "Kesal!"};
        const auto bar_faults = [&](bool all_moods) {
            QStringList faults;
            QSet<int> moods;
            for (QQuickItem* l : all_named_from(named("streetView"), "streetLabel")) {
                if (l->property("kind").toString() != "bar" || !l->property("shown").toBool()) continue;
                const int mood = l->property("mood").toInt();
                moods << mood;
                QQuickItem* word = l->findChild<QQuickItem*>("barMood");
                QQuickItem* pattern = l->findChild<QQuickItem*>("barPattern");
                if (!word || !word->isVisible() || word->property("text").toString() != words.value(mood))
                    faults << QString("bar of mood %1 without its word").arg(mood);
                else if (!QRectF(0, 0, l->width(), l->height()).contains(word->mapRectToItem(l, QRectF(0, 0, word->property("contentWidth").toDouble(), word->height()))))
                    faults << "the mood's word outside its label: " + word->property("text").toString();
                if (!pattern || pattern->isVisible() != (mood > 0)) faults << QString("bar of mood %1: wrong pattern").arg(mood);
            }
            if (all_moods && moods != QSet<int>{0, 1, 2}) faults << QString("the bars show %1 moods, not the three").arg(moods.size());
            return faults;
        };
        QStringList faults = bar_faults(true);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));

        // a wok in its green zone: the strip says so in words
        Wajan& w = *game->station.wajans[0];
        w.clear();
        w.start({"telur"}, 0, 5.0);
        w.doneness = 0.7;
        w.stir = 1.0;
        play(2);
        QQuickItem* strip = all_named_from(named("wokStrip"), "stripLabel").value(0);
        QVERIFY(strip);
        QCOMPARE(strip->property("text").toString(), QString("Wajan 1: PAS"));
        shot("world_colour_safe");

        QList<QQuickItem*> covers;
        for (const char* n : {"customerRow", "message", "wokStrip", "stick", "action", "topBar"}) covers << named(n);
        set_text_scale(1.3);
        play(2);
        frames(2);
        // (a bar a larger label pushed out of the way may be hidden)
        faults = bar_faults(false) + label_faults(window, covers) + card_faults(named("customerRow"));
        for (const char* part : {"topBar", "wokStrip", "message"}) faults << text_faults(named(part), 22);
        strip = all_named_from(named("wokStrip"), "stripLabel").value(0);
        QVERIFY(strip);
        // the taller top bar keeps above the cards
        const QRectF bar = drawn_rect(named("topBar")), cards = scene_rect(named("customerRow"));
        if (bar.bottom() > cards.top()) faults << QString("top bar (to %1) over the cards (from %2)").arg(bar.bottom()).arg(cards.top());
        if (!scene_rect(named("wokStrip")).contains(drawn_rect(strip))) faults << "the strip's label outside the strip";
        shot("world_text_130");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));

        // the drawer open, then folded, at the largest text with the colour-safe cues
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre_of(named("action")));
        play(2);
        QVERIFY(game->cooking_open());
        panel_fits("colour-safe at 130 %");
        if (QTest::currentTestFailed()) return;
        const QRectF panel = scene_rect(named("cookingPanel"));
        QVERIFY2(bar.bottom() <= panel.top(), "the top bar above the cooking panel");
        shot("world_panel_colour_safe_130");
        QVERIFY(click("»"));
        play(2);
        QVERIFY(game->folded());
        panel_fits("folded, colour-safe at 130 %");
        if (QTest::currentTestFailed()) return;
        QQuickItem* mark = all_named_from(named("cookingPanel"), "mini_mark").value(0);
        QVERIFY(mark && mark->isVisible());
        QCOMPARE(mark->property("text").toString(), QString("PAS"));
        QVERIFY(click("X"));
        QVERIFY(!game->cooking_open());
        w.clear();
        svc->state.settings["colour_safe"] = false;
        set_text_scale(1.0);
        QTRY_VERIFY(!Ease::instance().colour_safe());
        play(2);
    }

    // The closed gate asks first; closing the stall lets the seller through to the market, where
    // a vendor sells a pack of its goods; back at the stove the stall opens again.
    void the_gate_question_then_the_market() {
        game->world->walk_to_pasar();
        for (int i = 0; i < 600 && !(screen->overlays().value("gate").toMap().value("visible").toBool()); ++i)
            screen->frame(1.0 / 30);
        QVERIFY(screen->overlays().value("gate").toMap().value("visible").toBool());
        shot("world_gate");
        QVERIFY(click("Tutup seblak & ke pasar"));
        QVERIFY(game->_stall_closed);
        for (int i = 0; i < 900 && !game->world->at_pasar(); ++i) screen->frame(1.0 / 30);
        QVERIFY(game->world->at_pasar());
        play(20);
        QCOMPARE(named("streetView")->property("street").value<QObject*>()->property("map").toString(), QString("pasar"));
        // at a vendor the action button opens the vendor's goods
        QCOMPARE(game->action_label(), QString("Belanja"));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre_of(named("action")));
        play(2);
        QVERIFY(named("pasarPanel")->isVisible());
        shot("world_market");
        // the vendors' signs and names stand clear of the message line, the strip and the controls
        const QStringList label_trouble = label_faults(window, {named("message"), named("wokStrip"), named("stick"), named("action")});
        QVERIFY2(label_trouble.isEmpty(), qPrintable(label_trouble.join("\n")));

        const std::vector<const Json*> goods = game->_pasar_toppings();
        QVERIFY(!goods.empty());
        const std::string id = jsonu::text(*goods[0], "id");
        const QString name = QString::fromStdString(svc->data.txt_of(*goods[0], "name", id));
        const int before = svc->state.stock(id);
        QVERIFY(click(name + " ("));
        QCOMPARE(svc->state.stock(id), before + svc->economy.pack_size());

        game->world->walk_home();
        for (int i = 0; i < 1800 && !game->world->at_stove(); ++i) screen->frame(1.0 / 30);
        QVERIFY(game->world->at_stove());
        play(20);
        QVERIFY(!game->_stall_closed);  // open again
        QCOMPARE(named("streetView")->property("street").value<QObject*>()->property("map").toString(), QString("gang"));
        // at the stove the panel opens with the bought stock on its tile
        QCOMPARE(game->action_label(), QString("Masak"));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre_of(named("action")));
        play(2);
        QVERIFY(game->cooking_open());
        if (QQuickItem* t = tile(id)) QCOMPARE(t->property("badge").toString(), QString::number(svc->state.stock(id)));
        QVERIFY(click("X"));
    }

    // A paused day in the street is still, out in the alley and with the cooking panel open at
    // the stove: no rain, no steam, no bubbling wok, no frames of its own.
    void a_paused_day_draws_nothing() {
        for (const bool at_stove : {false, true}) {
            if (at_stove) {
                QVERIFY(game->world->at_stove());
                QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre_of(named("action")));
                play(2);
                QVERIFY(game->cooking_open() && named("stationView")->isVisible());
                // a bowl on the fire: the drawn wok bubbles while the day runs
                Wajan& w = *game->station.wajans.front();
                w.start({"mie"}, 1, 20.0, "", "");
                play(2);
                QCOMPARE(int(w.state), int(Wajan::COOKING));
            }
            QVERIFY(click_item(named("pauseButton")));  // as the player pauses
            QVERIFY(game->paused);
            QCOMPARE_LE(fx.unprompted_frames(1500), 2);
            game->_resume();
            QVERIFY(!game->paused);
            play(1);
        }
        game->close_cooking();
        play(1);
    }

    // Between days the settings switch to the classic screen and back; both play the same save.
    void the_screens_switch_between_days_on_one_save() {
        game->time_left = 0.05;
        for (int i = 0; i < 600 && owner->phase == Main::Phase::SERVICE; ++i) screen->frame(1.0 / 30);
        QCOMPARE(owner->phase, Main::Phase::SUMMARY);
        for (int i = 0; i < 6 && !owner->_at_prep_home; ++i) QVERIFY(click("Lanjut"));
        QVERIFY(owner->_at_prep_home);
        const int day = svc->state.day;
        const int64_t money = svc->state.money;
        const auto inventory = svc->state.inventory;
        QVERIFY(click("Pengaturan"));
        QVERIFY(click("Klasik"));
        QCOMPARE(chosen, QString("classic"));

        QVERIFY(open("classic"));
        QVERIFY(!game);
        QCOMPARE(svc->state.day, day);
        QCOMPARE(svc->state.money, money);
        QCOMPARE(svc->state.inventory, inventory);
        QVERIFY(owner->_at_prep_home);
        QVERIFY(click("Buka Seblak!"));
        QCOMPARE(owner->phase, Main::Phase::SERVICE);
        play(30);
        QVERIFY(all_named_from(window->contentItem(), "topping_").size() > 0);  // the classic station
        owner->time_left = 0.05;
        for (int i = 0; i < 600 && owner->phase == Main::Phase::SERVICE; ++i) screen->frame(1.0 / 30);
        for (int i = 0; i < 6 && !owner->_at_prep_home; ++i) QVERIFY(click("Lanjut"));
        QVERIFY(owner->_at_prep_home);
        QCOMPARE(svc->state.day, day + 1);
        const int64_t money2 = svc->state.money;
        QVERIFY(click("Pengaturan"));
        QVERIFY(click("Jalanan 3D"));
        QCOMPARE(chosen, QString("world"));

        QVERIFY(open("world"));
        QVERIFY(game);
        QCOMPARE(svc->state.day, day + 1);
        QCOMPARE(svc->state.money, money2);
        QVERIFY(game->_at_prep_home);
        QVERIFY(click("Buka Seblak!"));
        QCOMPARE(game->phase, Main::Phase::SERVICE);
        play(30);
        QVERIFY(named("streetView")->isVisible());
        QCOMPARE(game->action_label(), QString("Masak"));
    }

    // The top tier's busy drawer: three woks with their cards and every topping still fit.
    void a_busy_top_tier_drawer_fits() {
        game->time_left = 0.05;
        for (int i = 0; i < 600 && game->phase == Main::Phase::SERVICE; ++i) screen->frame(1.0 / 30);
        for (int i = 0; i < 6 && !game->_at_prep_home; ++i) QVERIFY(click("Lanjut"));
        QVERIFY(game->_at_prep_home);
        svc->state.tier = 5;
        svc->state.level = std::max(svc->state.level, 18);
        for (const Json& t : svc->data.toppings) svc->state.inventory[jsonu::text(t, "id")] = 120;
        QVERIFY(click("Buka Seblak!"));
        QCOMPARE(game->phase, Main::Phase::SERVICE);
        play(4);
        QVERIFY(game->station.wajans.size() > 1);
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre_of(named("action")));
        play(2);
        QVERIFY(game->cooking_open());
        for (const double k : {1.3, 1.0}) {
            set_text_scale(k);
            panel_fits(QString("tier 5 at %1 %").arg(int(k * 100)));
            if (QTest::currentTestFailed()) return;
        }
        // a finger pulling the drawer up from a place that is no ingredient scrolls it
        QQuickItem* list = all_named_from(named("stationView"), "drawer_list").value(0);
        QQuickItem* spice = all_named_from(named("stationView"), "spice_label").value(0);
        QVERIFY(list && spice);
        QCOMPARE(list->property("contentY").toDouble(), 0.0);
        const QPoint from = centre_of(spice);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= 12; ++i) {
            QTest::mouseMove(window, from - QPoint(0, 12 * i));
            frames(1);
        }
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, from - QPoint(0, 144));
        QTRY_VERIFY_WITH_TIMEOUT(list->property("contentY").toDouble() > 40, 10000);
        QVERIFY(!named("drag_ghost")->isVisible());
        shot("world_panel_tier5");
        // paused with the busy drawer open and two woks on the fire: nothing of it moves
        for (int i = 0; i < 2; ++i) game->station.wajans[size_t(i)]->start({"mie"}, 1, 20.0, "", "");
        play(2);
        game->_pause();
        QCOMPARE_LE(fx.unprompted_frames(1500), 2);
        game->_resume();
        play(1);
    }

    // Every wok on the fire at once, their doneness moving each frame: in the folded panel's
    // column and in the strip under the street, each wok keeps a place of its own.
    void every_cooking_wok_keeps_its_place() {
        QCOMPARE(game->phase, Main::Phase::SERVICE);
        const int woks = int(game->station.wajans.size());
        QVERIFY(woks >= 3);
        for (auto& w : game->station.wajans) w->start({"mie"}, 1, 20.0, "", "");
        QStringList faults;
        const auto apart = [&](const QString& where, const QList<QQuickItem*>& items) {
            if (items.size() != woks) faults << QString("%1: %2 entries for %3 woks").arg(where).arg(items.size()).arg(woks);
            for (int i = 0; i < items.size(); ++i)
                for (int j = i + 1; j < items.size(); ++j)
                    if (scene_rect(items[i]).intersects(scene_rect(items[j])))
                        faults << QString("%1: woks %2 and %3 drawn over one another").arg(where).arg(i + 1).arg(j + 1);
        };
        // the window's own frames move the day here, as in the game: the woks' values change
        // after the frame's layout pass, so an entry made anew with each change would be drawn
        // where it was made, not where its row or column puts it
        const auto own_frames = [&] {
            QSignalSpy drawn(window, &QQuickWindow::frameSwapped);
            screen->set_stepped(false);
            QTRY_VERIFY_WITH_TIMEOUT(drawn.count() >= 4, 20000);
            screen->set_stepped(true);
        };
        if (!game->folded()) QVERIFY(click("»"));
        own_frames();
        apart("folded column", all_named_from(named("cookingPanel"), "mini_wok"));
        QVERIFY(click("X"));
        QVERIFY(!game->cooking_open());
        own_frames();
        apart("strip", all_named_from(named("wokStrip"), "stripLabel"));
        shot("world_three_woks_strip");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    // Seven customers at the top tier, with the longest type lines and the largest orders, each
    // card still says in full who waits and what they want, on a 16:9 and a 21:9 phone, with the
    // panel closed or folded (and open on the wide phone), and with the largest text.
    void seven_customers_keep_their_cards_whole() {
        QCOMPARE(svc->state.tier, 5);
        game->spawn_timer = 1000;  // only the customers called here come
        while (game->cards.size() < 7) game->_spawn_customer(svc->data.customer_type("pekerja"));
        struct Who {
            const char* type;
            const char* tag;
            bool online;
            Order order;
        };
        const Order big{{"seafood", "keju", "enoki"}, 5, "nyemek", "es_kelapa"};
        const Order mild{{"tulang", "siomay", "odeng"}, 0, "kering", "es_cincau"};
        const Who who[] = {
            {"pekerja", "Langganan", false, big}, {"mahasiswa", "Kenalan", false, mild}, {"rewel", "Langganan", false, big},
            {"ojol", "Sahabat", true, mild},      {"ibu_ibu", "", false, big},           {"vip", "Akrab", false, mild},
            {"vlogger", "", false, big},
        };
        for (size_t i = 0; i < 7; ++i) {
            Customer& c = *game->cards[i]->customer();
            c.type = who[i].type;
            c.tag = who[i].tag;
            c.online = who[i].online;
            *c.order = who[i].order;
            c.patience = 400;
            game->cards[i]->setup(game->cards[i]->customer());
        }
        QVERIFY(game->cards[0]->type_text().contains("Pekerja Kantoran"));
        play(2);
        const auto panel = [&](const QString& how) {
            if (how != "closed" && !game->cooking_open()) QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre_of(named("action")));
            if (how == "closed" && game->cooking_open()) game->close_cooking();
            if ((how == "folded") != game->folded()) game->toggle_fold();
            play(2);
        };
        for (const double scale : {1.0, 1.3}) {
            set_text_scale(scale);
            for (const QString how : {"closed", "folded", "open"}) {
                panel(how);
                QCOMPARE(game->cooking_open(), how != "closed");
                for (const QSize size : {QSize(1920, 1080), QSize(2520, 1080)}) {
                    window->resize(size);
                    play(1);
                    frames(2);
                    QCOMPARE(int(all_named_from(named("customerRow"), "serve_button").size()), 7);
                    const QStringList faults = card_faults(named("customerRow"));
                    const QString name = QString("world_cards7_%1_%2x%3%4").arg(how).arg(size.width()).arg(size.height()).arg(scale > 1 ? "_130" : "");
                    ui::save_screenshot(window->grabWindow(), name);
                    QVERIFY2(faults.isEmpty(), qPrintable(name + "\n" + faults.join("\n")));
                }
            }
        }
        set_text_scale(1.0);
        window->resize(1280, 720);
        frames(2);
    }
};

LUMBAROKA_UI_TEST_MAIN(WorldWindowTest)
#include "test_world_window.moc"
