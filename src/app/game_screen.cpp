#include "game_screen.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickGraphicsConfiguration>
#include <QSurfaceFormat>

#include "ease.h"
#include "line_chart_view.h"
#include "services/i18n.h"
#include "services/services.h"

namespace {
const char* kind_name(Entry::Kind k) {
    switch (k) {
    case Entry::Kind::Column: return "column";
    case Entry::Kind::Row: return "row";
    case Entry::Kind::Grid: return "grid";
    case Entry::Kind::Label: return "label";
    case Entry::Kind::Button: return "button";
    case Entry::Kind::Tile: return "tile";
    case Entry::Kind::Slider: return "slider";
    case Entry::Kind::Switch: return "switch";
    case Entry::Kind::Image: return "image";
    case Entry::Kind::Chart: return "chart";
    case Entry::Kind::Card: return "card";
    }
    return "column";
}
// The longest frame the game takes in one step; a longer gap (a stall of the machine) is cut.
constexpr double MAX_FRAME = 0.1;
}  // namespace

GameScreen::GameScreen(Services& services, Main& game, QObject* parent) : QObject(parent), _svc(services), _game(game) {
    _heading = _svc.data.heading_font().family();
    _body = _svc.data.body_font().family();
    connect(&_game, &Main::hud_changed, this, &GameScreen::hud_changed);
    connect(&_game, &Main::feedback_changed, this, &GameScreen::feedback_changed);
    connect(&_game, &Main::phase_changed, this, &GameScreen::phase_changed);
    connect(&_game, &Main::overlays_changed, this, [this] {
        _overlays_stale = true;
        emit overlays_changed();
    });
    connect(&_game, &Main::cards_changed, this, &GameScreen::cards_changed);
    connect(&_game, &Main::guide_changed, this, &GameScreen::guide_changed);
    connect(&_game, &Main::accessibility_changed, this, [this] {
        _sync_ease();
        emit accessibility_changed();
    });
    _sync_ease();
    connect(&_game, &Main::stall_changed, this, &GameScreen::stall_changed);
    connect(&_game, &Main::language_changed, this, [this] {
        emit language_changed();
        emit hud_changed();
    });
    connect(&_game, &Main::quit_requested, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    // The app going to the background or losing focus pauses a service day.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
            if (s != Qt::ApplicationActive) _game.app_deactivated();
            _clock_reset = true;
        });
}

void GameScreen::prepare_surfaces() {
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setDepthBufferSize(0);
    format.setStencilBufferSize(0);
    QSurfaceFormat::setDefaultFormat(format);
}

void GameScreen::attach(QQuickWindow* window) {
    _window = window;
    // read when the scene graph makes its renderer, at the window's first frame
    QQuickGraphicsConfiguration graphics = window->graphicsConfiguration();
    graphics.setDepthBufferFor2D(false);
    window->setGraphicsConfiguration(graphics);
    window->installEventFilter(this);
    connect(window, &QQuickWindow::afterAnimating, this, &GameScreen::_on_window_frame);
    // frameSwapped comes from the render thread; the flag is set on this one, once.
    connect(window, &QQuickWindow::frameSwapped, this, [this] {
        if (_first_frame_shown) return;
        _first_frame_shown = true;
        emit first_frame_shown_changed();
    }, Qt::QueuedConnection);
    connect(window, &QWindow::activeChanged, this, [this] {
        if (_window && !_window->isActive()) _game.app_deactivated();
        _clock_reset = true;
    });
    // A new screen, a pause or its end may start or stop the day: one frame finds out which.
    for (auto changed : {&GameScreen::phase_changed, &GameScreen::overlays_changed})
        connect(this, changed, window, [this] {
            if (_window) _window->update();
        });
    window->update();
}

void GameScreen::set_stepped(bool on) {
    _stepped = on;
    _clock_reset = true;  // the window's clock starts anew, whoever held it
    if (!on && _window) _window->update();  // the driver takes over from the next frame
}

bool GameScreen::running() const { return _game.phase == Main::Phase::SERVICE && !_game.paused; }

void GameScreen::_on_window_frame() {
    if (_stepped) return;  // the test's hand moves the day
    double delta = 0;
    if (_clock_reset || !_clock.isValid()) {
        _clock.start();
        _clock_reset = false;
    } else {
        delta = double(_clock.nsecsElapsed()) * 1e-9;
        _clock.restart();
    }
    frame(std::min(delta, MAX_FRAME));
    // While the day runs something always moves (the woks cook, the customers' patience drains,
    // the seller walks): keep the frames coming. Any other screen is still, and Qt Quick draws it
    // again only when an item on it changes; no time passes for the game until the day runs.
    if (running()) {
        if (_window) _window->update();
    } else {
        _clock_reset = true;
    }
}

