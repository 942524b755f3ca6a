// Ease of play in the real window: the settings with their four options, a screen reader's view
// of every menu and of the service screen (nothing pressable without a name), the largest text
// size without a clipped text, the colour-safe cues, and the history screen after a month of
// the perfect bot, with its ranges and its first frame.
#include <QAccessible>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <functional>

#include "bots.h"
#include "game/main.h"
#include "ease.h"
#include "game_screen.h"
#include "line_chart_view.h"
#include "services/services.h"
#include "screen_fixture.h"
#include "ui_support.h"

namespace {

using ui::each_item;
using ui::find_clickable;
using ui::scroll_into_view;

// Roles a player acts on.
bool interactive(QAccessible::Role r) {
    return r == QAccessible::Button || r == QAccessible::CheckBox || r == QAccessible::Slider ||
           r == QAccessible::RadioButton || r == QAccessible::ComboBox || r == QAccessible::PageTab;
}

// What a screen reader offers for an item: the nearest accessible item at or above it that a
// player can act on, with its name ("" when there is none).
QString spoken_name(QQuickItem* item) {
    for (QQuickItem* p = item; p; p = p->parentItem()) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(p);
        if (a && interactive(a->role())) return a->text(QAccessible::Name);
    }
    return {};
}

QString describe(QQuickItem* item) {
    QString path;
    for (QQuickItem* p = item; p && path.size() < 200; p = p->parentItem())
        path = QString::fromLatin1(p->metaObject()->className()) + (p->objectName().isEmpty() ? "" : "#" + p->objectName()) +
               (path.isEmpty() ? "" : " > ") + path;
    return path;
}

}  // namespace

class AccessWindowTest : public QObject, ui::ClassicWindowTest {
    Q_OBJECT

    // The charts drawn on screen, top to bottom.
    QList<LineChartView*> shown_charts() {
        QList<LineChartView*> out;
        each_item(window->contentItem(), [&](QQuickItem* it) {
            if (auto* c = qobject_cast<LineChartView*>(it)) out << c;
        });
        return out;
    }
    // The charts of the history screen, shown or waiting hidden (built ahead on the hub).
    QList<LineChartView*> history_charts() {
        QList<LineChartView*> out;
        if (auto* overlay = window->findChild<QQuickItem*>("historyOverlay"))
            each_item(overlay, [&](QQuickItem* it) {
                if (auto* c = qobject_cast<LineChartView*>(it)) out << c;
            }, ui::Shown::All);
        return out;
    }
    static QList<int> sizes(const QList<LineChartView*>& charts) {
        QList<int> n;
        for (LineChartView* c : charts) n << int(c->points().size());
        return n;
    }
    QList<int> chart_sizes() {
        QList<int> n;
        for (LineChartView* c : shown_charts()) n << int(c->points().size());
        return n;
    }
    // The cooking station's parts that lie on each other or outside the station: every topping,
    // the chili and cook buttons, the styles, the drinks, the bowl summary and each wok card.
    QStringList station_overlaps() {
        QQuickItem* station = window->findChild<QQuickItem*>("stationView");
        if (!station) return {"no station"};
        QList<QPair<QString, QRectF>> parts;
        each_item(station, [&](QQuickItem* it) {
            if (!it->isVisible() || it->width() <= 0) return;
            const QString name = it->objectName();
            QString label;
            if (name.startsWith("topping_") || name == "chili_button" || name == "cook_button" || name == "drinks" ||
                name == "summary" || name == "wok_view")
                label = name;
            else if (name == "doneness_bar")
                it = it->parentItem()->parentItem(), label = "wok card " + QString::number(parts.size());
            if (label.isEmpty()) return;
            const QRectF r = it->mapRectToItem(station, it->boundingRect());
            parts << qMakePair(label, name == "summary" ? QRectF(r.topLeft(), QSizeF(r.width(), it->property("contentHeight").toDouble())) : r);
        });
        QStringList out;
        const QRectF box = station->boundingRect().adjusted(-1, -1, 1, 1);
        for (int i = 0; i < parts.size(); ++i) {
            if (!box.contains(parts[i].second)) out << parts[i].first + " outside the station";
            for (int j = i + 1; j < parts.size(); ++j)
                if (parts[i].second.adjusted(1, 1, -1, -1).intersects(parts[j].second.adjusted(1, 1, -1, -1)))
                    out << parts[i].first + " on " + parts[j].first;
        }
        return out;
    }
    void hub() {
        game->_show_prep();
        frames(2);
    }

