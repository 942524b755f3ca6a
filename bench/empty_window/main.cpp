// An empty Qt Quick Controls window started the way the game starts: the yardstick for start-up
// (it prints the time to its first frame and quits) and, with --stay, for memory (it stays open).
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    QElapsedTimer since_start;
    since_start.start();
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        import QtQuick.Controls.Basic
        ApplicationWindow { width: 1280; height: 720; visible: true; color: "#1b1210"; Button { text: "ok" } }
    )");
    if (engine.rootObjects().isEmpty()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    const bool stay = QCoreApplication::arguments().contains(QStringLiteral("--stay"));
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&since_start, stay] {
        std::printf("first_frame_ms %lld\n", static_cast<long long>(since_start.elapsed()));
        std::fflush(stdout);
        if (!stay) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }, Qt::SingleShotConnection);
    return app.exec();
}
