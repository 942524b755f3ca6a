// The game's entry point: the application, then the services in their order, the game screen's
// controller (which loads the save or starts a new game), and the window.
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include "core/json_util.h"
#include "game/main.h"
#include "game/world_main.h"
#include "game_screen.h"
#include "street_module.h"
#include "services/services.h"

namespace {
// Saves when the window is asked to close (outside a service day, as SaveManager decides).
class CloseWatcher : public QObject {
public:
    CloseWatcher(Services& svc, QObject* parent) : QObject(parent), _svc(svc) {}
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (e->type() == QEvent::Close) _svc.saves.on_close_requested();
        return QObject::eventFilter(obj, e);
    }

private:
    Services& _svc;
};
}  // namespace

// The screen that plays the game, and everything made for it: the controller, its adapter for
// the views and the window. Made again, on the same save, when the player picks the other screen.
struct Screen {
    std::unique_ptr<Main> game;
    std::unique_ptr<GameScreen> adapter;
    std::unique_ptr<QQmlApplicationEngine> engine;
};

// Quick 3D needs an OpenGL 3 context; without one the street would be a black window.
bool can_draw_3d() {
    QOpenGLContext context;
    QSurfaceFormat format;
    format.setVersion(3, 0);
    context.setFormat(format);
    return context.create() && context.format().majorVersion() >= 3;
}

// "world" or "classic": what was asked for, unless the street cannot be drawn here.
QString usable_screen(const QString& wanted) {
    if (wanted != QStringLiteral("world")) return QStringLiteral("classic");
    if (!can_draw_3d()) {
        std::fprintf(stderr, "lumbaroka: this display gives no OpenGL 3 context, so the 3D street cannot be drawn; "
                             "opening the classic screen\n");
        return QStringLiteral("classic");
    }
    if (!street_module_found()) {
        std::fprintf(stderr, "lumbaroka: the 3D street's files (Lumbaroka/Street) are not installed beside the game; "
                             "opening the classic screen\n");
        return QStringLiteral("classic");
    }
    return wanted;
}

QString saved_screen(const Services& svc) { return QString::fromStdString(jsonu::text(svc.state.settings, "screen", "classic")); }