    // Every item the player can press on screen has a name a screen reader says, and every
    // interactive entry of the accessibility tree has one too.
    QStringList unnamed() {
        QStringList out;
        each_item(window->contentItem(), [&](QQuickItem* it) {
            const bool pressable = it->inherits("QQuickAbstractButton") || it->inherits("QQuickSlider") ||
                                   (it->inherits("QQuickMouseArea") && it->isEnabled() && it->objectName() != "blocker");
            if (pressable && spoken_name(it).trimmed().isEmpty()) out << describe(it);
        });
        std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* a, int depth) {
            if (!a || depth > 60) return;
            if (interactive(a->role()) && !a->state().invisible && a->text(QAccessible::Name).trimmed().isEmpty())
                out << QStringLiteral("accessible %1 without a name").arg(int(a->role()));
            for (int i = 0; i < a->childCount(); ++i) walk(a->child(i), depth + 1);
        };
        walk(QAccessible::queryAccessibleInterface(window), 0);
        return out;
    }

    // Texts whose painted size is larger than their box, or that are cut with an ellipsis, or
    // that a clipping ancestor (not a scrolling list) cuts off.
    QStringList clipped(const char* scope = nullptr) {
        QStringList out;
        QQuickItem* root = scope ? window->findChild<QQuickItem*>(scope) : window->contentItem();
        if (!root) return {QStringLiteral("no item %1").arg(scope)};
        each_item(root, [&](QQuickItem* it) {
            if (!it->inherits("QQuickText")) return;
            const QString text = it->property("text").toString();
            if (text.trimmed().isEmpty()) return;
            const double w = it->width(), h = it->height();
            const double cw = it->property("contentWidth").toDouble(), ch = it->property("contentHeight").toDouble();
            QString why;
            if (it->property("truncated").toBool()) why = "cut with an ellipsis or a line limit";
            else if (cw > w + 1.0) why = QStringLiteral("painted %1 px wide in a box of %2").arg(cw).arg(w);
            else if (ch > h + 1.0) why = QStringLiteral("painted %1 px tall in a box of %2").arg(ch).arg(h);
            for (QQuickItem* p = it->parentItem(); p && why.isEmpty(); p = p->parentItem()) {
                if (p->inherits("QQuickFlickable")) break;  // a list scrolls what it does not show
                if (!p->clip()) continue;
                const QRectF box = it->mapRectToItem(p, QRectF(0, 0, std::min(w, cw), std::min(h, ch)));
                if (!p->boundingRect().adjusted(-1, -1, 1, 1).contains(box)) why = "cut off by " + describe(p);
            }
            if (!why.isEmpty()) out << QStringLiteral("\"%1\": %2").arg(text.left(40), why);
        });
        return out;
    }

    // The screens of the hub's menus, each opened from the hub.
    std::vector<std::pair<QString, std::function<void()>>> menus() {
        return {{"hub", [this] { game->_show_prep(); }},
                {"settings", [this] { game->_show_settings(); }},
                {"stock", [this] { game->_show_stock(); }},
                {"upgrades", [this] { game->_show_upgrades(); }},
                {"staff", [this] { game->_show_staff(); }},
                {"branches", [this] { game->_show_branches(); }},
                {"move", [this] { game->_show_move(); }},
                {"bag", [this] { game->_show_bag(); }},
                {"bag closed", [this] { game->_close_bag(); }},
                {"ranking", [this] { game->_show_ranking(); }},
                {"history", [this] { game->_show_history(0); }},
                {"tutorial", [this] { game->_show_tutorial(1); }}};
    }

    // The bot plays its days without a window, as the simulator does (a month through the live
    // views costs minutes under the sanitizers); the window opens again on the same game after.
    bool play_days(int n) {
        fx.close();
        window = nullptr;
        screen = nullptr;
        std::unique_ptr<Bot> bot = Bot::make("perfect", 4);
        for (int d = 0; d < n; ++d) {
            bot->between_days(*game);
            game->_start_day();
            for (int guard = 0; game->phase == Main::Phase::SERVICE && guard < 60 * 400; ++guard) {
                bot->play_frame(*game);
                game->_process(1.0 / 60);
            }
            game->_on_summary_next();
        }
        if (!fx.open(ui::ScreenFixture::CLASSIC_QML, QSize(1920, 1080))) return false;
        screen = fx.screen();
        window = fx.window();
        return true;
    }

