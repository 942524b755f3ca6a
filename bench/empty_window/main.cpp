// An empty Qt Quick window started the way the game starts: the yardstick for start-up time.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickView>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    QElapsedTimer since_start;
    since_start.start();
    QGuiApplication app(argc, argv);
    QQuickView view;
    view.resize(1280, 720);
    view.setColor(QColor("#1b1210"));
    QObject::connect(&view, &QQuickWindow::frameSwapped, &app, [&since_start] {
        std::printf("first_frame_ms %lld\n", static_cast<long long>(since_start.elapsed()));
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }, Qt::SingleShotConnection);
    view.show();
    return app.exec();
}
