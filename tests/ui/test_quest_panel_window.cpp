// The quest panel in the classic window: however many lines the level's quests take (the largest
// text size, a small laptop screen), the last one can be scrolled whole into view, and the panel
// shows that more waits below until it is.
#include <QQuickItem>
#include <QQuickWindow>

#include "ease.h"
#include "game/main.h"
#include "screen_fixture.h"
#include "services/services.h"
#include "ui_support.h"

class QuestPanelWindowTest : public QObject {
    Q_OBJECT
    ui::QmlWarnings qml;  // what QML prints fails the test
    ui::ScreenFixture fx;

private slots:
    // Nothing QML prints on the way: no binding loop, no TypeError.
    void cleanup() {
        const QString printed = qml.take().join("\n");
        QVERIFY2(printed.isEmpty(), qPrintable(printed));
    }
    void the_last_quest_line_scrolls_into_view() {
        Main* game = fx.make_game<Main>();
        game->start(5);
        fx.services().state.player["gender"] = "f";
        fx.services().state.settings["tutorial_done"] = true;
        QVERIFY(fx.open(ui::ScreenFixture::CLASSIC_QML, QSize(1920, 1080)));
        game->_show_prep();
        QVERIFY(fx.click("Buka Seblak!"));
        for (const double scale : {1.0, 1.3}) {
            fx.services().state.settings["text_scale"] = scale;
            emit game->accessibility_changed();
            QTRY_COMPARE(Ease::instance().text_scale(), scale);
            for (const QSize size : {QSize(1920, 1080), QSize(1280, 720)}) {
                const QString where = QStringLiteral("%1 %2x%3").arg(scale).arg(size.width()).arg(size.height());
                fx.window()->resize(size);
                fx.frames(3);
                QQuickItem* panel = fx.named("questPanel");
                QVERIFY(panel);
                QQuickItem* flick = nullptr;
                ui::each_item(panel, [&](QQuickItem* it) { if (!flick && it->inherits("QQuickFlickable")) flick = it; }, ui::Shown::Visible);
                QVERIFY(flick);
                const double overflow = flick->property("contentHeight").toDouble() - flick->height();
                QQuickItem* more = fx.named("more_below");
                QVERIFY(more);
                flick->setProperty("contentY", 0.0);
                fx.frames(2);
                QCOMPARE(more->isVisible(), overflow > 2);
                flick->setProperty("contentY", std::max(0.0, overflow));
                fx.frames(2);
                // the lowest text of the panel, whole inside the panel's view
                QQuickItem* last = nullptr;
                double bottom = -1;
                ui::each_item(flick, [&](QQuickItem* it) {
                    if (!it->inherits("QQuickText") || it->property("text").toString().trimmed().isEmpty()) return;
                    const double b = it->mapToItem(flick, QPointF(0, it->height())).y();
                    if (b > bottom) bottom = b, last = it;
                }, ui::Shown::Visible);
                QVERIFY2(last, qPrintable(where));
                QVERIFY2(bottom <= flick->height() + 1,
                         qPrintable(where + ": \"" + last->property("text").toString().left(40) + "\" ends below the panel"));
                QVERIFY2(!more->isVisible(), qPrintable(where + ": the arrow stays after the end"));
                if (scale > 1.0) fx.shot(QStringLiteral("quest_panel_end_130_%1x%2").arg(size.width()).arg(size.height()));
            }
        }
        fx.services().state.settings["text_scale"] = 1.0;
        emit game->accessibility_changed();
    }
};

LUMBAROKA_UI_TEST_MAIN(QuestPanelWindowTest)
#include "test_quest_panel_window.moc"
