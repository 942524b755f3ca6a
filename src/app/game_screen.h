#pragma once
// GameScreen: the window's side of the game — what the QML views bind to, and the frame driver.
//
// It adapts the controller (Main, or a screen built on it) for the views: the HUD texts, the
// feedback line, the waiting cards, the station's panel, the stall picture and the quest panel the
// screen installed, the overlays the screen lists as plain trees of entries, and the actions the
// views report back. It names no concrete screen: what it hands over is whatever the controller
// holds, and each view binds to the typed property it draws. It also owns time: one frame driver
// on the window's per-frame signal turns the elapsed time into Main::_process(delta), and never
// lets a gap (a pause, the app in the background) arrive as one huge frame. It asks for frames
// only while the day runs; the other screens are drawn when they change, and no time passes on
// them. A test can take the clock into its own hands (set_stepped): the window then only draws,
// and the day moves only by frame(delta).

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QVariant>

#include <memory>
#include <QtQml/qqmlregistration.h>

#include "game/main.h"
#include "game/quest_list.h"
#include "game/stall_picture.h"
#include "game/station_panel.h"
#include "game/world_main.h"

struct Services;

class GameScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    // HUD
    Q_PROPERTY(QString hud_day READ hud_day NOTIFY hud_changed)
    Q_PROPERTY(QString hud_level READ hud_level NOTIFY hud_changed)
    Q_PROPERTY(QString hud_money READ hud_money NOTIFY hud_changed)
    Q_PROPERTY(QString hud_fame READ hud_fame NOTIFY hud_changed)
    Q_PROPERTY(QString hud_time READ hud_time NOTIFY hud_changed)
    Q_PROPERTY(QString feedback READ feedback NOTIFY feedback_changed)
    Q_PROPERTY(bool in_service READ in_service NOTIFY phase_changed)
    Q_PROPERTY(bool paused READ paused NOTIFY overlays_changed)
    Q_PROPERTY(QString bag_text READ bag_text NOTIFY language_changed)
    // the screen's overlays and panels as entry trees, by name ("prep", "pasar", ...)
    Q_PROPERTY(QVariantMap overlays READ overlays NOTIFY overlays_changed)
    // the live parts of the service screen
    // the guided first bowl: {step: "" | "wait" | "topping" | "chili" | "cook" | "stir" | "lift" |
    // "serve", target: the topping id, take_back: a topping or chili too many, card: the guided card's key}
    Q_PROPERTY(QVariantMap guide READ guide NOTIFY guide_changed)
    Q_PROPERTY(QVariantList cards READ cards NOTIFY cards_changed)  // CustomerCard objects, left to right
    Q_PROPERTY(StationPanel* station READ station CONSTANT)
    Q_PROPERTY(StallPicture* stall READ stall NOTIFY stall_changed)
    Q_PROPERTY(QuestList* quests READ quests CONSTANT)
    Q_PROPERTY(Celebration* celebration READ celebration CONSTANT)  // a serve's coins, quest toasts
    // the street screen's controller; null on the classic screen
    Q_PROPERTY(WorldMain* world READ world CONSTANT)
    // fonts
    // The window has put its first frame on screen: what the opening hub covers is built after it.
    Q_PROPERTY(bool first_frame_shown READ first_frame_shown NOTIFY first_frame_shown_changed)
    Q_PROPERTY(QString heading_family READ heading_family CONSTANT)
    Q_PROPERTY(QString body_family READ body_family CONSTANT)

