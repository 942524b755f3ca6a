// The game's entry point: the application, then the services in their order, the game screen's
// controller (which loads the save or starts a new game), and the window.
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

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
    // LUMBAROKA_OPEN=hub|paused_day: open on the hub (on a fresh save the seller is chosen and the
    // tutorial skipped) or on day one's service, paused; bench/idle.sh measures the idle screens.
    if (const QString open = qEnvironmentVariable("LUMBAROKA_OPEN"); open == "hub" || open == "paused_day") {
        if (!game._at_prep_home) game._choose_gender("f");  // the seller choice of a fresh save
        if (!game._at_prep_home) game._finish_tutorial();
        if (open == "paused_day") {
            game._start_day();
            game._pause();
        }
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
