// The game's entry point: the application, then the services in their order, the game screen's
// controller (which loads the save or starts a new game), and the window.
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>

#include "game/main.h"
#include "game_screen.h"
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

int main(int argc, char* argv[]) {
    QElapsedTimer since_start;
    since_start.start();
    // Qt Quick sizes its texture atlas for small images after the window, rounded up to powers of
    // two: 2048 × 1024 (8 MB) for a 1280 × 720 window. The icons on screen at once fill a fraction
    // of 1024 × 1024; larger images get textures of their own anyway.
    for (const char* side : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"})
        if (!qEnvironmentVariableIsSet(side)) qputenv(side, "1024");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Lumbaroka"));
    QGuiApplication::setOrganizationName(QStringLiteral("Lumbaroka"));
    QGuiApplication::setApplicationVersion(QStringLiteral(LUMBAROKA_VERSION));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/app/lumbaroka.png")));

    // --data DIR: the catalog from a folder of one's own instead of the built-in one.
    QString catalog_dir;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i + 1 < args.size(); ++i)
        if (args[i] == QStringLiteral("--data")) catalog_dir = args[++i];

    // The services come after the application: the sound service looks for a display.
    Services svc(QStringLiteral(":/"), catalog_dir);
    if (!svc.data.catalog_refused().isEmpty())
        std::fprintf(stderr, "lumbaroka: cannot use the catalog in %s (%s); using the built-in catalog\n",
                     catalog_dir.toLocal8Bit().constData(), svc.data.catalog_refused().toLocal8Bit().constData());
    Main game(svc);
    game.start();
    // LUMBAROKA_OPEN=hub|paused_day|busy_day: open on the hub (on a fresh save the seller is chosen
    // and the tutorial skipped), on day one's service, paused, or on a running day at tier 5 with
    // three woks cooking (never done); bench/idle.sh and bench/memory.sh measure these screens.
    if (const QString open = qEnvironmentVariable("LUMBAROKA_OPEN");
        open == "hub" || open == "paused_day" || open == "busy_day") {
        if (!game._at_prep_home) game._choose_gender("f");  // the seller choice of a fresh save
        if (!game._at_prep_home) game._finish_tutorial();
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

    GameScreen screen(svc, game);
    QQmlApplicationEngine engine;
    engine.setInitialProperties({{QStringLiteral("game"), QVariant::fromValue(&screen)}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Lumbaroka/qml/Main.qml")));
    if (engine.rootObjects().isEmpty()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) return 1;
    window->installEventFilter(new CloseWatcher(svc, window));
    screen.attach(window);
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
