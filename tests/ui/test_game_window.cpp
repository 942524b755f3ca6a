// The whole classic screen as the player meets it: the real window, the real controller, mouse
// clicks on the drawn buttons and the back key; a screenshot of every screen along the way.
#include <algorithm>
#include <cmath>
#include <utility>
#include <QQuickItem>
#include <QQuickWindow>

#include "game/iso_stall.h"
#include "core/util.h"
#include "game/main.h"
#include "game_screen.h"
#include "iso_stall_view.h"
#include "services/i18n.h"
#include "services/services.h"
#include "screen_fixture.h"
#include "ui_support.h"

namespace {

using ui::all_named;
using ui::find_clickable;
using ui::find_named;
using ui::scene_rect;
using ui::text_faults;

// Counts the mouse presses an item receives.
struct PressCounter : QObject {
    explicit PressCounter(QObject* item) : _item(item) { item->installEventFilter(this); }
    ~PressCounter() override { _item->removeEventFilter(this); }
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) ++presses;
        return QObject::eventFilter(obj, e);
    }
    QObject* _item;
    int presses = 0;
};

}  // namespace

class GameWindowTest : public QObject, ui::ClassicWindowTest {
    Q_OBJECT

    // What a text of the quest panel shows now.
    QString quest_text(const char* name) {
        auto* item = window->findChild<QQuickItem*>(name);
        return item ? item->property("text").toString() : QStringLiteral("(no %1)").arg(name);
    }
    void key(Qt::Key k) {
        QTest::keyClick(window, k);
        frames(1);
    }
    // Every good, the money and the way back lie inside the market panel, whole and readable.
    void market_all_in_view() {
        auto* panel = window->findChild<QQuickItem*>("pasarPanel");
        QVERIFY(panel && panel->isVisible());
        const QRectF box = scene_rect(panel).adjusted(-1, -1, 1, 1);
        const QList<QQuickItem*> tiles = all_named(panel, "tile_text");
        QCOMPARE(int(tiles.size()), int(game->_pasar_toppings().size()));
        for (QQuickItem* t : tiles) {
            // the text lies inside its own tile, and the tile inside the panel
            QQuickItem* tile = t->parentItem()->parentItem();
            QVERIFY2(scene_rect(tile).adjusted(-1, -1, 1, 1).contains(scene_rect(t)), qPrintable(t->property("text").toString()));
            QVERIFY2(box.contains(scene_rect(tile)), qPrintable(t->property("text").toString()));
        }
        QQuickItem* back = find_clickable(panel, "Balik ke Kompor");
        QVERIFY(back);
        QVERIFY(box.contains(scene_rect(back)));
        const QStringList faults = text_faults(panel, 22);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

private slots:
    // Nothing QML prints on the way: no binding loop, no TypeError.
    void cleanup() {
        const QString printed = qml.take().join("\n");
        QVERIFY2(printed.isEmpty(), qPrintable(printed));
    }
    void initTestCase() {
        game = fx.make_game<Main>();
        game->start(11);
        QVERIFY(fx.open(ui::ScreenFixture::CLASSIC_QML, QSize(1920, 1080)));
        screen = fx.screen();
        window = fx.window();
    }

    void first_start_seller_choice_then_tutorial() {
        shot("seller_choice");
        QVERIFY(click("Penjual Cewek"));
        QCOMPARE(svc->state.player["gender"], Json("f"));
        QVERIFY(game->prep_overlay.body.find_text("1/6  Pesanan"));
        QVERIFY(find_clickable(window->contentItem(), "Lewati"));  // a returning player skips from the first page
        QVERIFY(click("Berikutnya"));
        shot("tutorial_page");
        QVERIFY(click("Lewati"));
        QVERIFY(game->_at_prep_home);
        shot("hub_id");
    }

    // Nothing moves on the hub: the window draws no frames of its own.
    void the_hub_draws_nothing_while_idle() {
        QVERIFY(game->_at_prep_home);
        QCOMPARE_LE(fx.unprompted_frames(1500), 2);
    }

    void back_key_from_a_menu_returns_to_the_hub() {
        QVERIFY(click("Peringkat"));
        QVERIFY(!game->_at_prep_home);
        shot("ranking");
        key(Qt::Key_Escape);
        QVERIFY(game->_at_prep_home);
    }

    void settings_in_english() {
        QVERIFY(click("Pengaturan"));
        QVERIFY(click("English"));
        QCOMPARE(QString::fromStdString(svc->state.lang()), QString("en"));
        shot("settings_en");
        QVERIFY(find_clickable(window->contentItem(), "Bahasa Indonesia"));
        QVERIFY(!find_clickable(window->contentItem(), "Kembali"));
        QVERIFY(click("Back"));
        shot("hub_en");
        QVERIFY(click("Settings"));
        QVERIFY(click("Bahasa Indonesia"));
        QVERIFY(click("Kembali"));
    }

    void quest_panel_follows_a_language_switch() {
        QVERIFY(click("Pengaturan"));
        QVERIFY(click("English"));
        QTRY_COMPARE(quest_text("quest_heading"), QString("Level 1 Quests"));
        QVERIFY2(quest_text("quest_qp").endsWith("to level up"), qPrintable(quest_text("quest_qp")));
        QVERIFY(click("Bahasa Indonesia"));
        QTRY_COMPARE(quest_text("quest_heading"), QString("Quest Level 1"));
        QVERIFY(click("Kembali"));
    }

    // Clicks the centre of a visible, enabled item found by its object name in the drawn tree.
    bool click_item(const QString& name, QQuickItem* scope = nullptr) {
        QQuickItem* item = nullptr;
        if (!QTest::qWaitFor([&] { return (item = find_named(scope ? scope : window->contentItem(), name)) != nullptr; },
                             10000)) {
            qWarning() << "no item" << name;
            return false;
        }
        const QPointF p = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, p.toPoint());
        frames(1);
        return true;
    }