public:
    GameScreen(Services& services, Main& game, QObject* parent = nullptr);

    // The window whose frames drive the game. Its 2D scene is drawn in order, without a depth
    // buffer (set before its first frame, as prepare_surfaces asks).
    void attach(QQuickWindow* window);
    // Before the application makes a window: the game's windows are colour only. Qt Quick draws
    // their 2D scene back to front and the street's 3D view has its own depth buffer, so a window
    // needs neither a depth nor a stencil buffer; without them Mesa's software renderer fills an
    // opaque picture straight over what lies under it and copies a picture shown at its own
    // pixels, instead of testing and writing every pixel's depth.
    static void prepare_surfaces();

    QString hud_day() const { return QString::fromStdString(_game.hud_day); }
    QString hud_level() const { return QString::fromStdString(_game.hud_level); }
    QString hud_money() const { return QString::fromStdString(_game.hud_money); }
    QString hud_fame() const { return QString::fromStdString(_game.hud_fame); }
    QString hud_time() const { return QString::fromStdString(_game.hud_time); }
    QString feedback() const { return _game.feedback(); }
    bool in_service() const { return _game.phase == Main::Phase::SERVICE; }
    bool paused() const { return _game.paused; }
    QString bag_text() const;
    QVariantMap overlays() const;
    QVariantList cards() const;
    QVariantMap guide() const;
    StationPanel* station() const { return _game.panel.get(); }
    StallPicture* stall() const { return _game.stall.get(); }
    QuestList* quests() const { return &_game.quests; }
    Celebration* celebration() const { return &_game.celebration; }
    WorldMain* world() const { return dynamic_cast<WorldMain*>(&_game); }
    // The 3D street's view-model on the street screen; null until the street's window asks the
    // street module (Lumbaroka.Street, a plugin the classic screen never loads) to make it.
    // Kept here, not in the window, so the window's renderer is gone before the street's
    // geometry is.
    QObject* street() const { return _street.get(); }
    void keep_street(std::unique_ptr<QObject> street) { _street = std::move(street); }
    QString heading_family() const { return _heading; }
    QString body_family() const { return _body; }

    // what the views report
    Q_INVOKABLE void activate(const QString& overlay, int action, double value = 0);
    Q_INVOKABLE void release(const QString& overlay, int action, double value);
    Q_INVOKABLE void pause() { _game._pause(); }
    Q_INVOKABLE void open_bag() { _game._show_bag(); }
    Q_INVOKABLE void skip_guide() { _game.skip_guide(); }
    Q_INVOKABLE bool back();  // the back button; false when the app is quitting
    Q_INVOKABLE QString icon_url(const QString& id) const;

    // One frame, for tests and the simulator-like drivers; the window calls it by itself.
    void frame(double delta);
    // Stepped: the window's frames no longer move the day; only frame(delta) does. Tests that
    // drive a real window turn it on, so that a slow machine replays the same game.
    void set_stepped(bool on);
    bool stepped() const { return _stepped; }
    bool first_frame_shown() const { return _first_frame_shown; }
    // A service day that is not paused: the window draws every frame.
    bool running() const;
    Main& game() { return _game; }

signals:
    void hud_changed();
    void feedback_changed();
    void phase_changed();
    void overlays_changed();
    void cards_changed();
    void guide_changed();
    void stall_changed();
    void language_changed();
    void accessibility_changed();
    void first_frame_shown_changed();
    // Every frame the game runs (not while paused): the views advance their animations. Outside a
    // running day no time passes: delta is 0 and the views only catch up with what changed.
    void ticked(double delta);

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    QVariantMap _overlay(const Overlay& o) const;
    QVariantMap _entry(const Entry& e) const;
    Overlay* _find(const QString& name);
    void _on_window_frame();
    void _sync_ease();  // the views' ease-of-play settings follow the saved ones

    Services& _svc;
    Main& _game;
    QPointer<QQuickWindow> _window;
    bool _first_frame_shown = false;
    QElapsedTimer _clock;
    bool _clock_reset = true;  // the next frame starts the clock instead of measuring a gap
    bool _stepped = false;     // the day moves only by frame(delta), never by the window
    mutable QVariantMap _overlays;       // made again after a change, at the next read
    mutable bool _overlays_stale = true;
    QString _heading, _body;
    std::unique_ptr<QObject> _street;
};