private slots:
    // Nothing QML prints on the way: no binding loop, no TypeError.
    void cleanup() {
        const QString printed = qml.take().join("\n");
        QVERIFY2(printed.isEmpty(), qPrintable(printed));
    }
    void initTestCase() {
        QAccessible::setActive(true);  // as with a screen reader running
        game = fx.make_game<Main>();
        game->start(17);
        svc->state.player["gender"] = "f";
        svc->state.settings["tutorial_done"] = true;
        QVERIFY(fx.open(ui::ScreenFixture::CLASSIC_QML, QSize(1920, 1080)));
        screen = fx.screen();
        window = fx.window();
        hub();
    }

    void settings_offer_the_four_options_and_keep_them() {
        QVERIFY(click("Pengaturan"));
        for (const char* t : {"Mode Santai", "Warna Aman", "Kurangi Gerak", "130 %"})
            QVERIFY2(find_clickable(window->contentItem(), t), t);
        QVERIFY(find_clickable(window->contentItem(), "Ukuran Teks") == nullptr);  // a label, not a button
        shot("settings_ease_of_play");
        QVERIFY(click("Mode Santai"));
        QVERIFY(svc->state.relaxed());
        QVERIFY(click("Mode Santai"));
        QVERIFY(!svc->state.relaxed());
        QVERIFY(click("115 %"));
        QCOMPARE(svc->state.text_scale(), 1.15);
        QTRY_COMPARE(Ease::instance().text_scale(), 1.15);
        QVERIFY(click("100 %"));
        QCOMPARE(svc->state.text_scale(), 1.0);
        hub();
    }

    void a_screen_reader_names_everything_pressable() {
        svc->state.tier = 5;  // every shop menu has something in it
        svc->state.money = 5'000'000;
        for (auto& [name, open] : menus()) {
            open();
            frames(2);
            const QStringList missing = unnamed();
            QVERIFY2(missing.isEmpty(), qPrintable(name + ": " + missing.join("\n")));
        }
        // the summary and the service screen with its customers
        game->_start_day();
        game->spawn_timer = 1000;
        for (int i = 0; i < 3; ++i) game->_spawn_customer();
        frames(3);
        QStringList missing = unnamed();
        QVERIFY2(missing.isEmpty(), qPrintable("service: " + missing.join("\n")));
        QAccessibleInterface* card = nullptr;
        each_item(window->contentItem(), [&](QQuickItem* it) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(it);
            if (!card && a && a->role() == QAccessible::Grouping && a->text(QAccessible::Name).contains(
                                                                      QString::fromStdString(game->cards[0]->customer()->name)))
                card = a;
        });
        QVERIFY2(card, "a customer's card reads as a group named after the customer");
        QVERIFY(card->text(QAccessible::Description).contains("%"));
        game->_close_early();
        frames(2);
        missing = unnamed();
        QVERIFY2(missing.isEmpty(), qPrintable("summary: " + missing.join("\n")));
        game->_on_summary_next();
        svc->state.tier = 1;
    }

    // Every good of a shop menu is a card whose price pill and buttons stand in straight columns
    // inside the panel, at both window sizes; an owned good, a locked one and one on sale show.
    void shop_cards_line_up_their_prices_and_buttons() {
        svc->state.tier = 5;
        svc->state.money = 5'000'000;
        svc->state.upgrades = {"kursi_plastik"};
        svc->state.staff = {"asisten"};
        svc->state.branches = {"cabang_margonda"};
        const std::vector<std::pair<QString, std::function<void()>>> shops = {
            {"stock", [this] { game->_show_stock(); }},     {"upgrades", [this] { game->_show_upgrades(); }},
            {"staff", [this] { game->_show_staff(); }},     {"branches", [this] { game->_show_branches(); }},
            {"move", [this] { svc->state.tier = 1; game->_show_move(); svc->state.tier = 5; }},
            {"settings", [this] { game->_show_settings(); }}};
        for (const QSize size : {QSize(1920, 1080), QSize(1280, 720)}) {
            window->resize(size);
            for (const auto& [name, open] : shops) {
                open();
                frames(2);
                shot(QStringLiteral("shop_%1_%2x%3").arg(name).arg(size.width()).arg(size.height()));
                if (name == "settings" || name == "move") continue;  // one card, or none
                for (const char* column : {"card_price", "card_actions"}) {
                    QList<double> xs;
                    double right = 0;
                    each_item(window->contentItem(), [&](QQuickItem* it) {
                        if (it->objectName() != column || !it->isVisible()) return;
                        const QRectF r = it->mapRectToScene(it->boundingRect());
                        xs << r.left();
                        right = std::max(right, r.right());
                    });
                    QVERIFY2(xs.size() >= 2, qPrintable(name + ": " + column));
                    for (double x : xs) QVERIFY2(std::abs(x - xs.front()) < 1.0, qPrintable(name + ": " + column));
                    QVERIFY2(right <= window->width(), qPrintable(name + ": " + column + " past the window"));
                }
            }
        }
        window->resize(1920, 1080);
        frames(2);
        svc->state.upgrades.clear();
        svc->state.staff.clear();
        svc->state.branches.clear();
        svc->state.tier = 1;
        hub();
    }

    void the_largest_text_leaves_no_text_clipped() {
        svc->state.settings["text_scale"] = 1.3;
        svc->state.settings["colour_safe"] = true;
        emit game->accessibility_changed();
        QTRY_COMPARE(Ease::instance().text_scale(), 1.3);
        svc->state.tier = 5;
        for (auto& [name, open] : menus()) {
            open();
            frames(2);
            const QStringList cut = clipped(name == "bag" ? "bagOverlay" : "prepOverlay");
            if (name != "bag closed") shot(name + "_130");
            QVERIFY2(cut.isEmpty(), qPrintable(name + ": " + cut.join("\n")));
        }
        svc->state.tier = 1;
        game->_start_day();
        game->spawn_timer = 1000;
        for (int i = 0; i < 3; ++i) game->_spawn_customer();
        // one wok cooking into the green zone, the first customer running out of patience
        Wajan* w = game->station.free_wajan();
        QVERIFY(w);
        const Order& o = *game->cards[0]->customer()->order;
        w->start(o.toppings, o.spice, 5.0, o.style, o.drink);
        w->doneness = 0.7;
        game->cards[2]->update(game->cards[2]->patience_max() * 0.8);
        for (int i = 0; i < 5; ++i) screen->frame(1.0 / 60);
        frames(3);
        shot("service_130_colour_safe");
        // The service screen's cards have a fixed size: what the largest text cuts must already
        // be cut at the ordinary size (the text size adds no clipping of its own).
        const QStringList cut = clipped();
        svc->state.settings["text_scale"] = 1.0;
        emit game->accessibility_changed();
        frames(3);
        const QStringList cut_ordinary = clipped();
        QStringList added;
        for (const QString& c : cut) {
            const QString text = c.section(QLatin1Char('"'), 1, 1);
            if (std::none_of(cut_ordinary.begin(), cut_ordinary.end(), [&](const QString& o) { return o.contains(text); }))
                added << c;
        }
        if (!cut_ordinary.isEmpty()) qInfo("cut already at 100 %%: %s", qPrintable(cut_ordinary.join("; ")));
        QVERIFY2(added.isEmpty(), qPrintable("service at 130 %: " + added.join("\n")));
        game->_close_early();
        game->_on_summary_next();
        svc->state.settings["text_scale"] = 1.0;
        svc->state.settings["colour_safe"] = false;
        emit game->accessibility_changed();
    }

    // The colour-safe words under each wok's zone strip (MENTAH / PAS / GOSONG) keep their full
    // size on the narrowest cards and the largest text: never under 22 px, never cut, never on
    // each other, on the card's title or on its doneness bar, and inside the card. A card with
    // room for all three shows all three; a narrower one the word of the zone its wok is in.
    void zone_words_stay_full_size_and_apart_data() {
        QTest::addColumn<int>("tier");
        QTest::addColumn<double>("text_scale");
        QTest::newRow("one wok, 100 %") << 1 << 1.0;
        QTest::newRow("one wok, 130 %") << 1 << 1.3;
        QTest::newRow("four woks, 100 %") << 5 << 1.0;
        QTest::newRow("four woks, 130 %") << 5 << 1.3;
    }
    void zone_words_stay_full_size_and_apart() {
        QFETCH(int, tier);
        QFETCH(double, text_scale);
        svc->state.settings["text_scale"] = text_scale;
        svc->state.settings["colour_safe"] = true;
        emit game->accessibility_changed();
        QTRY_COMPARE(Ease::instance().text_scale(), text_scale);
        svc->state.tier = tier;
        game->_start_day();
        for (int i = 0; i < 3; ++i) screen->frame(1.0 / 60);
        frames(3);
        const QRectF scene = window->contentItem()->boundingRect();
        // a bowl with every topping in stock says the longest summary
        for (const auto& c : game->station.controls())
            if (c.enabled) game->station.toggle_topping(QString::fromStdString(c.id), true);
        frames(2);
        int cards = 0;
        each_item(window->contentItem(), [&](QQuickItem* row) {
            if (row->objectName() != "zone_marks" || !row->isVisible()) return;
            ++cards;
            QQuickItem* card = row->parentItem()->parentItem();  // the marks' column, then the card
            auto rect_of = [&](QQuickItem* it) { return it->mapRectToItem(window->contentItem(), it->boundingRect()); };
            QList<QRectF> taken;
            each_item(card, [&](QQuickItem* it) {
                if (it->objectName() == "wok_title" || it->objectName() == "doneness_bar") taken << rect_of(it);
            });
            QCOMPARE(taken.size(), 2);
            const QRectF card_rect = rect_of(card);
            QStringList words;
            each_item(row, [&](QQuickItem* mark) {
                if (mark->objectName() != "zone_mark" || !mark->isVisible()) return;
                const QString word = mark->property("text").toString();
                const QFont font = mark->property("font").value<QFont>();
                const QFontMetricsF fm(font);
                const QRectF painted = rect_of(mark);
                QVERIFY2(QFontInfo(font).pixelSize() >= 22, qPrintable(word + " at " + QString::number(QFontInfo(font).pixelSize())));
                QVERIFY2(!mark->property("truncated").toBool() && fm.horizontalAdvance(word) <= mark->width() + 1.0,
                         qPrintable(word + " cut"));
                QVERIFY2(card_rect.contains(painted) && scene.contains(painted), qPrintable(word + " outside its card"));
                for (const QRectF& r : taken)
                    QVERIFY2(!r.intersects(painted.adjusted(1, 1, -1, -1)), qPrintable(word + " overlaps another text"));
                taken << painted;
                words << word;
            });
            if (tier == 1) QCOMPARE(words, (QStringList{"MENTAH", "PAS", "GOSONG"}));
            else QCOMPARE(words, QStringList{"MENTAH"});  // an empty wok: too early
        });
        QCOMPARE(cards, tier == 1 ? 1 : 4);
        const QStringList crowded = station_overlaps();
        QVERIFY2(crowded.isEmpty(), qPrintable(crowded.join("\n")));
        shot(QStringLiteral("zone_words_tier%1_%2").arg(tier).arg(int(std::lround(text_scale * 100))));
        game->_close_early();
        game->_on_summary_next();
        svc->state.tier = 1;
        svc->state.settings["text_scale"] = 1.0;
        svc->state.settings["colour_safe"] = false;
        emit game->accessibility_changed();
    }

    void history_after_a_month_of_the_perfect_bot() {
        svc->state.history.clear();
        QVERIFY(play_days(30));
        QCOMPARE(int(svc->state.history.size()), 30);
        game->_history_range = 7;  // the screen opens on the range chosen last: start from the week
        hub();
        QVERIFY(click("Riwayat"));
        auto charts = [this] { return shown_charts(); };
        auto shown = [this] { return chart_sizes(); };
        QTRY_COMPARE(shown(), (QList<int>{7, 7, 7}));
        QVERIFY(click("30 Hari"));
        QTRY_COMPARE(shown(), (QList<int>{30, 30, 30}));
        // the earnings chart marks the best day of the month
        LineChartView* earnings = nullptr;
        for (LineChartView* c : charts())
            if (c->format() == "rp") earnings = c;
        QVERIFY(earnings);
        const QVariantList pts = earnings->points();
        int best = 0;
        for (int i = 1; i < pts.size(); ++i)
            if (pts[i].toDouble() > pts[best].toDouble()) best = i;
        QCOMPARE(earnings->mark(), best);
        QCOMPARE(earnings->days().front().toInt(), svc->state.history.front().day);
        QCOMPARE(earnings->days().back().toInt(), svc->state.history.back().day);
        shot("history_30_days");
        QVERIFY(click("Semua"));
        QTRY_COMPARE(shown(), (QList<int>{30, 30, 30}));
        hub();
    }

    // The hub makes the history screen ahead, hidden, and draws nothing while it waits; the tap
    // shows those very charts; a day settled since is in them before the next tap; the day's
    // start lets them go.
    void history_waits_built_on_the_hub() {
        hub();
        const int n = int(svc->state.history.size());
        QVERIFY(n > 0);
        game->_history_range = 0;
        hub();
        QTRY_COMPARE_WITH_TIMEOUT(sizes(history_charts()), (QList<int>{n, n, n}), 10000);
        QVERIFY(shown_charts().isEmpty());  // made, not shown
        QCOMPARE_LE(fx.unprompted_frames(1500), 2);
        const QList<LineChartView*> ahead = history_charts();
        QVERIFY(click("Riwayat"));
        QTRY_COMPARE(shown_charts(), ahead);  // the same items: nothing was built by the tap
        QVERIFY(click("Kembali"));
        QVERIFY(game->_at_prep_home);

        // one more day settled: the waiting screen has it before the tile is tapped
        game->_start_day();
        QTRY_VERIFY_WITH_TIMEOUT(history_charts().isEmpty(), 10000);  // no history screen through the day
        game->_close_early();
        game->_on_summary_next();
        QVERIFY(game->_at_prep_home);
        QCOMPARE(int(svc->state.history.size()), n + 1);
        QTRY_COMPARE_WITH_TIMEOUT(sizes(history_charts()), (QList<int>{n + 1, n + 1, n + 1}), 10000);
        QVERIFY(click("Riwayat"));
        QTRY_COMPARE(sizes(shown_charts()), (QList<int>{n + 1, n + 1, n + 1}));
        for (LineChartView* c : shown_charts())
            QCOMPARE(c->days().back().toInt(), svc->state.history.back().day);
        shot("history_ahead_new_day");
        hub();
    }

    void history_of_a_thousand_days_opens_quickly() {
        svc->state.history.clear();
        for (int d = 1; d <= 1000; ++d)
            svc->state.history.push_back(DayRecord{d, 100000 + (d * 7919) % 90000, 9000, 20, d % 3, d % 5, 60 + d % 40,
                                                   3 * d, 1 + d / 50, 1 + d / 250, d % 9 == 0});
        // the time from a tap on a hub tile to the next drawn frame, with the ranking as a yardstick
        auto first_frame_ms = [this](const QString& tile_text) -> qint64 {
            hub();
            QQuickItem* tile = find_clickable(window->contentItem(), tile_text);
            if (!tile) return -1;
            // the swap comes from the render thread; it is timed on this thread, through a queued call
            qint64 drawn_ms = -1;
            QElapsedTimer t;
            QObject guard;
            QObject::connect(window, &QQuickWindow::frameSwapped, &guard, [&] {
                if (drawn_ms < 0) drawn_ms = t.elapsed();
            }, Qt::QueuedConnection);
            t.start();
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, tile->mapToScene(tile->boundingRect().center()).toPoint());
            return QTest::qWaitFor([&] { return drawn_ms >= 0; }, 5000) ? drawn_ms : -1;
        };
        const qint64 ranking_ms = first_frame_ms("Peringkat");
        LineChartView::clear_picture_cache();
        const size_t drawn_in_frame = LineChartView::pictures_drawn_in_frame();
        const qint64 ms = first_frame_ms("Riwayat");
        QVERIFY(ms >= 0 && ranking_ms >= 0);
        qInfo("first frame after the tap: history of 1000 days %lld ms, ranking %lld ms", static_cast<long long>(ms),
              static_cast<long long>(ranking_ms));
        const int n = game->_history_range > 0 ? game->_history_range : 1000;
        QTRY_COMPARE(chart_sizes(), (QList<int>{n, n, n}));
        // the three charts were stroked ahead, while the screen was built: the frame drew none
        QTRY_COMPARE_WITH_TIMEOUT(LineChartView::cached_pictures(), size_t(3), 10000);
        QCOMPARE(LineChartView::pictures_drawn_in_frame(), drawn_in_frame);
        QVERIFY2(ms < 1000, "far beyond the 100 ms the screen is meant to take");
        shot("history_1000_days");
        hub();
    }
};

LUMBAROKA_UI_TEST_MAIN(AccessWindowTest)
#include "test_access_window.moc"
