#pragma once
// Helpers shared by the UI tests: a fresh user folder for each test process, one real window
// with its own QML engine, QML snippets or C++ items placed in it, and screenshots.
//
// A UI test is a Qt Test class ended with LUMBAROKA_UI_TEST_MAIN(Class). It runs on a real X
// display (the runner starts ctest under xvfb-run) and drives the window with QTest's mouse and
// touch functions, so the events travel the same road as a player's. Screenshots go to
// $LUMBAROKA_SCREENS/<name>.png, where a reviewer looks at them.

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPointF>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QString>
#include <QVariantMap>
#include <QtTest/QtTest>

#include <functional>
#include <memory>
#include <utility>

#include "game_screen.h"

namespace ui {

// Before the application exists: a fresh temporary LUMBAROKA_USER_DIR (removed at exit), the
// null sound driver, and the offscreen platform only when there is no display at all (so a
// developer can still run a test outside xvfb-run; the real runs use xcb).
void prepare_environment();
// The folder of this process's user files.
QString user_dir();

// The folder screenshots go to: $LUMBAROKA_SCREENS, else "screens" in the working folder.
QString screens_dir();
// Saves the image as <screens>/<name>.png; returns the path, or "" (with a warning) on failure.
QString save_screenshot(const QImage& image, const QString& name);

// One top-level window for a test. Items live in its content item; QML snippets are compiled by
// its own engine, which finds the game's module (import Lumbaroka).
class TestWindow {
public:
    explicit TestWindow(QSize size = QSize(1280, 720), const QColor& background = QColor(0x1b, 0x12, 0x10));
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    QQuickWindow* window() const { return _window.get(); }
    QQuickItem* root() const { return _window->contentItem(); }
    QQmlEngine& engine() { return *_engine; }

    // Compiles a QML snippet (with its own imports) and places the item it makes in the window,
    // with the given initial properties. Null, with the errors logged, when it does not build.
    QQuickItem* load(const QByteArray& qml, const QVariantMap& initial = {});
    // Places an item made in C++ in the window at the given rectangle; the window owns it.
    template <class T>
    T* add(T* item, const QRectF& rect) {
        _place(item, rect);
        return item;
    }

    // Shows the window, waits until it is exposed and has drawn a frame. False on timeout.
    bool show();
    // Lets n frames be drawn (each waits for the window's frame to be swapped, up to five seconds).
    void frames(int n = 1);
    // The window's picture as drawn now, and the same saved as a screenshot (path returned).
    QImage grab();
    QString screenshot(const QString& name);

    // A point of an item in window coordinates, rounded, for QTest's mouse and touch functions.
    static QPoint at(const QQuickItem* item, QPointF p);

private:
    void _place(QQuickItem* item, const QRectF& rect);

    std::unique_ptr<QQmlEngine> _engine;
    std::unique_ptr<QQuickWindow> _window;
};

// A touch screen for QTest::touchEvent, made once per process.
QPointingDevice* touch_screen();

// ---- walking the drawn tree
// What a walk does after visiting an item: go on into its children, pass over them, or end.
enum class Walk { Into, Over, Stop };
// Which items a walk enters: all of them, the visible ones, or the visible ones that are not
// fully transparent (an item not entered hides its children too).
enum class Shown { All, Visible, NotTransparent };
// Visits root and every item below it in the drawn tree, depth first in drawing order, entering
// only the items `shown` admits. True when f ended the walk.
bool walk_items(QQuickItem* root, const std::function<Walk(QQuickItem*)>& f, Shown shown = Shown::Visible);
// Calls f on root and every item below it that is visible and not fully transparent (or as
// `shown` says).
void each_item(QQuickItem* root, const std::function<void(QQuickItem*)>& f, Shown shown = Shown::NotTransparent);
// The first item under root (root too) that `is` picks, among those `shown` admits; or null.
QQuickItem* first_item(QQuickItem* root, const std::function<bool(QQuickItem*)>& is, Shown shown = Shown::Visible);
// The first visible, enabled item under root (root too) with that object name, or null.
QQuickItem* find_named(QQuickItem* root, const QString& name);
// Every visible item under root (root too) whose object name is name.
QList<QQuickItem*> all_named(QQuickItem* root, const QString& name);
// Every visible item under root (root too) whose object name starts with prefix.
QList<QQuickItem*> all_named_from(QQuickItem* root, const QString& prefix);

// The first visible, enabled item under root that can be clicked and whose text holds `text`.
QQuickItem* find_clickable(QQuickItem* root, const QString& text);
// Scrolls every list the item sits in so that the item is in view, as a player scrolls a long
// menu before pressing something near its end.
void scroll_into_view(QQuickItem* item);
// The item's rectangle in window coordinates.
QRectF scene_rect(const QQuickItem* item);
// Every visible text under root that carries something: none below min_px (a text that shrinks
// to fit counts by its smallest size), none cut by an ellipsis or a line limit, none taller than
// its own box. One line for each fault found.
QStringList text_faults(QQuickItem* root, int min_px);
// The centre of an item in window coordinates, for QTest's mouse functions.
QPoint centre_of(const QQuickItem* item);

// One circle of the mouse round a drawn wok, pressed all the way, as a player stirs.
void stir_once(QQuickWindow* window, const QQuickItem* wok);

// Asks the window for n frames and waits until each is drawn (up to timeout_ms a frame); false
// when one never came.
bool draw_frames(QQuickWindow* window, int n = 1, int timeout_ms = 5000);

// Gathers what QML prints while it lives (binding loops and errors, TypeErrors, components that
// fail), each message passed on to the handler before it too. One at a time.
class QmlWarnings {
public:
    QmlWarnings();
    ~QmlWarnings();
    QmlWarnings(const QmlWarnings&) = delete;
    QmlWarnings& operator=(const QmlWarnings&) = delete;
    // The warnings printed since the last take.
    QStringList take();
};

// Counts the frames a window draws that no window-system event asked for. Other tests share the
// display: their windows open over this one and uncover it, the pointer enters and leaves, and
// each of those rightly draws a frame; a frame after none of them is the game's own.
class UnpromptedFrames : public QObject {
public:
    explicit UnpromptedFrames(QQuickWindow* w);
    ~UnpromptedFrames() override;
    int take() { return std::exchange(_count, 0); }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    QQuickWindow* _window;
    bool _prompted = false;
    int _count = 0;
};

}  // namespace ui

// The test's main(): environment first, then the application, then the Qt Test class.
#define LUMBAROKA_UI_TEST_MAIN(TestClass)                   \
    int main(int argc, char** argv) {                       \
        ui::prepare_environment();                          \
        GameScreen::prepare_surfaces();                     \
        QGuiApplication app(argc, argv);                    \
        TestClass tc;                                       \
        QTEST_SET_MAIN_SOURCE_PATH                          \
        return QTest::qExec(&tc, argc, argv);               \
    }
