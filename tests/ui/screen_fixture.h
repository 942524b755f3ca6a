#pragma once
// One of the game's screens in a real window, as a window test plays it: the services, the
// controller (classic `Main` or the street's `WorldMain`), the screen adapter and the QML window,
// with the clock owned by the test. The day moves only when the test steps it (`play`), so a slow
// machine replays exactly the same day; the window draws when the test asks for frames.
//
//     ui::ScreenFixture fx;
//     WorldMain* game = fx.make_game<WorldMain>(nullptr, 5);
//     game->start(11);
//     QVERIFY(fx.open(ui::ScreenFixture::WORLD_QML, QSize(1280, 720)));
//     QVERIFY(fx.click("Buka Seblak!"));
//
// The fixture ends the window and the adapter before the controller, and the controller before
// the services it reads.
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QString>

#include <memory>
#include <utility>

#include "game/main.h"
#include "game_screen.h"
#include "services/services.h"
#include "ui_support.h"

namespace ui {

class ScreenFixture {
public:
    static constexpr const char* CLASSIC_QML = "qrc:/qt/qml/Lumbaroka/qml/Main.qml";
    static constexpr const char* WORLD_QML = "qrc:/qt/qml/Lumbaroka/qml/world/WorldWindow.qml";

    // Services of a fresh user folder, saving without waiting for the disk.
    ScreenFixture();
    ~ScreenFixture();
    ScreenFixture(const ScreenFixture&) = delete;
    ScreenFixture& operator=(const ScreenFixture&) = delete;

    // --- set-up --------------------------------------------------------------------------------
    Services& services() { return *_svc; }
    // Makes the controller (any subclass of Main) on these services; the fixture owns it. An
    // earlier controller and its window end first, as when the player changes screens.
    template <class M, class... Args>
    M* make_game(Args&&... args) {
        end_game();
        auto game = std::make_unique<M>(*_svc, std::forward<Args>(args)...);
        M* raw = game.get();
        _game = std::move(game);
        return raw;
    }
    // Opens the window of the QML file on the controller, at the given size, stepped by the test.
    // False (with the reason logged) when the window does not build or never shows.
    // On the classic screen it also waits until what the opening hub covers is built.
    bool open(const char* qml_url, QSize size);
    // Builds the window and hands it to the adapter, and returns at once: no event has been
    // handled, so no frame drawn (a test of what the window has before its first frame).
    bool load(const char* qml_url, QSize size);

    // Ends the window and the adapter (the controller and the services stay).
    void close();
    // Ends the window, the adapter and the controller (the services stay).
    void end_game();

    Main* game() const { return _game.get(); }
    QQuickWindow* window() const { return _window; }
    GameScreen* screen() const { return _screen.get(); }

    // --- the clock and the picture ---------------------------------------------------------------
    // Lets n frames be drawn; the day does not move meanwhile.
    void frames(int n = 1);
    // Moves the day by `steps` steps of dt seconds, then lets a frame be drawn.
    void play(int steps, double dt = 1.0 / 30);
    // Draws a few frames, then saves the window's picture as build/screens/<name>.png.
    void shot(const QString& name);
    // The frames the window draws by itself with the real frame driver over ms of real time,
    // counted once the frames of the last change are drawn (a second without one, within fifteen seconds); the
    // test owns the clock again after.
    int unprompted_frames(int ms);

    // --- the player's hand -----------------------------------------------------------------------
    // Clicks the enabled button or tile showing the text (under the item named `within`, else
    // anywhere), scrolled into view first, as a player would; waits up to ten seconds for it.
    bool click(const QString& text, const char* within = nullptr);
    // The item with that object name anywhere in the window, or null.
    QQuickItem* named(const char* name) const;

private:
    std::unique_ptr<Services> _svc;
    std::unique_ptr<Main> _game;
    std::unique_ptr<GameScreen> _screen;
    std::unique_ptr<QQmlApplicationEngine> _engine;
    QQuickWindow* _window = nullptr;
};

// What a window test of the classic screen keeps beside its slots: the fixture, what it opened,
// and the three moves every such test makes. Any QML warning printed on the way is caught for
// the test's cleanup to fail on.
struct ClassicWindowTest {
    QmlWarnings qml;
    ScreenFixture fx;
    Services* svc = &fx.services();
    Main* game = nullptr;
    GameScreen* screen = nullptr;
    QQuickWindow* window = nullptr;

    // Lets n frames be drawn. The day does not move meanwhile: the test steps it with screen->frame.
    void frames(int n) { fx.frames(n); }
    void shot(const QString& name) { fx.shot(name); }
    // Clicks the drawn button (or tile) showing the text, as a player would.
    bool click(const QString& text, const char* within = nullptr) { return fx.click(text, within); }
};

}  // namespace ui