    void a_service_day_played_with_the_mouse() {
        QVERIFY(click("Buka Seblak!"));
        QVERIFY(game->phase == Main::Phase::SERVICE);
        game->spawn_timer = 1000;
        for (int i = 0; i < 3; ++i) game->_spawn_customer();
        for (auto& c : game->cards) c->customer()->patience = 400;  // time for a slow test machine
        for (auto& c : game->cards) c->setup(c->customer());

        // The first customer's bowl: tap each topping and the chili, then cook.
        const Order& o = *game->cards[0]->customer()->order;
        for (const std::string& t : o.toppings) QVERIFY(click_item(QString::fromStdString("topping_" + t)));
        for (int i = 0; i < o.spice; ++i) QVERIFY(click_item("chili_button"));
        QCOMPARE(game->station.selected.size(), o.toppings.size());
        QCOMPARE(game->station.spice, o.spice);
        QVERIFY(click_item("cook_button"));
        Wajan* wok = game->station.wajans[0].get();
        QCOMPARE(int(wok->state), int(Wajan::COOKING));
        for (int i = 0; i < 90; ++i) screen->frame(1.0 / 60);
        shot("service");
        QCOMPARE(int(game->cards.size()), 3);

        // Stir by circling the mouse on the wok, and let it cook into the green zone.
        auto* wok_view = find_named(window->contentItem(), "wok_view");
        QVERIFY(wok_view);
        const double stir_before = wok->stir;
        ui::stir_once(window, wok_view);
        QVERIFY(wok->stir > stir_before || wok->stir >= 1.0);
        for (int guard = 0; guard < 600 && wok->doneness < 0.68; ++guard) {
            screen->frame(1.0 / 60);
            if (wok->needs_stir()) ui::stir_once(window, wok_view);
        }
        QVERIFY(wok->doneness >= 0.6 && wok->doneness <= 0.85);
        shot("wok_in_green_zone");

        // Lift it with the wok card's button and serve the customer with the card's button.
        QVERIFY(click_item("wok_main"));
        QCOMPARE(int(wok->state), int(Wajan::READY));
        auto* card_row = find_named(window->contentItem(), "customerRow");
        QVERIFY(card_row);
        const QString money_before = window->findChild<QQuickItem*>("hud_money")->property("text").toString();
        QVERIFY(click_item("serve_button", card_row));
        QCOMPARE(game->stats.served_correct, 1);
        QCOMPARE(int(game->cards.size()), 2);
        QVERIFY(game->feedback().contains("bintang"));
        served_celebrates(money_before);
    }

