// Frame times of the 3D street at 1280 x 720: a busy evening at the stall (customers waiting,
// woks cooking, the crowd moving every frame), or with --cube a View3D holding one cube (the
// renderer's floor; it turns every frame, so the 3D view is drawn anew each time). --no-shadows turns the sun's shadows off; LUMBAROKA_NAIVE_3D=1 draws every
// shape as its own model. Prints "frames N median_ms M p95_ms P" over the measured frames, and
// "first_frame_ms T" (from the start of main to the first drawn frame).
//   world_frames [--cube] [--no-shadows] [--frames N]
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "game/world/street_world.h"
#include "services/services.h"
#include "street_scene.h"

int main(int argc, char* argv[]) {
    QElapsedTimer since_start;
    since_start.start();
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool cube = args.contains("--cube");
    const bool shadows = !args.contains("--no-shadows");
    int measured = 300;
    if (const auto i = args.indexOf("--frames"); i >= 0 && i + 1 < args.size()) measured = std::max(10, args[i + 1].toInt());
    constexpr int WARM_UP = 20;

    Services svc;
    svc.saves.sync_to_disk = false;
    svc.state.tier = 3;
    svc.state.upgrades = {"kursi_plastik", "spanduk", "lampu_hias"};
    svc.state.staff = {"asisten"};
    StreetWorld world(svc.data, svc.state, svc.economy, 5);
    world.refresh_stall();
    world.set_walk_enabled(true);
    const char* types[] = {"mahasiswa", "ojol", "pekerja", "ibu_ibu", "vlogger", "mahasiswa"};
    for (int k = 1; k <= 6; ++k)
        world.add_customer(k, Json{{"type", types[k - 1]}, {"name", "Pelanggan"}, {"text", k == 2 ? "Level 3 ya!" : ""}});
    StallState state;
    state.pots = {1, 2, 1};
    world.set_state(state);
    StreetScene scene;
    scene.set_world(&world);
    scene.set_shadows(shadows);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(cube ? QByteArray(R"(
        import QtQuick
        import QtQuick3D
        Window {
            property real turn: 0
            width: 1280; height: 720; visible: true
            View3D {
                anchors.fill: parent
                environment: SceneEnvironment { backgroundMode: SceneEnvironment.Color; clearColor: "#f3c98b" }
                PerspectiveCamera { position: Qt.vector3d(0, 0, 300) }
                DirectionalLight { castsShadow: false }
                Model { source: "#Cube"; eulerRotation: Qt.vector3d(30, turn, 0); materials: DefaultMaterial { diffuseColor: "#8b5a2b" } }
            }
        })")
                                : QByteArray(R"(
        import QtQuick
        import Lumbaroka
        Window {
            required property StreetScene street
            width: 1280; height: 720; visible: true
            StreetView3D { anchors.fill: parent; street: parent.street }
        })"),
                      QUrl(QStringLiteral("qrc:/lumbaroka_bench/world_frames.qml")));
    std::unique_ptr<QObject> root(component.isReady()
                                      ? component.createWithInitialProperties({{"street", QVariant::fromValue(&scene)}})
                                      : nullptr);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }

    // Each frame is drawn and read back at once (grabWindow renders synchronously and waits for
    // the software renderer to finish), so the time is the frame's whole cost and no wait for the
    // display's refresh hides it.
    std::vector<double> times;
    if (!QTest::qWaitForWindowExposed(window)) return 1;
    for (int frame = 0; frame < WARM_UP + measured; ++frame) {
        QElapsedTimer t;
        t.start();
        world.move_input = {std::sin(frame * 0.05), 0.3 * std::cos(frame * 0.03)};
        world.update(1.0 / 60.0);
        scene.sync();
        if (cube) window->setProperty("turn", frame);  // the cube turns, so its view is drawn anew too
        const QImage picture = window->grabWindow();
        if (frame == 0) std::printf("first_frame_ms %lld\n", static_cast<long long>(since_start.elapsed()));
        if (frame >= WARM_UP) times.push_back(double(t.nsecsElapsed()) / 1e6);
        if (picture.isNull()) return 1;
        QCoreApplication::processEvents();
    }
    if (times.empty()) return 1;
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2], p95 = times[std::min(times.size() - 1, times.size() * 95 / 100)];
    std::printf("frames %zu median_ms %.2f p95_ms %.2f\n", times.size(), median, p95);
    return 0;
}
