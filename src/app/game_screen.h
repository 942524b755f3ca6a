#pragma once
// GameScreen: the window's side of the game — what the QML views bind to, and the frame driver.
//
// It adapts the controller (Main) for the views: the HUD texts, the feedback line, the waiting
// cards, the cooking station, the overlays as plain trees of entries, and the actions the views
// report back. It also owns time: one frame driver on the window's per-frame signal turns the
// elapsed time into Main::_process(delta), and never lets a gap (a pause, the app in the
// background) arrive as one huge frame. A test can take the clock into its own hands
// (set_stepped): the window then only draws, and the day moves only by frame(delta).

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "game/cooking_station.h"
#include "game/iso_stall.h"
#include "game/main.h"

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
    // overlays and panels, as entry trees
    Q_PROPERTY(QVariantMap prep READ prep NOTIFY overlays_changed)
    Q_PROPERTY(QVariantMap summary READ summary NOTIFY overlays_changed)
    Q_PROPERTY(QVariantMap pause_menu READ pause_menu NOTIFY overlays_changed)
    Q_PROPERTY(QVariantMap bag READ bag NOTIFY overlays_changed)
    Q_PROPERTY(QVariantMap pasar READ pasar NOTIFY overlays_changed)
    // the live parts of the service screen
    Q_PROPERTY(QList<QObject*> cards READ cards NOTIFY cards_changed)
    Q_PROPERTY(CookingStation* station READ station CONSTANT)
    Q_PROPERTY(QObject* quest_list READ quest_list CONSTANT)
    // ease of play: text size, colour-safe cues (with their colours), reduced motion
    Q_PROPERTY(double text_scale READ text_scale NOTIFY accessibility_changed)
    Q_PROPERTY(bool colour_safe READ colour_safe NOTIFY accessibility_changed)
    Q_PROPERTY(bool reduce_motion READ reduce_motion NOTIFY accessibility_changed)
    Q_PROPERTY(QVariantMap cues READ cues NOTIFY accessibility_changed)
    // fonts
    Q_PROPERTY(QString heading_family READ heading_family CONSTANT)
    Q_PROPERTY(QString body_family READ body_family CONSTANT)

public:
    GameScreen(Services& services, Main& game, QObject* parent = nullptr);

    // The window whose frames drive the game.
    void attach(QQuickWindow* window);

    QString hud_day() const { return QString::fromStdString(_game.hud_day); }
    QString hud_level() const { return QString::fromStdString(_game.hud_level); }
    QString hud_money() const { return QString::fromStdString(_game.hud_money); }
    QString hud_fame() const { return QString::fromStdString(_game.hud_fame); }
    QString hud_time() const { return QString::fromStdString(_game.hud_time); }
    QString feedback() const { return _game.feedback(); }
    bool in_service() const { return _game.phase == Main::Phase::SERVICE; }
    bool paused() const { return _game.paused; }
    QString bag_text() const;
    QVariantMap prep() const { return _overlay(_game.prep_overlay); }
    QVariantMap summary() const { return _overlay(_game.summary_overlay); }
    QVariantMap pause_menu() const { return _overlay(_game.pause_overlay); }
    QVariantMap bag() const { return _overlay(_game.bag_overlay); }
    QVariantMap pasar() const { return _overlay(_game.pasar_panel); }
    QList<QObject*> cards() const;
    CookingStation* station() const { return &_game.station; }
    QObject* quest_list() const { return _quest_list; }
    double text_scale() const;
    bool colour_safe() const;
    bool reduce_motion() const;
    QVariantMap cues() const;  // zones, patience (lists of three), good, bad
    QString heading_family() const { return _heading; }
    QString body_family() const { return _body; }

    // what the views report
    Q_INVOKABLE void activate(const QString& overlay, int action, double value = 0);
    Q_INVOKABLE void release(const QString& overlay, int action, double value);
    Q_INVOKABLE void pause() { _game._pause(); }
    Q_INVOKABLE void open_bag() { _game._show_bag(); }
    Q_INVOKABLE bool back();  // the back button; false when the app is quitting
    Q_INVOKABLE QString icon_url(const QString& id) const;
    // Wires the drawn views found under root (the wok, the stall picture) to the game and its frames.
    Q_INVOKABLE void bind_views(QObject* root);

    // One frame, for tests and the simulator-like drivers; the window calls it by itself.
    void frame(double delta);
    // Stepped: the window's frames no longer move the day; only frame(delta) does. Tests that
    // drive a real window turn it on, so that a slow machine replays the same game.
    void set_stepped(bool on) { _stepped = on; }
    bool stepped() const { return _stepped; }
    void set_quest_list(QObject* q) { _quest_list = q; }
    Main& game() { return _game; }

signals:
    void hud_changed();
    void feedback_changed();
    void phase_changed();
    void overlays_changed();
    void cards_changed();
    void language_changed();
    void accessibility_changed();
    // Every frame the game runs (not while paused): the views advance their animations.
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
    QElapsedTimer _clock;
    bool _clock_reset = true;  // the next frame starts the clock instead of measuring a gap
    bool _stepped = false;     // the day moves only by frame(delta), never by the window
    QObject* _quest_list = nullptr;
    QString _heading, _body;
};