int main(int argc, char* argv[]) {
    QElapsedTimer since_start;
    since_start.start();
    // Qt Quick sizes its texture atlas for small images after the window, rounded up to powers of
    // two: 2048 × 1024 (8 MB) for a 1280 × 720 window, more on a phone's screen, and mostly empty.
    // A 512-pixel atlas holds the small icons; an image that does not fit gets a texture of its own.
    for (const char* side : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"})
        if (!qEnvironmentVariableIsSet(side)) qputenv(side, "512");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Lumbaroka"));
    QGuiApplication::setOrganizationName(QStringLiteral("Lumbaroka"));
    QGuiApplication::setApplicationVersion(QStringLiteral(LUMBAROKA_VERSION));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/app/lumbaroka.png")));

    // --data DIR: the catalog from a folder of one's own instead of the built-in one.
    QString catalog_dir;
    const QStringList args = QCoreApplication::arguments();
    // --screen classic|world: this screen, whatever the save's setting says.
    QString screen_arg;
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QStringLiteral("--data")) catalog_dir = args[++i];
        else if (args[i] == QStringLiteral("--screen")) screen_arg = args[++i];
    }
    if (!screen_arg.isEmpty() && screen_arg != QStringLiteral("classic") && screen_arg != QStringLiteral("world")) {
        std::fprintf(stderr, "lumbaroka: --screen takes classic or world, not %s\n", screen_arg.toLocal8Bit().constData());
        return 2;
    }

    // The services come after the application: the sound service looks for a display.
    Services svc(QStringLiteral(":/"), catalog_dir);
    if (!svc.data.catalog_refused().isEmpty())
        std::fprintf(stderr, "lumbaroka: cannot use the catalog in %s (%s); using the built-in catalog\n",
                     catalog_dir.toLocal8Bit().constData(), svc.data.catalog_refused().toLocal8Bit().constData());
    // The classic controller loads the save; when the save (or the command line) asks for the
    // street, the street's controller takes its place and loads the same save.
    Screen current;
    const auto make_game = [&svc](const QString& kind) -> std::unique_ptr<Main> {
        if (kind == QStringLiteral("world")) return std::make_unique<WorldMain>(svc);
        auto classic = std::make_unique<Main>(svc);
        classic->offer_guide = true;  // a new player's first day guides the first bowl
        return classic;
    };
    // LUMBAROKA_SEED=N: the day's chances from this seed instead of the platform's entropy, so that
    // bench/memory.sh measures the same day (the same customers, the same events) in every run.
    const uint64_t seed = qEnvironmentVariable("LUMBAROKA_SEED").toULongLong();
    QString kind = usable_screen(screen_arg.isEmpty() ? QStringLiteral("classic") : screen_arg);
    current.game = make_game(kind);
    current.game->start(seed);
    if (screen_arg.isEmpty() && saved_screen(svc) != kind) {
        if (const QString saved = usable_screen(saved_screen(svc)); saved != kind) {
            kind = saved;
            current.game.reset();
            current.game = make_game(kind);
            current.game->start(seed);
        }
    }
    // LUMBAROKA_OPEN=hub|paused_day|busy_day: open on the hub (on a fresh save the seller is chosen
    // and the tutorial skipped), on day one's service, paused, or on a running day at tier 5 with
    // three woks cooking (never done); bench/idle.sh and bench/memory.sh measure these screens.
    if (const QString open = qEnvironmentVariable("LUMBAROKA_OPEN");
        open == "hub" || open == "paused_day" || open == "busy_day") {
        Main& game = *current.game;
        if (!game._at_prep_home) game._choose_gender("f");  // the seller choice of a fresh save
        if (!game._at_prep_home) game._finish_tutorial();
        game.offer_guide = false;  // the measured screens are the ordinary ones
        if (open == "busy_day") {
            svc.state.tier = 5;
            svc.state.level = std::max(svc.state.level, 18);
            for (const Json& t : svc.data.toppings) svc.state.inventory[jsonu::text(t, "id")] = 1000;
        }
        if (open != "hub") game._start_day();
        if (open == "paused_day") game._pause();
        if (open == "busy_day")
            for (size_t i = 0; i < 3 && i < game.station.wajans.size(); ++i)
                game.station.wajans[i]->start({"ceker", "telur"}, 2, 1e9, "kuah", "");
    }

    // The automatic save when the app goes to the background (outside a service day).
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, [&svc](Qt::ApplicationState s) {
        if (s == Qt::ApplicationSuspended || s == Qt::ApplicationHidden) svc.saves.on_app_paused();
    });

    // Shows the window of the current controller; false when its views did not load.
    std::function<bool()> show = [&]() -> bool {
        current.adapter = std::make_unique<GameScreen>(svc, *current.game);
        current.engine = std::make_unique<QQmlApplicationEngine>();
        // the street's plugin is only looked for when the street's window imports it
        add_street_module_path(*current.engine);
        current.engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        current.engine->setInitialProperties({{QStringLiteral("game"), QVariant::fromValue(current.adapter.get())}});
        current.engine->load(QUrl(kind == QStringLiteral("world") ? QStringLiteral("qrc:/qt/qml/Lumbaroka/qml/world/WorldWindow.qml")
                                                                  : QStringLiteral("qrc:/qt/qml/Lumbaroka/qml/Main.qml")));
        if (current.engine->rootObjects().isEmpty()) return false;
        auto* window = qobject_cast<QQuickWindow*>(current.engine->rootObjects().first());
        if (!window) return false;
        window->installEventFilter(new CloseWatcher(svc, window));
        current.adapter->attach(window);
        // The player picked the other screen in the settings (between days): it opens in this
        // one's place, on the hub, once the press that chose it has finished.
        QObject::connect(current.game.get(), &Main::screen_chosen, &app, [&](const QString& chosen) {
            const QString next = usable_screen(chosen);
            if (next == kind) return;
            QTimer::singleShot(0, &app, [&, next] {
                current.engine.reset();
                current.adapter.reset();
                kind = next;
                current.game.reset();
                current.game = make_game(kind);
                current.game->start();
                if (!show()) QCoreApplication::exit(1);
            });
        });
        return true;
    };
    if (!show()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(current.engine->rootObjects().first());
    // LUMBAROKA_FIRST_FRAME_EXIT=1: print the time to the first drawn frame and quit (start-up benchmark).
    if (qEnvironmentVariableIntValue("LUMBAROKA_FIRST_FRAME_EXIT") == 1) {
        QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&since_start] {
            std::printf("first_frame_ms %lld\n", static_cast<long long>(since_start.elapsed()));
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }, Qt::SingleShotConnection);
    }
    return app.exec();
}