    // The serve's coins and stars rise from the served card while the money counts up to the new
    // sum; all of it is gone after its flight, by the game's clock.
    void served_celebrates(const QString& money_before) {
        QQuickItem* money = window->findChild<QQuickItem*>("hud_money");
        QVERIFY(money);
        QCOMPARE(money->property("text").toString(), money_before);  // the count starts from the figure shown
        QCOMPARE(int(all_named(window->contentItem(), "serve_burst").size()), 1);
        for (int i = 0; i < 18; ++i) screen->frame(1.0 / 60);
        frames(1);
        const QList<QQuickItem*> coins = all_named(window->contentItem(), "serve_coin");
        QVERIFY(!coins.isEmpty());
        // the coins fly between the first card and the money
        const QRectF card = scene_rect(find_named(window->contentItem(), "customerRow"));
        for (QQuickItem* c : coins) QVERIFY(scene_rect(c).center().y() < card.top() + 120);
        const QString counting = money->property("text").toString();
        QVERIFY2(counting != money_before && counting != QString::fromStdString(Util::rp(svc->state.money)), qPrintable(counting));
        QQuickItem* stars = all_named(window->contentItem(), "serve_stars").value(0);
        QVERIFY(stars);
        int shown = 0;
        for (QQuickItem* star : stars->childItems()) shown += star->isVisible();
        QCOMPARE(shown, game->stats.stars);  // the stars this serve earned
        shot("celebrate_serve");
        for (int i = 0; i < 70; ++i) screen->frame(1.0 / 60);
        frames(1);
        QVERIFY(all_named(window->contentItem(), "serve_burst").isEmpty());
        QCOMPARE(money->property("text").toString(), QString::fromStdString(Util::rp(svc->state.money)));

        // with reduced motion nothing flies: the sum and the stars fade in place
        svc->state.settings["reduce_motion"] = true;
        emit game->accessibility_changed();
        emit game->celebration.burst(0, "+Rp 1.000", 2);
        for (int i = 0; i < 6; ++i) screen->frame(1.0 / 60);
        frames(1);
        QVERIFY(all_named(window->contentItem(), "serve_coin").isEmpty());
        QQuickItem* sum = all_named(window->contentItem(), "serve_money").value(0);
        QVERIFY(sum);
        const double y0 = sum->y(), o0 = sum->opacity();
        for (int i = 0; i < 20; ++i) screen->frame(1.0 / 60);
        frames(1);
        QCOMPARE(sum->y(), y0);
        QVERIFY(sum->opacity() > o0);  // fading in
        for (int i = 0; i < 60; ++i) screen->frame(1.0 / 60);
        frames(1);
        QVERIFY(all_named(window->contentItem(), "serve_burst").isEmpty());
        svc->state.settings["reduce_motion"] = false;
        emit game->accessibility_changed();
    }

