// The game's entry point: builds the services in their order, loads the save (or starts and
// saves a new game) and opens the window.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

#include "app_model.h"
#include "services/i18n.h"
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

    Services svc;
    if (!svc.saves.load_game()) {
        svc.state.reset_new_game();
        svc.saves.delete_save();
        svc.saves.save_game();
    }
    i18n::set_language(svc.state.lang());

    // The automatic save when the app goes to the background (outside a service day).
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, [&svc](Qt::ApplicationState s) {
        if (s == Qt::ApplicationSuspended || s == Qt::ApplicationHidden) svc.saves.on_app_paused();
    });

    AppModel model(svc);
    QQmlApplicationEngine engine;
    engine.setInitialProperties({{QStringLiteral("game"), QVariant::fromValue(&model)}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Lumbaroka/qml/Main.qml")));
    if (engine.rootObjects().isEmpty()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (window) {
        // ... and when the player closes the window.
        window->installEventFilter(new CloseWatcher(svc, window));
        // LUMBAROKA_FIRST_FRAME_EXIT=1: print the time to the first drawn frame and quit (start-up benchmark).
        if (qEnvironmentVariableIntValue("LUMBAROKA_FIRST_FRAME_EXIT") == 1) {
            QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&since_start] {
                std::printf("first_frame_ms %lld\n", static_cast<long long>(since_start.elapsed()));
                std::fflush(stdout);
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            }, Qt::SingleShotConnection);
        }
    }
    return app.exec();
}