void GameScreen::frame(double delta) {
    if (_game.paused) {
        _clock_reset = true;  // the first frame after a pause must not carry the paused time
        return;
    }
    _game._process(delta);
    emit ticked(delta);
}

bool GameScreen::eventFilter(QObject* obj, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape || k->key() == Qt::Key_Back) {
            back();
            return true;
        }
    }
    return QObject::eventFilter(obj, e);
}

bool GameScreen::back() {
    const bool stays = _game.back_pressed();
    _clock_reset = true;
    return stays;
}

QString GameScreen::bag_text() const { return i18n::qtr("Tas"); }

QVariantList GameScreen::cards() const {
    QVariantList out;
    for (const auto& c : _game.cards) out << QVariant::fromValue<QObject*>(c.get());
    return out;
}

QString GameScreen::icon_url(const QString& id) const { return _svc.data.icon_url(id.toStdString()); }

Overlay* GameScreen::_find(const QString& name) {
    for (Overlay* o : _game.overlays())
        if (QString::fromStdString(o->name) == name) return o;
    return nullptr;
}

QVariantMap GameScreen::overlays() const {
    if (_overlays_stale) {
        _overlays.clear();
        for (const Overlay* o : _game.overlays()) _overlays[QString::fromStdString(o->name)] = _overlay(*o);
        _overlays_stale = false;
    }
    return _overlays;
}

void GameScreen::activate(const QString& overlay, int action, double value) {
    if (Overlay* o = _find(overlay)) _game.activate(*o, action, value);
    _clock_reset = true;  // a screen change may have taken a while
}

void GameScreen::release(const QString& overlay, int action, double value) {
    if (Overlay* o = _find(overlay)) _game.release(*o, action, value);
}

void GameScreen::_sync_ease() {
    Ease::instance().set(_svc.state.text_scale(), _svc.state.colour_safe(), _svc.state.reduce_motion());
}

QVariantMap GameScreen::_entry(const Entry& e) const {
    QVariantMap m;
    m["kind"] = kind_name(e.kind);
    m["text"] = QString::fromStdString(e.text);
    m["size"] = e.size;
    m["color"] = QString::fromStdString(e.color);
    m["heading"] = e.heading;
    m["enabled"] = e.enabled;
    m["icon"] = e.icon.empty() ? QString() : icon_url(QString::fromStdString(e.icon));
    m["hero"] = e.hero;
    m["share"] = e.share;
    m["centered"] = e.centered;
    m["face"] = QString::fromStdString(e.face);
    m["border"] = QString::fromStdString(e.border);
    m["badge"] = QString::fromStdString(e.badge);
    m["price"] = QString::fromStdString(e.price);
    m["status"] = QString::fromStdString(e.status);
    m["min_width"] = e.min_width;
    m["min_height"] = e.min_height;
    m["columns"] = e.columns;
    m["fill"] = e.fill;
    m["value"] = e.value;
    m["minimum"] = e.minimum;
    m["maximum"] = e.maximum;
    m["step"] = e.step;
    m["on"] = e.on;
    m["action"] = e.action;
    m["description"] = QString::fromStdString(e.description);
    m["moment"] = QString::fromStdString(e.moment);
    if (e.kind == Entry::Kind::Chart) {
        m["series"] = QVariant::fromValue(ChartSeries::make(e.days, e.points));
        m["mark"] = e.mark;
        m["unit"] = e.unit.empty() ? QStringLiteral("plain") : QString::fromStdString(e.unit);
    }
    QVariantList children;
    for (const auto& c : e.children) children << _entry(*c);
    m["children"] = children;
    return m;
}

QVariantMap GameScreen::guide() const {
    const FirstBowlGuide& g = _game.guide;
    return {{"step", QString::fromLatin1(FirstBowlGuide::step_name(g.step()))},
            {"target", QString::fromStdString(g.target())},
            {"take_back", g.take_back()},
            {"card", g.card_key()},
            {"skip", i18n::qtr("Lewati panduan")}};
}

QVariantMap GameScreen::_overlay(const Overlay& o) const {
    QVariantMap m;
    m["name"] = QString::fromStdString(o.name);
    m["visible"] = o.visible;
    m["revision"] = o.revision;
    m["ahead"] = o.ahead;
    m["body"] = _entry(o.body);
    return m;
}