    // A quest completed during service shows a toast with its QP, the next one after it, each for
    // its short while; a tap on it still reaches the stall picture beneath.
    void a_completed_quest_shows_a_toast() {
        QVERIFY(game->phase == Main::Phase::SERVICE);
        Json done = svc->state.quests["items"][0];
        done["earned_points"] = 10;
        Json next = svc->state.quests["items"][1];
        next["earned_points"] = 25;
        svc->events.quest_completed.announce(done);
        svc->events.quest_completed.announce(next);
        frames(2);
        QQuickItem* toast = window->findChild<QQuickItem*>("quest_toast");
        QVERIFY(toast);
        QTRY_VERIFY_WITH_TIMEOUT(toast->isVisible() && toast->opacity() == 1.0, 10000);
        const QString first = window->findChild<QQuickItem*>("quest_toast_text")->property("text").toString();
        QVERIFY2(first.startsWith("Quest selesai! ") && first.endsWith("+10 QP"), qPrintable(first));
        QVERIFY(scene_rect(find_named(window->contentItem(), "stallPicture")).contains(scene_rect(toast)));
        const QStringList faults = text_faults(toast, 22);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
        shot("quest_toast");
        for (int i = 0; i < int(Celebration::TOAST_TIME * 60) + 2; ++i) screen->frame(1.0 / 60);
        frames(1);
        QVERIFY2(window->findChild<QQuickItem*>("quest_toast_text")->property("text").toString().endsWith("+25 QP"),
                 qPrintable(window->findChild<QQuickItem*>("quest_toast_text")->property("text").toString()));
        PressCounter beneath(window->findChild<QQuickItem*>("stallPicture"));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, scene_rect(toast).center().toPoint());
        QCOMPARE(beneath.presses, 1);  // the toast takes no press from the stall picture
        for (int i = 0; i < int(Celebration::TOAST_TIME * 60) + 2; ++i) screen->frame(1.0 / 60);
        QVERIFY(!game->celebration.toast_shown());
        QTRY_VERIFY_WITH_TIMEOUT(!toast->isVisible(), 10000);
    }

    // A clock tick changes the HUD's texts, never its items: right after the tick, before any
    // layout pass, the five labels are the same items, standing apart from left to right.
    void hud_labels_stay_in_place_across_clock_ticks() {
        QVERIFY(game->phase == Main::Phase::SERVICE);
        const char* names[] = {"hud_day", "hud_level", "hud_money", "hud_fame", "hud_time"};
        QList<QQuickItem*> items;
        for (const char* n : names) {
            items << window->findChild<QQuickItem*>(n);
            QVERIFY2(items.back(), n);
        }
        for (int tick = 0; tick < 3; ++tick) {
            const QString clock = items[4]->property("text").toString();
            for (int i = 0; i < 130 && items[4]->property("text").toString() == clock; ++i) screen->frame(1.0 / 60);
            QVERIFY(items[4]->property("text").toString() != clock);
            for (int k = 0; k < 5; ++k) QCOMPARE(window->findChild<QQuickItem*>(names[k]), items[k]);
            for (int k = 1; k < 5; ++k) QVERIFY(items[k]->x() >= items[k - 1]->x() + items[k - 1]->width());
        }
    }

    // Nothing informative on the service screen is cut or smaller than 22 logical pixels, at the
    // reference size and on a small laptop screen.
    void service_texts_are_whole_and_readable() {
        QVERIFY(game->phase == Main::Phase::SERVICE);
        // a long order and a customer whose name is the type's own
        const Json pekerja = svc->data.customer_type("pekerja");
        game->_remove_card(*game->cards.back());
        game->_spawn_customer(pekerja);
        game->cards.back()->customer()->order->toppings = {"telur", "bakso", "makaroni"};
        game->cards.back()->customer()->order->spice = 3;
        game->cards.back()->setup(game->cards.back()->customer());
        for (QSize size : {QSize(1920, 1080), QSize(1280, 720)}) {
            window->resize(size);
            frames(3);
            const QStringList faults = text_faults(window->contentItem(), 22);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
        }
        shot("service_1280x720");
        window->resize(1920, 1080);
        frames(2);
    }

    // The service screen's pictures (faces, order and topping icons, buttons) are decoded at the
    // pixels they are shown with, at any window size: one decoded at twice its drawn size keeps
    // four times the memory (the decoded picture and its texture) for nothing.
    void service_pictures_are_decoded_at_their_shown_size() {
        QVERIFY(game->phase == Main::Phase::SERVICE);
        for (QSize size : {QSize(1920, 1080), QSize(1280, 720)}) {
            window->resize(size);
            frames(3);
            int pictures = 0;
            QStringList faults;
            ui::each_item(window->contentItem(), [&](QQuickItem* item) {
                if (qstrcmp(item->metaObject()->className(), "QQuickImage") != 0) return;
                if (item->property("status").toInt() != 1 || item->width() <= 0) return;  // Image.Ready
                ++pictures;
                const QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                const qreal dpr = window->devicePixelRatio();
                if (item->implicitWidth() > std::ceil(shown.width() * dpr) + 1 ||
                    item->implicitHeight() > std::ceil(shown.height() * dpr) + 1)
                    faults << QString("%1 in %2: decoded %3 x %4, shown %5 x %6")
                                  .arg(item->property("source").toString(), item->parentItem()->objectName())
                                  .arg(item->implicitWidth()).arg(item->implicitHeight())
                                  .arg(shown.width() * dpr).arg(shown.height() * dpr);
            });
            QVERIFY2(pictures >= 10, qPrintable(QString::number(pictures)));  // the cards' faces, the tray's icons, ...
            QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 x %2\n").arg(size.width()).arg(size.height()) + faults.join("\n")));
        }
        window->resize(1920, 1080);
        frames(2);
    }

    // Wide phones fill the screen: the canvas grows in width (height stays 1080) up to 21:9,
    // and the picture reaches both edges.
    void wide_phones_have_no_black_bars() {
        for (QSize size : {QSize(2340, 1080), QSize(2400, 1080), QSize(2520, 1080)}) {
            window->resize(size);
            frames(3);
            QCOMPARE(window->size(), size);
            auto* canvas = window->findChild<QQuickItem*>("canvas");
            QVERIFY(canvas);
            QCOMPARE(int(canvas->width()), int(std::lround(1080.0 * size.width() / size.height())));
            const QImage img = window->grabWindow();
            const QColor bar(0x12, 0x0b, 0x08);
            for (int x : {2, img.width() - 3}) QVERIFY2(img.pixelColor(x, img.height() / 2) != bar, qPrintable(QString::number(x)));
            const QStringList faults = text_faults(window->contentItem(), 22);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
            if (size.width() != 2520) ui::save_screenshot(img, QString("service_%1x%2").arg(size.width()).arg(size.height()));
        }
        window->resize(1920, 1080);
        frames(3);
    }

    // While the day runs the window keeps drawing, and the day's clock moves with real time.
    void a_running_day_keeps_the_frames_coming() {
        QVERIFY(screen->running());
        const double left = game->time_left;
        screen->set_stepped(false);
        QSignalSpy drawn(window, &QQuickWindow::afterAnimating);
        QTRY_VERIFY_WITH_TIMEOUT(drawn.count() >= 10 && game->time_left < left, 30000);
        screen->set_stepped(true);
    }

    void pause_with_the_back_key() {
        key(Qt::Key_Escape);
        QVERIFY(game->paused);
        QVERIFY(game->pause_overlay.visible);
        const double left = game->time_left;
        screen->frame(1.0);
        QCOMPARE(game->time_left, left);
        shot("pause");
        QCOMPARE_LE(fx.unprompted_frames(1500), 2);  // a paused day is still
        QCOMPARE(game->time_left, left);
        QVERIFY(click("Lanjut Jualan"));
        QVERIFY(!game->paused);
    }

    void bag_closes_first_with_the_back_key() {
        QVERIFY(click("Tas"));
        QVERIFY(game->bag_overlay.visible);
        QVERIFY(game->paused);
        shot("bag_service");
        key(Qt::Key_Escape);
        QVERIFY(!game->bag_overlay.visible);
        QVERIFY(!game->paused);
    }

    void market_trip() {
        auto* iso = dynamic_cast<IsoStall*>(game->stall.get());
        QVERIFY(iso);
        svc->state.inventory["sosis"] = 0;  // a topping run out before the trip
        game->station.refresh_stock();
        frames(1);
        QQuickItem* sosis = all_named(window->contentItem(), "topping_sosis").value(0);
        QVERIFY(sosis);
        QCOMPARE(sosis->property("badge").toString(), QString("0"));
        QVERIFY(!sosis->isEnabled());
        iso->walk_to_pasar();
        QVERIFY(game->_away);
        for (int i = 0; i < 60 * 5 && !iso->at_pasar(); ++i) screen->frame(1.0 / 60);
        QVERIFY(iso->at_pasar());
        QVERIFY(game->pasar_shown);
        shot("market");
        market_all_in_view();
        if (QTest::currentTestFailed()) return;
        const int before = svc->state.stock("sosis");
        QVERIFY(click("Sosis (", "pasarPanel"));
        QCOMPARE(svc->state.stock("sosis"), before + svc->economy.pack_size());
        QVERIFY(iso->carrying());
        // the station's button follows the purchase at once, not at the next cooking
        frames(1);
        QCOMPARE(sosis->property("badge").toString(), QString::number(svc->state.stock("sosis")));
        QVERIFY(sosis->isEnabled());
        // the top tier's fourteen goods fit as well
        svc->state.tier = 5;
        game->_show_pasar();
        frames(2);
        shot("market_tier5");
        market_all_in_view();
        if (QTest::currentTestFailed()) return;
        svc->state.tier = 1;
        game->_show_pasar();
        frames(1);
        // the panel's own button takes the seller home
        QVERIFY(click("Balik ke Kompor", "pasarPanel"));
        for (int i = 0; i < 60 * 5 && !iso->at_stove(); ++i) screen->frame(1.0 / 60);
        QVERIFY(!game->_away);
        QVERIFY(!game->pasar_shown);
    }

    void summary_after_a_played_day() {
        svc->state.level = 2;  // the day's end brings level 3 and the title that comes with it
        svc->state.qp = int(svc->quests.required_qp());
        for (int i = 0; i < 60 * 60 * 4 && game->phase == Main::Phase::SERVICE; ++i) screen->frame(1.0 / 60);
        QVERIFY(game->phase == Main::Phase::SUMMARY);
        QVERIFY(game->summary_overlay.visible);
        QVERIFY(all_named(window->contentItem(), "serve_burst").isEmpty());
        // the level and the title each on a banner that pops in, and the day's stars
        QList<QQuickItem*> banners;
        QTRY_VERIFY_WITH_TIMEOUT((banners = all_named(window->contentItem(), "summary_banner")).size() == 2, 10000);
        for (QQuickItem* b : banners) QTRY_COMPARE_WITH_TIMEOUT(b->scale(), 1.0, 10000);
        QQuickItem* stars = all_named(window->contentItem(), "summary_stars").value(0);
        QVERIFY(stars);
        QCOMPARE(int(stars->childItems().size()) - 1, game->stats.stars);
        QVERIFY(game->summary_overlay.body.find_text("Bintang hari ini: "));
        shot("summary_celebration");
        QCOMPARE_LE(fx.unprompted_frames(1500), 2);
        key(Qt::Key_Escape);
        QVERIFY(game->_at_prep_home);
    }

    void quest_panel_follows_a_reset() {
        svc->state.qp = int(svc->quests.required_qp());
        const int level = svc->quests.try_level_up();
        QVERIFY(level > 1);
        QTRY_COMPARE(quest_text("quest_heading"), QString("Quest Level %1").arg(level));
        QVERIFY(click("Pengaturan"));
        QVERIFY(click("Hapus Semua Progres"));
        QVERIFY(click("Yakin?"));  // the second press wipes the game
        QCOMPARE(svc->state.level, 1);
        QTRY_COMPARE(quest_text("quest_heading"), QString("Quest Level 1"));
        QVERIFY2(quest_text("quest_qp").startsWith("QP 0 /"), qPrintable(quest_text("quest_qp")));
        shot("after_reset");
    }

    void cleanupTestCase() {
        fx.close();
        i18n::set_language("id");
    }
};

LUMBAROKA_UI_TEST_MAIN(GameWindowTest)
#include "test_game_window.moc"
