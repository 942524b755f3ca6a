// Start-up to the first drawn frame of a Qt Quick window, made by a QGuiApplication or by a
// QApplication (which Qt Charts' QML chart view needs), empty or showing a chart of 1,000 points:
// the yardstick for choosing how the history screen draws its charts.
//   lumbaroka_app_kind gui|widgets [empty|chart|canvas]
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// The baseline scene. The root has to be a window with visible: true, because main casts the root
// object to QQuickWindow and waits for its first frame.
const char* const EMPTY = R"(
    import QtQuick
    import QtQuick.Controls.Basic
    ApplicationWindow { width: 1280; height: 720; visible: true; color: "#1b1210"; Button { text: "ok" } }
)";

// The points are appended one by one once the series is complete, so filling it counts towards the
// measured time. Values run from about 50,000 to 250,000, inside the fixed 0 to 300,000 axis.
const char* const CHART = R"(
    import QtQuick
    import QtQuick.Controls.Basic
    import QtCharts
    ApplicationWindow {
        width: 1280; height: 720; visible: true; color: "#1b1210"
        ChartView {
            anchors.fill: parent; antialiasing: true; legend.visible: false
            backgroundColor: "#2b1a14"
            ValueAxis { id: ax; min: 1; max: 1000 }
            ValueAxis { id: ay; min: 0; max: 300000 }
            LineSeries {
                id: line; axisX: ax; axisY: ay; color: "#ffcc80"; width: 3
                Component.onCompleted: {
                    for (let i = 1; i <= 1000; ++i) line.append(i, 150000 + 100000 * Math.sin(i / 20))
                }
            }
        }
    }
)";

// The same curve drawn by hand, with y flipped because canvas y grows downwards. At 1280 x 720, i
// = 1 gives x = 0 and a value near 155,000, so y is about 348; i = 1000 lands on x = width.
const char* const CANVAS = R"(
    import QtQuick
    import QtQuick.Controls.Basic
    ApplicationWindow {
        width: 1280; height: 720; visible: true; color: "#1b1210"
        Canvas {
            anchors.fill: parent
            onPaint: {
                const c = getContext("2d"); c.strokeStyle = "#ffcc80"; c.lineWidth = 3; c.beginPath()
                for (let i = 1; i <= 1000; ++i) {
                    const x = (i - 1) / 999 * width, y = height - (150000 + 100000 * Math.sin(i / 20)) / 300000 * height
                    if (i === 1) c.moveTo(x, y); else c.lineTo(x, y)
                }
                c.stroke()
            }
        }
    }
)";

}  // namespace

int main(int argc, char* argv[]) {
    // Started before the application object exists, so its construction and the QML loading are
    // part of the result.
    QElapsedTimer since_start;
    since_start.start();
    const bool widgets = argc > 1 && std::strcmp(argv[1], "widgets") == 0;
    // A missing or unknown scene name falls back to EMPTY.
    const char* scene = argc > 2 && std::strcmp(argv[2], "chart") == 0    ? CHART
                        : argc > 2 && std::strcmp(argv[2], "canvas") == 0 ? CANVAS
                                                                          : EMPTY;
    // Declared before the engine, so it is created first and destroyed last.
    std::unique_ptr<QGuiApplication> app;
    if (widgets)
        app = std::make_unique<QApplication>(argc, argv);
    else
        app = std::make_unique<QGuiApplication>(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(scene);
    // A scene that fails to load, for instance when the Qt Charts module is absent, leaves no root
    // object.
    if (engine.rootObjects().isEmpty()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    // frameSwapped may come from the render thread; with the application as context, the handler
    // runs on the main thread. The single-shot connection keeps later frames from printing again.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, app.get(),
        [&since_start] {
            std::printf("first_frame_ms %lld\n", static_cast<long long>(since_start.elapsed()));
            std::fflush(stdout);
            // The zero timer lets this handler return before the event loop is told to quit.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        },
        Qt::SingleShotConnection);
    return app->exec();
}
